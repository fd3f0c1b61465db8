/*
 * Runs one full-text search from the raw box text to a filled, sorted result page with its status
 * texts. RunSearch cleans the text, makes the page, loads synonyms, word list and index images,
 * parses (again after a suggestion), evaluates into the page's tree and then sorts it. The order
 * matters: the parser reads the word list that EnsureWordList has just selected, and evaluation
 * needs the loaded images. An EMMError ends the search but leaves the page made so far in the
 * returned TSearchRun. HitUnits later works from the query and settings stored in the page, so an
 * older page keeps giving its own matches.
 */
#include "results/SearchCommand.h"

#include "core/ConfigStore.h"
#include "core/UserInterface.h"
#include "packages/PackageCatalog.h"
#include "results/SearchResultTree.h"
#include "search/ExcludedWordsWarning.h"
#include "search/HitUnits.h"
#include "search/IndexImages.h"
#include "search/MatchEvaluation.h"
#include "search/QueryParser.h"
#include "search/SearchHistory.h"
#include "search/StoreSynonymLookup.h"
#include "synonyms/SynonymStore.h"
#include "text/TextNormalisation.h"
#include "text/WordIndex.h"

#include <QElapsedTimer>

namespace {

}  // namespace

// Bit 0 stands for level 1 and bit 5 for level 6: a mask of 5 (bits 0 and 2) gives " (S13)". Bits
// 6 and 7 are ignored, so a mask of 64 gives an empty string.
QString GetSynonymLevelSuffix(uint8_t ALevels)
{
    QString Digits;
    for (int I = 0; I < 6; ++I)
        if (ALevels & (1u << I))
            Digits += QChar(u'1' + I);
    return Digits.isEmpty() ? QString() : QStringLiteral(" (S") + Digits + QLatin1Char(')');
}

void ShowSearchStatus(TAdvMMSRData& APage, qint64 AElapsedMs, int ACount)
{
    // Kept as a number too, because ShowPageStatus builds the time text again from it.
    APage.ElapsedMs = AElapsedMs;
    // The count the evaluation found (the page's groups need no walk for it).
    APage.StatusRecords = PageStatusRecords(ACount);
    APage.StatusTime = PageStatusTime(AElapsedMs);
}

TSearchCommand::TSearchCommand(const TSearchParts& AParts) : FParts(AParts)
{
}

void TSearchCommand::EnsureWordList(bool ANODC)
{
    // The engine sets the word index's excluded-word loader to the indexed packages' lists.
    FParts.WordIndex.UseWordList(ANODC);
    FParts.WordIndex.EnsureWordListLoaded(ANODC, FParts.UI);
}

const TIntList& TSearchCommand::HitUnits(TAdvMMSRData& APage, TMMTreeNode& AHit)
{
    return HitUnitsOf(APage.Query, APage.Settings, TSearchIndex::FromCatalog(FParts.Packages), FParts.IndexImages,
                      AHit.Data);
}

// The box text is changed in place at several steps, so after an error it holds whatever the last
// finished step left there.
TSearchRun TSearchCommand::RunSearch(const TSearchSettings& ASettings, QString& ABoxText, QStringList& AHistory)
{
    TSearchRun Run;
    TUserInterface& UI = FParts.UI;
    TSynonymStore& Synonyms = FParts.Synonyms;
    const TMMProgramOptionsItem& Options = FParts.Config.GlobalProgramOptionsItem;
    Synonyms.DebugSynonyms = Options.DebugSynonyms;
    UI.ProcessEvents();

    try {
        // Dropped punctuation may leave blanks at the ends ("fear ." or " ?, ."): they are trimmed,
        // so that a query of punctuation and blanks creates no page.
        ABoxText = CleanSearchQuery(ABoxText.trimmed()).trimmed();
        if (ASettings.CaseMode != CaseModeNone)
            ABoxText = ApplyCaseMode(ASettings.CaseMode, ABoxText);
        if (!ABoxText.isEmpty()) {
            CheckQueryLength(ABoxText);  // before a page is made for it
            Run.Page = CreateSearchResultPage(ABoxText + GetSynonymLevelSuffix(ASettings.SynonymTriggerLevels),
                                              ASettings.SortByRemedy, ASettings.SearchMatchType == SearchInWholeText,
                                              ASettings.SortByRecordCount);
            TAdvMMSRData& Page = *Run.Page;
            // The record sits behind a unique_ptr, so the reference handed out here stays valid
            // after Run is returned, for as long as the caller keeps the page.
            if (OnPageCreated)
                OnPageCreated(Page);
            Synonyms.GlobalSynonymDeepLevelIndex = 0;
            if (Synonyms.DebugSynonyms)
                Synonyms.GlobalSynonymLog += QStringLiteral("Search term: \"") + ABoxText + QStringLiteral("\"\r\n\r\n");

            TSearchSettings& Settings = Page.Settings;
            TParsedQuery& Data = Page.Query;
            Settings = ASettings;
            // Keeps the six level bits: a mask of 255 becomes 63.
            Settings.SynonymTriggerLevels = ASettings.SynonymTriggerLevels & 63;
            Page.TriggerLevels = Settings.SynonymTriggerLevels;
            Page.TreeState.ResultTreeLevel1NodeList.Clear();
            TMMTreeUpdate Update(*Page.SRTree);

            Synonyms.EnsureSynonymsLoaded();
            EnsureWordList(Settings.NODC);
            TWordIndex& Words = FParts.WordIndex;
            Run.ExcludedWords = ExcludedQueryWordList(ABoxText, Words.GlobalExcludeWordList);
            if (!Run.ExcludedWords.isEmpty())
                WarnExcludedWords(ABoxText, Words.GlobalExcludeWordList, UI);
            Data.CurrentWordList = Words.GlobalWordList;
            FParts.IndexImages.EnsureLoaded(Settings.SearchMatchType);

            // Started after the loads, so waiting for synonyms, word list or images does not count
            // as search time.
            QElapsedTimer Timer;
            Timer.start();
            TStoreSynonymLookup Lookup(Synonyms);
            TSearchEnvironment Environment;
            Environment.Synonyms = &Lookup;
            Environment.WordListCounter = &Words.GlobalWordListCounter;
            Environment.DefaultNearSearchValue = Options.DefaultNearSearchValue;
            Environment.SynonymLog = Synonyms.DebugSynonyms ? &Synonyms.GlobalSynonymLog : nullptr;
            Environment.SynonymDeepLevelIndex = &Synonyms.GlobalSynonymDeepLevelIndex;
            bool Parsed = ParseSearchQuery(Data, Settings, ABoxText, Environment);

            if (!Data.SuggestionsKeywordsListNew.isEmpty()) {
                Run.HasSuggestions = true;
                Run.Suggestion = BuildSuggestionStep(Data, ASettings.CaseMode, Options.AutoSuggest, ABoxText);
                if (OnSearchBalloon)
                    OnSearchBalloon(Run.Suggestion.Title, Run.Suggestion.BalloonText);
                // The second parse reads the corrected text. The caption follows only when that
                // parse succeeds; otherwise it keeps the first query.
                ABoxText = Run.Suggestion.BoxText;
                UI.ProcessEvents();
                Parsed = ParseSearchQuery(Data, Settings, ABoxText, Environment);
                if (Parsed)
                    Page.SearchStr = ABoxText + GetSynonymLevelSuffix(ASettings.SynonymTriggerLevels);
            }

            qint64 Mark = 0;  // the parse laps from the timer's start
            // Stores the time since the previous lap and moves the mark: readings of 5, 12 and 20
            // give laps of 5, 7 and 8.
            const auto Lap = [&](qint64& ATime) {
                const qint64 Now = Timer.nsecsElapsed();
                ATime = Now - Mark;
                Mark = Now;
            };
            Lap(Run.Times.ParseNs);
            TSearchResultTree Tree(FParts.Packages, Page);
            if (Parsed) {
                // From here the evaluation only stores hit ids; AddCollectedHits turns them into
                // groups afterwards.
                Tree.CollectHits();
                Run.Count = EvaluateSearch(Data, Settings, TSearchIndex::FromCatalog(FParts.Packages), Tree);
                Lap(Run.Times.EvaluateNs);
                Tree.AddCollectedHits();
                FParts.IndexImages.DropCutImages();
                Lap(Run.Times.TreeNs);
            }
            if (Run.Count > 0)
                AddToSearchHistory(AHistory, ABoxText, ABoxText, Options.MaxSRHistoryCount);
            // Also runs after a failed parse, when the tree is empty and the count stays 0.
            Tree.SortAddedHits(Settings.SortByRecordCount);
            Lap(Run.Times.SortNs);
            Run.ElapsedMs = Timer.elapsed();
            // Set last, so an EMMError in any step above leaves it false and the status texts
            // unset.
            Run.Completed = true;
        }
    } catch (const EMMError& E) {
        UI.ShowError(E.Message());
    }

    // Outside the search's try block, so the log is also written after a failed search or an empty
    // query.
    if (Synonyms.DebugSynonyms) {
        try {
            Synonyms.WriteSynonymDebugLog();
        } catch (const EMMError& E) {
            UI.ShowError(E.Message());
        }
    }
    if (Run.Completed)
        ShowSearchStatus(*Run.Page, Run.ElapsedMs, Run.Count);
    return Run;
}
