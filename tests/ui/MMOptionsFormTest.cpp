// The materia medica options dialog from File > "Materia Medica options...": moving,
// sorting and checking libraries, adding, deleting and indexing packages, excluded words,
// and what the main window shows after OK or Cancel.
#include "MMTreeWindowFixture.h"
#include "ModalDialogDriver.h"

#include "core/SQLiteDatabase.h"
#include "windows/options/LibraryListView.h"
#include "windows/options/MMOptionsForm.h"
#include "results/SearchCommand.h"
#include "windows/options/ExcludeWordsForm.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>

namespace {

// Runs the options dialog against a generated installation of two packages with four books and
// compares what the dialog shows with what the databases and the main window hold afterwards. A
// test adjusts the installation first, then calls Start(), then Options() with a callback that
// works the open dialog and ends with OK or Cancel. Checks inside the callback see the state while
// the dialog is open, checks after it the outcome. The static helpers read and set the dialog's
// lists, while the others read the stored tables, the tree and the search results, so a change can
// be followed from the click to the database.
class MMOptionsWindow : public TMMTreeWindowFixture {
protected:
    // The years all differ, so a year sort has just one right result: 1820, 1879, 1900, 1901 gives
    // Old, Hering, Clarke, Boericke. They are set before Start(), and a test that needs another
    // year changes it there too.
    MMOptionsWindow()
    {
        // Years: Hering 1879, Boericke 1901, Old 1820, Clarke 1900.
        Inst.Packages[0].Libraries[0].Year = 1879;
        Inst.Packages[0].Libraries[1].Year = 1901;
        Inst.Packages[0].Libraries[2].Year = 1820;
        Inst.Packages[1].Libraries[0].Year = 1900;
    }
    // Opens the dialog through the main window's own menu action, so the window's handling after
    // OK or Cancel runs as well. The callback works on the open dialog; the lines after Options()
    // see the result once it has closed.
    void Options(const std::function<void(TMMOptionsForm&)>& AUser)
    {
        DriveModal<TMMOptionsForm>([this] { Control<QAction>(*Form, "MMOptionsMenuItem")->trigger(); }, AUser);
    }
    // Authors of the dialog's library list, in list order.
    static QString Authors(TMMOptionsForm& ADialog)
    {
        // One string holds the whole order, so a single comparison checks each position. This
        // reads well only while the authors are single words.
        QStringList Names;
        for (const TLibraryRow& Row : ADialog.Libraries().Rows)
            Names << Row.LibAuthor;
        return Names.join(QLatin1Char(' '));
    }
    static QStringList SelectedAuthors(TMMOptionsForm& ADialog)
    {
        // Turns row numbers into names, so a test can tell whether the selection went along with
        // its books or stayed at the old positions.
        QStringList Names;
        for (int Row : ADialog.MMList->SelectedRows())
            Names << ADialog.Libraries().Rows[Row].LibAuthor;
        return Names;
    }
    static void Select(TMMOptionsForm& ADialog, const QList<int>& ARows)
    {
        // The list gets the focus first because most callers send it keys next. The first row
        // given is passed on as well, or -1 for an empty list, on which first() must not be
        // called.
        ADialog.MMList->setFocus();
        ADialog.MMList->SelectRows(ARows, ARows.isEmpty() ? -1 : ARows.first());
    }
    static void FocusPackage(TMMOptionsForm& ADialog, int AMMId)
    {
        // The package id is kept in the user data of column 0, so the search does not depend on
        // the row order. An id that is not in the tree leaves the current item as it was.
        for (int I = 0; I < ADialog.MMPacksTree->topLevelItemCount(); ++I)
            if (ADialog.MMPacksTree->topLevelItem(I)->data(0, Qt::UserRole).toInt() == AMMId)
                ADialog.MMPacksTree->setCurrentItem(ADialog.MMPacksTree->topLevelItem(I));
    }
    QStringList PackageRows(TMMOptionsForm& ADialog)
    {
        QStringList Rows;
        for (int I = 0; I < ADialog.MMPacksTree->topLevelItemCount(); ++I) {
            const QTreeWidgetItem* Item = ADialog.MMPacksTree->topLevelItem(I);
            // Cuts off the installation folder by its length, so the expected text is the same
            // wherever the test folder lies: only "/mm1.db3" remains of the path.
            Rows << Item->text(0) + " | " + Item->text(1).mid(Inst.Path().size()) + " | " + Item->text(2);
        }
        return Rows;
    }
    // Rows of a configuration table, read through a connection of its own.
    QStringList ConfigRows(const QString& ATable)
    {
        // A second connection sees only what has been committed. A row found here while the dialog
        // is still open has therefore really been written, not just prepared in a transaction.
        TSQLiteDatabase Db;
        Db.Open(Inst.FilePath(QStringLiteral("config.db3")));
        TSQLiteQuery Query(Db, QStringLiteral("SELECT MMID, MMName, MMPath, MMCompiled FROM %1 ORDER BY MMID").arg(ATable));
        QStringList Rows;
        while (Query.Next())
            Rows << QStringLiteral("%1|%2|%3|%4").arg(Query.AsInt(0)).arg(Query.AsText(1), Query.AsText(2)).arg(Query.AsInt(3));
        return Rows;
    }
    // Top-level captions of the tree in its current view.
    QStringList TopLevels()
    {
        // The captions depend on the view: remedies such as "Belladonna" by default, and "Author:
        // Title" after SortLibButton. Tests that look for books trigger that button first.
        QStringList Captions;
        for (int I = 0; I < View()->model()->rowCount(); ++I)
            Captions << View()->model()->index(I, 0).data().toString();
        return Captions;
    }
    // (LibOrder, LibEnabled) of the libraries of package 1 by LibId, and of package 2's.
    QString StoredLibraries()
    {
        QStringList Rows;
        // Uses the engine's connection because MMAddData2 is an attached database, and such a name
        // exists only on the connection that attached it. The constants 1 and 2 mark the package
        // and lead the sort; "1/3:4,0" reads as package 1, LibId 3, fourth in order, disabled.
        TSQLiteQuery Query(Engine->Packages().Database(),
                           QStringLiteral("SELECT 1, LibId, LibOrder, LibEnabled FROM Library UNION ALL "
                                          "SELECT 2, LibId, LibOrder, LibEnabled FROM MMAddData2.Library ORDER BY 1, 2"));
        while (Query.Next())
            Rows << QStringLiteral("%1/%2:%3,%4").arg(Query.AsInt(0)).arg(Query.AsInt(1)).arg(Query.AsInt(2)).arg(Query.AsInt(3));
        return Rows.join(QLatin1Char(' '));
    }
    int SearchCount(const QString& AQuery)
    {
        // RunSearch gets the query and the history as variables of this call, so one count cannot
        // influence the next. The check of Completed keeps a failed search from passing as one
        // with few hits.
        QString Box = AQuery;
        QStringList History;
        TSearchCommand Search(Engine->SearchParts());
        const TSearchRun Run = Search.RunSearch(TSearchSettings(), Box, History);
        EXPECT_TRUE(Run.Completed) << UI.Errors.join("; ").toStdString();
        return Run.Count;
    }
    // A package file in the folder that MMPacks does not list (made in a folder of its own,
    // so the window's open configuration database is left alone).
    QString WriteExtraPackage()
    {
        // The id 1 counts only inside this separate installation; once added through the dialog,
        // the package is listed as 3. The file is copied out before Other goes out of scope.
        TTestInstallation Other;
        TTestPackage& Extra = Other.AddPackage(1);
        Extra.FileName = QStringLiteral("extra.db3");
        Extra.Name = QStringLiteral("Extra Books");
        Extra.Libraries = {{4, "Allen", "Keynotes", 1, 40, 1898}};
        Extra.Fragments = {{4, 2, "", "<html><body><p>Bell text, Allen.</p></body></html>"}};
        Other.Write();
        const QString Target = Inst.FilePath(QStringLiteral("extra.db3"));
        // QFile::copy does not overwrite, so a second call in the same test would fail here.
        EXPECT_TRUE(QFile::copy(Other.FilePath(QStringLiteral("extra.db3")), Target));
        return Target;
    }
};

}  // namespace

// A book built without a year (stored as 0) shows an empty year, not "0".
TEST_F(MMOptionsWindow, ABookWithoutYearShowsNoYear)
{
    // Clarke still stands in row 1 on opening, because the list opens in the stored order and not
    // by year.
    Inst.Packages[1].Libraries[0].Year = 0;
    Start();
    Options([](TMMOptionsForm& ADialog) {
        QAbstractItemModel* Model = ADialog.MMList->model();
        ASSERT_EQ(Model->index(1, 0).data().toString(), "Clarke");
        EXPECT_EQ(Model->index(1, 2).data().toString(), QString());
        // The neighbouring row shows that the year column is filled, so the empty cell above comes
        // from the 0 alone.
        EXPECT_EQ(Model->index(0, 2).data().toString(), "1901");
        ADialog.CancelButton->click();
    });
}

TEST_F(MMOptionsWindow, ShowsLibrariesAndPackagesWithTheirTexts)
{
    Start();
    ASSERT_TRUE(Control<QAction>(*Form, "MMOptionsMenuItem")->isEnabled());
    Options([this](TMMOptionsForm& ADialog) {
        EXPECT_EQ(ADialog.windowTitle(), "MM Options");
        EXPECT_EQ(ADialog.MMOptionsPageControl->currentWidget(), ADialog.MMDisplayPage);
        EXPECT_EQ(ADialog.MMOptionsPageControl->tabText(0), "Materia medica display");
        EXPECT_EQ(ADialog.MMOptionsPageControl->tabText(1), "MM packages");
        EXPECT_EQ(ADialog.MoveTopButton->toolTip(), "Move to the top (Ctrl+Shift+Up arrow)");
        EXPECT_EQ(ADialog.SelectAllButton->toolTip(), "Select all MM titles");
        EXPECT_EQ(ADialog.CompileMMPackButton->toolTip(), "Index MM package");
        // The opening order mixes the packages: Clarke, from package 2, stands between two books
        // of package 1.
        EXPECT_EQ(Authors(ADialog), "Boericke Clarke Hering Old");
        QAbstractItemModel* Model = ADialog.MMList->model();
        EXPECT_EQ(Model->headerData(0, Qt::Horizontal).toString(), "Author");
        EXPECT_EQ(Model->headerData(3, Qt::Horizontal).toString(), "Package name");
        EXPECT_EQ(Model->index(1, 1).data().toString(), "Dictionary & Notes");
        EXPECT_EQ(Model->index(1, 2).data().toInt(), 1900);
        EXPECT_EQ(Model->index(1, 3).data().toString(), "Package 2");
        EXPECT_TRUE(Model->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
        EXPECT_EQ(Model->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
        // Old is the one book stored as disabled, which is why it is listed here but missing from
        // the tree.
        EXPECT_EQ(Model->index(3, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
        EXPECT_EQ(ADialog.MMList->columnWidth(1), 400);
        // Both packages say No because the question about indexing at the start is not answered
        // with yes here; a test that wants them indexed sets DefaultAnswer before Start().
        EXPECT_EQ(PackageRows(ADialog), QStringList({"Package 1 | /mm1.db3 | No", "Package 2 | /mm2.db3 | No"}));
        EXPECT_FALSE(ADialog.MMPacksTree->topLevelItem(0)->icon(2).isNull());
        ADialog.CancelButton->click();
    });
    EXPECT_TRUE(UI.Errors.isEmpty()) << UI.Errors.join("; ").toStdString();
}

TEST_F(MMOptionsWindow, MoveKeysAndButtonsFollowTheBlockRules)
{
    Start();
    // Taken before the dialog opens, as the reference for the check that Cancel writes nothing.
    const QString Stored = StoredLibraries();
    Options([](TMMOptionsForm& ADialog) {
        // First row up and last row down change nothing.
        Select(ADialog, {0});
        SendKey(ADialog.MMList, Qt::Key_Up, Qt::ControlModifier);
        // The key and the button are tried on the same row, since both have to respect the upper
        // end of the list.
        ADialog.MoveUpButton->trigger();
        EXPECT_EQ(Authors(ADialog), "Boericke Clarke Hering Old");
        Select(ADialog, {3});
        SendKey(ADialog.MMList, Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(Authors(ADialog), "Boericke Clarke Hering Old");

        // Two rows apart move down as one block below the row after the last one.
        Select(ADialog, {0, 2});
        // Boericke (0) and Hering (2) are selected and Old (3) follows the last of them. The block
        // goes below Old, the gap between its rows closes, and Clarke moves up to the front.
        SendKey(ADialog.MMList, Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(Authors(ADialog), "Clarke Old Boericke Hering");
        EXPECT_EQ(SelectedAuthors(ADialog), QStringList({"Boericke", "Hering"}));
        // The selection moves with its rows: to the top, then one up does nothing.
        SendKey(ADialog.MMList, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Authors(ADialog), "Boericke Hering Clarke Old");
        EXPECT_EQ(SelectedAuthors(ADialog), QStringList({"Boericke", "Hering"}));
        // The block already starts at row 0, so there is no row above it to pass and its inner
        // order must stay too.
        ADialog.MoveUpButton->trigger();
        EXPECT_EQ(Authors(ADialog), "Boericke Hering Clarke Old");
        ADialog.MoveBottomButton->trigger();
        EXPECT_EQ(Authors(ADialog), "Clarke Old Boericke Hering");
        // Row 1 is Old at this point. One step down takes it past Boericke to row 2, and the next
        // two moves work on it without a new selection, which shows that the selection followed.
        Select(ADialog, {1});
        ADialog.MoveDownButton->trigger();
        EXPECT_EQ(Authors(ADialog), "Clarke Boericke Old Hering");
        SendKey(ADialog.MMList, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Authors(ADialog), "Clarke Boericke Hering Old");
        ADialog.MoveTopButton->trigger();
        EXPECT_EQ(Authors(ADialog), "Old Clarke Boericke Hering");
        // Nothing selected: nothing moves.
        Select(ADialog, {});
        ADialog.MoveBottomButton->trigger();
        EXPECT_EQ(Authors(ADialog), "Old Clarke Boericke Hering");
        // The list now differs from the stored order, so the comparison after the dialog would
        // notice if Cancel wrote it.
        ADialog.CancelButton->click();
    });
    // Cancel writes nothing.
    EXPECT_EQ(StoredLibraries(), Stored);
}

TEST_F(MMOptionsWindow, TypingSelectsTheNextLibraryByAuthor)
{
    Start();
    Options([](TMMOptionsForm& ADialog) {
        Select(ADialog, {0});
        // Hering is the only author with H. No name begins with E or X, so the selection has to
        // stay on Hering for both, and the capital E shows that case does no harm.
        SendKey(ADialog.MMList, Qt::Key_H, {}, "h");
        EXPECT_EQ(SelectedAuthors(ADialog), QStringList({"Hering"}));
        SendKey(ADialog.MMList, Qt::Key_E, {}, "E");
        EXPECT_EQ(SelectedAuthors(ADialog), QStringList({"Hering"}));
        SendKey(ADialog.MMList, Qt::Key_X, {}, "x");
        EXPECT_EQ(SelectedAuthors(ADialog), QStringList({"Hering"}));
        ADialog.CancelButton->click();
    });
}

TEST_F(MMOptionsWindow, YearSortTwiceGivesNewestFirstAndOkReordersTheTree)
{
    Start();
    Options([](TMMOptionsForm& ADialog) {
        ADialog.SortYearButton->trigger();
        // The first sort by year puts the oldest first, and each further one turns the direction
        // round.
        EXPECT_EQ(Authors(ADialog), "Old Hering Clarke Boericke");
        ADialog.SortYearButton->trigger();
        EXPECT_EQ(Authors(ADialog), "Boericke Clarke Hering Old");
        // Newest first happens to equal the order by author. Sorting oldest first in between makes
        // sure that the author sort really has something to change.
        ADialog.SortYearButton->trigger();
        ADialog.SortAuthorButton->trigger();
        EXPECT_EQ(Authors(ADialog), "Boericke Clarke Hering Old");
        // The sort by author does not reset the year direction: oldest first came before it, so
        // newest first is next.
        ADialog.SortYearButton->trigger();  // newest first again
        ADialog.SortYearButton->trigger();  // oldest first
        ADialog.OKButton->click();
    });
    // The order runs through both packages as one sequence: Old 1, Hering 2, Clarke 3, Boericke 4.
    // Old keeps its 0, since sorting does not touch the check marks.
    EXPECT_EQ(StoredLibraries(), "1/1:2,1 1/2:4,1 1/3:1,0 2/1:3,1");
    Control<QAction>(*Form, "SortLibButton")->trigger();
    // Three books for four rows: Old is first in the order but disabled, so it does not appear.
    EXPECT_EQ(TopLevels(), QStringList({"Hering: Guiding Symptoms", "Clarke: Dictionary & Notes", "Boericke: Materia Medica"}));
}

TEST_F(MMOptionsWindow, UncheckingALibraryRemovesItFromTheTreeAndFromSearches)
{
    UI.DefaultAnswer = true;  // index both packages at start
    Start();
    // Later questions are answered with No again, so only the start does any indexing.
    UI.DefaultAnswer = false;
    ASSERT_TRUE(TopLevels().contains("Belladonna"));
    // The count before the change is the base for the comparison further down; at least three hits
    // are needed so that some remain once Hering's two are gone.
    const int Before = SearchCount(QStringLiteral("text"));
    ASSERT_GE(Before, 3);
    // Showing a text of the library that goes away: the window selects another afterwards.
    ASSERT_TRUE(Pane().SelectMMTreeNode(1, 1, true, 2));

    Options([](TMMOptionsForm& ADialog) {
        Select(ADialog, {2});
        EXPECT_EQ(SelectedAuthors(ADialog), QStringList({"Hering"}));
        // Space switches the check mark of the selected row, Hering in row 2. The row itself stays
        // in the list, so the book can be checked again later.
        SendKey(ADialog.MMList, Qt::Key_Space, {}, " ");
        EXPECT_FALSE(ADialog.Libraries().Rows[2].Checked);
        ADialog.OKButton->click();
    });
    EXPECT_EQ(StoredLibraries(), "1/1:3,0 1/2:1,1 1/3:4,0 2/1:2,1");
    EXPECT_FALSE(TopLevels().contains("Belladonna"));  // its only text is in Hering's book
    // The text shown belonged to the removed book. The window must neither keep it nor end up
    // without a selection.
    EXPECT_NE(Focused(), "");
    EXPECT_FALSE(Focused().contains("Hering"));
    // Only Hering was unchecked, so the two lost hits are those in that book. This shows that the
    // search follows the dialog and not just the tree.
    EXPECT_EQ(SearchCount(QStringLiteral("text")), Before - 2);

    // Select all checks every library again.
    Options([](TMMOptionsForm& ADialog) {
        ADialog.SelectAllButton->trigger();
        ADialog.OKButton->click();
    });
    // Old, disabled from the beginning, is switched on as well: 1/3 goes from 4,0 to 4,1, while
    // the order numbers stay.
    EXPECT_EQ(StoredLibraries(), "1/1:3,1 1/2:1,1 1/3:4,1 2/1:2,1");
    EXPECT_TRUE(TopLevels().contains("Belladonna"));
    EXPECT_TRUE(TopLevels().contains("Zincum"));
}

TEST_F(MMOptionsWindow, AddingAPackageThenCancelLeavesMMPacksAsBefore)
{
    Start();
    const QString Extra = WriteExtraPackage();
    const QStringList Before = ConfigRows(QStringLiteral("MMPacks"));
    Options([&](TMMOptionsForm& ADialog) {
        ADialog.MMOptionsPageControl->setCurrentWidget(ADialog.MMPackagesPage);
        UI.NextOpenFile = Extra;
        // Drops the questions from the start, so the count below covers only those caused by
        // adding the package.
        UI.Questions.clear();
        ADialog.AddMMPackButton->trigger();
        EXPECT_EQ(PackageRows(ADialog), QStringList({"Package 1 | /mm1.db3 | No", "Package 2 | /mm2.db3 | No",
                                                     "Extra Books | /extra.db3 | No"}));
        EXPECT_EQ(Authors(ADialog), "Boericke Clarke Hering Old Allen");
        // The reconnection asked about every package that is not indexed, the new one last.
        EXPECT_EQ(UI.Questions.size(), 3);
        // value() gives an empty string when there are fewer questions, so a shortfall fails the
        // check instead of reading past the end of the list.
        EXPECT_TRUE(UI.Questions.value(2).startsWith("MM package file \"Extra Books\" is not indexed.")) << UI.Questions.value(2).toStdString();
        // The new row is already committed while the dialog is open. Cancel therefore has to undo
        // a finished write, not merely leave one out.
        EXPECT_EQ(ConfigRows(QStringLiteral("MMPacks")).last(), "3|Extra Books|extra.db3|0");
        // The same file again is in use.
        ADialog.AddMMPackButton->trigger();
        EXPECT_EQ(UI.Errors, QStringList({QStringLiteral("MM package %1 is already in use.").arg(Extra)}));
        ADialog.CancelButton->click();
    });
    EXPECT_EQ(ConfigRows(QStringLiteral("MMPacks")), Before);
    // The engine must have let go of the package too; restoring the table alone would leave its
    // third slot connected.
    EXPECT_EQ(Engine->Packages().PackageSlotCount(), 2);
    Control<QAction>(*Form, "SortLibButton")->trigger();
    EXPECT_FALSE(TopLevels().contains("Allen: Keynotes"));
}

TEST_F(MMOptionsWindow, AddingAPackageThenOkShowsItsBooks)
{
    Start();
    const QString Extra = WriteExtraPackage();
    Options([&](TMMOptionsForm& ADialog) {
        UI.NextOpenFile = Extra;
        ADialog.AddMMPackButton->trigger();
        ADialog.OKButton->click();
    });
    // OK keeps the row written when the package was added. The final 0 means not indexed, which
    // does not keep its books out of the tree.
    EXPECT_EQ(ConfigRows(QStringLiteral("MMPacks")).last(), "3|Extra Books|extra.db3|0");
    Control<QAction>(*Form, "SortLibButton")->trigger();
    EXPECT_TRUE(TopLevels().contains("Allen: Keynotes"));
}

TEST_F(MMOptionsWindow, DeletingAPackageThenOkRemovesItsBooks)
{
    Start();
    // The view by title is chosen before the dialog opens, so the end of the test can check that
    // the reload after OK keeps it.
    Control<QAction>(*Form, "SortLibButton")->trigger();
    ASSERT_TRUE(TopLevels().contains("Clarke: Dictionary & Notes"));
    Options([this](TMMOptionsForm& ADialog) {
        FocusPackage(ADialog, 2);
        ADialog.DeleteMMPackButton->trigger();
        EXPECT_EQ(PackageRows(ADialog), QStringList({"Package 1 | /mm1.db3 | No"}));
        EXPECT_EQ(Authors(ADialog), "Boericke Hering Old");
        ADialog.OKButton->click();
    });
    EXPECT_EQ(ConfigRows(QStringLiteral("MMPacks")), QStringList({"1|Package 1|mm1.db3|0"}));
    // Deleting takes the package off the list only; its file stays in the folder.
    EXPECT_TRUE(QFile::exists(Inst.FilePath(QStringLiteral("mm2.db3"))));
    EXPECT_TRUE(Control<QAction>(*Form, "SortLibButton")->isChecked());
    EXPECT_EQ(TopLevels(), QStringList({"Boericke: Materia Medica", "Hering: Guiding Symptoms"}));
}

TEST_F(MMOptionsWindow, PackageButtonsWithoutAFitRowExplainWhy)
{
    Start();
    const QStringList Before = ConfigRows(QStringLiteral("MMPacks"));
    Options([this](TMMOptionsForm& ADialog) {
        // The dialog opens without a current package, so these first three actions run without a
        // row to work on.
        ADialog.CompileMMPackButton->trigger();
        ADialog.ExcludeWordListButton->trigger();
        ADialog.DeleteMMPackButton->trigger();  // nothing focused: nothing happens
        FocusPackage(ADialog, 1);
        ADialog.DeleteMMPackButton->trigger();
        EXPECT_EQ(PackageRows(ADialog).size(), 2);
        UI.NextOpenFile.clear();  // the open dialog cancelled
        ADialog.AddMMPackButton->trigger();
        UI.NextOpenFile = Inst.FilePath(QStringLiteral("base.db3"));  // a database without MMInfo
        ADialog.AddMMPackButton->trigger();
        // Closing with OK matters: Cancel puts MMPacks back, which could hide a wrong change from
        // the last check.
        ADialog.OKButton->click();
    });
    // Six actions give four messages, in the order of the clicks. Deleting without a row and
    // cancelling the file dialog stay silent.
    EXPECT_EQ(UI.Errors, QStringList({"Please select a MM package to index.", "Please select a MM package first.",
                                      "Main MM package cannot be deleted.",
                                      QStringLiteral("%1 is not a valid MM package.").arg(Inst.FilePath("base.db3"))}));
    EXPECT_EQ(ConfigRows(QStringLiteral("MMPacks")), Before);
}

TEST_F(MMOptionsWindow, IndexingFromTheDialogMarksThePackageIndexedAlsoAfterCancel)
{
    Start();
    Options([this](TMMOptionsForm& ADialog) {
        FocusPackage(ADialog, 2);
        UI.Questions.clear();
        // The first answer declines, which must leave the package at No; the second run then shows
        // that the change comes from the indexing itself.
        UI.Answers = {false};
        ADialog.CompileMMPackButton->trigger();
        EXPECT_EQ(UI.Questions, QStringList({"Do you wish to start indexing the MM package now? This may take a few minutes."}));
        EXPECT_EQ(PackageRows(ADialog)[1], "Package 2 | /mm2.db3 | No");
        UI.Answers = {true};
        ADialog.CompileMMPackButton->trigger();
        EXPECT_EQ(PackageRows(ADialog)[1], "Package 2 | /mm2.db3 | Yes");
        EXPECT_FALSE(UI.ProgressValues.isEmpty());
        ADialog.CancelButton->click();
    });
    EXPECT_EQ(ConfigRows(QStringLiteral("MMPacks")), QStringList({"1|Package 1|mm1.db3|0", "2|Package 2|mm2.db3|1"}));
    // The backup has to carry the new mark as well. If it still held 0, restoring it on Cancel
    // would call the package not indexed although its index file exists.
    EXPECT_EQ(ConfigRows(QStringLiteral("MMPacks_Backup")), ConfigRows(QStringLiteral("MMPacks")));
    EXPECT_TRUE(QFile::exists(Inst.FilePath(QStringLiteral("mmsindex2.idx"))));
    EXPECT_TRUE(Engine->Packages().IsPackageCompiled(2));
}

TEST_F(MMOptionsWindow, ExcludedWordsAreStoredAtOnceWhateverTheDialogEndsWith)
{
    Start();
    Options([](TMMOptionsForm& ADialog) {
        FocusPackage(ADialog, 2);
        // The word list is a second modal dialog on top of the first, so it is driven from within
        // the outer callback and has closed before Cancel is clicked.
        DriveModal<TExcludeWordsForm>([&] { ADialog.ExcludeWordListButton->trigger(); },
                                      [](TExcludeWordsForm& AWords) {
                                          AWords.WordsMemo->setPlainText(QStringLiteral("Fever\nthe\n"));
                                          AWords.OKButton->click();
                                      });
        ADialog.CancelButton->click();
    });
    TSQLiteQuery Query(Engine->Packages().Database(), QStringLiteral("SELECT Term FROM MMAddData2.ExcludeWords ORDER BY Term"));
    QStringList Terms;
    while (Query.Next())
        Terms << Query.AsText(0);
    // "Fever" is stored in lower case, and the line break at the end adds no empty term.
    EXPECT_EQ(Terms, QStringList({"fever", "the"}));
}

TEST_F(MMOptionsWindow, AConfigurationThatCannotBeWrittenIsReportedAndNothingIsHalfApplied)
{
    Start();
    // Read-only where file permissions count; else another connection holds the write lock.
    const QString File = Inst.FilePath(QStringLiteral("config.db3"));
    ASSERT_TRUE(QFile::setPermissions(File, QFileDevice::ReadOwner));
    TSQLiteDatabase Locker;
    // The file can stay writable in spite of its permissions, for instance when the tests run as
    // root. BEGIN IMMEDIATE then takes the write lock at once, without waiting for a first write.
    if (QFileInfo(File).isWritable()) {
        Locker.Open(File);
        Locker.Exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    Engine->Packages().ReconnectDatabases();
    // The lock is held for the whole test: the write would only wait out the busy time-out.
    Engine->Config().ConfigDatabase().Exec(QStringLiteral("PRAGMA busy_timeout=0"));
    const QStringList Before = ConfigRows(QStringLiteral("MMPacks"));
    // Only messages from opening the dialog shall count, not those from the reconnection.
    UI.Errors.clear();
    Options([](TMMOptionsForm& ADialog) {
        // Without the backup, additions and deletions could not be undone: not offered.
        EXPECT_FALSE(ADialog.AddMMPackButton->isEnabled());
        EXPECT_FALSE(ADialog.DeleteMMPackButton->isEnabled());
        EXPECT_EQ(ADialog.Libraries().Rows.size(), 4);
        ADialog.CancelButton->click();
    });
    ASSERT_EQ(UI.Errors.size(), 1);
    // The wording depends on which obstacle applies: "readonly" with the file permissions,
    // "locked" with the other connection.
    EXPECT_TRUE(UI.Errors[0].contains("readonly") || UI.Errors[0].contains("locked")) << UI.Errors[0].toStdString();
    EXPECT_EQ(ConfigRows(QStringLiteral("MMPacks")), Before);
    Locker.Close();
    QFile::setPermissions(File, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(MMOptionsWindow, AFailedLibraryWriteIsShownAndTheDialogStaysOpen)
{
    Start();
    const QString Stored = StoredLibraries();
    bool StillOpen = false;
    Options([&](TMMOptionsForm& ADialog) {
        // Changes the order and the check marks in both packages, so a write that went through for
        // package 1 alone would show in the final comparison.
        ADialog.SortYearButton->trigger();
        ADialog.SelectAllButton->trigger();
        // Package 2's library table cannot be written any more: nothing of the batch stays.
        Engine->Packages().Database().Exec(QStringLiteral("ALTER TABLE MMAddData2.Library RENAME TO Gone"));
        UI.Errors.clear();
        ADialog.OKButton->click();
        // Kept in a variable outside the callback, because the dialog can no longer be asked once
        // Options() has returned.
        StillOpen = ADialog.isVisible();
        EXPECT_FALSE(ADialog.Accepted());
        // The table gets its name back before the dialog closes, since StoredLibraries() reads it
        // at the end.
        Engine->Packages().Database().Exec(QStringLiteral("ALTER TABLE MMAddData2.Gone RENAME TO Library"));
        ADialog.CancelButton->click();
    });
    EXPECT_TRUE(StillOpen);
    ASSERT_EQ(UI.Errors.size(), 1);
    EXPECT_TRUE(UI.Errors[0].contains("MMAddData2.Library")) << UI.Errors[0].toStdString();
    EXPECT_EQ(StoredLibraries(), Stored);
}
