/*
 * Turns search hits into a two-level tree of groups and hits, in the by-remedy or by-title shape
 * that the page's settings select. A hit goes straight into the tree or, after CollectHits, is
 * held until AddCollectedHits makes the groups in hit order and then adds the hits in an order
 * that saves sorting. Both paths find their group through GroupOf and fill the node through
 * HitData, whose FragOrder is the value the sort compares. Ordering is a separate last step, in
 * which SortAddedHits relies on what AddCollectedHits noted.
 */
#include "results/SearchResultTree.h"

#include "core/Errors.h"
#include "packages/PackageCatalog.h"
#include "results/SearchResultPage.h"

#include <algorithm>
#include <limits>

namespace {

int32_t ClampToInt32(int64_t AValue)
{
    return static_cast<int32_t>(std::clamp<int64_t>(AValue, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

// The builder keeps references into the page, so the page and its SRTree object must outlive it.
// The remedy count is taken once here, while FSettings is read live: SortByRemedy must stay the
// same during a build, as keys of the two shapes can coincide.
TSearchResultTree::TSearchResultTree(const TPackageCatalog& ACatalog, TAdvMMSRData& APage)
    : FCatalog(ACatalog),
      FTree(*APage.SRTree),
      FState(APage.TreeState),
      FSettings(APage.Settings),
      FRemedyCount(ACatalog.GlobalRemedyLongNameList.size())
{
}

int32_t TSearchResultTree::GroupKey(bool ASortByRemedy, int AMMId, int AFragId, int ALibId) const
{
    if (ASortByRemedy)
        return IsRemedyFragment(AFragId) ? AFragId : 0;
    // LibId 5 of MMId 2 gets 2 * 1048576 + 5 = 2097157. From MMId 2048 on, the product no longer
    // fits 32 bits and the key is clamped.
    return ClampToInt32(int64_t(ALibId) + int64_t(AMMId) * TPackageCatalog::FragKeyFactor);
}

QString TSearchResultTree::RemedyName(int ARemId) const
{
    return ARemId >= 0 && ARemId < FCatalog.GlobalRemedyLongNameList.size() ? FCatalog.GlobalRemedyLongNameList[ARemId]
                                                                            : QString();
}

int32_t TSearchResultTree::RemedyRank(int ARemId) const
{
    return ARemId >= 0 && ARemId < FCatalog.GlobalRemedyLongNameSortList.Count()
               ? FCatalog.GlobalRemedyLongNameSortList.Items(ARemId)
               : 0;
}

// Hits come only from enabled, listed libraries; a library missing from the lists (a page
// built for another package set) keeps an empty caption and position 0 instead of failing.
const TSearchResultTree::TLibraryEntry& TSearchResultTree::Library(int AMMId, int ALibId) const
{
    // The returned reference is overwritten by the next call for another library, so callers copy
    // what they need from it first.
    if (FLastLibrary.MMId == AMMId && FLastLibrary.LibId == ALibId)
        return FLastLibrary;
    // The ids are stored before the lookup, so a library that fails is remembered as well and its
    // exception is not raised again for each following hit.
    FLastLibrary = TLibraryEntry{AMMId, ALibId, QString(), 0};
    try {
        FLastLibrary.Caption = FCatalog.GetLibraryCaption(AMMId, ALibId);
        FLastLibrary.Position = FCatalog.GetLibrarySortIndex(AMMId, ALibId);
    } catch (const EListError&) {
        FLastLibrary.Caption.clear();
        FLastLibrary.Position = 0;
    }
    return FLastLibrary;
}

QString TSearchResultTree::LibraryCaption(int AMMId, int ALibId) const
{
    return Library(AMMId, ALibId).Caption;
}

int32_t TSearchResultTree::LibraryPosition(int AMMId, int ALibId) const
{
    return Library(AMMId, ALibId).Position;
}

int32_t TSearchResultTree::FragmentOrder(int AMMId, int AFragId) const
{
    // The key is computed in 64 bits and checked before the narrowing cast. An AFragId outside 0
    // to FragKeyFactor - 1 would run into the keys of a neighbouring MMId.
    const int64_t Key = int64_t(AFragId) + int64_t(AMMId) * TPackageCatalog::FragKeyFactor;
    if (AFragId < 0 || AFragId >= TPackageCatalog::FragKeyFactor || Key < 0 || Key > std::numeric_limits<int32_t>::max())
        return 0;
    int Index = 0;
    if (!FCatalog.GlobalLibFragIDList.Find(static_cast<int32_t>(Key), Index))
        return 0;
    // Two steps: the object in the id list is an index into the text list, and the object stored
    // there is the order value.
    const int TextIndex = static_cast<int>(FCatalog.GlobalLibFragIDList.IntObject(Index));
    return static_cast<int32_t>(FCatalog.GlobalLibFragIDTextList.IntObject(TextIndex));
}

int32_t TSearchResultTree::NonRemedyKey(int AMMId, int AFragId, int ALibId) const
{
    // Position 3 with order 7 gives (3 - 100000) * 4096 + 7 = -409587705. Neighbouring positions
    // lie 4096 apart, so texts sort by library first and then by stored order, as long as that
    // order is within 0 to 4095.
    return ClampToInt32((int64_t(LibraryPosition(AMMId, ALibId)) - 100000) * 4096 + FragmentOrder(AMMId, AFragId));
}

TMMTreeNode* TSearchResultTree::FindOrAddGroup(TResultGroupList& AGroups, int32_t AKey, bool AByRemedy, bool ARemedy,
                                               int AMMId, int AFragId, int ALibId)
{
    // On a miss the index from Find is used as the insertion place, which is only right in a list
    // kept in key order.
    if (!AGroups.Sorted())
        AGroups.SetSorted(true);
    int Index = 0;
    if (AGroups.Find(AKey, Index))
        return AGroups.Objects(Index);
    TMMTreeNode* Group = MakeGroup(AByRemedy, ARemedy, AMMId, AFragId, ALibId);
    if (FListAtEnd)
        FNewGroups.emplace(AKey, Group);  // listed by ListNewGroups
    else
        AGroups.Insert(Index, AKey, Group);
    return Group;
}

TMMTreeNode* TSearchResultTree::MakeGroup(bool AByRemedy, bool ARemedy, int AMMId, int AFragId, int ALibId)
{
    TMMTreeNodeData GroupData;
    if (AByRemedy) {
        GroupData.MMId = 0;
        GroupData.LibId = -1;
        if (ARemedy) {
            GroupData.RemId = AFragId;
            GroupData.Caption = RemedyName(AFragId);
            GroupData.IsRemedy = true;
            GroupData.FragOrder = RemedyRank(AFragId);
        } else {
            GroupData.RemId = -1;
            GroupData.Caption = QString::fromLatin1(NonRemedyCaption);
            GroupData.HasTitle = true;
            GroupData.FragOrder = 0;
        }
    } else {
        GroupData.MMId = AMMId;
        GroupData.LibId = ALibId;
        GroupData.RemId = -1;
        GroupData.Caption = LibraryCaption(AMMId, ALibId);
        GroupData.FragOrder = LibraryPosition(AMMId, ALibId);
    }
    return FTree.AddChild(nullptr, std::move(GroupData));
}

// Tries the cheap lookups first: the last group, the table by remedy id, the groups of the running
// collected build, and at last the sorted list, where a missing group is made. The caches hold
// plain node pointers, so groups must not be removed from the tree while this builder is in use.
TMMTreeNode* TSearchResultTree::GroupOf(bool AByRemedy, bool ARemedy, int AMMId, int AFragId, int ALibId)
{
    const int32_t Key = GroupKey(AByRemedy, AMMId, AFragId, ALibId);
    TMMTreeNode* Group = FLastGroup && FLastKey == Key ? FLastGroup : nullptr;
    const bool ByRemedyId = AByRemedy && ARemedy;
    if (!Group && ByRemedyId && static_cast<size_t>(AFragId) < FRemedyGroups.size())
        Group = FRemedyGroups[static_cast<size_t>(AFragId)];
    if (!Group && FListAtEnd) {
        // Groups made by this build are listed once it ends (inserting each into the sorted
        // list as it comes would move the list for every group).
        if (const auto It = FNewGroups.find(Key); It != FNewGroups.end())
            Group = It->second;
    }
    if (!Group)
        Group = FindOrAddGroup(FState.ResultTreeLevel1NodeList, Key, AByRemedy, ARemedy, AMMId, AFragId, ALibId);
    if (ByRemedyId) {
        if (FRemedyGroups.empty())
            FRemedyGroups.resize(static_cast<size_t>(FRemedyCount), nullptr);
        FRemedyGroups[static_cast<size_t>(AFragId)] = Group;
    }
    FLastKey = Key;
    FLastGroup = Group;
    return Group;
}

TMMTreeNodeData TSearchResultTree::HitData(bool AByRemedy, bool ARemedy, int AMMId, int AFragId, int ALibId) const
{
    TMMTreeNodeData Hit;
    Hit.MMId = AMMId;
    Hit.RemId = AFragId;
    Hit.LibId = ALibId;
    if (ARemedy) {
        if (AByRemedy) {
            const TLibraryEntry& Entry = Library(AMMId, ALibId);
            Hit.Caption = Entry.Caption;
            Hit.FragOrder = Entry.Position;
        } else {
            Hit.Caption = RemedyName(AFragId);
            Hit.IsRemedy = true;
            Hit.FragOrder = RemedyRank(AFragId);
        }
    } else {
        Hit.Caption = AByRemedy ? LibraryCaption(AMMId, ALibId) + QStringLiteral(" - ") +
                                      FCatalog.GetFragmentTitle(AMMId, AFragId)
                                : FCatalog.GetFragmentTitle(AMMId, AFragId);
        Hit.FragOrder = NonRemedyKey(AMMId, AFragId, ALibId);
        Hit.HasTitle = true;
    }
    return Hit;
}

void TSearchResultTree::AddSearchResult(int AMMId, int AFragId, int ALibId)
{
    if (FCollecting) {
        FCollected.push_back({AMMId, AFragId, ALibId});
        return;
    }
    const bool ByRemedy = FSettings.SortByRemedy;
    const bool Remedy = IsRemedyFragment(AFragId);
    TMMTreeNode* Group = GroupOf(ByRemedy, Remedy, AMMId, AFragId, ALibId);
    FTree.AddChild(Group, HitData(ByRemedy, Remedy, AMMId, AFragId, ALibId));
}

void TSearchResultTree::AddCollectedHits()
{
    FCollecting = false;
    const bool ByRemedy = FSettings.SortByRemedy;
    const size_t Count = FCollected.size();
    // Groups first, in hit order: they are made in the order a hit-by-hit build makes them.
    std::vector<TMMTreeNode*> Groups(Count);
    // While this is set, a new group goes to FNewGroups instead of the sorted list, and GroupOf
    // looks there too. Without that lookup a later hit with the same key could make a second
    // group.
    FListAtEnd = true;
    for (size_t I = 0; I < Count; ++I) {
        const THit& Hit = FCollected[I];
        Groups[I] = GroupOf(ByRemedy, IsRemedyFragment(Hit.FragId), Hit.MMId, Hit.FragId, Hit.LibId);
    }
    FListAtEnd = false;
    ListNewGroups(FState.ResultTreeLevel1NodeList);
    // By remedy a remedy's hits are ordered by library position, their FragOrder: the hits
    // are added bucketed by that position (stable, so equal keys keep hit order), and only
    // the group of non-remedy texts (ordered by title key) can come out of order. By title
    // the hits keep hit order and every group is sorted.
    std::vector<uint32_t> Order(Count);
    for (size_t I = 0; I < Count; ++I)
        Order[I] = static_cast<uint32_t>(I);
    constexpr int32_t MaxBuckets = 1 << 16;
    bool Bucketed = ByRemedy;
    if (ByRemedy && Count > 1) {
        std::vector<int32_t> Positions(Count);
        int32_t Highest = 0;
        // One position outside 0 to 65535 gives up bucketing: Order stays in hit order and
        // SortAddedHits sorts the whole tree. The limit also bounds the size of Starts.
        for (size_t I = 0; I < Count && Bucketed; ++I) {
            Positions[I] = LibraryPosition(FCollected[I].MMId, FCollected[I].LibId);
            Bucketed = Positions[I] >= 0 && Positions[I] < MaxBuckets;
            Highest = std::max(Highest, Positions[I]);
        }
        if (Bucketed) {
            // A counting sort. Counts are kept one slot up, so that the running sum turns
            // Starts[P] into the first place for position P. Positions 2, 0, 2 give counts 0, 1,
            // 0, 2, then sums 0, 1, 1, 3, and the order 1, 0, 2: hit 1 first, then hits 0 and 2 as
            // they came.
            std::vector<uint32_t> Starts(static_cast<size_t>(Highest) + 2, 0);
            for (const int32_t Position : Positions)
                ++Starts[static_cast<size_t>(Position) + 1];
            for (size_t B = 1; B < Starts.size(); ++B)
                Starts[B] += Starts[B - 1];
            for (size_t I = 0; I < Count; ++I)
                Order[Starts[static_cast<size_t>(Positions[I])]++] = static_cast<uint32_t>(I);
        }
    }
    // Each group's children grow once, to their final number (top-level rows are distinct).
    std::vector<uint32_t> PerGroup(static_cast<size_t>(FTree.TopLevelCount()), 0);
    for (const TMMTreeNode* Group : Groups)
        if (Group->Parent == FTree.Root() && static_cast<size_t>(Group->Row) < PerGroup.size())
            ++PerGroup[static_cast<size_t>(Group->Row)];
    for (size_t Row = 0; Row < PerGroup.size(); ++Row)
        if (PerGroup[Row] > 0) {
            TMMTreeNode* Group = FTree.TopLevelNode(static_cast<int>(Row));
            Group->Children.reserve(Group->Children.size() + PerGroup[Row]);
        }
    FUnorderedGroups.clear();
    for (const uint32_t I : Order) {
        const THit& Hit = FCollected[I];
        const bool Remedy = IsRemedyFragment(Hit.FragId);
        // All non-remedy texts share key 0 in this shape, so one entry covers them.
        if (Bucketed && !Remedy && FUnorderedGroups.empty())
            FUnorderedGroups.push_back(Groups[I]);
        FTree.AddChild(Groups[I], HitData(ByRemedy, Remedy, Hit.MMId, Hit.FragId, Hit.LibId));
    }
    FOrderKnown = Bucketed;
    FCollected.clear();
    FCollected.shrink_to_fit();
}

void TSearchResultTree::ListNewGroups(TResultGroupList& AGroups)
{
    std::vector<std::pair<int32_t, TMMTreeNode*>> Made(FNewGroups.begin(), FNewGroups.end());
    FNewGroups.clear();
    std::sort(Made.begin(), Made.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    if (AGroups.Count() == 0) {
        // In key order onto an empty list: appended, and the list is sorted as it stands.
        AGroups.SetSorted(false);
        for (const auto& [Key, Group] : Made)
            AGroups.AddObject(Key, Group);
        AGroups.SetSorted(true);
        return;
    }
    // A list that already holds groups is merged into one by one, and a key found there keeps its
    // listed group.
    for (const auto& [Key, Group] : Made) {
        int Index = 0;
        if (!AGroups.Find(Key, Index))
            AGroups.Insert(Index, Key, Group);
    }
}

void TSearchResultTree::SortAddedHits(bool ASortByRecordCount)
{
    if (!FOrderKnown) {
        SortSearchResults(FTree, ASortByRecordCount);
        return;
    }
    // Hits have no children: the levels left are the groups noted and the top level.
    const auto Key = [ASortByRecordCount](const TMMTreeNode& ANode) {
        return SearchResultSortKey(ASortByRecordCount, ANode);
    };
    for (TMMTreeNode* Group : FUnorderedGroups)
        FTree.SortChildrenByKey(Group, Key);
    FTree.SortChildrenByKey(nullptr, Key);
}

int OldSRTreeCompareNodes(bool ASortByRecordCount, const TMMTreeNode& A, const TMMTreeNode& B)
{
    if (ASortByRecordCount && A.IsTopLevel() && B.IsTopLevel() && A.ChildCount() != B.ChildCount())
        return A.ChildCount() > B.ChildCount() ? -1 : 1;
    const int32_t O1 = A.Data.FragOrder;
    const int32_t O2 = B.Data.FragOrder;
    // Compared rather than subtracted, since the difference of two 32-bit orders, some of them far
    // below zero, may overflow.
    return O1 < O2 ? -1 : (O1 > O2 ? 1 : 0);
}

int64_t SearchResultSortKey(bool ASortByRecordCount, const TMMTreeNode& ANode)
{
    const int64_t Order = ANode.Data.FragOrder;
    if (!ASortByRecordCount || !ANode.IsTopLevel())
        return Order;
    // Siblings are all top-level or none: more children first, then FragOrder.
    const int64_t Fewer = int64_t(std::numeric_limits<int32_t>::max()) - ANode.ChildCount();
    // The count fills the upper part and FragOrder, shifted to start at 0, the lower 32 bits, so
    // FragOrder decides only on equal counts. Groups of 3 and 2 children have upper parts
    // 2147483644 and 2147483645, so the larger group comes first. With no children and the highest
    // order the sum is 2^63 - 1, which still fits.
    return Fewer * (int64_t(1) << 32) + (Order - std::numeric_limits<int32_t>::min());
}

void TSearchResultTree::SortSearchResults(TMMTreeModel& ATree, bool ASortByRecordCount)
{
    ATree.SortTreeByKey(
        [ASortByRecordCount](const TMMTreeNode& ANode) { return SearchResultSortKey(ASortByRecordCount, ANode); });
}
