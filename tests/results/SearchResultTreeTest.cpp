// Result trees built hit by hit in both shapes, their keys, captions and sort keys, and the
// order by name and by count; a search's tree, whose hits are made when shown, against the
// same hits built node by node.
#include "ResultTestSupport.h"

#include "app/LexoraEngine.h"
#include "app/ResultHostExport.h"
#include "packages/PackageCatalog.h"
#include "results/ResultExport.h"
#include "results/ResultFile.h"
#include "results/ResultPageActions.h"
#include "search/MatchEvaluation.h"
#include "results/SearchResultPage.h"
#include "results/SearchResultTree.h"
#include "support/ScriptedUI.h"
#include "support/TestInstallation.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <tuple>

namespace {

// Remedies by name rank: Aconitum 1, Belladonna 2, Calcarea 3. Library ranks by LibOrder:
// Boericke 1, Clarke 2, Hering 3. Package 1: Hering (Acon, Bell, "Introduction" order 1,
// "Preface" order 2), Boericke (Acon). Package 2: Clarke (Calc, Acon).
class SearchResultTreeTest : public ::testing::Test {
protected:
    // Package and remedy data have to be filled in before Write(), since the engine opens that
    // path straight afterwards.
    void SetUp() override
    {
        Inst.Remedies = {{1, "Aconitum napellus", "Acon."}, {2, "Belladonna", "Bell."}, {3, "Calcarea carbonica", "Calc."}};
        TTestPackage& Main = Inst.AddPackage(1);
        // The last value is the library's sort order. Ranks are counted across both packages: 10,
        // 15 (Clarke, in package 2) and 20 become ranks 1, 2 and 3.
        Main.Libraries = {{1, "Hering", "Guiding Symptoms", 1, 20}, {2, "Boericke", "Materia Medica", 1, 10}};
        // Preface is listed before Introduction but has the higher order (2 against 1), so a
        // sorted tree can be told from one in insertion order.
        Main.Fragments = {{1, 1, "", "<p>a</p>"},
                          {1, 2, "", "<p>b</p>"},
                          {1, 500, "Preface", "<p>p</p>", 2},
                          {1, 501, "Introduction", "<p>i</p>", 1},
                          {2, 1, "", "<p>c</p>"}};
        TTestPackage& Second = Inst.AddPackage(2);
        Second.Libraries = {{1, "Clarke", "Dictionary", 1, 15}};
        Second.Fragments = {{1, 3, "", "<p>d</p>"}};
        Inst.Write();
        Engine = std::make_unique<TLexoraEngine>(Inst.Path(), UI);
        Engine->OpenInstallation();
        Catalog = &Engine->Packages();
    }

    // A page of the shape with the standard hits added in search order.
    std::unique_ptr<TAdvMMSRData> Page(bool AByRemedy, bool AByCount)
    {
        // The page comes back unsorted, with groups and hits in the order they were added. Tests
        // that need the final order call SortSearchResults themselves.
        auto Result = CreateSearchResultPage(QStringLiteral("Fear"), AByRemedy, false, AByCount);
        TSearchResultTree Tree(*Catalog, *Result);
        // The arguments are package, fragment, library, with the fragment before the library: (1,
        // 1, 2) is fragment 1 of library 2.
        Tree.AddSearchResult(1, 2, 1);    // Bell, Hering
        Tree.AddSearchResult(1, 1, 1);    // Acon, Hering
        Tree.AddSearchResult(1, 500, 1);  // Preface, Hering
        Tree.AddSearchResult(1, 501, 1);  // Introduction, Hering
        Tree.AddSearchResult(1, 1, 2);    // Acon, Boericke
        Tree.AddSearchResult(2, 3, 1);    // Calc, Clarke
        Tree.AddSearchResult(2, 1, 1);    // Acon, Clarke
        return Result;
    }

    // Lists direct children only, in their current order, so it serves for the root's groups as
    // well as for the hits of one group.
    static QStringList Captions(const TMMTreeNode& AParent)
    {
        QStringList Result;
        for (const auto& Child : AParent.Children)
            Result << Child->Data.Caption;
        return Result;
    }

    // Members are destroyed in reverse order, so the engine goes before the UI and the
    // installation it was given. Catalog points to what the engine handed out and must not be used
    // after Engine is reset.
    TTestInstallation Inst;
    TScriptedUI UI;
    std::unique_ptr<TLexoraEngine> Engine;
    TPackageCatalog* Catalog = nullptr;
};

// One id sits in the low 20 bits and the other above them, so the two cannot overlap while the low
// one stays below 1048576. Here the key is 1 + 1048576 = 1048577.
constexpr int32_t Lib1Key = 1 + 1 * (1 << 20);

// Collecting a search's hits and adding them at once gives the tree that adding them one by
// one and sorting gives: same nodes, same order, same rows, in both shapes and orders.
TEST_F(SearchResultTreeTest, CollectedHitsGiveTheSortedTreeOfSingleHits)
{
    auto Flat = [](const TMMTreeModel& ATree) {
        QStringList Result;
        ATree.MakeAllChildren();
        for (const auto& Group : ATree.Root()->Children) {
            const TMMTreeNodeData& G = Group->Data;
            Result << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(G.Caption).arg(G.MMId).arg(G.LibId).arg(G.RemId).arg(G.FragOrder).arg(Group->Row);
            for (const auto& Hit : Group->Children) {
                const TMMTreeNodeData& H = Hit->Data;
                Result << QStringLiteral("  %1|%2|%3|%4|%5|%6|%7%8")
                              .arg(H.Caption).arg(H.MMId).arg(H.LibId).arg(H.RemId).arg(H.FragOrder).arg(Hit->Row)
                              .arg(H.IsRemedy).arg(H.HasTitle);
            }
        }
        return Result;
    };
    for (const bool ByRemedy : {true, false})
        for (const bool ByCount : {true, false}) {
            SCOPED_TRACE(testing::Message() << "by remedy " << ByRemedy << ", by count " << ByCount);
            auto Single = Page(ByRemedy, ByCount);
            TSearchResultTree::SortSearchResults(*Single->SRTree, ByCount);

            auto Collected = CreateSearchResultPage(QStringLiteral("Fear"), ByRemedy, false, ByCount);
            TSearchResultTree Tree(*Catalog, *Collected);
            const TResultGroupList& Groups = Collected->TreeState.ResultTreeLevel1NodeList;
            Tree.CollectHits();
            for (const auto& [MMId, FragId, LibId] :
                 {std::tuple(1, 2, 1), {1, 1, 1}, {1, 500, 1}, {1, 501, 1}, {1, 1, 2}, {2, 3, 1}, {2, 1, 1}})
                Tree.AddSearchResult(MMId, FragId, LibId);
            EXPECT_EQ(Collected->SRTree->TopLevelCount(), 0);  // nothing added while collecting
            Tree.AddCollectedHits();
            Tree.SortAddedHits(ByCount);
            EXPECT_EQ(Flat(*Collected->SRTree), Flat(*Single->SRTree));
            // The group list (by key, for later look-ups) names the same groups.
            auto Listed = [](const TResultGroupList& AList) {
                QStringList Result;
                for (int I = 0; I < AList.Count(); ++I)
                    Result << QString::number(AList.Values(I)) + QLatin1Char(' ') + AList.Objects(I)->Data.Caption;
                return Result;
            };
            EXPECT_EQ(Listed(Groups), Listed(Single->TreeState.ResultTreeLevel1NodeList));
            EXPECT_TRUE(Groups.Sorted());
        }
}

TEST_F(SearchResultTreeTest, ByRemedyGroupsRemediesAndNonRemedyTexts)
{
    auto P = Page(true, false);
    TMMTreeModel& Tree = *P->SRTree;
    // The seven hits fall into four groups: Belladonna 1, Aconitum 3, non-remedy 2, Calcarea 1.
    // This is an ASSERT because the fixed indexes below would be out of range with fewer.
    ASSERT_EQ(Tree.TopLevelCount(), 4);
    // Groups in order of first hit before sorting.
    EXPECT_EQ(Captions(*Tree.Root()),
              (QStringList{"Belladonna", "Aconitum napellus", "Non-remedy text", "Calcarea carbonica"}));

    const TMMTreeNodeData& Acon = Tree.TopLevelNode(1)->Data;
    // A remedy group can span packages and libraries (this one has hits from Hering, Boericke and
    // Clarke), so it carries package 0 and library -1 rather than those of one hit.
    EXPECT_EQ(Acon.MMId, 0);
    EXPECT_EQ(Acon.RemId, 1);
    EXPECT_EQ(Acon.LibId, -1);
    EXPECT_TRUE(Acon.IsRemedy);
    EXPECT_FALSE(Acon.HasTitle);
    EXPECT_EQ(Acon.FragOrder, 1);  // remedy rank

    const TMMTreeNode& NonRemedy = *Tree.TopLevelNode(2);
    EXPECT_EQ(NonRemedy.Data.RemId, -1);
    EXPECT_EQ(NonRemedy.Data.LibId, -1);
    EXPECT_TRUE(NonRemedy.Data.HasTitle);
    EXPECT_FALSE(NonRemedy.Data.IsRemedy);
    // Remedy ranks start at 1, so 0 places this group ahead of every remedy when sorting by name.
    EXPECT_EQ(NonRemedy.Data.FragOrder, 0);
    ASSERT_EQ(NonRemedy.ChildCount(), 2);
    const TMMTreeNodeData& Preface = NonRemedy.Children[0]->Data;
    // The group names neither library nor text, so the hit's caption has to give both.
    EXPECT_EQ(Preface.Caption, "Hering: Guiding Symptoms - Preface");
    EXPECT_EQ(Preface.MMId, 1);
    // For a titled text RemId holds the fragment number, not a remedy; HasTitle tells the two
    // apart.
    EXPECT_EQ(Preface.RemId, 500);
    EXPECT_EQ(Preface.LibId, 1);
    EXPECT_TRUE(Preface.HasTitle);
    // Library rank 3 and fragment order 2 give -99997 * 4096 + 2 = -409587710. Being negative, it
    // sorts before any remedy rank, and the factor 4096 keeps texts grouped by library as long as
    // their orders stay below it.
    EXPECT_EQ(Preface.FragOrder, (3 - 100000) * 4096 + 2);

    const TMMTreeNode& AconGroup = *Tree.TopLevelNode(1);
    ASSERT_EQ(AconGroup.ChildCount(), 3);
    const TMMTreeNodeData& Hit = AconGroup.Children[1]->Data;
    EXPECT_EQ(Hit.Caption, "Boericke: Materia Medica");
    EXPECT_EQ(Hit.MMId, 1);
    EXPECT_EQ(Hit.RemId, 1);
    EXPECT_EQ(Hit.LibId, 2);
    EXPECT_EQ(Hit.FragOrder, 1);  // library position
    EXPECT_FALSE(Hit.IsRemedy);
    EXPECT_FALSE(Hit.HasTitle);
    EXPECT_FALSE(Hit.Owned);

    // The key list maps each group key to its node.
    const TResultGroupList& Keys = P->TreeState.ResultTreeLevel1NodeList;
    ASSERT_EQ(Keys.Count(), 4);
    int Index = 0;
    // Find sets Index to a position in the key list, which is not the row in the tree: key 0 leads
    // to the group at row 2, because that group's first hit came third.
    ASSERT_TRUE(Keys.Find(0, Index));
    EXPECT_EQ(Keys.Objects(Index), &NonRemedy);
    ASSERT_TRUE(Keys.Find(1, Index));
    EXPECT_EQ(Keys.Objects(Index), &AconGroup);
}

TEST_F(SearchResultTreeTest, ByTitleGroupsLibrariesOfEachPackage)
{
    auto P = Page(false, false);
    TMMTreeModel& Tree = *P->SRTree;
    EXPECT_EQ(Captions(*Tree.Root()),
              (QStringList{"Hering: Guiding Symptoms", "Boericke: Materia Medica", "Clarke: Dictionary"}));
    const TMMTreeNode& Hering = *Tree.TopLevelNode(0);
    EXPECT_EQ(Hering.Data.MMId, 1);
    EXPECT_EQ(Hering.Data.LibId, 1);
    EXPECT_EQ(Hering.Data.RemId, -1);
    EXPECT_EQ(Hering.Data.FragOrder, 3);
    const TMMTreeNode& Clarke = *Tree.TopLevelNode(2);
    EXPECT_EQ(Clarke.Data.MMId, 2);  // LibId 1 of package 2 is a group of its own
    EXPECT_EQ(Clarke.Data.LibId, 1);

    // The group already names the library, so titled hits show only their title here, unlike in
    // the by-remedy shape.
    EXPECT_EQ(Captions(Hering), (QStringList{"Belladonna", "Aconitum napellus", "Preface", "Introduction"}));
    const TMMTreeNodeData& Bell = Hering.Children[0]->Data;
    EXPECT_TRUE(Bell.IsRemedy);
    EXPECT_EQ(Bell.RemId, 2);
    EXPECT_EQ(Bell.LibId, 1);
    EXPECT_EQ(Bell.MMId, 1);
    EXPECT_EQ(Bell.FragOrder, 2);  // remedy rank
    const TMMTreeNodeData& Intro = Hering.Children[3]->Data;
    EXPECT_TRUE(Intro.HasTitle);
    EXPECT_FALSE(Intro.IsRemedy);
    // The same formula as in the by-remedy shape: -409587711, one below Preface, so Introduction
    // sorts first although it was hit later.
    EXPECT_EQ(Intro.FragOrder, (3 - 100000) * 4096 + 1);

    int Index = 0;
    EXPECT_TRUE(P->TreeState.ResultTreeLevel1NodeList.Find(Lib1Key, Index));
    EXPECT_TRUE(P->TreeState.ResultTreeLevel1NodeList.Find(1 + 2 * (1 << 20), Index));
}

TEST_F(SearchResultTreeTest, SortOrdersByNameOrByCount)
{
    struct TCase {
        bool ByRemedy;
        bool ByCount;
        QStringList Top;
        QStringList FirstGroupChildren;
    };
    // Top lists the expected groups, FirstGroupChildren the hits of whichever group ends up first.
    // Counting changes only the group order: Hering leads with four hits, yet its children still
    // follow their keys, the two negative text keys and then ranks 1 and 2.
    const TCase Cases[] = {
        // Alphabetical: "Non-remedy text" first, remedies by rank; libraries by position.
        {true, false, {"Non-remedy text", "Aconitum napellus", "Belladonna", "Calcarea carbonica"},
         {"Hering: Guiding Symptoms - Introduction", "Hering: Guiding Symptoms - Preface"}},
        // By count: three hits, then two, then equal counts by name.
        {true, true, {"Aconitum napellus", "Non-remedy text", "Belladonna", "Calcarea carbonica"},
         {"Boericke: Materia Medica", "Clarke: Dictionary", "Hering: Guiding Symptoms"}},
        // By title: non-remedy texts before remedies within a library.
        {false, false, {"Boericke: Materia Medica", "Clarke: Dictionary", "Hering: Guiding Symptoms"},
         {"Aconitum napellus"}},
        {false, true, {"Hering: Guiding Symptoms", "Clarke: Dictionary", "Boericke: Materia Medica"},
         {"Introduction", "Preface", "Aconitum napellus", "Belladonna"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(testing::Message() << "by remedy " << Case.ByRemedy << ", by count " << Case.ByCount);
        // Sorting rearranges the tree in place, so each case starts from a fresh page.
        auto P = Page(Case.ByRemedy, Case.ByCount);
        TSearchResultTree::SortSearchResults(*P->SRTree, Case.ByCount);
        EXPECT_EQ(Captions(*P->SRTree->Root()), Case.Top);
        EXPECT_EQ(Captions(*P->SRTree->TopLevelNode(0)), Case.FirstGroupChildren);
    }
}

TEST(OldSRTreeCompareNodesTest, CountsOnlyRankTopLevelNodes)
{
    TMMTreeModel Tree;
    auto Group = [&](int32_t AOrder, int AChildren) {
        TMMTreeNodeData Data;
        Data.FragOrder = AOrder;
        TMMTreeNode* Node = Tree.AddChild(nullptr, std::move(Data));
        for (int I = 0; I < AChildren; ++I)
            Tree.AddChild(Node, TMMTreeNodeData{});
        return Node;
    };
    // Orders and counts are set against each other: by count 12 beats 3 and Twelve comes first, by
    // key 30 is behind 10 and it comes last. The two groups of five tie on count and fall back to
    // 20 against 25.
    const TMMTreeNode* Twelve = Group(30, 12);
    const TMMTreeNode* Three = Group(10, 3);
    const TMMTreeNode* FiveA = Group(20, 5);
    const TMMTreeNode* FiveB = Group(25, 5);
    EXPECT_LT(OldSRTreeCompareNodes(true, *Twelve, *Three), 0);
    EXPECT_GT(OldSRTreeCompareNodes(false, *Twelve, *Three), 0);
    EXPECT_LT(OldSRTreeCompareNodes(true, *FiveA, *FiveB), 0);
    EXPECT_EQ(OldSRTreeCompareNodes(true, *FiveA, *FiveA), 0);
    // Second-level nodes compare by key even in count order.
    TMMTreeNode* Inner = Twelve->Children[0].get();
    // Inner gets two children and Sibling none, so ranking by count would put Inner first. The
    // positive result shows that keys 5 and 1 decided.
    Inner->Data.FragOrder = 5;
    Tree.AddChild(Inner, TMMTreeNodeData{});
    Tree.AddChild(Inner, TMMTreeNodeData{});
    TMMTreeNode* Sibling = Twelve->Children[1].get();
    Sibling->Data.FragOrder = 1;
    EXPECT_GT(OldSRTreeCompareNodes(true, *Inner, *Sibling), 0);
}

// The key sort gives the order of the compare, ties in insertion order, at the limits of
// FragOrder and with equal child counts.
TEST(OldSRTreeCompareNodesTest, KeySortKeepsTheCompareOrder)
{
    // With the int32 limits in play, a compare or sort key built by plain subtraction would
    // overflow, for instance minimum minus 7. The repeated 0 makes ties more frequent.
    const int32_t Orders[] = {std::numeric_limits<int32_t>::min(), -5, 0, 0, 7, std::numeric_limits<int32_t>::max()};
    auto Build = [&](TMMTreeModel& ATree) {
        // The seed is local to Build and fixed, so every call produces the identical tree and the
        // two sorts start from the same input.
        uint32_t Seed = 12345;
        auto Next = [&Seed](uint32_t AMod) {
            Seed = Seed * 1103515245u + 12345u;
            // The low bits of such a generator repeat in short cycles, so the value is taken from
            // the upper half.
            return (Seed >> 16) % AMod;
        };
        // Forty groups share five distinct orders and at most four child counts (0 to 3), so full
        // ties are certain.
        for (int G = 0; G < 40; ++G) {
            TMMTreeNodeData Data;
            Data.FragOrder = Orders[Next(6)];
            Data.Caption = QString::number(G);
            TMMTreeNode* Group = ATree.AddChild(nullptr, std::move(Data));
            const int Children = static_cast<int>(Next(4));
            for (int C = 0; C < Children; ++C) {
                TMMTreeNodeData Hit;
                Hit.FragOrder = Orders[Next(6)];
                // Captions are unique and give the insertion position, "12.2" being the third hit
                // of group 12, so two tied nodes that swap places show up in the comparison.
                Hit.Caption = QString::number(G) + QLatin1Char('.') + QString::number(C);
                ATree.AddChild(Group, std::move(Hit));
            }
        }
    };
    auto Flat = [](const TMMTreeModel& ATree) {
        QStringList Result;
        for (const auto& Group : ATree.Root()->Children) {
            Result << Group->Data.Caption;
            for (const auto& Hit : Group->Children)
                Result << Hit->Data.Caption;
        }
        return Result;
    };
    for (const bool ByCount : {false, true}) {
        TMMTreeModel ByCompare, ByKey;
        Build(ByCompare);
        Build(ByKey);
        ByCompare.SortTree(
            [ByCount](const TMMTreeNode& A, const TMMTreeNode& B) { return OldSRTreeCompareNodes(ByCount, A, B); });
        TSearchResultTree::SortSearchResults(ByKey, ByCount);
        EXPECT_EQ(Flat(ByKey), Flat(ByCompare)) << "by count " << ByCount;
        // Sorting must also renumber the groups, so that each stored Row matches its new position.
        for (int Row = 0; Row < ByKey.TopLevelCount(); ++Row)
            EXPECT_EQ(ByKey.TopLevelNode(Row)->Row, Row);
    }
}

// A search's page keeps its hits as ids until a group is shown or walked. For a table of
// queries it shows, re-groups, deletes, saves, exports and sends the same as a page whose
// tree was built node by node from the same hits and sorted.
class ShownResultTreeTest : public ::testing::Test {
protected:
    void SetUp() override { Fixture.Open(); }

    // The same search, its tree rebuilt node by node.
    std::unique_ptr<TAdvMMSRData> EagerPage(const QString& AQuery, const TSearchSettings& ASettings)
    {
        auto Page = Fixture.Search(AQuery, ASettings);
        Page->SRTree->Clear();
        Page->TreeState.ResultTreeLevel1NodeList.Clear();
        TSearchResultTree Tree(Fixture.Engine->Packages(), *Page);
        EvaluateSearch(Page->Query, Page->Settings, TSearchIndex::FromCatalog(Fixture.Engine->Packages()), Tree);
        TSearchResultTree::SortSearchResults(*Page->SRTree, Page->Settings.SortByRecordCount);
        return Page;
    }

    // The top level as the view reads it (no hit is made by this).
    static QStringList ViewRows(const TMMTreeModel& ATree)
    {
        QStringList Rows;
        for (int Row = 0; Row < ATree.rowCount(); ++Row) {
            const QModelIndex Index = ATree.index(Row, 0);
            Rows << ATree.data(Index).toString() + QLatin1Char(' ') + ATree.data(Index, TMMTreeModel::StaticTextRole).toString() +
                        QStringLiteral(" rows %1").arg(ATree.rowCount(Index));
        }
        return Rows;
    }

    // Every node with its ids, sort key, flags, row and unit list.
    static QStringList Lines(const TAdvMMSRData& APage)
    {
        QStringList Result = TResultInstallation::TreeLines(APage);
        for (const auto& Group : APage.SRTree->Root()->Children) {
            Result << QStringLiteral("%1 %2 %3").arg(Group->Data.FragOrder).arg(Group->Row).arg(TMMTreeModel::StaticText(*Group));
            for (const auto& Hit : Group->Children)
                Result << QStringLiteral("  %1 %2").arg(Hit->Data.FragOrder).arg(Hit->Row);
        }
        return Result;
    }

    QByteArray Saved(TAdvMMSRData& APage)
    {
        const QString Path = Fixture.Inst.Path() + QStringLiteral("/page.mms");
        WriteSearchResults(Fixture.Engine->SearchParts(), {&APage}, Path);
        QFile File(Path);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("unreadable");
    }

    // The HTML export of the first hit of the last group.
    QByteArray Exported(TAdvMMSRData& APage)
    {
        TMMTreeNode* Group = APage.SRTree->TopLevelNode(APage.SRTree->TopLevelCount() - 1);
        APage.SRTree->MakeChildren(Group);
        APage.FocusedNode = Group->FirstChild();
        QFile File(ExportSearchResult(Fixture.Engine->SearchParts(), &APage));
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("unreadable");
    }

    TResultInstallation Fixture;
};

// Hits made after the lists were loaded again (or dropped) show the names of the search.
TEST_F(ShownResultTreeTest, HitsMadeLaterShowTheNamesOfTheSearch)
{
    for (const bool ByRemedy : {true, false}) {
        TSearchSettings Settings;
        Settings.SortByRemedy = ByRemedy;
        auto Lazy = Fixture.Search(QStringLiteral("Fear"), Settings);
        auto Eager = EagerPage(QStringLiteral("Fear"), Settings);
        Fixture.Engine->Packages().FreeLibraryList();
        EXPECT_EQ(Lines(*Lazy), Lines(*Eager));
        EXPECT_TRUE(Lines(*Lazy).join(QLatin1Char('\n')).contains(QStringLiteral("Hering: Guiding Symptoms")));
        Fixture.Engine->Packages().LoadLibraryList();
    }
}

TEST_F(ShownResultTreeTest, PagesEqualTheTreeBuiltNodeByNode)
{
    struct TCase {
        const char* Query;
        int32_t Scope;
        bool ByRemedy;
        bool ByCount;
    };
    const TCase Cases[] = {
        {"Fear", SearchInSentences, true, true},      {"Fear", SearchInSentences, false, true},
        {"Fear", SearchInParagraphs, true, false},    {"Fear + Heat", SearchInWholeText, false, false},
        {"Fear -Death", SearchInSentences, true, true}, {"-Restless", SearchInSentences, false, true},
        {"-Restless", SearchInWholeText, true, false}, {"Courage + Müde", SearchInSentences, true, true},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(testing::Message() << Case.Query << ", scope " << Case.Scope << ", by remedy " << Case.ByRemedy
                                        << ", by count " << Case.ByCount);
        TSearchSettings Settings;
        Settings.SearchMatchType = Case.Scope;
        Settings.SortByRemedy = Case.ByRemedy;
        Settings.SortByRecordCount = Case.ByCount;
        auto Lazy = Fixture.Search(QString::fromUtf8(Case.Query), Settings);
        auto Eager = EagerPage(QString::fromUtf8(Case.Query), Settings);
        ASSERT_GT(Eager->SRTree->TopLevelCount(), 0);

        EXPECT_EQ(ViewRows(*Lazy->SRTree), ViewRows(*Eager->SRTree));
        EXPECT_EQ(Lazy->SRTree->TopLevelNode(0)->Children.size(), 0u);  // nothing made for the view's top level
        EXPECT_EQ(PageRubricText(Fixture.Engine->Packages(), *Lazy, true),
                  PageRubricText(Fixture.Engine->Packages(), *Eager, true));
        // Walked by the file first, by the dump after.
        EXPECT_EQ(Saved(*Lazy), Saved(*Eager));
        EXPECT_EQ(Lines(*Lazy), Lines(*Eager));

        // Re-grouped from a page whose hits were not made yet, and back.
        auto Lazy2 = Fixture.Search(QString::fromUtf8(Case.Query), Settings);
        auto Eager2 = EagerPage(QString::fromUtf8(Case.Query), Settings);
        EXPECT_EQ(Exported(*Lazy2), Exported(*Eager2));
        for (const bool ByRemedy : {!Case.ByRemedy, Case.ByRemedy}) {
            ResortSearchResults(Fixture.Engine->Packages(), *Lazy2, ByRemedy);
            ResortSearchResults(Fixture.Engine->Packages(), *Eager2, ByRemedy);
            EXPECT_EQ(Lines(*Lazy2), Lines(*Eager2));
            ASSERT_TRUE(Lazy2->FocusedNode && Eager2->FocusedNode);
            EXPECT_EQ(TResultInstallation::TreeLines(*Lazy2).indexOf(QStringLiteral("  ") + Lazy2->FocusedNode->Data.Caption),
                      TResultInstallation::TreeLines(*Eager2).indexOf(QStringLiteral("  ") + Eager2->FocusedNode->Data.Caption));
        }

        // Deleting the first hit of a page not walked yet, then its first group.
        auto Lazy3 = Fixture.Search(QString::fromUtf8(Case.Query), Settings);
        auto Eager3 = EagerPage(QString::fromUtf8(Case.Query), Settings);
        for (TAdvMMSRData* Page : {Lazy3.get(), Eager3.get()}) {
            TMMTreeNode* First = Page->SRTree->TopLevelNode(0);
            Page->SRTree->MakeChildren(First);
            Page->FocusedNode = First->FirstChild();
            DeleteSearchResultRecord(*Page);
            Page->FocusedNode = Page->SRTree->TopLevelNode(0);
            DeleteSearchResultRecord(*Page);
        }
        EXPECT_EQ(ViewRows(*Lazy3->SRTree), ViewRows(*Eager3->SRTree));
        EXPECT_EQ(Saved(*Lazy3), Saved(*Eager3));
    }
}

}  // namespace
