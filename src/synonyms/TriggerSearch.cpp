#include "synonyms/TriggerSearch.h"

#include "synonyms/SynonymParams.h"
#include "synonyms/SynonymText.h"

#include <algorithm>

namespace {

bool EntryMatches(const TSynonymSortStringList& AList, int AIndex, const QString& AText)
{
    const QString EntryText = DeleteTriggerLevelInfoFromStr(AList.Strings(AIndex));
    if (EntryText == AText)
        return true;
    return TAdvMMSynonymParams::Trigger(AList, AIndex)->HasWildcard && AText.startsWith(EntryText);
}

// First index whose text (key without suffix) is not less than AText.
int LowerBound(const TSynonymSortStringList& AList, const QString& AText)
{
    const QString Key = AText + QStringLiteral("00");
    int Low = 0;
    int High = AList.Count();
    while (Low < High) {
        const int Mid = Low + (High - Low) / 2;
        if (AList.CustomCompareStrings(AList.Strings(Mid), Key) < 0)
            Low = Mid + 1;
        else
            High = Mid;
    }
    return Low;
}

}  // namespace

std::vector<int> FindTriggers(const TSynonymSortStringList& AList, const QString& AText, bool AMasked)
{
    std::vector<int> Result;
    if (AMasked) {
        for (int I = 0; I < AList.Count(); ++I)
            if (EntryMatches(AList, I, AText))
                Result.push_back(I);
        return Result;
    }
    // Every match is AText itself or a prefix of it, so it sorts at or before AText's place;
    // walk back through the two-character run, then forward over the entries equal to AText.
    const QString Run = AText.left(2);
    const int Place = LowerBound(AList, AText);
    for (int I = Place - 1; I >= 0; --I) {
        if (DeleteTriggerLevelInfoFromStr(AList.Strings(I)).left(2) != Run)
            break;
        if (EntryMatches(AList, I, AText))
            Result.push_back(I);
    }
    std::reverse(Result.begin(), Result.end());
    for (int I = Place; I < AList.Count() && DeleteTriggerLevelInfoFromStr(AList.Strings(I)) == AText; ++I)
        Result.push_back(I);
    return Result;
}

void ResolveFollowTrigger(const TSynonymSortStringList& AList, const QString& AText, bool AMasked, TSOIntList& ATargets)
{
    if (AText.isEmpty())
        throw EMMError(QStringLiteral("Empty follow trigger"));
    const uint8_t Mask = GetTriggerLevelsFromStr(AText);
    const QString Text = DeleteTriggerLevelInfoFromStr(AText);
    for (const int Index : FindTriggers(AList, Text, AMasked))
        if (GetTriggerLevelsFromStr(AList.Strings(Index)) & Mask)
            ATargets.AddObject(Index, AMasked ? reinterpret_cast<void*>(intptr_t(1)) : nullptr);
}
