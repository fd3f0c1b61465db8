#pragma once
// The text-processing lists of the engine: character references, end-of-sentence tags,
// abbreviations and short words, and the heading word IDs of the fragment scan. One object
// of the engine root (TLexoraEngine::TextLists()).
#include "core/IntLists.h"
#include "core/SortStringLists.h"

#include <QString>
#include <QStringList>

class TTextLists {
public:
    // Fills GlobalHTMLEntityList and GlobalEOSHTMLTagList; the abbreviation lists start
    // empty until LoadAbbreviationLists runs.
    TTextLists();
    TTextLists(const TTextLists&) = delete;
    TTextLists& operator=(const TTextLists&) = delete;

    void LoadHTMLEntityList();
    void LoadEOSHTMLTagList();
    // GlobalAbbrevList: the lines of AAppPath + "/abbrlist.txt" when that file exists (UTF-8
    // or UTF-16 with a byte order mark, else the locale's 8-bit encoding), otherwise "Mr.",
    // "Mrs.", "Dr." and "abbr."; then every non-empty remedy abbreviation (each carries its
    // own period) as written and in upper case. GlobalPrepositionList: the eleven short
    // words. A file that exists but cannot be read raises EFileError.
    void LoadAbbreviationLists(const QString& AAppPath, const QStringList& ARemedyAbbreviations);

    // AWord: a word followed by "." (for example "Dr.").
    bool IsAbbreviation(const QString& AWord) const;
    // The complete tag text, from "<" to ">", lower-cased, is one of GlobalEOSHTMLTagList.
    bool IsEOSHTMLTag(const QString& ALowerCaseTag) const;

    TSimpleSortStringList GlobalHTMLEntityList;   // sorted, case-sensitive; object = code point
    TSimpleSortStringList GlobalEOSHTMLTagList;   // sorted, case-sensitive
    TSimpleSortStringList GlobalAbbrevList;       // sorted, case-sensitive
    TSimpleSortStringList GlobalPrepositionList;  // sorted; held in lower case, compared ignoring case
    TIntList GlobalHWordIDList;                   // word IDs of the current heading (fragment scan)
};
