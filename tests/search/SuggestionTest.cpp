// Suggestions for unmatched terms and the texts of the suggestion step.
#include "search/ParsedQuery.h"
#include "search/SearchSuggestions.h"
#include "search/SearchTestSupport.h"
#include "search/WordSuggestion.h"

#include "core/EditDistance.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

TEST(FindSuggestedWordTest, ClosestWordWithTheSameFirstLetter)
{
    TSimpleSortStringList List;
    FillWordList(List, {"headache", "heading", "head", "forehead", "fever", "fevar"});
    struct TCase {
        const char* Term;
        const char* Expected;
    };
    const TCase Cases[] = {
        {"headahce", "headache"},  // one transposition
        {"Headahce", "headache"},  // compared in lower case
        {"xeadache", ""},          // close words begin with another letter
        {"hxxxxxxxxxx", ""},       // nothing within distance 4
        {"fevor", "fevar"},        // two at distance 1, no counts: first in list order
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(FindSuggestedWord(List, nullptr, QString::fromUtf8(Case.Term)), QString::fromUtf8(Case.Expected))
            << Case.Term;
}

TEST(FindSuggestedWordTest, CountsPreferTheMoreFrequentOfEquallyCloseWords)
{
    TSimpleSortStringList List;
    FillWordList(List, {"fever", "fevar"});  // IDs 1 and 2
    TIntList Counts;
    Counts.Add(10);  // fever
    Counts.Add(2);   // fevar
    EXPECT_EQ(FindSuggestedWord(List, &Counts, QStringLiteral("fevor")), QStringLiteral("fever"));
    Counts.SetItem(1, 10);  // equal counts: first in list order
    EXPECT_EQ(FindSuggestedWord(List, &Counts, QStringLiteral("fevor")), QStringLiteral("fevar"));
    Counts.SetItem(1, 2);
    Counts.Add(99);  // not one count per entry: counts are not used
    EXPECT_EQ(FindSuggestedWord(List, &Counts, QStringLiteral("fevor")), QStringLiteral("fevar"));
}

// The walk over every entry of the list, in list order, as the rule is written.
QString FullScanSuggestion(const TSortStringList& AList, const TIntList* ACounter, const QString& ATerm)
{
    const QString Word = ATerm.toLower();
    const bool CountsUsable = ACounter && ACounter->Count() == AList.Count();
    int BestDistance = 5;
    int BestIndex = -1;
    int32_t BestCount = 0;
    for (int I = 0; I < AList.Count(); ++I) {
        const QString& Entry = AList.Strings(I);
        const int Distance = DamerauLevenshteinDistance(Word, Entry);
        const int32_t Count = CountsUsable ? ACounter->Items(static_cast<int>(AList.IntObject(I)) - 1) : 0;
        if (Distance < BestDistance) {
            if (!Entry.isEmpty() && Entry[0] == Word[0]) {
                BestDistance = Distance;
                BestIndex = I;
                BestCount = Count;
            }
        } else if (CountsUsable && BestIndex >= 0 && Distance == BestDistance && Count > BestCount) {
            BestIndex = I;
            BestCount = Count;
        }
    }
    return BestIndex >= 0 ? AList.Strings(BestIndex) : QString();
}

// The scan limited to the entries that can change the choice (first letter, length) gives
// the full walk's suggestion: sorted and unsorted lists, with and without counts, over
// random words of a small alphabet (many near ties across first letters).
TEST(FindSuggestedWordTest, TheLimitedScanSuggestsWhatTheFullWalkDoes)
{
    QRandomGenerator Random(31);
    const QString Letters = QStringLiteral("abcdeé");
    auto RandomWord = [&](int AMin, int AMax) {
        QString Word;
        for (int L = Random.bounded(AMin, AMax + 1); L > 0; --L)
            Word += Letters[Random.bounded(Letters.size())];
        return Word;
    };
    int Suggested = 0;
    for (int Round = 0; Round < 6; ++Round) {
        QStringList Words;
        for (int I = 0; I < 400; ++I)
            Words << RandomWord(1, 9);
        TSimpleSortStringList Sorted;
        FillWordList(Sorted, Words);
        TSimpleSortStringList Unsorted;
        for (int I = 0; I < Words.size(); ++I)
            Unsorted.AddInt(Words[I], I + 1);
        TIntList Counts;
        for (int I = 0; I < Words.size(); ++I)
            Counts.Add(Random.bounded(0, Round < 3 ? 5 : 1000));
        for (int T = 0; T < 150; ++T) {
            const QString Term = T % 10 == 0 ? RandomWord(1, 9).toUpper() : RandomWord(1, 11);
            for (const TSortStringList* List : {static_cast<const TSortStringList*>(&Sorted), static_cast<const TSortStringList*>(&Unsorted)})
                for (const TIntList* Counter : {static_cast<const TIntList*>(nullptr), static_cast<const TIntList*>(&Counts)}) {
                    const QString Expected = FullScanSuggestion(*List, Counter, Term);
                    EXPECT_EQ(FindSuggestedWord(*List, Counter, Term), Expected)
                        << Term.toStdString() << (List == &Sorted ? " sorted" : " unsorted") << (Counter ? " counts" : "");
                    Suggested += Expected.isEmpty() ? 0 : 1;
                }
        }
    }
    EXPECT_GT(Suggested, 1000);  // the table mostly has suggestions to compare
}

TEST(FindSuggestionTest, AppendsTheTermAsWrittenAndItsSuggestion)
{
    TSimpleSortStringList List;
    FillWordList(List, {"headache"});
    TParsedQuery Data;
    Data.CurrentWordList = &List;
    FindSuggestion(Data, nullptr, QStringLiteral("Headahce"));
    FindSuggestion(Data, nullptr, QStringLiteral("Xyz"));
    EXPECT_EQ(Data.SuggestionsKeywordsListOrig, QStringList{"Headahce"});
    EXPECT_EQ(Data.SuggestionsKeywordsListNew, QStringList{"headache"});
}

TEST(BuildSuggestionStepTest, AutomaticCorrectionReplacesTheTermInTheCaseMode)
{
    TParsedQuery Data;
    Data.SuggestionsKeywordsListOrig = {"Headahce"};
    Data.SuggestionsKeywordsListNew = {"headache"};
    const TSuggestionStep Step = BuildSuggestionStep(Data, 1, true, QStringLiteral("Headahce Fever"));
    EXPECT_EQ(Step.Title, "Replaced words");
    EXPECT_EQ(Step.BoxText, "Headache Fever");
    EXPECT_EQ(Step.BalloonText, " <FONT COLOR=clRed><b>Headahce</b></FONT> Fever <br> <b>Headache</b> Fever ");
    EXPECT_EQ(Data.SuggestionsKeywordsListNew, QStringList{"Headache"});
    EXPECT_EQ(Step.Terms, QStringList{"Headahce"});
    EXPECT_EQ(Step.Suggestions, QStringList{"Headache"});
}

TEST(BuildSuggestionStepTest, WithoutCorrectionTheBoxTextStays)
{
    TParsedQuery Data;
    Data.SuggestionsKeywordsListOrig = {"headahce", "fevr"};
    Data.SuggestionsKeywordsListNew = {"headache", "fever"};
    // Case is ignored when the terms are found in the box text.
    const TSuggestionStep Step = BuildSuggestionStep(Data, 2, false, QStringLiteral("HEADAHCE FEVR"));
    EXPECT_EQ(Step.Title, "Did you mean...");
    EXPECT_EQ(Step.BoxText, "HEADAHCE FEVR");
    EXPECT_EQ(Step.BalloonText, " <FONT COLOR=clRed><b>headahce</b></FONT> <FONT COLOR=clRed><b>fevr</b></FONT> <br>"
                                " <b>HEADACHE</b> <b>FEVER</b> ");
    // Only whole keywords are replaced.
    Data.SuggestionsKeywordsListOrig = {"fevr"};
    Data.SuggestionsKeywordsListNew = {"fever"};
    EXPECT_EQ(BuildSuggestionStep(Data, 0, true, QStringLiteral("fevrs fevr")).BoxText, "fevrs fever");
}

}  // namespace
