#pragma once
// The settings of one search: the state of the search tool bar (or the command line's
// options) when it ran. A result page keeps the settings of its search; the parser reads
// the diacritics mode and the synonym levels, the evaluation the unit of matching, the
// match view the unit, the diacritics mode and the headings switch, and the result tree its
// grouping and order.
#include "search/QueryText.h"

#include <cstdint>

struct TMMProgramOptionsItem;

// Unit of matching (SearchMatchType).
constexpr int32_t SearchInSentences = 0;
constexpr int32_t SearchInParagraphs = 1;
constexpr int32_t SearchInWholeText = 2;

// The defaults are the tool bar's design state: first letter upper case, sentences, S1 and
// S2, headings shown, with diacritics, grouped by remedy, ordered by count.
struct TSearchSettings {
    int CaseMode = CaseModeFirstUpper;
    int32_t SearchMatchType = SearchInSentences;
    uint8_t SynonymTriggerLevels = 3;  // S1 = 1, S2 = 2, S3 = 4, ... S6 = 32
    bool NODC = false;                 // search without diacritics (DCButton up)
    bool DisplayHeadings = true;
    bool SortByRemedy = true;
    bool SortByRecordCount = true;

    // The tool bar as the stored options set it at start.
    static TSearchSettings FromOptions(const TMMProgramOptionsItem& AOptions);
};
