#pragma once
// A part cut into texts at its headings (levels 1-3): when two headings or more name
// remedies, at those headings (and at the chapters before the first of them, and at the
// headings of a higher level); else, when the highest level of heading occurs twice or more,
// at each heading of that level; a part with one such heading stays one text. What comes
// before the first cut is a text of its own when it holds words. Blocks whose chrome key is
// in AChrome (the site's navigation) are left out first.
#include "text/readers/SourceText.h"

#include <QSet>

// The texts of APart, each titled by its heading; a part that stays whole takes the part's
// title, else its first heading, else its first line, else AFallbackTitle. Empty when the
// part holds no words.
QList<TSourceText> SplitSourcePart(const TSourcePart& APart, const QSet<QString>& AChrome, const TRemedyTest& AIsRemedy,
                                   const QString& AFallbackTitle);
