#pragma once
// ODT and DOCX notes: paragraphs, headings, lists and tables from the document's XML
// (content.xml, word/document.xml) read through the zip reader and Qt's XML reader; the
// title from the document's properties (meta.xml, docProps/core.xml).
#include "text/readers/SourceText.h"

class QXmlStreamReader;
class TZipArchive;

// Raise EFileError (without the file name) for a missing part or an XML error.
TSourcePart ReadOdtPart(const TZipArchive& AArchive, const std::function<bool()>& ACancelled);
TSourcePart ReadDocxPart(const TZipArchive& AArchive, const std::function<bool()>& ACancelled);

// The bytes of entry AName of a book's archive (at most AMaxSize); EFileError naming the entry
// when it is missing or cannot be read.
QByteArray ReadArchiveEntry(const TZipArchive& AArchive, const QString& AName, qint64 AMaxSize);

// Raises EFileError: AEntry of the archive is damaged, with the XML reader's line and reason.
[[noreturn]] void RaiseXmlError(const QString& AEntry, const QXmlStreamReader& AReader);
