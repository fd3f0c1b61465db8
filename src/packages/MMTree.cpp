/*
 * Turns the text rows of the attached packages into a two-level tree and answers questions about
 * its nodes. FillMMTree clears the model, lets ReadRows stream one query into top-level nodes and
 * their children, and then sorts, all inside one model update. Names, ranks, captions and enabled
 * flags come from the catalog, whose remedy lists are indexed directly by remedy id. The image and
 * search code reads GlobalMMViewMode, which FillMMTree does not set, so the caller keeps it equal
 * to the mode of the last fill.
 */
#include "packages/MMTree.h"
#include "core/Errors.h"
#include "packages/PackageCatalog.h"

TMMTree::TMMTree(TPackageCatalog& ACatalog) : FCatalog(ACatalog) {}

void TMMTree::SetupMMTree()
{
    FModel.Clear();
    FModel.SetImageFunction([this](const TMMTreeNode& ANode, bool AFocused, bool AExpanded) {
        return MMTreeGetImageIndex(ANode, AFocused, AExpanded);
    });
    FModel.SetBoldFunction([this](const TMMTreeNode& ANode) { return IsPolychrestNode(ANode.Data); });
}

QString TMMTree::RemedyName(int32_t ARemId) const
{
    const QStringList& Names = FCatalog.GlobalRemedyLongNameList;
    return ARemId >= 0 && ARemId < Names.size() ? Names[ARemId] : QString();
}

// An id outside the list ranks 0, so such remedies compare equal to each other.
int TMMTree::RemedyRank(int32_t ARemId) const
{
    const TIntList& Ranks = FCatalog.GlobalRemedyLongNameSortList;
    return ARemId >= 0 && ARemId < Ranks.Count() ? Ranks[ARemId] : 0;
}

// The range test has to come before the list access. A library row below a remedy carries a RemId
// too, but its IsRemedy is false, so it does not count as a polychrest.
bool TMMTree::IsPolychrestNode(const TMMTreeNodeData& AData) const
{
    const QList<bool>& Poly = FCatalog.GlobalPolychrestList;
    return AData.IsRemedy && AData.RemId >= 0 && AData.RemId < Poly.size() && Poly[AData.RemId];
}

void TMMTree::FillMMTree(int32_t AMode)
{
    // Declared before the mode check and the query, so its destructor ends the update and resets
    // the views also when either throws.
    TMMTreeUpdate Update(FModel);
    FModel.Clear();
    GlobalRemId = -1;
    GlobalLibId = -1;
    GlobalMMId = -1;
    if (AMode != MMViewByRemedy && AMode != MMViewByTitle)
        throw EMMError(QStringLiteral("Undefined state (1)"));
    ReadRows(AMode);
    const auto Compare = [this](const TMMTreeNode& A, const TMMTreeNode& B) { return MMTreeCompareNodes(A.Data, B.Data); };
    // ReadRows sorts a group only when the next one starts, which leaves the last group to sort
    // here. This must precede the top-level sort, while that group is still in last place. An
    // empty tree asks for row -1 and gets nullptr.
    if (TMMTreeNode* Last = FModel.TopLevelNode(FModel.TopLevelCount() - 1))
        FModel.SortChildren(Last, Compare);
    FModel.SortChildren(nullptr, Compare);
}

// One row per fragment; rows of one top-level node arrive together (by library, package
// in the view by title; by remedy in the view by remedy). The children of each top-level
// node are sorted when the next one starts.
void TMMTree::ReadRows(int32_t AMode)
{
    const bool ByTitle = AMode == MMViewByTitle;
    // By title, the outer join keeps texts without a FragInfo row, and their FragOrder comes back
    // null. By remedy, the inner join drops fragments that have no entry in Remedies. Columns 3
    // and 4 exist only in the statement by title.
    const QString Statement =
        ByTitle ? FCatalog.BuildUnionStatement(
                      QStringLiteral("SELECT LibData.FragId, LibData.LibId, {MMID} AS MMID, LibData.FragTitle, "
                                     "FragInfo.FragOrder FROM ({DB}LibData LEFT OUTER JOIN {DB}FragInfo ON "
                                     "LibData.FragId=FragInfo.FragId AND LibData.LibId=FragInfo.LibId)"),
                      QStringLiteral("LibData.LibId, MMID"))
                : FCatalog.BuildUnionStatement(
                      QStringLiteral("SELECT LibData.FragId, LibData.LibId, {MMID} AS MMID FROM ({DB}LibData "
                                     "INNER JOIN VantBaseData.Remedies ON VantBaseData.Remedies.RemId=LibData.FragId)"),
                      QStringLiteral("LibData.FragId"));
    const auto Compare = [this](const TMMTreeNode& A, const TMMTreeNode& B) { return MMTreeCompareNodes(A.Data, B.Data); };

    TSQLiteQuery Query(FCatalog.Database(), Statement);
    TMMTreeNode* Current = nullptr;
    while (Query.Next()) {
        const auto FragId = static_cast<int32_t>(Query.AsInt(0));
        const auto LibId = static_cast<int32_t>(Query.AsInt(1));
        const auto MMId = static_cast<int32_t>(Query.AsInt(2));
        // Skipped before a top-level node is made, so a library or remedy without an enabled text
        // does not appear as an empty node.
        if (!FCatalog.IsLibraryEnabled(MMId, LibId))
            continue;
        if (ByTitle) {
            if (!Current || Current->Data.LibId != LibId || Current->Data.MMId != MMId) {
                if (Current)
                    FModel.SortChildren(Current, Compare);
                TMMTreeNodeData Library;
                Library.MMId = MMId;
                Library.LibId = LibId;
                Library.Caption = FCatalog.GetLibraryCaption(MMId, LibId);
                Current = FModel.AddChild(nullptr, std::move(Library));
            }
            TMMTreeNodeData Text;
            Text.MMId = MMId;
            Text.RemId = FragId;
            Text.LibId = LibId;
            if (Query.IsNull(4)) {
                // A remedy text; a fragment without a remedy of that id keeps its stored title.
                Text.Caption = RemedyName(FragId);
                if (Text.Caption.isEmpty())
                    Text.Caption = Query.AsText(3);
                Text.IsRemedy = true;
            } else {
                Text.Caption = Query.AsText(3);
                Text.HasTitle = true;
                Text.FragOrder = static_cast<int32_t>(Query.AsInt(4));
            }
            FModel.AddChild(Current, std::move(Text));
        } else {
            if (!Current || Current->Data.RemId != FragId) {
                if (Current)
                    FModel.SortChildren(Current, Compare);
                TMMTreeNodeData Remedy;
                Remedy.RemId = FragId;
                Remedy.Caption = RemedyName(FragId);
                Remedy.IsRemedy = true;
                Current = FModel.AddChild(nullptr, std::move(Remedy));
            }
            // RemId records the remedy the row is under, while IsRemedy stays false, so the row
            // sorts, draws and is selected as a library.
            TMMTreeNodeData Library;
            Library.MMId = MMId;
            Library.RemId = FragId;
            Library.LibId = LibId;
            Library.Caption = FCatalog.GetLibraryCaption(MMId, LibId);
            FModel.AddChild(Current, std::move(Library));
        }
    }
}

int TMMTree::MMTreeCompareNodes(const TMMTreeNodeData& ANode1, const TMMTreeNodeData& ANode2) const
{
    const int32_t O1 = ANode1.FragOrder;
    const int32_t O2 = ANode2.FragOrder;
    if (O1 == -1 && O2 == -1) {
        // Testing ANode1 alone is enough because siblings left at -1 are of one kind: remedies
        // below a library, libraries below a remedy, and a top level of one or the other. Ranks 3
        // and 8 give -5, so the first node comes first.
        if (ANode1.IsRemedy)
            return RemedyRank(ANode1.RemId) - RemedyRank(ANode2.RemId);
        return FCatalog.GetLibrarySortIndex(ANode1.MMId, ANode1.LibId) -
               FCatalog.GetLibrarySortIndex(ANode2.MMId, ANode2.LibId);
    }
    if (O1 == -1)
        return 1;
    if (O2 == -1)
        return -1;
    // Compared, not subtracted, so extreme stored values cannot overflow.
    return O1 < O2 ? -1 : (O1 > O2 ? 1 : 0);
}

int TMMTree::MMTreeGetImageIndex(const TMMTreeNode& ANode, bool AFocused, bool AExpanded) const
{
    const TMMTreeNodeData& Data = ANode.Data;
    if (Data.IsRemedy)
        return IsPolychrestNode(Data) ? MMTreeImage::Polychrest : MMTreeImage::Remedy;
    if (Data.HasTitle)
        return MMTreeImage::NonRemedyText;
    // By remedy a library is a leaf and cannot expand, so focus opens its image; by title it is a
    // parent and expansion does.
    const bool Open = GlobalMMViewMode == MMViewByRemedy ? AFocused : AExpanded;
    return Open ? MMTreeImage::LibraryOpen : MMTreeImage::Library;
}

void TMMTree::UpdateCurrentIds(const TMMTreeNode* ANode)
{
    GlobalRemId = -1;
    GlobalLibId = -1;
    GlobalMMId = -1;
    if (!ANode || !ANode->Parent)
        return;
    GlobalMMId = ANode->Data.MMId;
    // A node yields one id according to its kind, and a titled fragment yields none. By title,
    // remedy text 12 below library 3 of package 1 gives RemId 12, LibId 3 and MMId 1; a titled
    // fragment there leaves GlobalRemId at -1.
    const auto TakeIds = [this](const TMMTreeNodeData& AData) {
        if (AData.IsRemedy)
            GlobalRemId = AData.RemId;
        else if (!AData.HasTitle)
            GlobalLibId = AData.LibId;
    };
    TakeIds(ANode->Data);
    if (ANode->IsTopLevel())
        GlobalMMId = -1;
    else
        TakeIds(ANode->Parent->Data);
}

QString TMMTree::BuildSourceCaption(int32_t AMMId, int32_t ALibId, int32_t ARemId) const
{
    QString RemedyPart;
    if (ARemId != -1) {
        // Ids outside the name list are taken as fragment ids, whose title is looked up by
        // package.
        if (ARemId >= 0 && ARemId < FCatalog.GlobalRemedyLongNameList.size())
            RemedyPart = FCatalog.GlobalRemedyLongNameList[ARemId];
        else
            RemedyPart = FCatalog.GetFragmentTitle(AMMId, ARemId);
    }
    QString LibraryPart;
    if (ALibId != -1)
        LibraryPart = FCatalog.GetLibraryCaption(AMMId, ALibId);
    if (ARemId == -1)
        return LibraryPart;
    if (ALibId == -1)
        return RemedyPart;
    return RemedyPart + QStringLiteral(" - ") + LibraryPart;
}

// 1. With ASelectFirst and any id -1: the first child of the first top-level node.
// 2. Else the first top-level node of that library (by title: same LibId and package) or
//    remedy (by remedy: same RemId);
// 3. below it the first child of the same package and text (by title: RemId; by remedy:
//    LibId); without one, the first child unless ASelectFirst is set.
TMMTreeNode* TMMTree::FindMMTreeNode(int32_t AMMId, int32_t ALibId, bool ASelectFirst, int32_t ARemId) const
{
    if (ASelectFirst && (AMMId == -1 || ALibId == -1 || ARemId == -1)) {
        const TMMTreeNode* First = FModel.TopLevelNode(0);
        return First ? First->FirstChild() : nullptr;
    }
    const bool ByTitle = GlobalMMViewMode == MMViewByTitle;
    const TMMTreeNode* Top = nullptr;
    for (const auto& Node : FModel.Root()->Children) {
        const TMMTreeNodeData& Data = Node->Data;
        // By remedy the package plays no part here, since a remedy node's MMId is -1; it is
        // checked at the child.
        if (ByTitle ? (Data.LibId == ALibId && Data.MMId == AMMId) : Data.RemId == ARemId) {
            Top = Node.get();
            break;
        }
    }
    if (!Top)
        return nullptr;
    for (const auto& Child : Top->Children) {
        const TMMTreeNodeData& Data = Child->Data;
        if (Data.MMId == AMMId && (ByTitle ? Data.RemId == ARemId : Data.LibId == ALibId))
            return Child.get();
    }
    return ASelectFirst ? nullptr : Top->FirstChild();
}
