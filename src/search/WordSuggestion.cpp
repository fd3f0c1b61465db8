/*
 * Finds a replacement for a term without a match by scanning the whole word list once, keeping the
 * best entry so far. FindSuggestion stores the result in the parse data, where the suggestion step
 * picks it up.
 */
#include "search/WordSuggestion.h"

#include "core/EditDistance.h"
#include "search/ParsedQuery.h"
#include "text/TextNormalisation.h"

QString FindSuggestedWord(const TSortStringList& AWordList, const TIntList* ACounter, const QString& ATerm)
{
    const QString Word = SimpleLowerCase(ATerm);
    if (Word.isEmpty())
        return QString();
    // Counters of another length do not belong to this list, so ties are then left to list order.
    const bool CountsUsable = ACounter && ACounter->Count() == AWordList.Count();
    auto CountOf = [&](int AIndex) -> int32_t {
        const auto Id = AWordList.IntObject(AIndex);
        // IDs start at 1, the counters at 0; an ID out of range counts as 0.
        return Id >= 1 && Id <= ACounter->Count() ? ACounter->Items(static_cast<int>(Id) - 1) : 0;
    };
    // One above the largest distance accepted, as a candidate must be strictly closer.
    int BestDistance = 5;
    int BestIndex = -1;
    int32_t BestCount = 0;
    for (int I = 0; I < AWordList.Count(); ++I) {
        const QString& Entry = AWordList.Strings(I);
        // Only distances up to the best so far can change the choice.
        const int Distance = DamerauLevenshteinDistanceAtMost(Word, Entry, BestDistance);
        if (Distance < BestDistance) {
            if (!Entry.isEmpty() && Entry[0] == Word[0]) {
                BestDistance = Distance;
                BestIndex = I;
                if (CountsUsable)
                    BestCount = CountOf(I);
            }
        } else if (CountsUsable && BestIndex >= 0 && Distance == BestDistance) {
            // At equal distance a count of 9 displaces one of 4, while another 4 leaves the
            // earlier entry in place.
            const int32_t Count = CountOf(I);
            if (Count > BestCount) {
                BestIndex = I;
                BestCount = Count;
            }
        }
    }
    return BestIndex >= 0 ? AWordList.Strings(BestIndex) : QString();
}

void FindSuggestion(TParsedQuery& AData, const TIntList* ACounter, const QString& ATerm)
{
    static const TSimpleSortStringList EmptyList;
    const QString Suggestion = FindSuggestedWord(AData.CurrentWordList ? *AData.CurrentWordList : EmptyList, ACounter, ATerm);
    if (Suggestion.isEmpty())
        return;
    // Both lists grow together, because BuildSuggestionStep pairs them by index.
    AData.SuggestionsKeywordsListOrig << ATerm;
    AData.SuggestionsKeywordsListNew << Suggestion;
}
