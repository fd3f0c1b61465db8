#pragma once
// Building and ordering a page's result tree. Each hit (MMId, FragId, LibId) becomes one
// second-level node under a group found by key in the page's ResultTreeLevel1NodeList:
//
//   by remedy  group key FragId for a remedy fragment, 0 for any other ("Non-remedy text");
//              hits are captioned with the library (and the fragment title for non-remedy
//              texts) and keyed by library position
//   by title   group key LibId + MMId * 2^20; hits are captioned with the remedy name (or
//              the fragment title) and keyed by remedy rank (or the non-remedy key)
//
// A fragment is a remedy fragment when its FragId indexes GlobalRemedyLongNameList.
// Non-remedy hits are keyed (library position - 100000) * 4096 + the fragment's FragOrder,
// so they precede remedies within a library.
#include "packages/MMTreeModel.h"
#include "results/ResultTreeState.h"
#include "search/MatchEvaluation.h"

#include <QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

class TPackageCatalog;
struct TAdvMMSRData;
struct TSearchSettings;

class TSearchResultTree : public TSearchHitSink {
public:
    static constexpr const char* NonRemedyCaption = "Non-remedy text";

    // Builds APage's tree (SRTree) with its groups (TreeState) in the shape its settings select.
    TSearchResultTree(const TPackageCatalog& ACatalog, TAdvMMSRData& APage);

    // Adds one hit in the shape that the page's SortByRemedy selects (after CollectHits: keeps
    // it for AddCollectedHits).
    void AddSearchResult(int AMMId, int AFragId, int ALibId) override;

    // A whole search's hits at once: AddSearchResult only collects them, and AddCollectedHits
    // makes the groups in hit order, then adds the hits in library order (by-remedy shape),
    // so that most groups need no sorting; SortAddedHits then gives the order of
    // SortSearchResults, sorting only the top level and the groups whose hits came unordered.
    void CollectHits() { FCollecting = true; }
    void AddCollectedHits();
    void SortAddedHits(bool ASortByRecordCount);

    // Group key of a hit for the shape.
    int32_t GroupKey(bool ASortByRemedy, int AMMId, int AFragId, int ALibId) const;
    bool IsRemedyFragment(int AFragId) const { return AFragId >= 0 && AFragId < FRemedyCount; }

    // Sorts every level of the tree by OldSRTreeCompareNodes.
    static void SortSearchResults(TMMTreeModel& ATree, bool ASortByRecordCount);

private:
    QString RemedyName(int ARemId) const;
    int32_t RemedyRank(int ARemId) const;
    QString LibraryCaption(int AMMId, int ALibId) const;
    int32_t LibraryPosition(int AMMId, int ALibId) const;
    // The stored FragOrder of a non-remedy fragment, 0 when none is stored.
    int32_t FragmentOrder(int AMMId, int AFragId) const;
    int32_t NonRemedyKey(int AMMId, int AFragId, int ALibId) const;
    // The group of AKey in AGroups, made when missing (listed now, or at the end of a collected build).
    TMMTreeNode* FindOrAddGroup(TResultGroupList& AGroups, int32_t AKey, bool AByRemedy, bool ARemedy, int AMMId,
                                int AFragId, int ALibId);

    // The library of the last hit (hits come library by library), looked up once.
    struct TLibraryEntry {
        int MMId = -1;
        int LibId = -1;
        QString Caption;
        int32_t Position = 0;
    };
    const TLibraryEntry& Library(int AMMId, int ALibId) const;

    const TPackageCatalog& FCatalog;
    TMMTreeModel& FTree;
    TResultTreeState& FState;
    const TSearchSettings& FSettings;
    const qsizetype FRemedyCount;  // fragments with a lower id are remedy texts
    mutable TLibraryEntry FLastLibrary;
    // The hit's node data in the shape (ARemedy: the fragment is a remedy text).
    TMMTreeNodeData HitData(bool AByRemedy, bool ARemedy, int AMMId, int AFragId, int ALibId) const;
    TMMTreeNode* GroupOf(bool AByRemedy, bool ARemedy, int AMMId, int AFragId, int ALibId);
    // A new group node (not listed).
    TMMTreeNode* MakeGroup(bool AByRemedy, bool ARemedy, int AMMId, int AFragId, int ALibId);
    // Lists the groups made while FListAtEnd was set.
    void ListNewGroups(TResultGroupList& AGroups);

    struct THit {
        int32_t MMId, FragId, LibId;
    };
    bool FCollecting = false;
    bool FListAtEnd = false;
    std::unordered_map<int32_t, TMMTreeNode*> FNewGroups;
    std::vector<THit> FCollected;
    // After AddCollectedHits: whether only some groups can be out of order, and which.
    bool FOrderKnown = false;
    std::vector<TMMTreeNode*> FUnorderedGroups;

    // Groups this builder has found or made, by remedy id (by-remedy shape) and the last one
    // (hits come library by library); ResultTreeLevel1NodeList stays the list of record.
    std::vector<TMMTreeNode*> FRemedyGroups;
    int32_t FLastKey = 0;
    TMMTreeNode* FLastGroup = nullptr;
};

// Result tree order: with ASortByRecordCount two top-level nodes are ordered by number of
// children, more first; otherwise (and on equal counts) by FragOrder, smaller first.
// < 0: A before B; 0: equal; > 0: A after B.
int OldSRTreeCompareNodes(bool ASortByRecordCount, const TMMTreeNode& A, const TMMTreeNode& B);
// A key per node whose ascending order among siblings is the order above.
int64_t SearchResultSortKey(bool ASortByRecordCount, const TMMTreeNode& ANode);
