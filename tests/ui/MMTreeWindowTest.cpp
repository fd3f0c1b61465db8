// The materia medica tree in the main window: the first selection at start, the view
// switch, one open top-level node, the node keys, incremental search, the header caption.
#include "MMTreeWindowFixture.h"

#include <QAction>
#include <QLabel>

namespace {

using MMTreeWindow = TMMTreeWindowFixture;

}  // namespace

// One selection has to reach the tree, the text view, the header label and the current ids of the
// tree object, so all of them are checked after a plain start.
TEST_F(MMTreeWindow, StartShowsTheFirstTextOfTheFirstRemedy)
{
    Start();
    EXPECT_EQ(Focused(), "Aconitum napellus / Boericke: Materia Medica");
    EXPECT_TRUE(FocusedIsSelected());
    EXPECT_TRUE(View()->isExpanded(TopLevel("Aconitum napellus")));
    EXPECT_EQ(ShownText(), "Acon text, Boericke.");
    EXPECT_EQ(Control<QLabel>(*Form, "SourceHeaderLabel")->text(), "Aconitum napellus - Boericke: Materia Medica");
    EXPECT_EQ(Tree().GlobalRemId, 1);
    EXPECT_EQ(Tree().GlobalLibId, 2);
    EXPECT_EQ(Tree().GlobalMMId, 1);
    EXPECT_TRUE(UI.Errors.isEmpty()) << UI.Errors.join("; ").toStdString();
}

TEST_F(MMTreeWindow, StoredViewByTitleIsFilledAtStart)
{
    // The option has to be stored before Start(), because the test is about the view the new
    // window opens with. In this view the title is the parent and the remedy the child, so the two
    // captions change places.
    SetOption("MMDisplayType", "1");
    Start();
    EXPECT_TRUE(Control<QAction>(*Form, "SortLibButton")->isChecked());
    EXPECT_EQ(Focused(), "Boericke: Materia Medica / Aconitum napellus");
    EXPECT_EQ(Tree().GlobalMMViewMode, MMViewByTitle);
}

TEST_F(MMTreeWindow, ViewSwitchKeepsTheSelectedText)
{
    Start();
    // The last argument is the remedy: 2 gives Belladonna here, and 3 gives Calcarea carbonica in
    // the ampersand test.
    ASSERT_TRUE(Pane().SelectMMTreeNode(1, 1, true, 2));
    ASSERT_EQ(Focused(), "Belladonna / Hering: Guiding Symptoms");

    Control<QAction>(*Form, "SortLibButton")->trigger();
    EXPECT_EQ(Tree().GlobalMMViewMode, MMViewByTitle);
    EXPECT_EQ(Focused(), "Hering: Guiding Symptoms / Belladonna");
    EXPECT_EQ(ShownText(), "Bell text.");

    // The menu item of the view that is shown does nothing; the other one switches back.
    Control<QAction>(*Form, "DisplayMMAuthorsMenuItem")->trigger();
    // Had the click on the current view switched anyway, the remedy would stand first here.
    EXPECT_EQ(Focused(), "Hering: Guiding Symptoms / Belladonna");
    Control<QAction>(*Form, "DisplayMMRemediesMenuItem")->trigger();
    EXPECT_TRUE(Control<QAction>(*Form, "SortRemButton")->isChecked());
    EXPECT_EQ(Focused(), "Belladonna / Hering: Guiding Symptoms");

    // A top-level remedy selected: the other view opens on the first text of the first library.
    SelectTreeNode(View(), TopLevel("Calcarea carbonica"));
    Control<QAction>(*Form, "SortLibButton")->trigger();
    EXPECT_EQ(Focused(), "Boericke: Materia Medica / Aconitum napellus");
}

TEST_F(MMTreeWindow, ExpandingASecondTopLevelNodeCollapsesTheFirst)
{
    Start();
    const QModelIndex Acon = TopLevel("Aconitum napellus");
    const QModelIndex Calc = TopLevel("Calcarea carbonica");
    // The last check means something only if the first node was open to begin with.
    ASSERT_TRUE(View()->isExpanded(Acon));
    View()->expand(Calc);
    EXPECT_TRUE(View()->isExpanded(Calc));
    EXPECT_FALSE(View()->isExpanded(Acon));
}

TEST_F(MMTreeWindow, EnterAndLeaveKeys)
{
    Start();
    SelectTreeNode(View(), TopLevel("Belladonna"));
    // A selected top-level node shows its own caption followed by one line per child, without
    // being opened.
    ASSERT_EQ(ShownText(), "Belladonna\nHering: Guiding Symptoms");  // the index page

    // Right on a closed node opens it and moves on to its first child; opening it also closes
    // Aconitum, which was open since the start.
    PressKey(View(), Qt::Key_Right);
    EXPECT_TRUE(View()->isExpanded(TopLevel("Belladonna")));
    EXPECT_FALSE(View()->isExpanded(TopLevel("Aconitum napellus")));
    EXPECT_EQ(Focused(), "Belladonna / Hering: Guiding Symptoms");
    EXPECT_EQ(ShownText(), "Bell text.");

    // Escape goes from the child to its parent and closes it, so the focus never sits on a hidden
    // row.
    PressKey(View(), Qt::Key_Escape);
    EXPECT_EQ(Focused(), "Belladonna");
    EXPECT_TRUE(FocusedIsSelected());
    EXPECT_FALSE(View()->isExpanded(TopLevel("Belladonna")));

    PressKey(View(), Qt::Key_Return);
    EXPECT_EQ(Focused(), "Belladonna / Hering: Guiding Symptoms");
    PressKey(View(), Qt::Key_Left);
    EXPECT_EQ(Focused(), "Belladonna");
    // Enter on a closed top-level node opens it; on an open one it closes it again.
    PressKey(View(), Qt::Key_Enter);
    PressKey(View(), Qt::Key_Left);
    // This Enter reaches the child only because Left closed the node. On a node still open it
    // would close it, and the focus would stay on Belladonna.
    PressKey(View(), Qt::Key_Enter);
    EXPECT_EQ(Focused(), "Belladonna / Hering: Guiding Symptoms");
}

TEST_F(MMTreeWindow, TypedLettersSelectTheNextVisibleMatchInAnyCase)
{
    Start();
    // The letters add up to a prefix. "C" already finds Calcarea, as Clarke is hidden under a
    // closed node; "A" must then be read as "CA", because on its own it would lead to Aconitum.
    PressKey(View(), Qt::Key_C, "C");
    PressKey(View(), Qt::Key_A, "A");
    PressKey(View(), Qt::Key_L, "L");
    EXPECT_EQ(Focused(), "Calcarea carbonica");
    EXPECT_TRUE(FocusedIsSelected());
    EXPECT_EQ(Control<QLabel>(*Form, "SourceHeaderLabel")->text(), "Calcarea carbonica");
    // A prefix no visible node has leaves the selection alone.
    PressKey(View(), Qt::Key_Q, "q");
    EXPECT_EQ(Focused(), "Calcarea carbonica");
}

TEST_F(MMTreeWindow, HeaderShowsAnAmpersandAsWritten)
{
    Start();
    ASSERT_TRUE(Pane().SelectMMTreeNode(2, 1, true, 3));
    // text() returns the string as it was set, so a doubled ampersand or an HTML entity would fail
    // here. Plain text format also keeps QLabel from taking a caption for rich text.
    EXPECT_EQ(Control<QLabel>(*Form, "SourceHeaderLabel")->text(), "Calcarea carbonica - Clarke: Dictionary & Notes");
    EXPECT_EQ(Control<QLabel>(*Form, "SourceHeaderLabel")->textFormat(), Qt::PlainText);
    EXPECT_EQ(ShownText(), "Calc text, Clarke.");
}

TEST_F(MMTreeWindow, SelectionStaysAmongSiblings)
{
    Start();
    View()->expandAll();
    const QModelIndex Library = View()->currentIndex();  // Boericke under Aconitum
    // Select without a clearing flag asks to add to the selection. The view has to refuse the row,
    // since its parent differs from that of the selected library.
    View()->selectionModel()->select(TopLevel("Belladonna"), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_FALSE(View()->selectionModel()->isSelected(TopLevel("Belladonna")));
    // Row 1 under Aconitum is Hering, which shares its parent with the selected Boericke, so both
    // may stay selected.
    const QModelIndex Sibling = Library.sibling(1, 0);
    View()->selectionModel()->select(Sibling, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_TRUE(View()->selectionModel()->isSelected(Sibling));
    EXPECT_TRUE(View()->selectionModel()->isSelected(Library));
}

TEST_F(MMTreeWindow, CommandLineRemedyAtStart)
{
    struct TCase {
        QString Argument;
        QString Focused;
        QString Info;  // expected information box, or empty
    };
    // A remedy with text is opened at its first text. Remedy 4 has none and brings the box, and
    // "abc" is no number. In these last two cases the focus is on the top-level node, not on the
    // first text as in a start without arguments.
    const QList<TCase> Cases = {
        {"3", "Calcarea carbonica / Boericke: Materia Medica", ""},
        {"4", "Aconitum napellus", "No materia medica information on \"Zincum\" is available."},
        {"abc", "Aconitum napellus", ""},
    };
    for (const TCase& Case : Cases) {
        // UI outlives the window of each round, so a box from the case before would otherwise be
        // counted again.
        UI.Infos.clear();
        Start({Case.Argument});
        // Lets whatever was posted during the start run before the checks, so that a late
        // information box is seen too.
        QCoreApplication::processEvents();
        // EXPECT and not ASSERT, since ASSERT would leave the test at the first bad case, skipping
        // Close() and the remaining cases.
        EXPECT_EQ(Focused(), Case.Focused) << Case.Argument.toStdString();
        EXPECT_EQ(UI.Infos.join("|"), Case.Info) << Case.Argument.toStdString();
        Close();
    }
}

TEST_F(MMTreeWindow, AbcArgumentShowsTheIndexPageOfTheFirstNode)
{
    Start({"abc"});
    // The page lists the children in tree order, Boericke before Hering.
    EXPECT_EQ(ShownText(), "Aconitum napellus\nBoericke: Materia Medica\nHering: Guiding Symptoms");
    EXPECT_TRUE(UI.Infos.isEmpty());
}
