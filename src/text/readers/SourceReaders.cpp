/*
 * Picks a reader by file extension from one table, runs it on the file's bytes and returns the
 * parts it made. Reading from disk checks the file first and then joins the same path as bytes
 * already in memory. Readers raise messages that lack the file name; the common path puts the name
 * in front and lets a cancellation through untouched. A result without words is refused at the
 * end, whatever the format.
 */
#include "text/readers/SourceReaders.h"

#include "core/ZipArchive.h"
#include "text/readers/EpubReader.h"
#include "text/readers/HtmlReader.h"
#include "text/readers/OfficeReader.h"
#include "text/readers/PdfReader.h"
#include "text/readers/PlainTextReader.h"
#include "text/readers/TextEncoding.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <md4c-html.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace {

// The callback md4c hands its output to, piece by piece. A piece is not zero-terminated, so its
// size must be passed on.
void AppendHtml(const MD_CHAR* AText, MD_SIZE ASize, void* AOut)
{
    static_cast<QByteArray*>(AOut)->append(AText, static_cast<qsizetype>(ASize));
}

// A relative path is completed from the current directory. Symbolic links are not resolved, so two
// names of one file give two keys.
QString AbsolutePath(const QString& APath)
{
    return QFileInfo(APath).absoluteFilePath();
}

// Sets the three naming fields of a part that stands for a whole file and leaves its title, blocks
// and WebPage flag as the reader set them. The key is absolute, while messages show the path as it
// was given.
TSourcePart WholeFilePart(const QString& APath, TSourcePart APart)
{
    APart.LinkKey = AbsolutePath(APath);
    APart.MatchName = APath;
    APart.Place = APath;
    return APart;
}

TSourceFile ReadHtml(const QString& APath, const QByteArray& ABytes, const TReadOptions& AOptions)
{
    TDecodedText Decoded = DecodeSourceText(ABytes, TMarkupKind::Html);
    TSourceFile File{APath, Decoded.Encoding, {}};
    // ReadHtmlPart gets the same absolute path that becomes the part's LinkKey; the two must agree
    // for links within the page to find it.
    TSourcePart Part = WholeFilePart(APath, ReadHtmlPart(Decoded.Text, AbsolutePath(APath), AOptions.Cancelled));
    Part.WebPage = true;
    File.Parts << std::move(Part);
    return File;
}

TSourceFile ReadMarkdown(const QString& APath, const QByteArray& ABytes, const TReadOptions& AOptions)
{
    TDecodedText Decoded = DecodeSourceText(ABytes, TMarkupKind::None);
    TSourceFile File{APath, Decoded.Encoding, {}};
    // The decoded text goes back to UTF-8 whatever the file's encoding was, because MarkdownToHtml
    // takes and returns UTF-8. WebPage is not set here, unlike in ReadHtml.
    File.Parts << WholeFilePart(APath, ReadHtmlPart(MarkdownToHtml(Decoded.Text.toUtf8()), AbsolutePath(APath), AOptions.Cancelled));
    return File;
}

// The options go unused, but the parameter must stay: the reader table holds functions of this one
// signature.
TSourceFile ReadText(const QString& APath, const QByteArray& ABytes, const TReadOptions&)
{
    TDecodedText Decoded = DecodeSourceText(ABytes, TMarkupKind::None);
    TSourcePart Part;
    Part.Blocks = PlainTextBlocks(Decoded.Text);
    return TSourceFile{APath, Decoded.Encoding, {WholeFilePart(APath, std::move(Part))}};
}

// ANotZip: the refusal when the bytes are no zip archive, %1 the archive library's reason.
TZipArchive OpenArchive(const QByteArray& ABytes, const char* ANotZip)
{
    TZipArchive Archive = TZipArchive::FromBytes(ABytes);
    // QT_TRANSLATE_NOOP at the callers only marks the sentence for translation; the lookup happens
    // here, so the context name must be the same in both places.
    if (!Archive.IsOpen())
        throw EFileError(QCoreApplication::translate("SourceReaders", ANotZip).arg(Archive.ErrorText()));
    return Archive;
}

TSourceFile ReadEpub(const QString& APath, const QByteArray& ABytes, const TReadOptions& AOptions)
{
    const TZipArchive Archive =
        OpenArchive(ABytes, QT_TRANSLATE_NOOP("SourceReaders", "is not a valid EPUB (not a zip archive: %1)."));
    // An EPUB can yield several parts, so they come from ReadEpubParts as they are, without
    // WholeFilePart. The size limit is passed along because the check in ReadSourceFile covers the
    // packed file only.
    return TSourceFile{APath, QString(), ReadEpubParts(Archive, APath, AOptions.MaxFileSize, AOptions.Cancelled)};
}

TSourceFile ReadOdt(const QString& APath, const QByteArray& ABytes, const TReadOptions& AOptions)
{
    const TZipArchive Archive =
        OpenArchive(ABytes, QT_TRANSLATE_NOOP("SourceReaders", "is not a valid ODT document (not a zip archive: %1)."));
    return TSourceFile{APath, QString(), {WholeFilePart(APath, ReadOdtPart(Archive, AOptions.Cancelled))}};
}

TSourceFile ReadDocx(const QString& APath, const QByteArray& ABytes, const TReadOptions& AOptions)
{
    const TZipArchive Archive = OpenArchive(
        ABytes, QT_TRANSLATE_NOOP("SourceReaders", "is not a valid DOCX document (not a zip archive: %1)."));
    return TSourceFile{APath, QString(), {WholeFilePart(APath, ReadDocxPart(Archive, AOptions.Cancelled))}};
}

TSourceFile ReadPdf(const QString& APath, const QByteArray& ABytes, const TReadOptions& AOptions)
{
    TSourcePart Part;
    Part.Blocks = ReadPdfBlocks(ABytes, AOptions.Cancelled);
    return TSourceFile{APath, QString(), {WholeFilePart(APath, std::move(Part))}};
}

// AWhy is the rest of the sentence, translated where it is raised ("is empty.").
[[noreturn]] void Refuse(const QString& AFileName, const QString& AWhy)
{
    //: %1 a file name, %2 the rest of the sentence about it, which begins with its verb ("is empty.")
    throw EFileError(QCoreApplication::translate("SourceReaders", "\"%1\" %2").arg(AFileName, AWhy));
}

// Counts in units of 1024 * 1024 bytes with one decimal: 67108864 bytes give "64.0 MB".
QString SizeText(qint64 ABytes)
{
    return QStringLiteral("%1 MB").arg(static_cast<double>(ABytes) / (1024.0 * 1024.0), 0, 'f', 1);
}

}  // namespace

// The caller owns the counter and must keep it between calls. Starting from 0, calls 1 to 4095
// return at once and call 4096 asks. Without a callback the counter does not move.
void CheckReadCancel(const std::function<bool()>& ACancelled, int& ACount)
{
    constexpr int Interval = 4096;
    if (ACancelled && ++ACount % Interval == 0 && ACancelled())
        throw ESourceReadCancelled(QStringLiteral("Reading was cancelled."));
}

const QList<TSourceReader>& SourceReaders()
{
    // Built once, on the first call, and kept until the program ends, so the pointers
    // SourceReaderFor hands out stay valid. A new format needs just a row here: lookup, help text
    // and dialog patterns follow. Extensions must be lower case, as the lookup lowers the file's
    // suffix before it compares.
    static const QList<TSourceReader> Readers{
        {"HTML", {QStringLiteral("html"), QStringLiteral("htm")}, ReadHtml},
        {"XHTML", {QStringLiteral("xhtml")}, ReadHtml},
        {"Markdown", {QStringLiteral("md")}, ReadMarkdown},
        {QT_TRANSLATE_NOOP("SourceReaders", "text"), {QStringLiteral("txt")}, ReadText},
        {"EPUB", {QStringLiteral("epub")}, ReadEpub},
        {"ODT", {QStringLiteral("odt")}, ReadOdt},
        {"DOCX", {QStringLiteral("docx")}, ReadDocx},
        {"PDF", {QStringLiteral("pdf")}, ReadPdf},
    };
    return Readers;
}

const TSourceReader* SourceReaderFor(const QString& AFileName)
{
    // The suffix is what follows the last dot: "notes.v2.TXT" gives "txt". A name without a dot
    // gives an empty suffix, which no row holds.
    const QString Suffix = QFileInfo(AFileName).suffix().toLower();
    for (const TSourceReader& Reader : SourceReaders())
        if (Reader.Extensions.contains(Suffix))
            return &Reader;
    return nullptr;
}

QString SourceFormatList()
{
    QStringList Formats;
    for (const TSourceReader& Reader : SourceReaders()) {
        QStringList Extensions;
        for (const QString& Extension : Reader.Extensions)
            Extensions << QLatin1Char('.') + Extension;
        // A format's name in the interface language (only "text" is a word; the others are names).
        Formats << QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("SourceReaders", Reader.Name),
                                                 Extensions.join(QStringLiteral(", ")));
    }
    return Formats.join(QStringLiteral(", "));
}

QString SourceFilePatterns()
{
    QStringList Patterns;
    for (const TSourceReader& Reader : SourceReaders())
        for (const QString& Extension : Reader.Extensions)
            Patterns << QStringLiteral("*.") + Extension;
    return Patterns.join(QLatin1Char(' '));
}

QString MarkdownToHtml(const QByteArray& AMarkdown)
{
    QByteArray Html;
    // md4c returns non-zero on failure, and what has been gathered in Html by then is dropped. The
    // last flag skips a byte order mark at the start of the source.
    if (md_html(AMarkdown.constData(), static_cast<MD_SIZE>(AMarkdown.size()), AppendHtml, &Html,
                MD_DIALECT_COMMONMARK | MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH, MD_HTML_FLAG_SKIP_UTF8_BOM) != 0)
        throw EFileError(QCoreApplication::translate("SourceReaders", "The Markdown converter failed."));
    return QString::fromUtf8(Html);
}

TSourceFile SourceFileFromBytes(const QString& AFileName, const QByteArray& ABytes, const TReadOptions& AOptions)
{
    // Looked up again even when ReadSourceFile has done so, because callers with bytes in memory
    // enter here.
    const TSourceReader* Reader = SourceReaderFor(AFileName);
    if (!Reader)
        Refuse(
            AFileName,
            QCoreApplication::translate("SourceReaders", "is not in a supported format (%1).").arg(SourceFormatList()));
    // A file of nothing but white space counts as empty too.
    if (ABytes.trimmed().isEmpty())
        Refuse(AFileName, QCoreApplication::translate("SourceReaders", "is empty."));
    TSourceFile File;
    try {
        File = Reader->Read(AFileName, ABytes, AOptions);
    } catch (const ESourceReadCancelled&) {
        // Must pass unchanged, so that the caller can tell a cancelled read from a file that was
        // refused.
        throw;
    } catch (const EFileError& E) {
        // The reader's message is the rest of a sentence; Refuse completes it, as in "a.txt" is
        // empty.
        Refuse(AFileName, E.Message());
    }
    // One word in one block of one part is enough. Once Words is true, the short circuit spares
    // further scans.
    bool Words = false;
    for (const TSourcePart& Part : File.Parts)
        for (const TSourceBlock& Block : Part.Blocks)
            Words = Words || HtmlHasWords(Block.Html);
    if (!Words)
        Refuse(AFileName, QCoreApplication::translate("SourceReaders", "holds no text."));
    return File;
}

TSourceFile ReadSourceFile(const QString& AFileName, const TReadOptions& AOptions)
{
    // Checked before the file is opened, so an unsupported name is refused without touching the
    // disk.
    if (!SourceReaderFor(AFileName))
        Refuse(
            AFileName,
            QCoreApplication::translate("SourceReaders", "is not in a supported format (%1).").arg(SourceFormatList()));
    // Opened without blocking, so that a named pipe cannot hold the build; checked as opened.
    const int Fd = ::open(QFile::encodeName(AFileName).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (Fd < 0)
        Refuse(AFileName, QCoreApplication::translate("SourceReaders", "cannot be read: %1.")
                              .arg(QString::fromLocal8Bit(std::strerror(errno))));
    QFile File;
    // Zeroed, so that the tests of its mode below are well defined when fstat fails; the message
    // is then the general one.
    struct stat Stat {};
    // Asks about the open descriptor, not the path, so the file checked is the file read even if
    // the name is replaced meanwhile.
    if (::fstat(Fd, &Stat) != 0 || !S_ISREG(Stat.st_mode)) {
        ::close(Fd);
        Refuse(AFileName, S_ISFIFO(Stat.st_mode)
                              ? QCoreApplication::translate("SourceReaders", "is a named pipe (FIFO), not a file.")
                          : S_ISCHR(Stat.st_mode) || S_ISBLK(Stat.st_mode)
                              ? QCoreApplication::translate("SourceReaders", "is a device, not a file.")
                              : QCoreApplication::translate("SourceReaders", "is not a regular file."));
    }
    // Refuses a large file before memory is spent on it. A file of exactly the limit passes.
    if (Stat.st_size > AOptions.MaxFileSize) {
        ::close(Fd);
        Refuse(AFileName, QCoreApplication::translate("SourceReaders", "is larger (%1) than the limit of %2.")
                              .arg(SizeText(Stat.st_size), SizeText(AOptions.MaxFileSize)));
    }
    // From here the QFile owns the descriptor and closes it, also when a later Refuse throws. The
    // exits before this point have to close it by hand.
    if (!File.open(Fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(Fd);
        Refuse(AFileName, QCoreApplication::translate("SourceReaders", "cannot be read: %1.").arg(File.errorString()));
    }
    // A file that grows while it is read is cut at the limit and refused.
    const QByteArray Bytes = File.read(AOptions.MaxFileSize + 1);
    // A failed read can return an empty array just as an empty file does; the error state tells
    // them apart.
    if (File.error() != QFileDevice::NoError)
        Refuse(AFileName, QCoreApplication::translate("SourceReaders", "cannot be read: %1.").arg(File.errorString()));
    // The read asked for one byte beyond the limit. With a limit of 67108864, a result of 67108865
    // bytes proves that there was too much.
    if (Bytes.size() > AOptions.MaxFileSize)
        Refuse(AFileName, QCoreApplication::translate("SourceReaders", "is larger than the limit of %1.")
                              .arg(SizeText(AOptions.MaxFileSize)));
    return SourceFileFromBytes(AFileName, Bytes, AOptions);
}
