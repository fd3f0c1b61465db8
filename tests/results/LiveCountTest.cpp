// The live count of the search box: the count a search of the same text and buttons finds,
// computed on another thread, with nothing shown or kept.
#include "results/LiveCount.h"
#include "results/SearchCommandTestSupport.h"
#include "search/MatchEvaluation.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

// Runs each query as a real search and as a live count, and expects equal numbers. Prepare is
// called on the test's thread and only Count runs on the worker.
TEST(LiveCountTest, EqualsTheCountOfTheSearchItPreviews)
{
    TSearchInstallation S;
    S.Open();
    // Before the first search nothing is loaded, and the live count loads nothing.
    EXPECT_EQ(TLiveCount::Prepare(S.Engine->SearchParts(), TSearchSettings{}, QStringLiteral("fear")), nullptr);
    // No wait text was shown, which is how the test sees that Prepare started no loading.
    EXPECT_TRUE(S.UI.WaitTexts.isEmpty());

    // Sets the four options that the cases vary and leaves the others at their defaults.
    auto Settings = [](int32_t AScope, uint8_t ALevels, bool ANODC, int ACaseMode) {
        TSearchSettings Result;
        Result.SearchMatchType = AScope;
        Result.SynonymTriggerLevels = ALevels;
        Result.NODC = ANODC;
        Result.CaseMode = ACaseMode;
        return Result;
    };
    const struct {
        const char* Query;
        TSearchSettings Settings;
    } Cases[] = {
        {"fear", Settings(SearchInSentences, 3, false, CaseModeFirstUpper)},
        {"fear", Settings(SearchInSentences, 0, false, CaseModeNone)},  // without the synonym "dread"
        {"head*", Settings(SearchInSentences, 0, false, CaseModeNone)},
        {"headache fever", Settings(SearchInSentences, 3, false, CaseModeFirstUpper)},
        {"fear death", Settings(SearchInWholeText, 3, false, CaseModeFirstUpper)},
        {"headache -fever", Settings(SearchInParagraphs, 0, false, CaseModeNone)},
        {"headache /1 fever", Settings(SearchInSentences, 0, false, CaseModeNone)},
        {"fear + grief", Settings(SearchInWholeText, 0, false, CaseModeNone)},
        {"mude", Settings(SearchInSentences, 0, true, CaseModeNone)},  // without diacritics
        {"headahce", Settings(SearchInSentences, 3, false, CaseModeFirstUpper)},  // corrected by AutoSuggest
        {"nothinglikeit", Settings(SearchInSentences, 3, false, CaseModeFirstUpper)},
    };
    // Sums the hits of all cases, so that the test can't pass merely because both sides found
    // nothing.
    int Found = 0;
    for (const auto& Case : Cases) {
        const QString Query = QString::fromUtf8(Case.Query);
        // The search has to come first: Prepare returns null as long as the data it needs is not
        // loaded.
        const TSearchRun Run = S.Search(Query, Case.Settings);  // loads what the settings need
        // Copied after the search has made its own entry, so any later difference comes from the
        // live count.
        const QStringList History = S.History;
        std::unique_ptr<TLiveCount> Live = TLiveCount::Prepare(S.Engine->SearchParts(), Case.Settings, Query);
        int LiveCount = 0;
        // A null result leaves the count at 0, which must then be what the search found too.
        if (Live) {
            std::thread Worker([&] { LiveCount = Live->Count(); });
            // Joining before LiveCount is read is what lets a plain int be shared between the
            // threads.
            Worker.join();
        }
        EXPECT_EQ(LiveCount, Run.Count) << Case.Query;
        EXPECT_EQ(S.History, History) << Case.Query;
        Found += Run.Count;
    }
    EXPECT_GT(Found, 10);

    // Text that cleans to nothing has no count.
    EXPECT_EQ(TLiveCount::Prepare(S.Engine->SearchParts(), TSearchSettings{}, QStringLiteral(" ?, . ")), nullptr);
}

// Typed key by key, every prefix of a query (dangling operators, empty and partial terms,
// short prefixes that bring many words) counts what the search of that text finds.
TEST(LiveCountTest, EqualsTheSearchKeyByKey)
{
    TSearchInstallation S;
    // The added words share beginnings, so a half-typed term matches several: "chil" begins
    // "chill", "chilly" and "childish". Words, texts and fragments are all filled in before Open.
    S.Words << "thirst" << "headstrong" << "burning" << "pain" << "stitching" << "stinging" << "chilly" << "childish" << "with" << "then" << "and" << "a";
    S.Texts1 << TSearchInstallation::TText{2, 2, {"thirst with headache", "burning pain", "stitching pain"}}
             << TSearchInstallation::TText{2, 3, {"fever then chill", "fever and a chilly thirst"}}
             << TSearchInstallation::TText{2, 4, {"burning stinging pain headstrong", "childish fever chill"}};
    // These three entries carry the same library and fragment numbers as the texts added above.
    S.Inst.Packages[0].Fragments.append({2, 2, "", "<p>x</p>"});
    S.Inst.Packages[0].Fragments.append({2, 3, "", "<p>x</p>"});
    S.Inst.Packages[0].Fragments.append({2, 4, "", "<p>x</p>"});
    S.Open();
    int Found = 0;
    // Counts the queries that QueryCannotMatch rules out, to prove that the inner check below
    // really ran.
    int Unmatchable = 0;
    for (const int32_t Scope : {SearchInSentences, SearchInWholeText})
        for (const int CaseMode : {CaseModeFirstUpper, CaseModeAllUpper}) {
            TSearchSettings Settings;
            Settings.SearchMatchType = Scope;
            Settings.CaseMode = CaseMode;
            Settings.SynonymTriggerLevels = 0;
            S.Search(QStringLiteral("fever"), Settings);  // loads what the settings need
            for (const char* Query : {"fever /3 chill", "thirst /2 head", "burning pain -stitching", "chil /1 fever"}) {
                const QString Typed = QString::fromUtf8(Query);
                // Starts at one character and ends with the whole query. "fever /3 chill" gives 14
                // texts, among them "fever /" with an operator that still lacks its number.
                for (qsizetype K = 1; K <= Typed.size(); ++K) {
                    const QString Text = Typed.left(K);
                    // Here the live count is taken before the search of the same text, so it can't
                    // draw on that search's result.
                    std::unique_ptr<TLiveCount> Live = TLiveCount::Prepare(S.Engine->SearchParts(), Settings, Text);
                    const int LiveCount = Live ? Live->Count() : 0;
                    const TSearchRun Run = S.Search(Text, Settings);
                    EXPECT_EQ(LiveCount, Run.Count) << Text.toStdString() << " scope " << Scope << " case " << CaseMode;
                    Found += Run.Count;
                    // A form answered without evaluation: the unit walk finds no unit anywhere.
                    if (Run.Page && QueryCannotMatch(Run.Page->Query)) {
                        ++Unmatchable;
                        // Walks every text of both packages. Texts1 belongs to package 1 and
                        // Texts2 to package 2, which is how the package number is chosen below.
                        for (const auto* Texts : {&S.Texts1, &S.Texts2})
                            for (const TSearchInstallation::TText& Fragment : *Texts) {
                                TIntList Units;
                                EXPECT_EQ(EvaluateSearch(Run.Page->Query, Run.Page->Settings,
                                                         TSearchIndex::FromCatalog(S.Engine->Packages()),
                                                         Texts == &S.Texts1 ? 1 : 2, Fragment.LibId, Fragment.FragId, Units),
                                          0)
                                    << Text.toStdString();
                            }
                    }
                }
            }
        }
    EXPECT_GT(Found, 100);
    // The lower bounds keep both comparisons meaningful: enough hits overall, and enough queries
    // that took the shortcut.
    EXPECT_GT(Unmatchable, 8);
}

// Abandoning before Count starts, on one thread, makes the outcome independent of timing.
TEST(LiveCountTest, AnAbandonedCountEndsWithoutACount)
{
    TSearchInstallation S;
    S.Open();
    S.Search(QStringLiteral("fear"));
    std::unique_ptr<TLiveCount> Live = TLiveCount::Prepare(S.Engine->SearchParts(), TSearchSettings{}, QStringLiteral("fear -grief"));
    ASSERT_NE(Live, nullptr);
    Live->Abandon();
    // -1 marks a count that was given up, as distinct from 0 for a text that finds nothing.
    EXPECT_EQ(Live->Count(), -1);
}

}  // namespace
