// Result pages in the main window: clicking hits and groups, the page tool bar (re-group,
// re-order, view switch, delete), the Delete key, the delete link of a matched unit, the
// links of a group's index page, switching and closing pages, and the tree font option.
#include "SearchWindowFixture.h"

#include <QRegularExpression>

#include <QAbstractButton>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>

namespace {

// A hit is addressed by its caption path, "group / hit", which the inherited Row splits at " / "
// with both spaces. The slash in "Clarke: Dictionary/Notes: Vol. 1" has none around it and so
// stays part of the caption.
class ResultPagesWindow : public TSearchWindowFixture {
protected:
    // Returns null after recording the failure. ADD_FAILURE does not end the test, so callers
    // assert the pointer before using it.
    TResultPageWidget* SearchFear()
    {
        // Start builds the form that Search types into, so it has to come first.
        Start();
        Search(QStringLiteral("fear"));
        TResultPageWidget* P = Page();
        if (!P)
            ADD_FAILURE() << "no result page";
        return P;
    }
    // Reads the unit numbers the focused node owns, in stored order and with their sign; a
    // negative number is a unit hidden by its delete link. With no focused node, or a node owning
    // no list, the result is empty.
    QList<int> Units(TResultPageWidget* APage)
    {
        QList<int> Result;
        const TMMTreeNode* Node = APage->Record().FocusedNode;
        if (Node && Node->Data.Owned)
            for (int I = 0; I < Node->Data.Owned->Count(); ++I)
                Result << Node->Data.Owned->Items(I);
        return Result;
    }
};

}  // namespace

TEST_F(ResultPagesWindow, RegroupingAndReorderingKeepTheFocusedHit)
{
    TResultPageWidget* P = SearchFear();
    ASSERT_NE(P, nullptr);
    ClickRow(P, QStringLiteral("Calcarea carbonica / Clarke: Dictionary/Notes: Vol. 1"));
    // ClickRow's own assertion leaves only the helper when the row is missing, so the focus is
    // asserted here before the test goes on.
    ASSERT_EQ(Focused(P), "Calcarea carbonica / Clarke: Dictionary/Notes: Vol. 1");
    EXPECT_TRUE(ShownText().contains("Fear at night."));

    P->SortAuthorButton->trigger();
    // Groups stand by falling number of hits, 3, 2, 1, and the text without a remedy becomes the
    // hit "Preface" under its book.
    EXPECT_EQ(TreeLines(P), (QStringList{"Hering: Guiding Symptoms (3)", "  Preface", "  Aconitum napellus",
                                         "  Arnica montana", "Clarke: Dictionary/Notes: Vol. 1 (2)",
                                         "  Aconitum napellus", "  Calcarea carbonica", "Boericke: Materia Medica (1)",
                                         "  Aconitum napellus"}));
    // The same hit, with the two halves of its path exchanged by the new grouping.
    EXPECT_EQ(Focused(P), "Clarke: Dictionary/Notes: Vol. 1 / Calcarea carbonica");
    // A path without " / " makes Row return before it expands anything, so the open group seen
    // here is the page's doing and not the helper's.
    EXPECT_TRUE(P->SRTree->isExpanded(Row(P, "Clarke: Dictionary/Notes: Vol. 1")));
    EXPECT_TRUE(P->SortAuthorButton->isChecked());
    EXPECT_FALSE(P->SortRemedyButton->isChecked());
    EXPECT_TRUE(ShownText().contains("Fear at night."));

    P->SRAlphaButton->trigger();
    // Only the groups move, now by name; the hits inside them keep their places.
    EXPECT_EQ(TreeLines(P), (QStringList{"Boericke: Materia Medica (1)", "  Aconitum napellus",
                                         "Clarke: Dictionary/Notes: Vol. 1 (2)", "  Aconitum napellus",
                                         "  Calcarea carbonica", "Hering: Guiding Symptoms (3)", "  Preface",
                                         "  Aconitum napellus", "  Arnica montana"}));
    EXPECT_EQ(Focused(P), "Clarke: Dictionary/Notes: Vol. 1 / Calcarea carbonica");
    EXPECT_FALSE(P->SRCountButton->isChecked());

    P->SortRemedyButton->trigger();
    // The alphabetical order chosen under the other grouping still holds after regrouping.
    // "Non-remedy text" comes first all the same, ahead of the remedy names.
    const QStringList ByRemedyAlpha = {"Non-remedy text (1)", "  Hering: Guiding Symptoms - Preface",
                                       "Aconitum napellus (3)", "  Boericke: Materia Medica",
                                       "  Clarke: Dictionary/Notes: Vol. 1", "  Hering: Guiding Symptoms",
                                       "Arnica montana (1)", "  Hering: Guiding Symptoms", "Calcarea carbonica (1)",
                                       "  Clarke: Dictionary/Notes: Vol. 1"};
    EXPECT_EQ(TreeLines(P), ByRemedyAlpha);
    EXPECT_EQ(Focused(P), "Calcarea carbonica / Clarke: Dictionary/Notes: Vol. 1");

    // The shape already shown: nothing changes, not even the focus.
    ClickRow(P, QStringLiteral("Aconitum napellus"));
    P->SortRemedyButton->trigger();
    EXPECT_EQ(TreeLines(P), ByRemedyAlpha);
    EXPECT_EQ(Focused(P), "Aconitum napellus");
    // Triggering the button that is already down must not release it.
    EXPECT_TRUE(P->SortRemedyButton->isChecked());
}

TEST_F(ResultPagesWindow, DeleteKeyAndButtonFollowTheDeleteRules)
{
    TResultPageWidget* P = SearchFear();
    ASSERT_NE(P, nullptr);
    // The status bar counts the hits left after each deletion.
    const auto ExpectRecords = [P](int ACount) {
        // The count is checked twice, in the status bar and in the tree, where the two leading
        // spaces tell hits from groups. The status text keeps the plural for one hit: " 1
        // records".
        EXPECT_EQ(P->StatusRecords->text(), QStringLiteral(" %1 records").arg(ACount));
        EXPECT_EQ(TreeLines(P).filter(QRegularExpression(QStringLiteral("^  "))).size(), ACount);
    };
    // Three hits for Aconitum napellus and one each for Arnica montana, Calcarea carbonica and the
    // non-remedy text.
    ExpectRecords(6);
    // The only hit of a group: the group goes too, and its next sibling takes the focus.
    ClickRow(P, QStringLiteral("Arnica montana / Hering: Guiding Symptoms"));
    PressKey(P->SRTree, Qt::Key_Delete);
    EXPECT_EQ(Focused(P), "Calcarea carbonica");
    ExpectRecords(5);
    // The last group: the previous sibling takes the focus.
    P->DelSRButton->trigger();
    // The group had the focus, so the button removed it together with its single hit, 5 - 1 = 4.
    // "Non-remedy text" stood just before it in the order by count.
    EXPECT_EQ(Focused(P), "Non-remedy text");
    ExpectRecords(4);
    // A hit with siblings: the next one.
    ClickRow(P, QStringLiteral("Aconitum napellus / Boericke: Materia Medica"));
    PressKey(P->SRTree, Qt::Key_Delete);
    EXPECT_EQ(Focused(P), "Aconitum napellus / Clarke: Dictionary/Notes: Vol. 1");
    EXPECT_TRUE(ShownText().contains("Great fear."));
    EXPECT_EQ(TreeLines(P), (QStringList{"Aconitum napellus (2)", "  Clarke: Dictionary/Notes: Vol. 1",
                                         "  Hering: Guiding Symptoms", "Non-remedy text (1)",
                                         "  Hering: Guiding Symptoms - Preface"}));
    // Deleting the remaining groups leaves an empty tree with nothing focused.
    ExpectRecords(3);
    // Deleting a group takes its hits along: 3 - 2 = 1. The focus then passes to the last group,
    // so the next trigger needs no click.
    ClickRow(P, QStringLiteral("Aconitum napellus"));
    P->DelSRButton->trigger();
    ExpectRecords(1);
    P->DelSRButton->trigger();
    EXPECT_TRUE(TreeLines(P).isEmpty());
    ExpectRecords(0);
    EXPECT_EQ(P->Record().FocusedNode, nullptr);
    P->DelSRButton->trigger();  // nothing focused: nothing happens
    EXPECT_TRUE(UI.Errors.isEmpty()) << UI.Errors.join("; ").toStdString();
}

TEST_F(ResultPagesWindow, DeleteLinkHidesItsUnitAndViewSwitchShowsTheWholeText)
{
    TResultPageWidget* P = SearchFear();
    ASSERT_NE(P, nullptr);
    ClickRow(P, QStringLiteral("Aconitum napellus / Hering: Guiding Symptoms"));
    EXPECT_EQ(Units(P), (QList<int>{3, 4, 7}));
    // One delete link per visible unit, its target being "$#" and the unit number.
    EXPECT_EQ(Links(), (QStringList{"$#3", "$#4", "$#7"}));
    EXPECT_TRUE(ShownText().contains("Anxiety with fear."));
    EXPECT_FALSE(ShownText().contains("Restless."));
    EXPECT_EQ(Highlighted(), (QStringList{"Fear", "fear", "fear"}));

    ClickLink(QStringLiteral("$#4"));
    // The unit is not taken out of the list; its number turns negative in place, 4 to -4, and the
    // page is shown again without its text and link.
    EXPECT_EQ(Units(P), (QList<int>{3, -4, 7}));
    EXPECT_EQ(Links(), (QStringList{"$#3", "$#7"}));
    EXPECT_FALSE(ShownText().contains("Anxiety with fear."));
    EXPECT_TRUE(ShownText().contains("Headache from fear."));
    EXPECT_EQ(Focused(P), "Aconitum napellus / Hering: Guiding Symptoms");

    // Full view: the whole text, every occurrence highlighted, no delete links.
    ASSERT_NE(P->SwitchViewButton, nullptr);
    P->SwitchViewButton->trigger();
    EXPECT_EQ(P->Record().FullView, 1);
    EXPECT_TRUE(ShownText().contains("Restless."));
    // Unit 4 is still marked as hidden, yet the full view shows its text.
    EXPECT_TRUE(ShownText().contains("Anxiety with fear."));
    EXPECT_TRUE(Links().isEmpty());
    // Switching on a group hands the focus to its first hit.
    ClickRow(P, QStringLiteral("Calcarea carbonica"));
    P->SwitchViewButton->trigger();
    // The view belongs to the page and not to the hit: it was switched to full on another hit, so
    // this second trigger switches it back.
    EXPECT_EQ(P->Record().FullView, 0);
    EXPECT_EQ(Focused(P), "Calcarea carbonica / Clarke: Dictionary/Notes: Vol. 1");
}

TEST_F(ResultPagesWindow, GroupShowsItsIndexPageWhoseLinksSelectHits)
{
    TResultPageWidget* P = SearchFear();
    ASSERT_NE(P, nullptr);
    ClickRow(P, QStringLiteral("Aconitum napellus"));
    EXPECT_EQ(Focused(P), "Aconitum napellus");
    EXPECT_EQ(Header(), "Aconitum napellus");
    // One link per hit of the group, in tree order; the second one leads to the second hit.
    EXPECT_EQ(Links(), (QStringList{"1;2;1", "2;1;1", "1;1;1"}));
    ClickLink(QStringLiteral("2;1;1"));
    EXPECT_EQ(Focused(P), "Aconitum napellus / Clarke: Dictionary/Notes: Vol. 1");
    EXPECT_TRUE(ShownText().contains("Great fear."));
    EXPECT_EQ(Header(), "Aconitum napellus - Clarke: Dictionary/Notes: Vol. 1");
}

TEST_F(ResultPagesWindow, SwitchingAndClosingPages)
{
    TResultPageWidget* FearPage = SearchFear();
    ASSERT_NE(FearPage, nullptr);
    ClickRow(FearPage, QStringLiteral("Calcarea carbonica / Clarke: Dictionary/Notes: Vol. 1"));
    Search(QStringLiteral("anxiety"));
    // A new page opens directly after the first tab and pushes the older one to index 2. Page()
    // without an index is therefore the newest page.
    EXPECT_EQ(TabCaptions(), (QStringList{"Materia medica", "Anxiety (S12)", "Fear (S12)"}));
    EXPECT_TRUE(ShownText().contains("Anxiety with fear."));

    // Back to the first page: its focused hit is shown again.
    Pager()->setCurrentIndex(2);
    // The active page is compared by address: it must be the very record FearPage holds.
    EXPECT_EQ(Form->ResultPages().Pages().ActivePage(), &FearPage->Record());
    EXPECT_TRUE(ShownText().contains("Fear at night."));
    EXPECT_EQ(Header(), "Calcarea carbonica - Clarke: Dictionary/Notes: Vol. 1");
    Pager()->setCurrentIndex(0);
    // The first tab is no result page, so none is active and saving a single search is disabled.
    EXPECT_EQ(Form->ResultPages().Pages().ActivePage(), nullptr);
    EXPECT_FALSE(ShownText().contains("Search results for"));
    EXPECT_FALSE(Control<QAction>(*Form, "SaveSingleMMSearchMenuItem")->isEnabled());

    // Close buttons on the result pages only.
    QTabBar* Tabs = Pager()->tabBar();
    // The style decides on which side close buttons sit, so it is asked instead of assuming left
    // or right.
    const auto Side = static_cast<QTabBar::ButtonPosition>(
        Tabs->style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, Tabs));
    EXPECT_EQ(Tabs->tabButton(0, Side), nullptr);
    auto* Close = qobject_cast<QAbstractButton*>(Tabs->tabButton(2, Side));
    ASSERT_NE(Close, nullptr);
    // Closing must destroy the widget, not just remove its tab. The QPointer turns null then,
    // while FearPage dangles and must not be used after the click.
    QPointer<TResultPageWidget> Watch(FearPage);
    Close->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Watch.isNull());
    EXPECT_EQ(TabCaptions(), (QStringList{"Materia medica", "Anxiety (S12)"}));
    // Counts result pages, not tabs: the first tab is left out.
    EXPECT_EQ(Form->ResultPages().Pages().Count(), 1);

    // Ctrl+Shift+M closes every result page.
    Search(QStringLiteral("death"));
    EXPECT_TRUE(Control<QAction>(*Form, "SaveMMSearchMenuItem")->isEnabled());
    PressShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+M")));
    EXPECT_EQ(TabCaptions(), QStringList{"Materia medica"});
    EXPECT_EQ(Form->ResultPages().Pages().Count(), 0);
    EXPECT_FALSE(Control<QAction>(*Form, "SaveMMSearchMenuItem")->isEnabled());
    EXPECT_FALSE(Control<QAction>(*Form, "SaveSingleMMSearchMenuItem")->isEnabled());
}

TEST_F(ResultPagesWindow, TreeFontFollowsTheOptions)
{
    TResultPageWidget* P = SearchFear();
    ASSERT_NE(P, nullptr);
    TMMProgramOptionsItem& Options = Engine->Config().GlobalProgramOptionsItem;
    Options.MMListFontName = QStringLiteral("Courier");
    Options.MMListFontSize = 15;
    // The changed options reach the open page through this call.
    Form->ApplyProgramOptions();
    // QFont::family() gives the requested name, so the check holds even where Courier is not
    // installed.
    EXPECT_EQ(P->SRTree->font().family(), "Courier");
    EXPECT_EQ(P->SRTree->font().pointSize(), 15);
    // A new page takes the font at once.
    Search(QStringLiteral("death"));
    // Page() is now the "death" page, not P, and ApplyProgramOptions was not called again for it.
    EXPECT_EQ(Page()->SRTree->font().pointSize(), 15);
}
