/*
 * Changes an open result page in place: regroups its hits by remedy or by library, re-sorts,
 * deletes and hides results, and moves the focus. The functions share the page's tree, its
 * FocusedNode and the group list in TreeState, which maps group keys to top-level nodes.
 * FocusedNode and the group list hold plain pointers into the tree, so code that removes nodes
 * must clear or update both. Children may not have been made yet, so functions that look for hits
 * make them first.
 */
#include "results/ResultPageActions.h"

#include "core/Errors.h"
#include "packages/PackageCatalog.h"
#include "results/SearchResultPage.h"
#include "results/SearchResultTree.h"

namespace {

// Library caption and position of a group built during re-grouping; a library missing from
// the loaded packages (a page read from a file) keeps a group of its own.
QString LibraryCaption(const TPackageCatalog& ACatalog, int AMMId, int ALibId)
{
    try {
        return ACatalog.GetLibraryCaption(AMMId, ALibId);
    } catch (const EListError&) {
        return TSearchResultTree::MissingTitleCaption();
    }
}

int32_t LibraryPosition(const TPackageCatalog& ACatalog, int AMMId, int ALibId)
{
    try {
        return ACatalog.GetLibrarySortIndex(AMMId, ALibId);
    } catch (const EListError&) {
        return 0;
    }
}

// Row must match the node's index in its parent's children, which is why ResortSearchResults
// renumbers after erasing. Null before the first and after the last sibling.
TMMTreeNode* Sibling(const TMMTreeNode& ANode, int AOffset)
{
    const int Row = ANode.Row + AOffset;
    const TMMTreeNode& Parent = *ANode.Parent;
    return Row >= 0 && Row < Parent.ChildCount() ? Parent.Children[static_cast<size_t>(Row)].get() : nullptr;
}

// Drops the group-key entry of a deleted top-level node.
void ForgetGroup(TResultGroupList& AGroups, const TMMTreeNode* AGroup)
{
    // Searches by node pointer, as the caller has no key at hand. It returns right after the
    // deletion, since the indexes behind it have shifted.
    for (int I = 0; I < AGroups.Count(); ++I)
        if (AGroups.Objects(I) == AGroup) {
            AGroups.Delete(I);
            return;
        }
}

// Compares all three ids because library and fragment numbers repeat across packages. The children
// are made first; otherwise a group not yet expanded would seem to have no match.
TMMTreeNode* FindChild(const TMMTreeModel& ATree, TMMTreeNode& AParent, int AMMId, int ALibId, int ARemId)
{
    ATree.MakeChildren(&AParent);
    for (const auto& Child : AParent.Children)
        if (Child->Data.MMId == AMMId && Child->Data.LibId == ALibId && Child->Data.RemId == ARemId)
            return Child.get();
    return nullptr;
}

}  // namespace

// Rebuilds the tree under the other grouping. New groups are appended behind the old ones, each
// old hit is turned into a new hit under its new group, and then the old groups are erased and the
// rest sorted. A focused hit is found again by its ids.
void ResortSearchResults(const TPackageCatalog& ACatalog, TAdvMMSRData& APage, bool AByRemedy)
{
    TMMTreeModel& Tree = *APage.SRTree;
    TSearchSettings& Data = APage.Settings;
    // The ids are copied now because the focused node itself is destroyed during re-grouping.
    int FocusMMId = -1, FocusLibId = -1, FocusRemId = -1;
    if (APage.FocusedNode) {
        FocusMMId = APage.FocusedNode->Data.MMId;
        FocusLibId = APage.FocusedNode->Data.LibId;
        FocusRemId = APage.FocusedNode->Data.RemId;
    }
    if (Tree.TopLevelCount() == 0)
        return;
    const TMMTreeNodeData& First = Tree.TopLevelNode(0)->Data;
    // Remedy groups have IsRemedy set and the "Non-remedy text" group has HasTitle, while library
    // groups have neither. The first group therefore shows how the tree is grouped now, and
    // nothing is done if that is what was asked for.
    if ((First.IsRemedy || First.HasTitle) == AByRemedy)
        return;

    Data.SortByRemedy = AByRemedy;
    // The old hits' nodes carry what the new ones take (captions, unit lists).
    Tree.MakeAllChildren();
    TSearchResultTree Shape(ACatalog, APage);
    TResultGroupList& Groups = APage.TreeState.ResultTreeLevel1NodeList;
    // The old entries point to groups that are about to be erased. The list is sorted so that Find
    // can locate a key and, for a new one, give the position used by Insert.
    Groups.Clear();
    Groups.SetSorted(true);
    {
        // The views stay detached until the block ends; they are reset then, also when re-grouping
        // fails half-way.
        TMMTreeUpdate Update(Tree);
        // Taken before new groups are added, as AddChild lengthens the top level; without it the
        // loop would run into the new groups.
        const int OldCount = Tree.TopLevelCount();
        for (int G = 0; G < OldCount; ++G) {
            TMMTreeNode* OldGroup = Tree.TopLevelNode(G);
            for (const auto& OldHit : OldGroup->Children) {
                TMMTreeNodeData& Old = OldHit->Data;
                const bool Remedy = Shape.IsRemedyFragment(Old.RemId);
                const int32_t Key = Shape.GroupKey(AByRemedy, Old.MMId, Old.RemId, Old.LibId);
                int Index = 0;
                TMMTreeNode* Group = nullptr;
                if (Groups.Find(Key, Index)) {
                    Group = Groups.Objects(Index);
                } else {
                    TMMTreeNodeData GroupData;
                    // The group takes the package of the first hit that creates it.
                    GroupData.MMId = Old.MMId;
                    if (AByRemedy) {
                        GroupData.LibId = -1;
                        if (Remedy) {
                            GroupData.RemId = Old.RemId;
                            GroupData.Caption = ACatalog.GlobalRemedyLongNameList[Old.RemId];
                            GroupData.IsRemedy = true;
                            GroupData.FragOrder = Old.RemId < ACatalog.GlobalRemedyLongNameSortList.Count()
                                                      ? ACatalog.GlobalRemedyLongNameSortList.Items(Old.RemId)
                                                      : 0;
                        } else {
                            GroupData.RemId = -1;
                            GroupData.Caption = TSearchResultTree::NonRemedyCaption();
                            GroupData.HasTitle = true;
                            GroupData.FragOrder = -1;
                        }
                    } else {
                        GroupData.LibId = Old.LibId;
                        GroupData.RemId = -1;
                        GroupData.Caption = LibraryCaption(ACatalog, Old.MMId, Old.LibId);
                        GroupData.FragOrder = LibraryPosition(ACatalog, Old.MMId, Old.LibId);
                    }
                    Group = Tree.AddChild(nullptr, std::move(GroupData));
                    Groups.Insert(Index, Key, Group);
                }

                TMMTreeNodeData Hit;
                Hit.MMId = Old.MMId;
                Hit.RemId = Old.RemId;
                Hit.LibId = Old.LibId;
                // The unit list moves to the new hit, so hidden units stay hidden. The old hit is
                // left without its list and must not be used for units any more.
                Hit.Owned = std::move(Old.Owned);
                if (AByRemedy) {
                    // The old group is the hit's library.
                    Hit.HasTitle = Old.HasTitle;
                    Hit.IsRemedy = false;
                    if (Remedy) {
                        Hit.Caption = OldGroup->Data.Caption;
                        Hit.FragOrder = OldGroup->Data.FragOrder;
                    } else {
                        // A chapter carries its library in front of its title: library "A" and
                        // title "B" give "A - B".
                        Hit.Caption = OldGroup->Data.Caption + QStringLiteral(" - ") + Old.Caption;
                        Hit.FragOrder = Old.FragOrder;
                    }
                } else {
                    // The old group is the hit's remedy or "Non-remedy text".
                    Hit.HasTitle = OldGroup->Data.HasTitle;
                    // The old group is either a remedy or "Non-remedy text", so one flag follows
                    // from the other.
                    Hit.IsRemedy = !Hit.HasTitle;
                    if (Hit.IsRemedy) {
                        Hit.Caption = OldGroup->Data.Caption;
                        Hit.FragOrder = OldGroup->Data.FragOrder;
                    } else {
                        // The title is fetched anew because Old.Caption has the library's name in
                        // front of it under the remedy grouping.
                        Hit.Caption = ACatalog.GetFragmentTitle(Old.MMId, Old.RemId);
                        Hit.FragOrder = Old.FragOrder;
                    }
                }
                Tree.AddChild(Group, std::move(Hit));
            }
        }
        // The old groups are the first OldCount top-level nodes; dropping them in one go keeps
        // large trees fast.
        auto& TopLevel = Tree.Root()->Children;
        TopLevel.erase(TopLevel.begin(), TopLevel.begin() + OldCount);
        // erase shifts the nodes but not their Row. With 3 old groups and 5 new ones, rows 3 to 7
        // become 0 to 4.
        for (int I = 0; I < static_cast<int>(TopLevel.size()); ++I)
            TopLevel[static_cast<size_t>(I)]->Row = I;
        // The focused node was among those just erased. The pointer has to be cleared before the
        // update ends and the views are reset.
        APage.FocusedNode = nullptr;
        TSearchResultTree::SortSearchResults(Tree, Data.SortByRecordCount);
    }

    // A hit normally has both ids, while a group lacks at least one, so focus on a group is not
    // restored. The key is built as in the loop above, so it leads to the hit's new group.
    if (FocusLibId != -1 && FocusRemId != -1) {
        int Index = 0;
        if (Groups.Find(Shape.GroupKey(AByRemedy, FocusMMId, FocusRemId, FocusLibId), Index))
            APage.FocusedNode = FindChild(Tree, *Groups.Objects(Index), FocusMMId, FocusLibId, FocusRemId);
    }
}

// Re-sorts the nodes within the present grouping; changing the grouping itself is left to
// ResortSearchResults.
void SetSearchResultOrder(TAdvMMSRData& APage, bool ASortByRecordCount)
{
    APage.Settings.SortByRecordCount = ASortByRecordCount;
    TSearchResultTree::SortSearchResults(*APage.SRTree, ASortByRecordCount);
}

// Deletes the focused node and focuses its next sibling, or the previous one when it was last.
// With no focus nothing happens.
void DeleteSearchResultRecord(TAdvMMSRData& APage)
{
    TMMTreeNode* Focused = APage.FocusedNode;
    if (!Focused)
        return;
    TMMTreeNode* Deleted = Focused;
    TMMTreeNode* Next = Sibling(*Focused, 1);
    if (!Next)
        Next = Sibling(*Focused, -1);
    // The last hit of a group takes the group with it, so no empty group stays behind. The focus
    // then goes to a neighbouring group, or to nothing if this was the only one.
    if (!Next && !Focused->IsTopLevel()) {
        Deleted = Focused->Parent;
        Next = Sibling(*Deleted, 1);
        if (!Next)
            Next = Sibling(*Deleted, -1);
    }
    // The list entry goes before the node is deleted, so that it does not keep a pointer to a
    // destroyed group.
    if (Deleted->IsTopLevel())
        ForgetGroup(APage.TreeState.ResultTreeLevel1NodeList, Deleted);
    // Focus is null during the deletion and set to Next afterwards; Next is outside the deleted
    // branch and stays valid.
    APage.FocusedNode = nullptr;
    APage.SRTree->DeleteNode(Deleted);
    APage.FocusedNode = Next;
    ShowPageStatus(APage);
}

// Returns true if the focused hit showed this unit and it is now hidden. Zero and negative numbers
// are refused, since a negative one would turn a hidden unit visible again.
bool HideMatchedUnit(TAdvMMSRData* APage, int AUnit)
{
    if (!APage || !APage->FocusedNode || !APage->FocusedNode->Data.Owned || AUnit <= 0)
        return false;
    TIntList& Units = *APage->FocusedNode->Data.Owned;
    const int Index = Units.IndexOf(AUnit);
    if (Index < 0)
        return false;
    // Hiding reverses the sign in the hit's own list: unit 12 becomes -12. A second call with 12
    // no longer finds it and returns false.
    Units.SetItem(Index, -AUnit);
    return true;
}

// Stores the view mode and makes sure, where possible, that a hit rather than a group is focused,
// since the first hit of a focused group takes over the focus. A group without hits keeps it.
TMMTreeNode* SwitchSearchResultView(TAdvMMSRData& APage, bool AFullView)
{
    APage.FullView = AFullView ? 1 : 0;
    // With no focus the first group is taken, and the steps below then move on to its first hit.
    if (!APage.FocusedNode)
        APage.FocusedNode = APage.SRTree->TopLevelNode(0);
    if (APage.FocusedNode && APage.FocusedNode->IsTopLevel())
        APage.SRTree->MakeChildren(APage.FocusedNode);
    if (APage.FocusedNode && APage.FocusedNode->IsTopLevel() && APage.FocusedNode->FirstChild())
        APage.FocusedNode = APage.FocusedNode->FirstChild();
    return APage.FocusedNode;
}

// Looks for the hit among the children of the focused node, so a group must be focused for a
// match. If nothing matches, the focus stays where it was and null is returned.
TMMTreeNode* SelectLinkedHit(TAdvMMSRData& APage, int AMMId, int ALibId, int ARemId)
{
    if (!APage.FocusedNode)
        return nullptr;
    TMMTreeNode* Hit = FindChild(*APage.SRTree, *APage.FocusedNode, AMMId, ALibId, ARemId);
    if (Hit)
        APage.FocusedNode = Hit;
    return Hit;
}

// Empties the caller's history and the text of the box together, so no old search text is left in
// either.
void ClearSearchHistory(QStringList& AHistory, QString& ABoxText)
{
    AHistory.clear();
    ABoxText.clear();
}
