// A book of one's own from the window: File > "New package from files..." on an installation
// without packages (the window asks for a fresh start) and on one with packages (the tree
// shows the new book at once), and the materia medica options on an empty installation.
#include "MMTreeWindowFixture.h"
#include "ModalDialogDriver.h"

#include "windows/mainwindow/MMBrowserFormPackages.h"
#include "core/SQLiteDatabase.h"
#include "windows/options/MMOptionsForm.h"
#include "windows/shared/InterfaceLanguage.h"
#include "windows/textviews/NewPackageDialog.h"

#include <QComboBox>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QTableWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// Adds a folder with two source texts to the tree fixture, a way to build a package from it
// through the dialog, and a direct look at the package table. The folder gives one text of each
// kind: acon.md goes to a remedy, more/notes.txt becomes a chapter.
class OwnBookWindow : public TMMTreeWindowFixture {
protected:
    OwnBookWindow()
    {
        // QFile does not create missing folders, so "more" has to exist before notes.txt is
        // written. Texts is usable here because members are built before the constructor body.
        QDir().mkpath(Texts.filePath(QStringLiteral("more")));
        // The heading names a remedy, which is why the preview files this text under Aconitum
        // napellus with the reason "heading: name".
        Write(QStringLiteral("acon.md"), "# Aconitum napellus\n\nSudden fever after a cold wind.\n");
        // Nothing here names a remedy, so the text becomes a chapter; its first line serves as the
        // chapter's caption in the tree.
        Write(QStringLiteral("more/notes.txt"), "Notes on crowds\n\nFear of crowds.\n");
    }
    // A failed ASSERT leaves only this function; the test is marked as failed but its body goes
    // on. The file is closed when File goes out of scope, so the bytes are on disk once Write
    // returns.
    void Write(const QString& AName, const QByteArray& ABytes)
    {
        QFile File(Texts.filePath(AName));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly) && File.write(ABytes) == ABytes.size());
    }
    // The dialog as a user fills it: the title typed, the folder added, OK clicked.
    void NewPackage(const QString& ATitle, const QString& ASource = QString(), bool ASkipBad = false)
    {
        // The second function runs inside the dialog's own event loop, and DriveModal returns only
        // after the dialog is gone, so capturing the arguments by reference is sound.
        DriveModal<TNewPackageDialog>([this] { Control<QAction>(*Form, "NewPackageMenuItem")->trigger(); },
                                      [&](TNewPackageDialog& ADialog) {
                                          QPushButton* Ok = ADialog.Buttons->button(QDialogButtonBox::Ok);
                                          EXPECT_FALSE(Ok->isEnabled()) << "OK needs a title and a source";
                                          // Must be set before the sources are added: adding them
                                          // starts the preview, which would otherwise report a bad
                                          // file as an error before the box is ticked.
                                          ADialog.SkipBadCheck->setChecked(ASkipBad);
                                          // Without ASource the whole folder is taken, subfolder
                                          // included, which makes two texts.
                                          ADialog.AddSources({ASource.isEmpty() ? Texts.path() : ASource});
                                          ADialog.TitleEdit->setText(ATitle);
                                          ADialog.AuthorEdit->setText(QStringLiteral("A. Reader"));
                                          ASSERT_TRUE(Ok->isEnabled());
                                          // This click has to close the dialog, even when the
                                          // build then fails; DriveModal reports a dialog that is
                                          // still open.
                                          Ok->click();
                                      });
    }
    // Reads the table from config.db3 itself and not from the window, so it shows what a later
    // start will find. Each row reads "ID|name|file|compiled", and the order by ID puts the newest
    // package last.
    QStringList PackageRows()
    {
        TSQLiteDatabase Db;
        Db.Open(Inst.FilePath(QStringLiteral("config.db3")));
        TSQLiteQuery Query(Db, QStringLiteral("SELECT MMID, MMName, MMPath, MMCompiled FROM MMPacks ORDER BY MMID"));
        QStringList Rows;
        while (Query.Next())
            Rows << QStringLiteral("%1|%2|%3|%4").arg(Query.AsInt(0)).arg(Query.AsText(1), Query.AsText(2)).arg(Query.AsInt(3));
        return Rows;
    }

    // Deleted with its contents at the end of the test, so the bad file one test writes is not
    // there for the next.
    QTemporaryDir Texts;
};

TEST_F(OwnBookWindow, FirstBookOnAnEmptyInstallationAsksForAFreshStart)
{
    // The emptied package list has to be written to the installation before the window opens on
    // it.
    Inst.Packages.clear();
    Inst.Write();
    Open(false);
    Show();
    ASSERT_TRUE(Form->NoPackages());

    // The options dialog works without packages: empty lists, no error.
    DriveModal<TMMOptionsForm>([this] { Control<QAction>(*Form, "MMOptionsMenuItem")->trigger(); },
                               [](TMMOptionsForm& ADialog) {
                                   EXPECT_EQ(ADialog.MMPacksTree->topLevelItemCount(), 0);
                                   EXPECT_TRUE(ADialog.Libraries().Rows.isEmpty());
                                   // OK must also work with nothing listed; the check of UI.Errors
                                   // after the dialog covers this click.
                                   ADialog.OKButton->click();
                               });
    EXPECT_EQ(UI.Errors, QStringList());

    int Restarts = 0;
    // Connected before the build, because the signal comes while NewPackage is still running. It
    // must come exactly once.
    QObject::connect(&Form->PackageActions(), &TMMBrowserFormPackages::FirstPackageInstalled, [&] { ++Restarts; });
    NewPackage(QStringLiteral("My Notes"));
    EXPECT_EQ(UI.Errors, QStringList());
    EXPECT_EQ(Restarts, 1);
    // The file name is made from the title: "My Notes" becomes "my-notes.db3".
    EXPECT_EQ(PackageRows(), QStringList{QStringLiteral("1|My Notes|my-notes.db3|1")});
    // Guards the access to the first element below.
    ASSERT_EQ(UI.Infos.size(), 1);
    EXPECT_TRUE(UI.Infos[0].startsWith(QStringLiteral("The package \"my-notes.db3\" was built from 2 text(s): 1 remedy text(s), "
                                                       "1 chapter(s), and indexed.")))
        << qPrintable(UI.Infos[0]);

    // The fresh start: a new engine and window on the installation show the book.
    Close();
    // Nothing of the old window is carried over, so the book can be found only through what the
    // build left on disk.
    Open(false);
    Show();
    EXPECT_FALSE(Form->NoPackages());
    // In the view by title the books are the top-level nodes, captioned "author: title", so
    // TopLevel can find the book there.
    Control<QAction>(*Form, "SortLibButton")->trigger();
    EXPECT_TRUE(TopLevel(QStringLiteral("A. Reader: My Notes")).isValid());
}

TEST_F(OwnBookWindow, AnotherBookIsInTheTreeAtOnce)
{
    Start();
    NewPackage(QStringLiteral("My Notes"));
    EXPECT_EQ(UI.Errors, QStringList());
    // The new package gets ID 3 and is therefore the last row.
    EXPECT_EQ(PackageRows().last(), QStringLiteral("3|My Notes|my-notes.db3|1"));
    Control<QAction>(*Form, "SortLibButton")->trigger();
    EXPECT_TRUE(TopLevel(QStringLiteral("A. Reader: My Notes")).isValid());

    // The same title again gets a file of its own.
    UI.Infos.clear();
    // The title may be used twice, but the file name may not: the second build gets "-2" before
    // the extension and leaves the first file's name alone. UI.Infos was emptied so that only this
    // build's message is counted.
    NewPackage(QStringLiteral("My Notes"));
    ASSERT_EQ(UI.Infos.size(), 1);
    EXPECT_TRUE(UI.Infos[0].contains(QStringLiteral("\"my-notes-2.db3\""))) << qPrintable(UI.Infos[0]);
}

TEST_F(OwnBookWindow, AFirstBookWithoutRemedyTextsOpensInTheTreeByTitle)
{
    Inst.Packages.clear();
    Inst.Write();
    Open(false);
    Show();
    // Only the subfolder is given, so the book consists of one chapter and the tree by remedy
    // would have nothing to show.
    NewPackage(QStringLiteral("My Notes"), Texts.filePath(QStringLiteral("more")));
    EXPECT_EQ(UI.Errors, QStringList());
    Close();
    Open(false);
    Show();
    // The test never switches the view; the window has to choose the one by title on its own at
    // this start.
    EXPECT_TRUE(Control<QAction>(*Form, "SortLibButton")->isChecked());
    EXPECT_EQ(Focused(), QStringLiteral("A. Reader: My Notes / Notes on crowds"));
}

TEST_F(OwnBookWindow, PreviewMovesATextToAnotherRemedyBeforeBuilding)
{
    Start();
    // NewPackage would click OK straight away; here the preview has to be changed between adding
    // the folder and building.
    DriveModal<TNewPackageDialog>([this] { Control<QAction>(*Form, "NewPackageMenuItem")->trigger(); },
                                  [&](TNewPackageDialog& ADialog) {
                                      ADialog.TitleEdit->setText(QStringLiteral("My Notes"));
                                      ADialog.AuthorEdit->setText(QStringLiteral("A. Reader"));
                                      ADialog.AddSources({Texts.path()});
                                      // The preview runs as soon as there is a source.
                                      QTableWidget* Table = ADialog.PreviewTable;
                                      // Ends the function before a missing row is read, as item()
                                      // returns null for one. Column 2 says where a text goes,
                                      // column 3 why; row 0 is acon.md and row 1 notes.txt.
                                      ASSERT_EQ(Table->rowCount(), 2);
                                      EXPECT_EQ(Table->item(0, 2)->text(), QStringLiteral("Aconitum napellus"));
                                      EXPECT_EQ(Table->item(0, 3)->text(), QStringLiteral("heading: name"));
                                      EXPECT_EQ(Table->item(1, 2)->text(), QStringLiteral("chapter"));
                                      EXPECT_FALSE(ADialog.SetRemedyButton->isEnabled()) << "no text chosen yet";
                                      // The remedy button needs a chosen row to act on, so the row
                                      // is selected before the remedy is named.
                                      Table->selectRow(1);
                                      ADialog.RemedyCombo->setCurrentText(QStringLiteral("Belladonna"));
                                      ASSERT_TRUE(ADialog.SetRemedyButton->isEnabled());
                                      ADialog.SetRemedyButton->click();
                                      EXPECT_EQ(Table->item(1, 2)->text(), QStringLiteral("Belladonna"));
                                      EXPECT_EQ(Table->item(1, 3)->text(), QStringLiteral("chosen"));
                                      // The first text made a chapter instead.
                                      Table->selectRow(0);
                                      ADialog.ChapterButton->click();
                                      EXPECT_EQ(Table->item(0, 2)->text(), QStringLiteral("chapter"));
                                      ADialog.Buttons->button(QDialogButtonBox::Ok)->click();
                                  });
    EXPECT_EQ(UI.Errors, QStringList());
    // The tree by remedy shows the book under Belladonna, and no longer under Aconitum.
    const QModelIndex Belladonna = TopLevel(QStringLiteral("Belladonna"));
    // An invalid index stands for the root of the model, so without this check the loop below
    // would collect the top-level remedies instead of the books under Belladonna.
    ASSERT_TRUE(Belladonna.isValid());
    QStringList Books;
    for (int Row = 0; Row < View()->model()->rowCount(Belladonna); ++Row)
        Books << View()->model()->index(Row, 0, Belladonna).data().toString();
    // Other books may stand under the same remedy, so the list only has to contain this one.
    EXPECT_TRUE(Books.contains(QStringLiteral("A. Reader: My Notes"))) << qPrintable(Books.join(", "));
    const QModelIndex Aconitum = TopLevel(QStringLiteral("Aconitum napellus"));
    for (int Row = 0; Row < View()->model()->rowCount(Aconitum); ++Row)
        EXPECT_NE(View()->model()->index(Row, 0, Aconitum).data().toString(), QStringLiteral("A. Reader: My Notes"));
}

TEST_F(OwnBookWindow, ThePreviewSaysWhereEachTextGoesInTheInterfaceLanguage)
{
    // The language is installed before Start, so the window and the dialog are both created under
    // it. The test ends here if French is not what the call reports.
    ASSERT_EQ(InstallInterfaceLanguage(QStringLiteral("fr"), QStringLiteral(LEXORA_CATALOGUE_DIR)), QStringLiteral("fr"));
    Start();
    QStringList Rows;
    DriveModal<TNewPackageDialog>([this] { Control<QAction>(*Form, "NewPackageMenuItem")->trigger(); },
                                  [&](TNewPackageDialog& ADialog) {
                                      ADialog.AddSources({Texts.path()});
                                      for (int Row = 0; Row < ADialog.PreviewTable->rowCount(); ++Row)
                                          Rows << ADialog.PreviewTable->item(Row, 2)->text() + QStringLiteral(" | ") +
                                                      ADialog.PreviewTable->item(Row, 3)->text();
                                      // The rows are already copied, so the dialog can be left
                                      // without building anything.
                                      ADialog.reject();
                                  });
    // English is put back before the comparison, so a mismatch in the rows does not leave French
    // behind for the tests that follow.
    InstallInterfaceLanguage(QStringLiteral("en"), QStringLiteral(LEXORA_CATALOGUE_DIR));
    EXPECT_EQ(Rows, QStringList({QStringLiteral("Aconitum napellus | titre de section : nom"),
                                 QStringLiteral("chapitre | chapitre : ne nomme aucun remède")}));
}

}  // namespace

TEST_F(OwnBookWindow, TheDialogCanSkipTheBadFilesOfAFolder)
{
    Start();
    // The length is given because the bytes contain a NUL: "no", the NUL and "text" make 7.
    // Without it the array would end after "no" and be an ordinary text.
    Write(QStringLiteral("more/bad.txt"), QByteArray("no\0text", 7));
    const QStringList Before = PackageRows();
    NewPackage(QStringLiteral("My Notes"));
    // The preview names the bad file as soon as the folder is added, and the build again.
    ASSERT_EQ(UI.Errors.size(), 2);
    for (const QString& Error : UI.Errors)
        EXPECT_TRUE(Error.contains(QStringLiteral("bad.txt\" is not a text file"))) << qPrintable(Error);
    // One bad file stops the whole build: the two good texts do not become a package either.
    EXPECT_EQ(PackageRows(), Before);

    UI.Errors.clear();
    UI.Infos.clear();
    // The same folder with the box ticked. Neither preview nor build may report an error now; the
    // skipped file is named in the final message instead, with the reason and the line.
    NewPackage(QStringLiteral("My Notes"), QString(), true);
    EXPECT_EQ(UI.Errors, QStringList());
    ASSERT_EQ(UI.Infos.size(), 1);
    EXPECT_TRUE(UI.Infos[0].contains(QStringLiteral("bad.txt\" is not a text file (a NUL byte on line 1). Skipped.")))
        << qPrintable(UI.Infos[0]);
    // Exactly one package is added, built from the remaining good texts.
    EXPECT_EQ(PackageRows().size(), Before.size() + 1);
}
