#include "search/WordSuggestion.h"

#include "core/EditDistance.h"
#include "search/ParsedQuery.h"
#include "text/TextNormalisation.h"

// The scan keeps the choice of a walk over every entry in list order (closest entry
// beginning with the term's letter; at equal distance the more frequent, when counts are
// usable) but skips the entries that cannot change it:
// - an entry beats the best only at a smaller distance and with the term's first letter; it
//   ties only at the same distance, with a count above the best one's. The distance is at
//   least the difference in length, so longer or shorter entries are skipped unread;
// - on a list in code-unit order the entries with the term's first letter lie together. Those
//   before them are read while nothing is chosen, so they change nothing; those after them
//   can only tie.
QString FindSuggestedWord(const TSortStringList& AWordList, const TIntList* ACounter, const QString& ATerm)
{
    const QString Word = SimpleLowerCase(ATerm);
    if (Word.isEmpty())
        return QString();
    const bool CountsUsable = ACounter && ACounter->Count() == AWordList.Count();
    auto CountOf = [&](int AIndex) -> int32_t {
        const auto Id = AWordList.IntObject(AIndex);
        return Id >= 1 && Id <= ACounter->Count() ? ACounter->Items(static_cast<int>(Id) - 1) : 0;
    };
    const qsizetype Length = Word.size();
    const QChar First = Word[0];
    int BestDistance = 5;
    int BestIndex = -1;
    int32_t BestCount = 0;
    auto Visit = [&](int AIndex) {
        const QString& Entry = AWordList.Strings(AIndex);
        const qsizetype Difference = Entry.size() > Length ? Entry.size() - Length : Length - Entry.size();
        const bool CanBeat = Difference < BestDistance && !Entry.isEmpty() && Entry[0] == First;
        const bool CanTie = CountsUsable && BestIndex >= 0 && Difference <= BestDistance;
        if (!CanBeat && !(CanTie && CountOf(AIndex) > BestCount))
            return;
        // Only distances up to the best so far can change the choice.
        const int Distance = DamerauLevenshteinDistanceAtMost(Word, Entry, BestDistance);
        if (Distance < BestDistance) {
            if (CanBeat) {
                BestDistance = Distance;
                BestIndex = AIndex;
                if (CountsUsable)
                    BestCount = CountOf(AIndex);
            }
        } else if (CanTie && Distance == BestDistance) {
            const int32_t Count = CountOf(AIndex);
            if (Count > BestCount) {
                BestIndex = AIndex;
                BestCount = Count;
            }
        }
    };
    int From = 0;
    int To = AWordList.Count();
    const bool CodeUnitOrder = AWordList.Sorted() && dynamic_cast<const TSimpleSortStringList*>(&AWordList);
    if (CodeUnitOrder) {
        AWordList.Find(QString(First), From);
        if (First.unicode() < 0xFFFF)
            AWordList.Find(QString(QChar(char16_t(First.unicode() + 1))), To);
    }
    for (int I = From; I < To; ++I)
        Visit(I);
    if (CountsUsable && BestIndex >= 0)
        for (int I = To; I < AWordList.Count(); ++I)
            Visit(I);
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
