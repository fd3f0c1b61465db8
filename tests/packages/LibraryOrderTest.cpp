// The library list of the materia medica options: the move rules, the sorts, the incremental
// search, and writing order and enabled flags into real packages in one transaction.
#include "packages/LibraryOrder.h"
#include "packages/MMTreeTestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A list of rows "A".."E" (authors), years and LibOrders as given.
TLibraryOrder Letters(const QString& AAuthors)
{
    TLibraryOrder Order;
    // Ids are raised before use, so "A" gets LibId and LibOrder 1, "B" gets 2, and the list starts
    // out in its LibOrder.
    int Id = 0;
    for (const QChar Author : AAuthors) {
        TLibraryRow Row;
        Row.LibId = ++Id;
        Row.MMId = 1;
        Row.LibAuthor = Author;
        Row.LibOrder = Id;
        Order.Rows.append(Row);
    }
    return Order;
}

TLibraryRow Row(const QString& AAuthor, const QString& ATitle = QString())
{
    TLibraryRow Result;
    Result.MMId = 1;
    Result.LibAuthor = AAuthor;
    Result.LibTitle = ATitle;
    return Result;
}

QString Authors(const TLibraryOrder& AOrder)
{
    QString Text;
    for (const TLibraryRow& Row : AOrder.Rows)
        Text += Row.LibAuthor;
    return Text;
}

// Selected holds positions counted from 0 before the move, in any order; NewPositions holds where
// those rows stand afterwards, ascending.
struct TMoveCase {
    const char* Name;
    QList<int> Selected;
    TLibraryMove Move;
    const char* Expected;
    QList<int> NewPositions;
};

TEST(LibraryOrder, MovesFollowTheBlockRules)
{
    // Up and Down first gather the selected rows into one block. With 1 and 3 selected in ABCDE,
    // Up puts B and D before A, the row above the first selected one: BDACE, now at 0 and 1. Down
    // puts them behind E, the row below the last selected one: ACEBD, at 3 and 4. If the block
    // already touches the edge it would move to, nothing changes, not even the gaps between its
    // rows; Top and Bottom still gather them.
    const TMoveCase Cases[] = {
        {"first row up changes nothing", {0}, TLibraryMove::Up, "ABCDE", {0}},
        {"last row down changes nothing", {4}, TLibraryMove::Down, "ABCDE", {4}},
        {"block at the top up changes nothing", {0, 2}, TLibraryMove::Up, "ABCDE", {0, 2}},
        {"block at the bottom down changes nothing", {1, 4}, TLibraryMove::Down, "ABCDE", {1, 4}},
        {"one row up", {2}, TLibraryMove::Up, "ACBDE", {1}},
        {"one row down", {2}, TLibraryMove::Down, "ABDCE", {3}},
        {"scattered rows up become one block above the row before the first", {1, 3}, TLibraryMove::Up, "BDACE", {0, 1}},
        {"scattered rows down become one block below the row after the last", {1, 3}, TLibraryMove::Down, "ACEBD", {3, 4}},
        {"top keeps the relative order, also with the first row selected", {0, 2, 4}, TLibraryMove::Top, "ACEBD", {0, 1, 2}},
        {"bottom keeps the relative order", {3, 0}, TLibraryMove::Bottom, "BCEAD", {3, 4}},
        {"top of the first row", {0}, TLibraryMove::Top, "ABCDE", {0}},
        {"bottom of a middle row", {2}, TLibraryMove::Bottom, "ABDEC", {4}},
        {"out-of-range and repeated positions are ignored", {7, 2, 2, -1}, TLibraryMove::Up, "ACBDE", {1}},
    };
    for (const TMoveCase& Case : Cases) {
        TLibraryOrder Order = Letters(QStringLiteral("ABCDE"));
        // The call reorders the rows in place and returns the positions to select again; the old
        // ones no longer name the same rows.
        EXPECT_EQ(Order.MoveSelected(Case.Selected, Case.Move), Case.NewPositions) << Case.Name;
        EXPECT_EQ(Authors(Order), QLatin1String(Case.Expected)) << Case.Name;
    }
    TLibraryOrder Order = Letters(QStringLiteral("ABC"));
    // An empty selection is allowed and leaves the list as it is.
    EXPECT_TRUE(Order.MoveSelected({}, TLibraryMove::Top).isEmpty());
    EXPECT_EQ(Authors(Order), QStringLiteral("ABC"));
}

TEST(LibraryOrder, YearSortStartsOldestFirstAndEachPressReverses)
{
    TLibraryOrder Order = Letters(QStringLiteral("ABCD"));
    // A is 1890, B 1821, C 1911 and D 1850, so oldest first reads B, D, A, C.
    const int Years[] = {1890, 1821, 1911, 1850};
    for (int I = 0; I < 4; ++I)
        Order.Rows[I].LibYear = Years[I];
    Order.SortByYear();
    EXPECT_EQ(Authors(Order), QStringLiteral("BDAC"));
    // The direction is kept in the list object between calls, so the three calls must go to the
    // same object to alternate.
    Order.SortByYear();
    EXPECT_EQ(Authors(Order), QStringLiteral("CADB"));
    Order.SortByYear();
    EXPECT_EQ(Authors(Order), QStringLiteral("BDAC"));
}

TEST(LibraryOrder, AuthorSortIgnoresLetterCaseAndUsesTheTitleNext)
{
    TLibraryOrder Order;
    // "boericke" and "Boericke" count as equal, so the titles decide and Materia comes before
    // Pocket; the same puts Analytical before Guiding for the two spellings of Hering.
    const char* const Rows[][2] = {{"hering", "Guiding"}, {"Boericke", "Pocket"}, {"Allen", "Encyclopedia"},
                                   {"boericke", "Materia"}, {"Hering", "Analytical"}};
    for (const auto& Names : Rows)
        Order.Rows.append(Row(QString::fromLatin1(Names[0]), QString::fromLatin1(Names[1])));
    Order.SortByAuthor();
    QStringList Captions;
    for (const TLibraryRow& Sorted : Order.Rows)
        Captions << Sorted.LibAuthor + ":" + Sorted.LibTitle;
    EXPECT_EQ(Captions, QStringList({"Allen:Encyclopedia", "boericke:Materia", "Boericke:Pocket", "Hering:Analytical",
                                     "hering:Guiding"}));
}

TEST(LibraryOrder, FindByAuthorSearchesForwardAndWraps)
{
    TLibraryOrder Order;
    for (const char* Author : {"Hering", "Boericke", "hahnemann", "Allen"})
        Order.Rows.append(Row(QString::fromLatin1(Author)));
    // The search includes the row it starts from: "H" from row 0 stays on Hering, while "h" from
    // row 1 goes on to hahnemann in row 2. From row 3, "HE" passes the end and finds Hering in row
    // 0. After one full round without a match the result is -1.
    EXPECT_EQ(Order.FindByAuthor(0, QStringLiteral("H")), 0);
    EXPECT_EQ(Order.FindByAuthor(1, QStringLiteral("h")), 2);
    EXPECT_EQ(Order.FindByAuthor(3, QStringLiteral("HE")), 0);
    EXPECT_EQ(Order.FindByAuthor(0, QStringLiteral("bo")), 1);
    EXPECT_EQ(Order.FindByAuthor(0, QStringLiteral("z")), -1);
}

// Each test gets its own installation and a list filled from it. The tree has to be opened first,
// because Fill reads from the catalog that is there only after Open.
class LibraryOrderStore : public ::testing::Test {
protected:
    LibraryOrderStore()
    {
        Tree.Open();
        Order.Fill(*Tree.Catalog);
    }
    // (LibOrder, LibEnabled) of one library read back from its package.
    std::pair<qint64, qint64> Stored(int AMMId, int ALibId)
    {
        // SQLite cannot bind a table name, so the name is put into the text and only the library
        // id is bound. Parameters count from 1, result columns from 0.
        TSQLiteQuery Query(Tree.Catalog->Database(),
                           QStringLiteral("SELECT LibOrder, LibEnabled FROM %1 WHERE LibId=?")
                               .arg(TPackageCatalog::TableName(AMMId, QStringLiteral("Library"))));
        Query.BindInt(1, ALibId);
        // A fatal ASSERT is not possible in a function that returns a value, so a missing row is
        // recorded as a failure and the function goes on.
        EXPECT_TRUE(Query.Next());
        return {Query.AsInt(0), Query.AsInt(1)};
    }
    TTreeInstallation Tree;
    TLibraryOrder Order;
};

TEST_F(LibraryOrderStore, FillListsEveryPackageInLibOrderWithNamesAndChecks)
{
    QStringList Rows;
    for (const TLibraryRow& Read : Order.Rows)
        Rows << QStringLiteral("%1/%2 %3 %4 %5 %6").arg(Read.MMId).arg(Read.LibId).arg(Read.LibAuthor).arg(Read.LibOrder).arg(Read.Checked).arg(Read.MMName);
    // The packages are merged by LibOrder and not listed one after the other: Clarke of package 2,
    // with 15, stands between 10 and 20 of package 1. The disabled library is listed too,
    // unchecked.
    EXPECT_EQ(Rows, QStringList({"1/2 Boericke 10 1 Package 1", "2/1 Clarke 15 1 Package 2", "1/1 Hering 20 1 Package 1",
                                 "1/3 Old 30 0 Package 1"}));
}

TEST_F(LibraryOrderStore, SaveWritesPositionsAndChecksOfChangedRowsInBothPackages)
{
    // Clarke (package 2) to the top, the disabled book checked, Hering unchecked.
    Order.MoveSelected({1}, TLibraryMove::Top);
    // Rows are looked up by package and library id because the move has just shifted their
    // positions.
    Order.Rows[Order.IndexOf(1, 3)].Checked = true;
    Order.Rows[Order.IndexOf(1, 1)].Checked = false;
    const qint64 Before = Tree.Catalog->Database().StatementCount();
    // The new LibOrder is the row's position counted from 1, across both packages: the former 10,
    // 15, 20 and 30 become 1 to 4 in the order Clarke, Boericke, Hering, Old.
    EXPECT_TRUE(Order.SaveLibraryOrder(Tree.Catalog->Database()));
    EXPECT_EQ(Stored(2, 1), std::make_pair(qint64(1), qint64(1)));
    EXPECT_EQ(Stored(1, 2), std::make_pair(qint64(2), qint64(1)));
    EXPECT_EQ(Stored(1, 1), std::make_pair(qint64(3), qint64(0)));
    EXPECT_EQ(Stored(1, 3), std::make_pair(qint64(4), qint64(1)));
    EXPECT_GT(Tree.Catalog->Database().StatementCount(), Before);

    // The rows now hold what was written: a second save writes nothing.
    const qint64 AfterFirst = Tree.Catalog->Database().StatementCount();
    // False means that there was nothing to write; a failed write throws instead, as the next test
    // shows.
    EXPECT_FALSE(Order.SaveLibraryOrder(Tree.Catalog->Database()));
    EXPECT_EQ(Tree.Catalog->Database().StatementCount() - AfterFirst, 2);  // BEGIN and COMMIT only

    // The tree follows the stored flags once the lists are loaded again.
    Tree.Catalog->LoadLibraryList();
    EXPECT_FALSE(Tree.Catalog->IsLibraryEnabled(1, 1));
    EXPECT_TRUE(Tree.Catalog->IsLibraryEnabled(1, 3));
    EXPECT_EQ(Tree.Catalog->GetLibrarySortIndex(2, 1), 1);
}

TEST_F(LibraryOrderStore, AFailingWriteRollsBackEveryPackage)
{
    // Package 2's library table disappears behind the list's back: its row cannot be written,
    // and the rows of package 1 written before it in the same transaction are undone.
    Order.Rows[Order.IndexOf(1, 2)].Checked = false;  // first row, package 1
    Order.Rows[Order.IndexOf(2, 1)].Checked = false;  // second row, package 2
    Tree.Catalog->Database().Exec(QStringLiteral("ALTER TABLE MMAddData2.Library RENAME TO Gone"));
    EXPECT_THROW(Order.SaveLibraryOrder(Tree.Catalog->Database()), EDatabaseError);
    // The order 10 and the flag 1 are the original values. Had the first update survived, the row
    // would read 1 and 0.
    EXPECT_EQ(Stored(1, 2), std::make_pair(qint64(10), qint64(1)));
}

}  // namespace
