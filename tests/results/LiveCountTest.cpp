// The live count of the search box: the count a search of the same text and buttons finds,
// computed on another thread, with nothing shown or kept.
#include "results/LiveCount.h"
#include "results/SearchCommandTestSupport.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(LiveCountTest, EqualsTheCountOfTheSearchItPreviews)
{
    TSearchInstallation S;
    S.Open();
    // Before the first search nothing is loaded, and the live count loads nothing.
    EXPECT_EQ(TLiveCount::Prepare(S.Engine->SearchParts(), TSearchSettings{}, QStringLiteral("fear")), nullptr);
    EXPECT_TRUE(S.UI.WaitTexts.isEmpty());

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
    int Found = 0;
    for (const auto& Case : Cases) {
        const QString Query = QString::fromUtf8(Case.Query);
        const TSearchRun Run = S.Search(Query, Case.Settings);  // loads what the settings need
        const QStringList History = S.History;
        std::unique_ptr<TLiveCount> Live = TLiveCount::Prepare(S.Engine->SearchParts(), Case.Settings, Query);
        int LiveCount = 0;
        if (Live) {
            std::thread Worker([&] { LiveCount = Live->Count(); });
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

}  // namespace
