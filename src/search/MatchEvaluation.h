#pragma once
// EvaluateSearch: runs a parsed query (TParsedQuery) over the sentence or paragraph index
// images of every indexed package, in the unit of matching of the search's settings. Search mode hands each matching fragment once to a hit
// sink and returns their number; unit-list mode lists the matching units of one fragment.
#include "search/ParsedQuery.h"
#include "search/SearchSettings.h"
#include "text/IndexFiles.h"

#include <atomic>
#include <functional>
#include <utility>
#include <vector>

class TPackageCatalog;

// The index the evaluation reads: the indexed packages in search order, the images per
// package (position MMId - 1, empty = not loaded) and the library switch.
struct TSearchIndex {
    const TIntList* CompiledMMPackIDList = nullptr;
    const std::vector<TIndexImageRef>* SentenceImages = nullptr;   // GlobalSMemoryList
    const std::vector<TIndexImageRef>* ParagraphImages = nullptr;  // GlobalPMemoryList
    // Whether library ALibId of package AMMId is enabled; null: every library is.
    std::function<bool(int AMMId, int ALibId)> LibraryEnabled;
    // Whether package AMMId has an enabled library; null: every package has. A package
    // without one is not read at all.
    std::function<bool(int AMMId)> AnyLibraryEnabled;
    // Set (by another thread) to abandon a search under way; null: never.
    const std::atomic<bool>* Abandon = nullptr;

    // The catalog's lists; a LibId without a library in the catalog counts as disabled.
    static TSearchIndex FromCatalog(const TPackageCatalog& ACatalog);
    // The image the search scope reads for AMMId, or null.
    const TIndexImage* Image(int AMMId, int32_t ASearchMatchType) const;
    // The same as the shared reference the side tables are keyed by, or null.
    const TIndexImageRef* ImageRef(int AMMId, int32_t ASearchMatchType) const;
};

// Receives each matching fragment (the result page's AddSearchResult).
class TSearchHitSink {
public:
    virtual ~TSearchHitSink() = default;
    virtual void AddSearchResult(int AMMId, int AFragId, int ALibId) = 0;
    // One package's hits at once, (FragId, LibId) in image order.
    virtual void AddSearchResults(int AMMId, const std::vector<std::pair<int32_t, int32_t>>& AHits)
    {
        for (const auto& [FragId, LibId] : AHits)
            AddSearchResult(AMMId, FragId, LibId);
    }
};

// Whether no unit can satisfy the query, seen from its tree alone (a term left without the
// NEAR partner it needs, as "fever /" leaves it). The search answers such a query with 0.
bool QueryCannotMatch(const TParsedQuery& AData);

// Search mode: every matching fragment of an enabled library goes to ASink once, at its
// first matching unit; returns the number of matching fragments, or -1 when AIndex.Abandon
// was set meanwhile (ASink may then have had some of the hits).
int EvaluateSearch(TParsedQuery& AData, const TSearchSettings& ASettings, const TSearchIndex& AIndex,
                   TSearchHitSink& ASink);

// Unit-list mode: clears AUnits and appends the numbers of the matching units of fragment
// (ALibId, AFragId) of package AMMId (libraries not consulted); returns their number. In
// whole-text scope this is the unit at which the query became satisfied.
int EvaluateSearch(TParsedQuery& AData, const TSearchSettings& ASettings, const TSearchIndex& AIndex, int AMMId,
                   int ALibId, int AFragId, TIntList& AUnits);
