#pragma once
// The text layer of a PDF through poppler: pages joined, words hyphenated at a line end
// joined, running heads and feet (a line repeated at the top or bottom of most pages) and page
// numbers dropped; lines then become paragraphs (a blank line, or a short line that ends a
// sentence, ends one) and headings as in plain text.
#include "text/readers/SourceText.h"

// Raises EFileError (without the file name) for a file poppler cannot open, a locked one, and
// one without text: "has no text layer (a scanned book?)".
QList<TSourceBlock> ReadPdfBlocks(const QByteArray& ABytes, const std::function<bool()>& ACancelled);

// The same from the text of each page (lines separated by "\n"); the part that needs no PDF.
QString JoinPdfPages(const QStringList& APages);
