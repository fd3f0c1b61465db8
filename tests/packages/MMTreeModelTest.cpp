// The tree model on its own: structure, static text, sorting that keeps views' indexes on
// their nodes, deletion, and the incremental-search match.
#include "packages/MMTreeModel.h"

#include <QPersistentModelIndex>
#include <gtest/gtest.h>

namespace {

// Small trees are built by hand, without packages or a database, to check the item model that the
// views read. Nodes are added under a parent pointer and then read back through model indexes, so
// both ways of addressing a node have to agree. Sorting and deleting must keep row numbers and
// held indexes in step with the nodes, and grouped changes must reach a view as a single reset.
TMMTreeNodeData Node(const QString& ACaption, int AOrder)
{
    TMMTreeNodeData Data;
    Data.Caption = ACaption;
    Data.FragOrder = AOrder;
    return Data;
}

// Zero for equal orders leaves the choice to the sort, which must then keep the order of
// insertion: "a1" before "a2".
int ByOrder(const TMMTreeNode& A, const TMMTreeNode& B)
{
    return A.Data.FragOrder - B.Data.FragOrder;
}

// The default parent is the invalid index, which in Qt's models stands for the root, so the
// top-level nodes are listed.
QStringList Captions(const TMMTreeModel& AModel, const QModelIndex& AParent = QModelIndex())
{
    QStringList Result;
    for (int Row = 0; Row < AModel.rowCount(AParent); ++Row)
        Result << AModel.index(Row, 0, AParent).data().toString();
    return Result;
}

}  // namespace

TEST(MMTreeModelTest, StructureAndStaticText)
{
    TMMTreeModel Model;
    TMMTreeNode* Top = Model.AddChild(nullptr, Node("Top", 0));
    Model.AddChild(Top, Node("A", 0));
    Model.AddChild(Top, Node("B", 0));
    const QModelIndex TopIndex = Model.index(0, 0);
    EXPECT_EQ(Model.rowCount(), 1);
    EXPECT_EQ(Model.rowCount(TopIndex), 2);
    // The static text is the number of children in brackets, and empty for a node without any.
    EXPECT_EQ(TopIndex.data(TMMTreeModel::StaticTextRole).toString(), "(2)");
    const QModelIndex Second = Model.index(1, 0, TopIndex);
    EXPECT_EQ(Second.data().toString(), "B");
    EXPECT_EQ(Second.data(TMMTreeModel::StaticTextRole).toString(), "");
    EXPECT_EQ(Model.parent(Second), TopIndex);
    EXPECT_FALSE(Model.parent(TopIndex).isValid());
    EXPECT_EQ(Model.NodeFromIndex(Second)->Parent, Top);
    EXPECT_FALSE(Model.index(2, 0, TopIndex).isValid());
    EXPECT_FALSE(Model.flags(TopIndex) & Qt::ItemIsEditable);
}

TEST(MMTreeModelTest, SortingIsStableAndKeepsPersistentIndexesOnTheirNodes)
{
    TMMTreeModel Model;
    TMMTreeNode* Top = Model.AddChild(nullptr, Node("Top", 0));
    for (const auto& [Caption, Order] : {std::pair{"c", 3}, {"a1", 1}, {"b", 2}, {"a2", 1}})
        Model.AddChild(Top, Node(Caption, Order));
    // "b" stands in row 2 both before the sort (c, a1, b, a2) and after it (a1, a2, b, c), while
    // its neighbours change places around it.
    const QPersistentModelIndex B(Model.index(2, 0, Model.index(0, 0)));
    Model.SortTree(ByOrder);
    EXPECT_EQ(Captions(Model, Model.index(0, 0)), (QStringList{"a1", "a2", "b", "c"}));
    ASSERT_TRUE(B.isValid());
    EXPECT_EQ(B.row(), 2);
    EXPECT_EQ(B.data().toString(), "b");
}

TEST(MMTreeModelTest, DeleteRenumbersTheRemainingSiblings)
{
    TMMTreeModel Model;
    for (const char* Caption : {"a", "b", "c"})
        Model.AddChild(nullptr, Node(Caption, 0));
    Model.DeleteNode(Model.TopLevelNode(0));
    EXPECT_EQ(Captions(Model), (QStringList{"b", "c"}));
    // "c" was in row 2 and must now carry row 1, or indexes made from the node would point past
    // the end.
    EXPECT_EQ(Model.TopLevelNode(1)->Row, 1);
    EXPECT_EQ(Model.index(1, 0).data().toString(), "c");
}

TEST(MMTreeModelTest, UpdateResetsOnceAndClearEmpties)
{
    TMMTreeModel Model;
    int Resets = 0;
    QObject::connect(&Model, &QAbstractItemModel::modelReset, [&] { ++Resets; });
    Model.BeginUpdate();
    Model.BeginUpdate();
    Model.AddChild(nullptr, Node("x", 0));
    Model.EndUpdate();
    // Updates nest: the inner EndUpdate only lowers the count, and the reset comes with the
    // outermost one.
    EXPECT_EQ(Resets, 0);
    Model.EndUpdate();
    EXPECT_EQ(Resets, 1);
    EXPECT_EQ(Model.rowCount(), 1);
    Model.Clear();
    EXPECT_EQ(Model.rowCount(), 0);
}

TEST(MMTreeModelTest, IncrementalSearchMatchesPrefixInAnyCase)
{
    struct TCase {
        QString Caption, Typed;
        bool Match;
    };
    // The typed text must be a prefix of the caption, so "ell" does not match and neither does a
    // text longer than the caption. Letter case is ignored beyond ASCII too, as "äRZ" shows.
    const TCase Cases[] = {
        {"Aconitum napellus", "ACO", true},
        {"aconitum", "Acon", true},
        {"Belladonna", "ell", false},
        {QString::fromUtf8("Ärzte Notes"), QString::fromUtf8("äRZ"), true},
        {"Bry", "Bryonia", false},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(MMTreeIncrementalSearch(Case.Caption, Case.Typed), Case.Match) << Case.Caption.toStdString();
}
