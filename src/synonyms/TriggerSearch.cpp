#include "synonyms/TriggerSearch.h"

#include "synonyms/SynonymParams.h"
#include "synonyms/SynonymText.h"

#include <algorithm>
#include <string_view>

namespace {

std::u16string_view Units(QStringView AText)
{
    return {reinterpret_cast<const char16_t*>(AText.utf16()), static_cast<size_t>(AText.size())};
}

// The entry's text: its key without the two-character level suffix.
std::u16string_view EntryText(const TSynonymSortStringList& AList, int AIndex)
{
    AList.NoteComparison();
    const std::u16string_view Key = Units(AList.Strings(AIndex));
    return Key.substr(0, Key.size() >= 2 ? Key.size() - 2 : 0);
}

// First index whose text is not less than AText (AUpper: greater than AText). The list is
// sorted by text, the order of a trigger list with cut-off 2.
int Bound(const TSynonymSortStringList& AList, std::u16string_view AText, bool AUpper)
{
    int Low = 0;
    int High = AList.Count();
    while (Low < High) {
        const int Mid = Low + (High - Low) / 2;
        const int Order = EntryText(AList, Mid).compare(AText);
        if (Order < 0 || (AUpper && Order == 0))
            Low = Mid + 1;
        else
            High = Mid;
    }
    return Low;
}

size_t CommonPrefix(std::u16string_view A, std::u16string_view B)
{
    const size_t Limit = std::min(A.size(), B.size());
    size_t I = 0;
    while (I < Limit && A[I] == B[I])
        ++I;
    return I;
}

// Indexes, ascending, of the prefix triggers whose text is a proper prefix of AText at least
// AMinLength units long. Every proper prefix sorts before AText, and every entry between a
// prefix and AText starts with that prefix; so from the last entry before AText the walk
// jumps straight to the longest prefix the entry shares with AText, and each step shortens
// the candidate prefix: a few binary searches instead of a walk over every entry.
std::vector<int> PrefixTriggers(const TSynonymTriggerList& AList, std::u16string_view AText, size_t AMinLength)
{
    std::vector<int> Result;
    int I = Bound(AList, AText, false) - 1;
    while (I >= 0) {
        const std::u16string_view Entry = EntryText(AList, I);
        const size_t Common = CommonPrefix(Entry, AText);
        if (Common == Entry.size()) {
            if (Entry.size() < AMinLength)
                break;
            for (; I >= 0 && EntryText(AList, I) == Entry; --I)
                if (AList.Objects(I)->HasWildcard)
                    Result.push_back(I);
        } else {
            if (Common < AMinLength)
                break;
            I = Bound(AList, AText.substr(0, Common), true) - 1;
        }
    }
    std::reverse(Result.begin(), Result.end());
    return Result;
}

}  // namespace

std::vector<int> FindTriggers(const TSynonymTriggerList& AList, const QString& AText, bool AMasked)
{
    // A plain list is searched only in the run of entries sharing AText's first two
    // characters, so a plain prefix trigger needs two characters at least.
    const std::u16string_view Text = Units(AText);
    std::vector<int> Result = PrefixTriggers(AList, Text, AMasked ? 0 : 2);
    for (int I = Bound(AList, Text, false); I < AList.Count() && EntryText(AList, I) == Text; ++I)
        Result.push_back(I);
    return Result;
}

void ResolveFollowTrigger(const TSynonymTriggerList& AList, const QString& AText, bool AMasked, TSOIntList& ATargets)
{
    if (AText.isEmpty())
        throw EMMError(QStringLiteral("Empty follow trigger"));
    const uint8_t Mask = GetTriggerLevelsFromStr(AText);
    const QString Text = DeleteTriggerLevelInfoFromStr(AText);
    for (const int Index : FindTriggers(AList, Text, AMasked))
        if (GetTriggerLevelsFromStr(AList.Strings(Index)) & Mask)
            ATargets.AddInt(Index, AMasked ? 1 : 0);
}
