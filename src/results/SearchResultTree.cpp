#include "results/SearchResultTree.h"

#include "core/Errors.h"
#include "packages/PackageCatalog.h"

#include <algorithm>
#include <limits>

namespace {

int32_t ClampToInt32(int64_t AValue)
{
    return static_cast<int32_t>(std::clamp<int64_t>(AValue, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

TSearchResultTree::TSearchResultTree(const TPackageCatalog& ACatalog, TMMTreeModel& ATree)
    : FCatalog(ACatalog), FTree(ATree)
{
}

bool TSearchResultTree::IsRemedyFragment(int AFragId) const
{
    return AFragId >= 0 && AFragId < FCatalog.GlobalRemedyLongNameList.size();
}

int32_t TSearchResultTree::GroupKey(bool ASortByRemedy, int AMMId, int AFragId, int ALibId) const
{
    if (ASortByRemedy)
        return IsRemedyFragment(AFragId) ? AFragId : 0;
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
QString TSearchResultTree::LibraryCaption(int AMMId, int ALibId) const
{
    try {
        return FCatalog.GetLibraryCaption(AMMId, ALibId);
    } catch (const EListError&) {
        return QString();
    }
}

int32_t TSearchResultTree::LibraryPosition(int AMMId, int ALibId) const
{
    try {
        return FCatalog.GetLibrarySortIndex(AMMId, ALibId);
    } catch (const EListError&) {
        return 0;
    }
}

int32_t TSearchResultTree::FragmentOrder(int AMMId, int AFragId) const
{
    const int64_t Key = int64_t(AFragId) + int64_t(AMMId) * TPackageCatalog::FragKeyFactor;
    if (AFragId < 0 || AFragId >= TPackageCatalog::FragKeyFactor || Key < 0 || Key > std::numeric_limits<int32_t>::max())
        return 0;
    int Index = 0;
    if (!FCatalog.GlobalLibFragIDList.Find(static_cast<int32_t>(Key), Index))
        return 0;
    const int TextIndex = static_cast<int>(FCatalog.GlobalLibFragIDList.IntObject(Index));
    return static_cast<int32_t>(FCatalog.GlobalLibFragIDTextList.IntObject(TextIndex));
}

int32_t TSearchResultTree::NonRemedyKey(int AMMId, int AFragId, int ALibId) const
{
    return ClampToInt32((int64_t(LibraryPosition(AMMId, ALibId)) - 100000) * 4096 + FragmentOrder(AMMId, AFragId));
}

void TSearchResultTree::AddSearchResult(TMMSearchData& AData, int AMMId, int AFragId, int ALibId)
{
    const bool ByRemedy = AData.SortByRemedy;
    const bool Remedy = IsRemedyFragment(AFragId);
    const int32_t Key = GroupKey(ByRemedy, AMMId, AFragId, ALibId);

    TResultGroupList& Groups = AData.ResultTreeLevel1NodeList;
    if (!Groups.Sorted())
        Groups.SetSorted(true);
    int Index = 0;
    TMMTreeNode* Group = nullptr;
    if (Groups.Find(Key, Index)) {
        Group = Groups.Objects(Index);
    } else {
        TMMTreeNodeData GroupData;
        if (ByRemedy) {
            GroupData.MMId = 0;
            GroupData.LibId = -1;
            if (Remedy) {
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
        Group = FTree.AddChild(nullptr, std::move(GroupData));
        Groups.Insert(Index, Key, Group);
    }

    TMMTreeNodeData Hit;
    Hit.MMId = AMMId;
    Hit.RemId = AFragId;
    Hit.LibId = ALibId;
    if (Remedy) {
        if (ByRemedy) {
            Hit.Caption = LibraryCaption(AMMId, ALibId);
            Hit.FragOrder = LibraryPosition(AMMId, ALibId);
        } else {
            Hit.Caption = RemedyName(AFragId);
            Hit.IsRemedy = true;
            Hit.FragOrder = RemedyRank(AFragId);
        }
    } else {
        Hit.Caption = ByRemedy ? LibraryCaption(AMMId, ALibId) + QStringLiteral(" - ") +
                                     FCatalog.GetFragmentTitle(AMMId, AFragId)
                               : FCatalog.GetFragmentTitle(AMMId, AFragId);
        Hit.FragOrder = NonRemedyKey(AMMId, AFragId, ALibId);
        Hit.HasTitle = true;
    }
    FTree.AddChild(Group, std::move(Hit));
}

int OldSRTreeCompareNodes(bool ASortByRecordCount, const TMMTreeNode& A, const TMMTreeNode& B)
{
    if (ASortByRecordCount && A.IsTopLevel() && B.IsTopLevel() && A.ChildCount() != B.ChildCount())
        return A.ChildCount() > B.ChildCount() ? -1 : 1;
    const int32_t O1 = A.Data.FragOrder;
    const int32_t O2 = B.Data.FragOrder;
    return O1 < O2 ? -1 : (O1 > O2 ? 1 : 0);
}

void TSearchResultTree::SortSearchResults(TMMTreeModel& ATree, bool ASortByRecordCount)
{
    ATree.SortTree([ASortByRecordCount](const TMMTreeNode& A, const TMMTreeNode& B) {
        return OldSRTreeCompareNodes(ASortByRecordCount, A, B);
    });
}
