#pragma once
// The one table of source readers: every format the package builder reads, with its file
// extensions and the reader that turns a file into parts (SourceText.h). The builder, the
// window's dialog, the command line's help and the README take the list of formats from here.
#include "core/Errors.h"
#include "text/readers/SourceText.h"

#include <QByteArray>
#include <functional>

// Raised when Cancel stops the reading of a file.
class ESourceReadCancelled : public EMMError {
public:
    using EMMError::EMMError;
};

// Asks ACancelled once in every few thousand calls (ACount counts them); raises
// ESourceReadCancelled when it says yes.
void CheckReadCancel(const std::function<bool()>& ACancelled, int& ACount);

struct TReadOptions {
    static constexpr qint64 DefaultMaxFileSize = 64LL * 1024 * 1024;
    qint64 MaxFileSize = DefaultMaxFileSize;  // also the cap of each document inside an archive
    std::function<bool()> Cancelled;          // asked now and then within a file
};

struct TSourceReader {
    const char* Name;               // "HTML"
    QStringList Extensions;         // lower case, without the dot
    // Reads the bytes of APath (already read within the size limit). Raises EFileError
    // without the file name.
    TSourceFile (*Read)(const QString& APath, const QByteArray& ABytes, const TReadOptions& AOptions);
};

const QList<TSourceReader>& SourceReaders();

// The reader of a file name's extension (case ignored), nullptr for any other.
const TSourceReader* SourceReaderFor(const QString& AFileName);

// "HTML (.html, .htm), XHTML (.xhtml), ..." for help texts and messages.
QString SourceFormatList();
// "*.html *.htm ..." for a file dialog's filter.
QString SourceFilePatterns();

// Reads AFileName within AOptions' size limit. Raises EFileError naming the file: not a
// regular file, larger than the limit, unreadable, of no supported format or encoding,
// damaged, holding no text; ESourceReadCancelled when cancelled.
TSourceFile ReadSourceFile(const QString& AFileName, const TReadOptions& AOptions = {});

// The same from bytes already read (AFileName names the source in titles and messages).
TSourceFile SourceFileFromBytes(const QString& AFileName, const QByteArray& ABytes, const TReadOptions& AOptions = {});

// Markdown to an HTML fragment (the body's content), CommonMark with tables and
// strikethrough; raw HTML in the source is kept.
QString MarkdownToHtml(const QByteArray& AMarkdown);
