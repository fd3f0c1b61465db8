#pragma once
// The main content of an HTML or XHTML document as blocks, through the gumbo HTML parser (so
// comments, scripts and unclosed tags cannot mislead title or text): script, style, nav,
// header, footer, aside and form are dropped; main, else the articles, are taken when present;
// <br> separates words; text outside paragraphs is kept as a paragraph of its own; headings,
// paragraphs, lists and tables are kept, with bold, italics and links.
#include "text/readers/SourceText.h"

#include <functional>

// AHtml: the document; ALinkKey: its key for links (SourceLinks.h). ACancelled is asked now
// and then; when it says yes the reading stops with ESourceReadCancelled.
TSourcePart ReadHtmlPart(const QString& AHtml, const QString& ALinkKey, const std::function<bool()>& ACancelled);
