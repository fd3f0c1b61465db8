#pragma once
// The edit distance of word suggestions and misspelling reports: optimal string alignment
// (Damerau-Levenshtein with adjacent transpositions) over UTF-16 code units.
#include <QString>

int DamerauLevenshteinDistance(const QString& AS1, const QString& AS2);
// The same distance when it is at most ALimit, else ALimit + 1 (found without computing
// it in full: the length difference and the rows already computed bound it).
int DamerauLevenshteinDistanceAtMost(const QString& AS1, const QString& AS2, int ALimit);
