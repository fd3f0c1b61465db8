// Result pages as data: the page list and its limit, re-grouping, re-ordering, deleting
// records and the view switch, on pages of real searches.
#include "ResultTestSupport.h"

#include "results/ResultPageActions.h"
#include "results/ResultPageList.h"

#include <gtest/gtest.h>

namespace {

class ResultPageTest : public ::testing::Test {
protected:
    void SetUp() override { Fixture.Open(); }
    const TPackageCatalog& Catalog() { return Fixture.Engine->Packages(); }
    TResultInstallation Fixture;
};

TEST_F(ResultPageTest, PageLimitClosesTheOldestAndNewestIsFirst)
{
    TSearchResultPages Pages;
    QStringList Closed;
    Pages.OnPageClosing = [&](TAdvMMSRData& APage) { Closed << APage.SearchStr; };
    for (const char* Caption : {"one", "two", "three"})
        Pages.CreateSearchResultPage(QString::fromUtf8(Caption), true, false, true, 3);
    EXPECT_TRUE(Closed.isEmpty());
    TAdvMMSRData& Fourth = Pages.CreateSearchResultPage(QStringLiteral("four"), false, true, false, 3);
    EXPECT_EQ(Closed, QStringList{QStringLiteral("one")});
    ASSERT_EQ(Pages.Count(), 3);
    EXPECT_EQ(Pages.Page(0), &Fourth);
    EXPECT_EQ(Pages.Page(2)->SearchStr, QStringLiteral("two"));
    EXPECT_EQ(Pages.ActivePage(), &Fourth);
    EXPECT_EQ(Fourth.FullView, 1);
    EXPECT_FALSE(Fourth.Settings.SortByRemedy);

    // Closing the active page activates the one that takes its place.
    Pages.ClosePage(&Fourth);
    EXPECT_EQ(Pages.ActivePage()->SearchStr, QStringLiteral("three"));
    Pages.CloseAllResults();
    EXPECT_EQ(Pages.Count(), 0);
    EXPECT_EQ(Pages.ActivePage(), nullptr);
    // A limit below one never closes the page just made.
    Pages.CreateSearchResultPage(QStringLiteral("five"), true, false, true, 0);
    EXPECT_EQ(Pages.Count(), 1);
}

TEST_F(ResultPageTest, RegroupingKeepsTheFocusedHitAndUnitLists)
{
    auto Page = Fixture.Search(QStringLiteral("Fear"), TResultInstallation::ByTitle());
    TMMTreeNode* Hit = TResultInstallation::FindHit(*Page, 2, 1, 4);
    ASSERT_NE(Hit, nullptr);
    Hit->Data.Owned = std::make_unique<TIntList>();
    Hit->Data.Owned->Add(-1);
    Page->FocusedNode = Hit;
    const QStringList ByTitle = TResultInstallation::TreeLines(*Page);

    // The same shape again changes nothing, not even the focus.
    ResortSearchResults(Catalog(), *Page, false);
    EXPECT_EQ(Page->FocusedNode, Hit);
    EXPECT_EQ(TResultInstallation::TreeLines(*Page), ByTitle);

    ResortSearchResults(Catalog(), *Page, true);
    EXPECT_TRUE(Page->Settings.SortByRemedy);
    EXPECT_EQ(TResultInstallation::TreeLines(*Page),
              (QStringList{"Aconitum napellus 1/-1/1 r1t0",
                           "  Boericke: Materia Medica 1/2/1 r0t0",
                           "  Clarke: Dictionary/Notes: Vol. 1 2/1/1 r0t0",
                           "  Hering: Guiding Symptoms 1/1/1 r0t0",
                           "Non-remedy text 1/-1/-1 r0t1",
                           "  Hering: Guiding Symptoms - Preface 1/1/500 r0t1",
                           "Arnica montana 1/-1/2 r1t0",
                           "  Hering: Guiding Symptoms 1/1/2 r0t0",
                           "Calcarea carbonica 2/-1/4 r1t0",
                           "  Clarke: Dictionary/Notes: Vol. 1 2/1/4 r0t0 [-1]"}));
    ASSERT_NE(Page->FocusedNode, nullptr);
    EXPECT_EQ(Page->FocusedNode, TResultInstallation::FindHit(*Page, 2, 1, 4));

    // And back: the by-title tree of the search, the unit list still with its hit.
    ResortSearchResults(Catalog(), *Page, false);
    EXPECT_EQ(TResultInstallation::TreeLines(*Page), ByTitle);
    EXPECT_EQ(Page->FocusedNode, TResultInstallation::FindHit(*Page, 2, 1, 4));
}

TEST_F(ResultPageTest, OrderByCountOrByName)
{
    auto Page = Fixture.Search(QStringLiteral("Fear"));
    const auto Groups = [&] {
        QStringList Captions;
        for (const auto& Group : Page->SRTree->Root()->Children)
            Captions << Group->Data.Caption;
        return Captions;
    };
    EXPECT_EQ(Groups(), (QStringList{"Aconitum napellus", "Non-remedy text", "Arnica montana", "Calcarea carbonica"}));
    SetSearchResultOrder(*Page, false);
    EXPECT_FALSE(Page->Settings.SortByRecordCount);
    EXPECT_EQ(Groups(), (QStringList{"Non-remedy text", "Aconitum napellus", "Arnica montana", "Calcarea carbonica"}));
}

TEST_F(ResultPageTest, DeletingMovesTheFocusAndDropsEmptyGroups)
{
    auto Page = Fixture.Search(QStringLiteral("Fear"), TResultInstallation::ByTitle());
    // Clarke: Acon, Calc. Deleting Calc focuses Acon, its previous sibling.
    Page->FocusedNode = TResultInstallation::FindHit(*Page, 2, 1, 4);
    DeleteSearchResultRecord(*Page);
    EXPECT_EQ(Page->FocusedNode, TResultInstallation::FindHit(*Page, 2, 1, 1));
    // Now the only hit of its group: the group goes, the next group is focused.
    TMMTreeNode* Group = Page->FocusedNode->Parent;
    const int Row = Group->Row;
    TMMTreeNode* NextGroup = Page->SRTree->TopLevelNode(Row + 1);
    ASSERT_NE(NextGroup, nullptr);
    DeleteSearchResultRecord(*Page);
    EXPECT_EQ(Page->FocusedNode, NextGroup);
    EXPECT_EQ(TResultInstallation::FindHit(*Page, 2, 1, 1), nullptr);
    EXPECT_EQ(Page->TreeState.ResultTreeLevel1NodeList.IndexOf(1 + 2 * TPackageCatalog::FragKeyFactor), -1);
    // Deleting groups until none is left ends with nothing focused.
    while (Page->FocusedNode)
        DeleteSearchResultRecord(*Page);
    EXPECT_EQ(Page->SRTree->TopLevelCount(), 0);
    DeleteSearchResultRecord(*Page);  // nothing focused: nothing happens
}

TEST_F(ResultPageTest, ViewSwitchFocusesAHit)
{
    auto Page = Fixture.Search(QStringLiteral("Fear"));
    TMMTreeNode* Shown = SwitchSearchResultView(*Page, true);
    EXPECT_EQ(Page->FullView, 1);
    ASSERT_NE(Shown, nullptr);
    EXPECT_EQ(Shown, Page->SRTree->TopLevelNode(0)->FirstChild());
    EXPECT_EQ(SwitchSearchResultView(*Page, false), Shown);
    EXPECT_EQ(Page->FullView, 0);

    // A link of a group's index page selects that group's hit.
    Page->FocusedNode = Page->SRTree->TopLevelNode(0);
    EXPECT_EQ(SelectLinkedHit(*Page, 2, 1, 1), TResultInstallation::FindHit(*Page, 2, 1, 1));
    EXPECT_EQ(SelectLinkedHit(*Page, 9, 9, 9), nullptr);

    QStringList History{"Fear", "Heat"};
    QString Box = QStringLiteral("Fear");
    ClearSearchHistory(History, Box);
    EXPECT_TRUE(History.isEmpty() && Box.isEmpty());
}

}  // namespace
