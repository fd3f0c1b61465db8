/*
 * Turns the stored options into the settings value of one search. Each field of the result is
 * assigned here, so none of the struct's defaults survives.
 */
#include "search/SearchSettings.h"

#include "core/ProgramOptions.h"

TSearchSettings TSearchSettings::FromOptions(const TMMProgramOptionsItem& AOptions)
{
    TSearchSettings Settings;
    // When both case flags are stored, first upper wins.
    Settings.CaseMode = AOptions.MMSearchFirstUpper ? CaseModeFirstUpper
                        : AOptions.MMSearchAllUpper ? CaseModeAllUpper
                                                    : CaseModeNone;
    // A stored value outside 0 to 2 falls back to sentences.
    Settings.SearchMatchType = AOptions.MMSearchType >= SearchInSentences && AOptions.MMSearchType <= SearchInWholeText
                                   ? AOptions.MMSearchType
                                   : SearchInSentences;
    const bool Levels[6] = {AOptions.MMSynonyms1, AOptions.MMSynonyms2, AOptions.MMSynonyms3,
                            AOptions.MMSynonyms4, AOptions.MMSynonyms5, AOptions.MMSynonyms6};
    // The default of 3 must go first, or S1 and S2 would stay on. Levels 1 and 3 alone give 1 | 4
    // = 5.
    Settings.SynonymTriggerLevels = 0;
    for (int I = 0; I < 6; ++I)
        if (Levels[I])
            Settings.SynonymTriggerLevels |= static_cast<uint8_t>(1u << I);
    Settings.NODC = !AOptions.MMSearchUseDiacritics;
    Settings.DisplayHeadings = AOptions.MMSearchShowHeadings;
    Settings.SortByRemedy = AOptions.MMSearchSortByRemedy;
    Settings.SortByRecordCount = !AOptions.MMSearchSortAlpha;
    return Settings;
}
