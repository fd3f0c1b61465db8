#include "results/SearchResultTree.h"

#include "core/Errors.h"
#include "packages/PackageCatalog.h"
#include "results/SearchResultPage.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace {

int32_t ClampToInt32(int64_t AValue)
{
    return static_cast<int32_t>(std::clamp<int64_t>(AValue, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

QString TSearchResultTree::NonRemedyCaption()
{
    return QCoreApplication::translate("TSearchResultTree", "Non-remedy text");
}

QString TSearchResultTree::MissingTitleCaption()
{
    return QCoreApplication::translate("TSearchResultTree", "Library title not present in current MM pack");
}

TSearchResultTree::TSearchResultTree(const TPackageCatalog& ACatalog, TAdvMMSRData& APage)
    : FCaptions(ACatalog.Captions()),
      FTree(*APage.SRTree),
      FState(APage.TreeState),
      FSettings(APage.Settings),
      FRemedyCount(FCaptions->RemedyCount())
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

TMMTreeNode* TSearchResultTree::FindOrAddGroup(TResultGroupList& AGroups, int32_t AKey, bool AByRemedy, bool ARemedy,
                                               int AMMId, int AFragId, int ALibId)
{
    if (!AGroups.Sorted())
        AGroups.SetSorted(true);
    int Index = 0;
    if (AGroups.Find(AKey, Index))
        return AGroups.Objects(Index);
    TMMTreeNode* Group = MakeGroup(AByRemedy, ARemedy, AMMId, AFragId, ALibId);
    if (FListAtEnd) {
        FNewList.emplace_back(AKey, Group);  // listed by ListNewGroups
        // A remedy's group is found again through the table by remedy id when it is kept.
        if (!(AByRemedy && ARemedy && FIndexRemedies))
            FNewGroups.emplace(AKey, Group);
    } else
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
            GroupData.Caption = NonRemedyCaption();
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

TMMTreeNode* TSearchResultTree::GroupOf(bool AByRemedy, bool ARemedy, int AMMId, int AFragId, int ALibId)
{
    const int32_t Key = GroupKey(AByRemedy, AMMId, AFragId, ALibId);
    TMMTreeNode* Group = FLastGroup && FLastKey == Key ? FLastGroup : nullptr;
    // The table by remedy id pays for itself only with many hits.
    const bool ByRemedyId = AByRemedy && ARemedy && FIndexRemedies;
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

TMMTreeNodeData TSearchResultTree::HitData(const TPackageCaptions& ACaptions, bool AByRemedy, bool ARemedy, int AMMId,
                                           int AFragId, int ALibId)
{
    TMMTreeNodeData Hit;
    Hit.MMId = AMMId;
    Hit.RemId = AFragId;
    Hit.LibId = ALibId;
    if (ARemedy) {
        if (AByRemedy) {
            const TPackageCaptions::TLibrary& Library = ACaptions.Library(AMMId, ALibId);
            Hit.Caption = Library.Caption;
            Hit.FragOrder = Library.Position;
        } else {
            Hit.Caption = ACaptions.RemedyName(AFragId);
            Hit.IsRemedy = true;
            Hit.FragOrder = ACaptions.RemedyRank(AFragId);
        }
    } else {
        const TPackageCaptions::TLibrary& Library = ACaptions.Library(AMMId, ALibId);
        const TPackageCaptions::TChapter Chapter = ACaptions.Chapter(AMMId, AFragId);
        Hit.Caption = AByRemedy ? Library.Caption + QStringLiteral(" - ") + Chapter.Title : Chapter.Title;
        Hit.FragOrder = ClampToInt32((int64_t(Library.Position) - 100000) * 4096 + Chapter.FragOrder);
        Hit.HasTitle = true;
    }
    return Hit;
}

void TSearchResultTree::MakeHits(const TPackageCaptions& ACaptions, bool AByRemedy, const TMMTreeNode& AGroup,
                                 std::vector<TMMTreeNodeData>& AHits)
{
    const std::vector<TDeferredChild>& Ids = AGroup.Deferred;
    const int RemedyCount = ACaptions.RemedyCount();
    // (FragOrder, library position, hit order) gives the order of a node-by-node build
    // sorted stably: by remedy the hits were added by library position first.
    struct TKey {
        int32_t Order;
        int32_t Position;
        uint32_t Index;
        bool operator<(const TKey& AOther) const
        {
            return Order != AOther.Order ? Order < AOther.Order
                                         : (Position != AOther.Position ? Position < AOther.Position : Index < AOther.Index);
        }
    };
    std::vector<TMMTreeNodeData> Made;
    Made.reserve(Ids.size());
    std::vector<TKey> Keys;
    Keys.reserve(Ids.size());
    bool Ordered = true;
    for (size_t I = 0; I < Ids.size(); ++I) {
        const TDeferredChild& Id = Ids[I];
        const bool Remedy = Id.RemId >= 0 && Id.RemId < RemedyCount;
        Made.push_back(HitData(ACaptions, AByRemedy, Remedy, Id.MMId, Id.RemId, Id.LibId));
        Keys.push_back({Made.back().FragOrder, AByRemedy ? ACaptions.Library(Id.MMId, Id.LibId).Position : 0,
                        static_cast<uint32_t>(I)});
        Ordered = Ordered && (I == 0 || !(Keys[I] < Keys[I - 1]));
    }
    if (Ordered) {
        AHits = std::move(Made);
        return;
    }
    std::sort(Keys.begin(), Keys.end());
    AHits.clear();
    AHits.reserve(Made.size());
    for (const TKey& Key : Keys)
        AHits.push_back(std::move(Made[Key.Index]));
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
    FTree.AddChild(Group, HitData(*FCaptions, ByRemedy, Remedy, AMMId, AFragId, ALibId));
}

void TSearchResultTree::AddSearchResults(int AMMId, const std::vector<std::pair<int32_t, int32_t>>& AHits)
{
    if (!FCollecting) {
        TSearchHitSink::AddSearchResults(AMMId, AHits);
        return;
    }
    FCollected.reserve(FCollected.size() + AHits.size());
    for (const auto& [FragId, LibId] : AHits)
        FCollected.push_back({AMMId, FragId, LibId});
}

void TSearchResultTree::AddCollectedHits()
{
    FCollecting = false;
    const bool ByRemedy = FSettings.SortByRemedy;
    FIndexRemedies = FCollected.size() * 8 > static_cast<size_t>(FRemedyCount);
    // Groups in hit order: they are made in the order a hit-by-hit build makes them. Each
    // group keeps its hits as ids; a group that already has made hits gets them made now.
    FListAtEnd = true;
    FUnorderedGroups.clear();
    const size_t Count = FCollected.size();
    // The top-level row of each hit's group (groups are only appended while hits come).
    std::vector<uint32_t> Rows(Count);
    TMMTreeNode* OtherTexts = nullptr;  // by remedy: the one group of every other text
    for (size_t I = 0; I < Count; ++I) {
        const THit& Hit = FCollected[I];
        const bool Remedy = IsRemedyFragment(Hit.FragId);
        // A remedy's group, once made, is in the table by remedy id (what GroupOf finds first).
        TMMTreeNode* Group = nullptr;
        if (ByRemedy)
            Group = !Remedy ? OtherTexts
                            : (!FRemedyGroups.empty() ? FRemedyGroups[static_cast<size_t>(Hit.FragId)] : nullptr);
        if (!Group) {
            Group = GroupOf(ByRemedy, Remedy, Hit.MMId, Hit.FragId, Hit.LibId);
            if (ByRemedy && !Remedy)
                OtherTexts = Group;
        }
        Rows[I] = static_cast<uint32_t>(Group->Row);
    }
    // The hits by group, each group's in hit order (a counting sort over the rows): every
    // group then takes its ids in one piece, and the loop over the hits touches no node.
    const size_t RowCount = static_cast<size_t>(FTree.TopLevelCount());
    std::vector<uint32_t> Start(RowCount + 1, 0);
    for (const uint32_t Row : Rows)
        ++Start[Row + 1];
    for (size_t Row = 0; Row < RowCount; ++Row)
        Start[Row + 1] += Start[Row];
    std::vector<TDeferredChild> ByGroup(Count);
    {
        std::vector<uint32_t> Next(Start.begin(), Start.end() - 1);
        for (size_t I = 0; I < Count; ++I) {
            const THit& Hit = FCollected[I];
            ByGroup[Next[Rows[I]]++] = {Hit.MMId, Hit.FragId, Hit.LibId};
        }
    }
    for (size_t Row = 0; Row < RowCount; ++Row) {
        if (Start[Row] == Start[Row + 1])
            continue;
        TMMTreeNode* Group = FTree.TopLevelNode(static_cast<int>(Row));
        const auto First = ByGroup.begin() + Start[Row];
        const auto Last = ByGroup.begin() + Start[Row + 1];
        if (Group->Children.empty()) {
            Group->Deferred.insert(Group->Deferred.end(), First, Last);
            continue;
        }
        // A group that already has made hits gets these made now, and is sorted after.
        FUnorderedGroups.push_back(Group);
        for (auto It = First; It != Last; ++It) {
            const bool Remedy = IsRemedyFragment(It->RemId);
            FTree.AddChild(Group, HitData(*FCaptions, ByRemedy, Remedy, It->MMId, It->RemId, It->LibId));
        }
    }
    FListAtEnd = false;
    ListNewGroups(FState.ResultTreeLevel1NodeList);
    std::sort(FUnorderedGroups.begin(), FUnorderedGroups.end());
    FUnorderedGroups.erase(std::unique(FUnorderedGroups.begin(), FUnorderedGroups.end()), FUnorderedGroups.end());
    FTree.SetChildMaker([Captions = FCaptions, ByRemedy](const TMMTreeNode& AGroup, std::vector<TMMTreeNodeData>& AHits) {
        MakeHits(*Captions, ByRemedy, AGroup, AHits);
    });
    FOrderKnown = true;
    FCollected.clear();
    FCollected.shrink_to_fit();
}

void TSearchResultTree::ListNewGroups(TResultGroupList& AGroups)
{
    std::vector<std::pair<int32_t, TMMTreeNode*>> Made = std::move(FNewList);
    FNewList.clear();
    FNewGroups.clear();
    std::sort(Made.begin(), Made.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    if (AGroups.Count() == 0) {
        // In key order onto an empty list: appended, and the list is sorted as it stands.
        AGroups.SetSorted(false);
        AGroups.SetCapacity(static_cast<int>(Made.size()));
        for (const auto& [Key, Group] : Made)
            AGroups.AddObject(Key, Group);
        AGroups.SetSorted(true);
        return;
    }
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
