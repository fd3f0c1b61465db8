// Suggestions for unmatched terms and the texts of the suggestion step.
#include "search/ParsedQuery.h"
#include "search/SearchSuggestions.h"
#include "search/SearchTestSupport.h"
#include "search/WordSuggestion.h"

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
