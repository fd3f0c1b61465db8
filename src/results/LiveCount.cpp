/*
 * Turns the text of the search box into a frozen search and counts its hits later. Prepare cleans
 * and parses the text and copies into the object what the evaluation needs: settings, parsed
 * query, package IDs, index image references and library switches. Count points a search index at
 * these members and runs the evaluator with a sink that drops each hit, so only the returned
 * number matters. The abandon flag is shared between threads, and nothing here sets it back.
 */
#include "results/LiveCount.h"

#include "core/ConfigStore.h"
#include "packages/PackageCatalog.h"
#include "search/IndexImages.h"
#include "search/MatchEvaluation.h"
#include "search/QueryParser.h"
#include "search/QueryText.h"
#include "search/SearchSuggestions.h"
#include "search/StoreSynonymLookup.h"
#include "synonyms/SynonymStore.h"
#include "text/WordIndex.h"

#include <algorithm>

namespace {

class TNoSink : public TSearchHitSink {
public:
    void AddSearchResult(int, int, int) override {}
};

}  // namespace

std::unique_ptr<TLiveCount> TLiveCount::Prepare(const TSearchParts& AParts, const TSearchSettings& ASettings,
                                                 const QString& ABoxText)
{
    QString Text = CleanSearchQuery(ABoxText.trimmed()).trimmed();
    if (ASettings.CaseMode != CaseModeNone)
        Text = ApplyCaseMode(ASettings.CaseMode, Text);
    const TWordIndex& Words = AParts.WordIndex;
    const TSimpleSortStringList& WordList = ASettings.NODC ? Words.GlobalWordListNODC : Words.GlobalWordListDC;
    if (Text.isEmpty() || WordList.Count() == 0 || !AParts.Synonyms.GlobalAdvSynonymParams)
        return nullptr;

    std::unique_ptr<TLiveCount> Live(new TLiveCount);
    const TPackageCatalog& Catalog = AParts.Packages;
    const bool Sentences = ASettings.SearchMatchType == SearchInSentences;
    // Only the scope chosen by the settings gets its images; the other vector stays empty, though
    // Count passes both.
    const std::vector<TIndexImageRef>& Images = AParts.IndexImages.Loaded(ASettings.SearchMatchType);
    (Sentences ? Live->FSentences : Live->FParagraphs) = Images;
    bool AnyImage = false;
    for (int I = 0; I < Catalog.GlobalCompiledMMPackIDList.Count(); ++I) {
        const int MMId = Catalog.GlobalCompiledMMPackIDList.Items(I);
        Live->FCompiled.Add(MMId);
        // Package IDs start at 1 and images at 0, so ID 3 looks at Images[2]. An ID outside the
        // range or a null image does not count as loaded.
        AnyImage = AnyImage || (MMId >= 1 && static_cast<size_t>(MMId) <= Images.size() && Images[size_t(MMId) - 1]);
    }
    if (!AnyImage)
        return nullptr;
    Live->FEnabled.resize(Catalog.GlobalLibrariesList.size());
    // A package whose library list is null keeps an empty row, which Count reads as all libraries
    // disabled.
    for (size_t P = 0; P < Catalog.GlobalLibrariesList.size(); ++P)
        if (const TSimpleSortStringList* Libraries = Catalog.GlobalLibrariesList[P].get())
            for (int L = 0; L < Libraries->Count(); ++L)
                Live->FEnabled[P].push_back(Libraries->IntObject(L) == 1 ? 1 : 0);

    TSearchSettings& Settings = Live->FSettings;
    TParsedQuery& Data = Live->FData;
    Settings = ASettings;
    // Keeps the six lowest bits: 70 (64 + 6) becomes 6.
    Settings.SynonymTriggerLevels = ASettings.SynonymTriggerLevels & 63;
    Data.CurrentWordList = &WordList;
    const TMMProgramOptionsItem& Options = AParts.Config.GlobalProgramOptionsItem;
    int Depth = 0;
    // The lookup and the parse environment point to the same Depth, so a level set through one is
    // seen by the other.
    TStoreSynonymLookup Lookup(AParts.Synonyms.GlobalAdvSynonymParams.get(), nullptr, &Depth);
    TSearchEnvironment Environment;
    Environment.Synonyms = &Lookup;
    Environment.WordListCounter = &Words.GlobalWordListCounter;
    Environment.DefaultNearSearchValue = Options.DefaultNearSearchValue;
    Environment.SynonymDeepLevelIndex = &Depth;
    bool Parsed = ParseSearchQuery(Data, Settings, Text, Environment);
    if (!Data.SuggestionsKeywordsListNew.isEmpty()) {
        // The search parses the corrected text again (it is the box text unchanged without
        // AutoSuggest).
        Text = BuildSuggestionStep(Data, ASettings.CaseMode, Options.AutoSuggest, Text).BoxText;
        // This result replaces the first one: a text that failed at first can still give a count
        // once corrected, and a corrected text that fails gives null.
        Parsed = ParseSearchQuery(Data, Settings, Text, Environment);
    }
    return Parsed ? std::move(Live) : nullptr;
}

int TLiveCount::Count()
{
    TSearchIndex Index;
    Index.CompiledMMPackIDList = &FCompiled;
    Index.SentenceImages = &FSentences;
    Index.ParagraphImages = &FParagraphs;
    // IDs outside the copied switches count as disabled, not as errors. With FEnabled[1] = {1, 0},
    // package 2 has library 0 on and library 1 off.
    Index.LibraryEnabled = [this](int AMMId, int ALibId) {
        if (AMMId < 1 || static_cast<size_t>(AMMId) > FEnabled.size())
            return false;
        const std::vector<char>& Libraries = FEnabled[static_cast<size_t>(AMMId) - 1];
        return ALibId >= 0 && static_cast<size_t>(ALibId) < Libraries.size() && Libraries[static_cast<size_t>(ALibId)] != 0;
    };
    Index.AnyLibraryEnabled = [this](int AMMId) {
        if (AMMId < 1 || static_cast<size_t>(AMMId) > FEnabled.size())
            return false;
        const std::vector<char>& Libraries = FEnabled[static_cast<size_t>(AMMId) - 1];
        return std::find(Libraries.begin(), Libraries.end(), char(1)) != Libraries.end();
    };
    Index.Abandon = &FAbandon;
    TNoSink Sink;
    return EvaluateSearch(FData, FSettings, Index, Sink);
}
