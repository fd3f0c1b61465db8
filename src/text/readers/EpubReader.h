#pragma once
// EPUB books: the package document named by META-INF/container.xml, its spine in order, each
// XHTML document of the spine read as HTML (one part each), titled by the table of contents
// (the EPUB 3 nav document, else the NCX).
#include "text/readers/SourceText.h"

class TZipArchive;

// APath: the EPUB file (its absolute path begins the parts' link keys). Raises EFileError
// (without the file name) for a missing container, package document or spine, an XML error,
// or a spine document that cannot be read.
QList<TSourcePart> ReadEpubParts(const TZipArchive& AArchive, const QString& APath, qint64 AMaxSize,
                                 const std::function<bool()>& ACancelled);
