#pragma once
// The texts of a book from its sources: the files collected (SourceFolders.h), each read by
// its reader, the site's chrome of each folder of web pages left out (a list of links found
// on most pages of the folder, three pages at least), and every part split at its headings
// (TextSplit.h). What was left out, and the encodings that were not UTF-8, are noted.
#include "text/readers/SourceReaders.h"

struct TBookReadOptions {
    TReadOptions Read;
    bool SkipBad = false;  // bad files found in a folder are noted and skipped
    std::function<void(int APercent)> Progress;
};

struct TBookTexts {
    QList<TSourceText> Texts;  // in book order
    QStringList Notes;
};

// Raises EFileError naming a bad source (a bad file found in a folder too, unless SkipBad),
// ESourceReadCancelled when cancelled.
TBookTexts ReadBookTexts(const QStringList& ASources, const TBookReadOptions& AOptions, const TRemedyTest& AIsRemedy);

// The chrome keys of a folder's pages: keys found on more than half of them (at least three
// pages).
QSet<QString> SiteChromeKeys(const QList<const TSourcePart*>& APages);
