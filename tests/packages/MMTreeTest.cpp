// The materia medica tree over a real two-package installation: both views, ordering,
// disabled libraries, selection ids, header captions and finding nodes by ids.
#include "MMTreeTestSupport.h"

#include "core/Errors.h"

#include <gtest/gtest.h>

namespace {

// "Caption (n)" for each top-level node followed by "  Caption MMId/LibId/RemId" per child.
QStringList Outline(const TMMTreeModel& AModel)
{
    QStringList Lines;
    // The outline goes two levels deep, which is the whole depth of both views: remedies with
    // libraries, or libraries with remedies and other texts.
    for (const auto& Top : AModel.Root()->Children) {
        Lines << Top->Data.Caption + QLatin1Char(' ') + TMMTreeModel::StaticText(*Top);
        for (const auto& Child : Top->Children)
            Lines << QStringLiteral("  %1 %2/%3/%4")
                         .arg(Child->Data.Caption)
                         .arg(Child->Data.MMId)
                         .arg(Child->Data.LibId)
                         .arg(Child->Data.RemId);
    }
    return Lines;
}

// Every test starts with an installation of its own. Top reads the tree held by Setup, so Fill or
// Setup.Open has to be called before it.
class MMTreeTest : public ::testing::Test {
protected:
    TMMTree& Fill(int AMode)
    {
        TMMTree& Tree = Setup.Open();
        // The mode is set on the tree as well as passed to the fill, because code that runs later,
        // such as the choice of images, goes by the stored mode. The two have to match.
        Tree.GlobalMMViewMode = AMode;
        Tree.FillMMTree(AMode);
        return Tree;
    }
    TMMTreeNode* Top(int ARow) { return Setup.Tree->Model().TopLevelNode(ARow); }
    TTreeInstallation Setup;
};

}  // namespace

TEST_F(MMTreeTest, ByRemedyListsEnabledLibrariesPerRemedyInRankOrder)
{
    Fill(MMViewByRemedy);
    // Zincum has texts only in the disabled library; the disabled library is left out under Aconitum.
    EXPECT_EQ(Outline(Setup.Tree->Model()), (QStringList{
                                                 "Aconitum napellus (2)",
                                                 "  Boericke: Materia Medica 1/2/1",
                                                 "  Hering: Guiding Symptoms 1/1/1",
                                                 "Belladonna (1)",
                                                 "  Hering: Guiding Symptoms 1/1/2",
                                                 "Calcarea carbonica (2)",
                                                 "  Boericke: Materia Medica 1/2/3",
                                                 "  Clarke: Dictionary & Notes 2/1/3",
                                             }));
    // A remedy at the top gathers texts from several libraries and packages, so it names none of
    // them and both ids are -1.
    const TMMTreeNodeData& Acon = Top(0)->Data;
    EXPECT_TRUE(Acon.IsRemedy);
    EXPECT_EQ(Acon.MMId, -1);
    EXPECT_EQ(Acon.LibId, -1);
    // Under a remedy the child stands for a library, so it is not marked as a remedy although it
    // carries the remedy's id.
    EXPECT_FALSE(Top(0)->FirstChild()->Data.IsRemedy);
    EXPECT_FALSE(Top(0)->FirstChild()->Data.HasTitle);
}

TEST_F(MMTreeTest, ByTitleListsFragmentsByOrderThenRemediesByName)
{
    Fill(MMViewByTitle);
    EXPECT_EQ(Outline(Setup.Tree->Model()), (QStringList{
                                                 "Boericke: Materia Medica (2)",
                                                 "  Aconitum napellus 1/2/1",
                                                 "  Calcarea carbonica 1/2/3",
                                                 "Clarke: Dictionary & Notes (1)",
                                                 "  Calcarea carbonica 2/1/3",
                                                 "Hering: Guiding Symptoms (4)",
                                                 "  Introduction 1/1/501",
                                                 "  Preface 1/1/500",
                                                 "  Aconitum napellus 1/1/1",
                                                 "  Belladonna 1/1/2",
                                             }));
    const TMMTreeNode* Hering = Top(2);
    const TMMTreeNodeData& Intro = Hering->Children[0]->Data;
    EXPECT_TRUE(Intro.HasTitle);
    EXPECT_FALSE(Intro.IsRemedy);
    // Introduction has the higher id, 501, but order 1 puts it before Preface: the texts with a
    // title follow their order, not their id or name.
    EXPECT_EQ(Intro.FragOrder, 1);
    const TMMTreeNodeData& Acon = Hering->Children[2]->Data;
    EXPECT_TRUE(Acon.IsRemedy);
    // Remedies have no order of their own and carry -1. Sorting by the bare number would put them
    // before the titled texts, so the comparison has to treat -1 as last and then go by name.
    EXPECT_EQ(Acon.FragOrder, -1);
    EXPECT_EQ(Hering->Data.RemId, -1);
}

TEST_F(MMTreeTest, UnknownModeRaisesAndLeavesTheTreeEmpty)
{
    TMMTree& Tree = Fill(MMViewByRemedy);
    // A node is selected first so that the ids differ from -1; otherwise the checks at the end
    // could not tell a reset from ids that were never set.
    Tree.UpdateCurrentIds(Top(0)->FirstChild());
    try {
        Tree.FillMMTree(2);
        // Reached only if no exception came; FAIL records the failure and leaves the test.
        FAIL() << "mode 2 accepted";
    } catch (const EMMError& E) {
        EXPECT_EQ(E.Message(), "Undefined state (1)");
    }
    // The old nodes and the selection are gone although the fill failed, so a caller that catches
    // the error is left with an empty tree and no stale ids.
    EXPECT_EQ(Tree.Model().rowCount(), 0);
    EXPECT_EQ(Tree.GlobalRemId, -1);
    EXPECT_EQ(Tree.GlobalLibId, -1);
}

TEST_F(MMTreeTest, RefillResetsTheSelectionIds)
{
    TMMTree& Tree = Fill(MMViewByRemedy);
    Tree.UpdateCurrentIds(Top(0)->FirstChild());
    // Without this the checks after the refill would pass even if nothing had been reset.
    ASSERT_NE(Tree.GlobalRemId, -1);
    Tree.FillMMTree(MMViewByTitle);
    EXPECT_EQ(Tree.GlobalRemId, -1);
    EXPECT_EQ(Tree.GlobalLibId, -1);
    EXPECT_EQ(Tree.GlobalMMId, -1);
}

TEST_F(MMTreeTest, UpdateCurrentIdsTakesIdsFromNodeAndParent)
{
    struct TCase {
        int Mode, TopRow, ChildRow;  // ChildRow -1: the top-level node itself
        int RemId, LibId, MMId;
    };
    // An id is -1 where the selected node does not settle it. A top-level library gives its LibId
    // but leaves MMId at -1, so that LibId alone does not tell which package is meant: Clarke and
    // Hering both have 1.
    const TCase Cases[] = {
        {MMViewByRemedy, 0, -1, 1, -1, -1},  // top-level remedy
        {MMViewByRemedy, 2, 1, 3, 1, 2},     // Clarke under Calcarea
        {MMViewByTitle, 1, -1, -1, 1, -1},   // top-level library of package 2
        {MMViewByTitle, 2, 3, 2, 1, 1},      // Belladonna under Hering
        {MMViewByTitle, 2, 0, -1, 1, 1},     // Introduction: a non-remedy text leaves RemId -1
    };
    TMMTree& Tree = Setup.Open();
    // All cases share one tree, which is refilled each time, so ids left over from the previous
    // case would show up as well.
    for (const TCase& Case : Cases) {
        Tree.GlobalMMViewMode = Case.Mode;
        Tree.FillMMTree(Case.Mode);
        const TMMTreeNode* Node = Top(Case.TopRow);
        if (Case.ChildRow >= 0)
            Node = Node->Children[Case.ChildRow].get();
        Tree.UpdateCurrentIds(Node);
        EXPECT_EQ(Tree.GlobalRemId, Case.RemId) << Node->Data.Caption.toStdString();
        EXPECT_EQ(Tree.GlobalLibId, Case.LibId) << Node->Data.Caption.toStdString();
        EXPECT_EQ(Tree.GlobalMMId, Case.MMId) << Node->Data.Caption.toStdString();
    }
}

TEST_F(MMTreeTest, SourceCaptionJoinsRemedyOrTitleWithLibrary)
{
    TMMTree& Tree = Setup.Open();
    // The arguments are package, library and remedy. A remedy id of -1 leaves the library alone,
    // and library ids of -1 leave the remedy alone. Id 500 is a text with a title, which takes the
    // place of the remedy name. The tree is not filled here, so the captions do not depend on its
    // nodes.
    EXPECT_EQ(Tree.BuildSourceCaption(1, 1, 2), "Belladonna - Hering: Guiding Symptoms");
    EXPECT_EQ(Tree.BuildSourceCaption(2, 1, -1), "Clarke: Dictionary & Notes");
    EXPECT_EQ(Tree.BuildSourceCaption(-1, -1, 3), "Calcarea carbonica");
    EXPECT_EQ(Tree.BuildSourceCaption(1, 1, 500), "Preface - Hering: Guiding Symptoms");
}

TEST_F(MMTreeTest, FindNodeByIdsInBothViews)
{
    // The expected text names the parent too, since the same library or remedy caption occurs
    // under several top-level nodes.
    struct TCase {
        int Mode;
        int MMId, LibId;
        bool SelectFirst;
        int RemId;
        QString Expected;  // "parent / child"; empty: nothing found
    };
    const QList<TCase> Cases = {
        // Package 2 has a LibId 1 too: the package decides which library is meant.
        {MMViewByTitle, 2, 1, true, 3, "Clarke: Dictionary & Notes / Calcarea carbonica"},
        {MMViewByTitle, 1, 1, true, 2, "Hering: Guiding Symptoms / Belladonna"},
        {MMViewByTitle, 1, 1, true, 501, "Hering: Guiding Symptoms / Introduction"},
        // Any id -1 with SelectFirst: the first child of the first top-level node.
        {MMViewByTitle, -1, -1, true, 2, "Boericke: Materia Medica / Aconitum napellus"},
        {MMViewByRemedy, 1, 1, true, -1, "Aconitum napellus / Boericke: Materia Medica"},
        {MMViewByRemedy, 1, 1, false, 2, "Belladonna / Hering: Guiding Symptoms"},
        {MMViewByRemedy, 2, 1, true, 3, "Calcarea carbonica / Clarke: Dictionary & Notes"},
        // The host asks for a remedy: no library given, its first text.
        {MMViewByRemedy, 1, -1, false, 3, "Calcarea carbonica / Boericke: Materia Medica"},
        // No such child: without SelectFirst the first child, with it nothing.
        {MMViewByRemedy, 2, 2, false, 1, "Aconitum napellus / Boericke: Materia Medica"},
        {MMViewByRemedy, 2, 2, true, 1, ""},
        // Zincum has no node; in the view by title a remedy request finds no library.
        {MMViewByRemedy, 1, -1, false, 4, ""},
        {MMViewByTitle, 1, -1, false, 1, ""},
    };
    TMMTree& Tree = Setup.Open();
    for (const TCase& Case : Cases) {
        Tree.GlobalMMViewMode = Case.Mode;
        Tree.FillMMTree(Case.Mode);
        // SelectFirst has two effects. If an id is -1 it takes the very first child of the tree,
        // even when the other ids are given: 1, 1, -1 by remedy ends at Boericke under Aconitum.
        // If all ids are given it demands an exact match, and without one the result is null.
        const TMMTreeNode* Found = Tree.FindMMTreeNode(Case.MMId, Case.LibId, Case.SelectFirst, Case.RemId);
        // A hit is a child and never a top-level node, so its parent has a caption. Null becomes
        // an empty string, which Qt compares as equal to the expected "".
        const QString Got = Found ? Found->Parent->Data.Caption + " / " + Found->Data.Caption : QString();
        EXPECT_EQ(Got, Case.Expected) << Case.Mode << ": " << Case.MMId << "," << Case.LibId << "," << Case.SelectFirst
                                      << "," << Case.RemId;
    }
}

TEST_F(MMTreeTest, ImagesAndBoldCaptions)
{
    TMMTree& Tree = Fill(MMViewByRemedy);
    TMMTreeModel& Model = Tree.Model();
    const QModelIndex Acon = Model.IndexFromNode(Top(0));
    const QModelIndex Bell = Model.IndexFromNode(Top(1));
    const QModelIndex Library = Model.IndexFromNode(Top(0)->FirstChild());
    // The two flags after the index are focused and expanded, in this order. The polychrest image
    // and the bold caption go together: Aconitum has both, Belladonna neither.
    EXPECT_EQ(Model.ImageIndex(Acon, false, false), MMTreeImage::Polychrest);
    EXPECT_EQ(Model.ImageIndex(Bell, false, false), MMTreeImage::Remedy);
    EXPECT_TRUE(Model.data(Acon, TMMTreeModel::BoldRole).toBool());
    EXPECT_FALSE(Model.data(Bell, TMMTreeModel::BoldRole).toBool());
    // By remedy a library opens its book when focused, by title when expanded.
    EXPECT_EQ(Model.ImageIndex(Library, true, false), MMTreeImage::LibraryOpen);
    EXPECT_EQ(Model.ImageIndex(Library, false, true), MMTreeImage::Library);

    Tree.GlobalMMViewMode = MMViewByTitle;
    Tree.FillMMTree(MMViewByTitle);
    // The fill has replaced the nodes, so the indexes taken above must not be used any more and
    // new ones are fetched.
    const QModelIndex Hering = Model.IndexFromNode(Top(2));
    EXPECT_EQ(Model.ImageIndex(Hering, true, false), MMTreeImage::Library);
    EXPECT_EQ(Model.ImageIndex(Hering, false, true), MMTreeImage::LibraryOpen);
    // The first child of Hering is Introduction, a titled text; the third, in row 2, is Aconitum,
    // which keeps its polychrest image as a child.
    EXPECT_EQ(Model.ImageIndex(Model.IndexFromNode(Top(2)->FirstChild()), false, false), MMTreeImage::NonRemedyText);
    EXPECT_EQ(Model.ImageIndex(Model.IndexFromNode(Top(2)->Children[2].get()), false, false), MMTreeImage::Polychrest);
}
