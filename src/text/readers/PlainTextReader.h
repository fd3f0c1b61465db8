#pragma once
// Plain text as blocks: paragraphs separated by blank lines; a heading is a line of its own
// in capitals (after a blank line or at the start) or a line underlined with "=" (level 1) or
// "-" (level 2). Capitals headings are of level 2.
#include "text/readers/SourceText.h"

// AText with any line ends.
QList<TSourceBlock> PlainTextBlocks(const QString& AText);

// Whether ALine (trimmed) reads as a heading in capitals: two letters or more, no lower-case
// letter, at most 80 characters.
bool IsCapitalsHeading(const QString& ALine);
