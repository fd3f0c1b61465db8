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
//
// A search's hits (CollectHits, AddCollectedHits) are kept in their groups as ids only
// (TMMTreeNode::Deferred); a group's hit nodes, with their captions and sort keys, are made
// when the group is first shown or walked, from the names the catalog had at the search
// (TPackageCaptions), in the order a node-by-node build and sort gives.
#include "packages/MMTreeModel.h"
#include "packages/PackageCaptions.h"
#include "results/ResultTreeState.h"
#include "search/MatchEvaluation.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class TPackageCatalog;
struct TAdvMMSRData;
struct TSearchSettings;

class TSearchResultTree : public TSearchHitSink {
public:
    // The caption of the group of the texts that are no remedy's (grouped by remedy), in the
    // window's language.
    static QString NonRemedyCaption();
    // The caption of a library group whose library the loaded packages lack (a page read from
    // a result file, or re-grouped after its package went), in the window's language.
    static QString MissingTitleCaption();

    // Builds APage's tree (SRTree) with its groups (TreeState) in the shape its settings select.
    TSearchResultTree(const TPackageCatalog& ACatalog, TAdvMMSRData& APage);

    // Adds one hit in the shape that the page's SortByRemedy selects (after CollectHits: keeps
    // it for AddCollectedHits).
    void AddSearchResult(int AMMId, int AFragId, int ALibId) override;
    void AddSearchResults(int AMMId, const std::vector<std::pair<int32_t, int32_t>>& AHits) override;

    // A whole search's hits at once: AddSearchResult only collects them, and AddCollectedHits
    // makes the groups in hit order and leaves each group's hits deferred (made in their
    // order when needed); SortAddedHits then gives the order of SortSearchResults, sorting
    // the top level (and any group that already had made hits).
    void CollectHits() { FCollecting = true; }
    void AddCollectedHits();
    void SortAddedHits(bool ASortByRecordCount);

    // Group key of a hit for the shape.
    int32_t GroupKey(bool ASortByRemedy, int AMMId, int AFragId, int ALibId) const;
    bool IsRemedyFragment(int AFragId) const { return AFragId >= 0 && AFragId < FRemedyCount; }

    // Sorts every level of the tree by OldSRTreeCompareNodes.
    static void SortSearchResults(TMMTreeModel& ATree, bool ASortByRecordCount);

    // The records of a by-remedy (AByRemedy) or by-title group's deferred hits, in their
    // order: by FragOrder, equal keys by library position (by remedy), then in hit order.
    static void MakeHits(const TPackageCaptions& ACaptions, bool AByRemedy, const TMMTreeNode& AGroup,
                         std::vector<TMMTreeNodeData>& AHits);

private:
    QString RemedyName(int ARemId) const { return FCaptions->RemedyName(ARemId); }
    int32_t RemedyRank(int ARemId) const { return FCaptions->RemedyRank(ARemId); }
    QString LibraryCaption(int AMMId, int ALibId) const { return FCaptions->Library(AMMId, ALibId).Caption; }
    int32_t LibraryPosition(int AMMId, int ALibId) const { return FCaptions->Library(AMMId, ALibId).Position; }
    // The group of AKey in AGroups, made when missing (listed now, or at the end of a collected build).
    TMMTreeNode* FindOrAddGroup(TResultGroupList& AGroups, int32_t AKey, bool AByRemedy, bool ARemedy, int AMMId,
                                int AFragId, int ALibId);

    std::shared_ptr<const TPackageCaptions> FCaptions;
    TMMTreeModel& FTree;
    TResultTreeState& FState;
    const TSearchSettings& FSettings;
    const qsizetype FRemedyCount;  // fragments with a lower id are remedy texts
    // The hit's node data in the shape (ARemedy: the fragment is a remedy text).
    static TMMTreeNodeData HitData(const TPackageCaptions& ACaptions, bool AByRemedy, bool ARemedy, int AMMId,
                                   int AFragId, int ALibId);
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
    std::vector<std::pair<int32_t, TMMTreeNode*>> FNewList;    // groups made while FListAtEnd, by key
    std::unordered_map<int32_t, TMMTreeNode*> FNewGroups;     // those not in FRemedyGroups, for look-ups
    std::vector<THit> FCollected;
    // After AddCollectedHits: the groups whose hits were made at once (they had made hits
    // before) and need sorting.
    bool FOrderKnown = false;
    std::vector<TMMTreeNode*> FUnorderedGroups;

    // Groups this builder has found or made, by remedy id (by-remedy shape) and the last one
    // (hits come library by library); ResultTreeLevel1NodeList stays the list of record.
    std::vector<TMMTreeNode*> FRemedyGroups;
    bool FIndexRemedies = true;  // FRemedyGroups is used
    int32_t FLastKey = 0;
    TMMTreeNode* FLastGroup = nullptr;
};

// Result tree order: with ASortByRecordCount two top-level nodes are ordered by number of
// children, more first; otherwise (and on equal counts) by FragOrder, smaller first.
// < 0: A before B; 0: equal; > 0: A after B.
int OldSRTreeCompareNodes(bool ASortByRecordCount, const TMMTreeNode& A, const TMMTreeNode& B);
// A key per node whose ascending order among siblings is the order above.
int64_t SearchResultSortKey(bool ASortByRecordCount, const TMMTreeNode& ANode);
