/*
 * Runs the dialog that orders and checks libraries and manages the packages. The two halves are
 * stored differently: library changes stay in FLibraries until OK writes them, while package
 * changes act at once and are undone from a backup taken when the dialog is first shown. OK,
 * Cancel and closing the window all end in done(), which restores that backup unless FAccepted is
 * set. Handlers that can raise EMMError run through RunAction(), which shows the error. After a
 * package change the databases are reconnected first and the library list is filled from them
 * afterwards.
 */
#include "windows/options/MMOptionsForm.h"

#include "app/LexoraEngine.h"
#include "app/PackageInstallation.h"
#include "windows/options/LibraryListView.h"
#include "windows/options/MMOptionsIcons.h"
#include "windows/options/ExcludeWordsForm.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum TPackageColumn { PackageNameColumn, PackagePathColumn, PackageIndexedColumn };

QToolBar* VerticalToolBar(QWidget* AParent, const char* AName, const QString& ATitle)
{
    auto* Bar = new QToolBar(ATitle, AParent);
    Bar->setObjectName(QLatin1String(AName));
    Bar->setOrientation(Qt::Vertical);
    Bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Bar->setIconSize(QSize(24, 24));
    return Bar;
}

QAction* OptionsToolButton(QToolBar* ABar, const char* AName, TMMOptionsIcon AIcon, const QString& AHint)
{
    QAction* Action = ABar->addAction(MMOptionsIcon(AIcon), AHint);
    Action->setObjectName(QLatin1String(AName));
    Action->setToolTip(AHint);
    return Action;
}

// A page: the list on the left, its tool bar on the right.
QWidget* Page(QWidget* AList, QToolBar* ABar)
{
    // Created without a parent: the layout makes the page the parent of the list and the bar, and
    // addTab() later hands the page to the tab widget.
    auto* Widget = new QWidget;
    auto* Layout = new QHBoxLayout(Widget);
    Layout->addWidget(AList, 1);
    Layout->addWidget(ABar);
    return Widget;
}

}  // namespace

TMMOptionsForm::TMMOptionsForm(TLexoraEngine& AEngine, QWidget* AParent)
    : QDialog(AParent), FEngine(AEngine), FMaintenance(AEngine.AppPath(), AEngine.Config(), AEngine.Keys())
{
    setObjectName(QStringLiteral("MMOptionsForm"));

    // The view works on FLibraries by reference, so a check box click is already in the data that
    // OK saves; nothing is collected from the list later.
    MMList = new TLibraryListView(FLibraries, this);
    MMList->setObjectName(QStringLiteral("MMList"));
    MMList->OnMove = [this](TLibraryMove AMove) { MoveSelectedLibraries(AMove); };
    MMOptionsAdvToolBar = VerticalToolBar(this, "MMOptionsAdvToolBar", tr("Materia medica options"));
    MoveTopButton = OptionsToolButton(MMOptionsAdvToolBar, "MoveTopButton", TMMOptionsIcon::MoveTop,
                                      tr("Move to the top (Ctrl+Shift+Up arrow)"));
    MoveUpButton =
        OptionsToolButton(MMOptionsAdvToolBar, "MoveUpButton", TMMOptionsIcon::MoveUp, tr("Move up (Ctrl+Up Arrow)"));
    MoveDownButton = OptionsToolButton(MMOptionsAdvToolBar, "MoveDownButton", TMMOptionsIcon::MoveDown,
                                       tr("Move down (Ctrl+Down arrow)"));
    MoveBottomButton = OptionsToolButton(MMOptionsAdvToolBar, "MoveBottomButton", TMMOptionsIcon::MoveBottom,
                                         tr("Move to the bottom (Ctrl+Shift+Down arrow)"));
    MMOptionsAdvToolBar->addSeparator();
    SortAuthorButton =
        OptionsToolButton(MMOptionsAdvToolBar, "SortAuthorButton", TMMOptionsIcon::SortAuthor, tr("Sort by author"));
    SortYearButton =
        OptionsToolButton(MMOptionsAdvToolBar, "SortYearButton", TMMOptionsIcon::SortYear, tr("Sort by year"));
    MMOptionsAdvToolBar->addSeparator();
    SelectAllButton = OptionsToolButton(MMOptionsAdvToolBar, "SelectAllButton", TMMOptionsIcon::SelectAll,
                                        tr("Select all MM titles"));

    MMPacksTree = new QTreeWidget(this);
    MMPacksTree->setObjectName(QStringLiteral("MMPacksTree"));
    MMPacksTree->setRootIsDecorated(false);
    MMPacksTree->setUniformRowHeights(true);
    MMPacksTree->setAllColumnsShowFocus(true);
    MMPacksTree->setHeaderLabels({tr("MM package name"), tr("MM package path"), tr("Indexed")});
    MMPacksTree->setColumnWidth(PackageNameColumn, 200);
    MMPacksTree->setColumnWidth(PackagePathColumn, 450);
    MMPacksTree->setColumnWidth(PackageIndexedColumn, 100);
    MMPackagesAdvToolBar = VerticalToolBar(this, "MMPackagesAdvToolBar", tr("MM packages options"));
    AddMMPackButton =
        OptionsToolButton(MMPackagesAdvToolBar, "AddMMPackButton", TMMOptionsIcon::AddPackage, tr("Add MM package"));
    DeleteMMPackButton = OptionsToolButton(MMPackagesAdvToolBar, "DeleteMMPackButton", TMMOptionsIcon::DeletePackage,
                                           tr("Delete MM package"));
    MMPackagesAdvToolBar->addSeparator();
    ExcludeWordListButton = OptionsToolButton(MMPackagesAdvToolBar, "ExcludeWordListButton",
                                              TMMOptionsIcon::ExcludedWords, tr("Edit excluded word list"));
    CompileMMPackButton = OptionsToolButton(MMPackagesAdvToolBar, "CompileMMPackButton", TMMOptionsIcon::IndexPackage,
                                            tr("Index MM package"));

    MMOptionsPageControl = new QTabWidget(this);
    MMOptionsPageControl->setObjectName(QStringLiteral("MMOptionsPageControl"));
    MMDisplayPage = Page(MMList, MMOptionsAdvToolBar);
    MMDisplayPage->setObjectName(QStringLiteral("MMDisplayPage"));
    MMPackagesPage = Page(MMPacksTree, MMPackagesAdvToolBar);
    MMPackagesPage->setObjectName(QStringLiteral("MMPackagesPage"));
    MMOptionsPageControl->addTab(MMDisplayPage, QString());
    MMOptionsPageControl->addTab(MMPackagesPage, QString());

    OKButton = new QPushButton(this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    Buttons->addWidget(OKButton);
    Buttons->addWidget(CancelButton);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(MMOptionsPageControl, 1);
    Layout->addLayout(Buttons);
    resize(920, 520);

    // Turns a handler into a slot that runs inside RunAction(), so that an EMMError does not leave
    // the slot and pass through Qt's event loop. AHandler is captured by value because the inner
    // lambda outlives this call.
    const auto Handler = [this](void (TMMOptionsForm::*AHandler)()) {
        return [this, AHandler] { RunAction([&] { (this->*AHandler)(); }); };
    };
    // The move, sort and select-all actions change only FLibraries and the list, and are connected
    // without RunAction(). The buttons and the move keys share MoveSelectedLibraries().
    const auto Move = [this](TLibraryMove AMove) { return [this, AMove] { MoveSelectedLibraries(AMove); }; };
    connect(OKButton, &QPushButton::clicked, this, &TMMOptionsForm::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TMMOptionsForm::CancelButtonClick);
    connect(MoveTopButton, &QAction::triggered, this, Move(TLibraryMove::Top));
    connect(MoveUpButton, &QAction::triggered, this, Move(TLibraryMove::Up));
    connect(MoveDownButton, &QAction::triggered, this, Move(TLibraryMove::Down));
    connect(MoveBottomButton, &QAction::triggered, this, Move(TLibraryMove::Bottom));
    connect(SortAuthorButton, &QAction::triggered, this, &TMMOptionsForm::SortAuthorButtonClick);
    connect(SortYearButton, &QAction::triggered, this, &TMMOptionsForm::SortYearButtonClick);
    connect(SelectAllButton, &QAction::triggered, this, &TMMOptionsForm::SelectAllButtonClick);
    connect(AddMMPackButton, &QAction::triggered, this, Handler(&TMMOptionsForm::AddMMPackButtonClick));
    connect(DeleteMMPackButton, &QAction::triggered, this, Handler(&TMMOptionsForm::DeleteMMPackButtonClick));
    connect(CompileMMPackButton, &QAction::triggered, this, Handler(&TMMOptionsForm::CompileMMPackButtonClick));
    connect(ExcludeWordListButton, &QAction::triggered, this, Handler(&TMMOptionsForm::ExcludeWordListButtonClick));

    // Comes last because it sets texts on the tabs and buttons created above.
    FormCreate();
}

void TMMOptionsForm::FormCreate()
{
    setWindowTitle(tr("MM Options"));
    // The tab indexes follow the order of the addTab() calls in the constructor.
    MMOptionsPageControl->setTabText(0, tr("Materia medica display"));
    MMOptionsPageControl->setTabText(1, tr("MM packages"));
    OKButton->setText(tr("OK"));
    CancelButton->setText(tr("Cancel"));
}

// Gives true when AAction ran to its end and false after an EMMError, which has then been shown
// already. Exceptions of other types pass through. Steps of AAction completed before the error are
// not undone here.
bool TMMOptionsForm::RunAction(const std::function<void()>& AAction)
{
    try {
        AAction();
        return true;
    } catch (const EMMError& E) {
        FEngine.UI().ShowError(E.Message());
        return false;
    }
}

void TMMOptionsForm::showEvent(QShowEvent* AEvent)
{
    QDialog::showEvent(AEvent);
    // A dialog can be shown more than once, for instance after being hidden. Running FormShow()
    // again would refill the lists over unsaved changes and take the backup anew from packages
    // that may already be changed, so that Cancel would no longer lead back to the starting state.
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

void TMMOptionsForm::FormShow()
{
    // An error while filling the lists ends only this step; the backup below is attempted all the
    // same.
    RunAction([this] {
        FillLibraryList();
        FillPackageList();
    });
    // Without the copy, closing without OK could not undo additions and deletions; they
    // stay unavailable then.
    FBackupTaken = RunAction([this] { FMaintenance.BackupMMPacks(); });
    // The same flag tells done() whether there is a copy to restore.
    AddMMPackButton->setEnabled(FBackupTaken);
    DeleteMMPackButton->setEnabled(FBackupTaken);
    MMOptionsPageControl->setCurrentWidget(MMDisplayPage);
}

void TMMOptionsForm::FillLibraryList()
{
    // A new installation has no package connected, hence no library yet.
    if (FEngine.Packages().IsConnected())
        FLibraries.Fill(FEngine.Packages());
    else
        FLibraries = TLibraryOrder();
    // Must follow each replacement of the rows, with or without a connection, since the model
    // takes its row count straight from FLibraries.
    MMList->Model().RowsReplaced();
}

void TMMOptionsForm::FillPackageList()
{
    // Read before clear(), which deletes the items and the ids stored in them. The row with the
    // same id gets the focus again; when that package is gone, no row is focused by this loop.
    const int Focused = FocusedMMId();
    MMPacksTree->clear();
    for (const TPackageRow& Row : FMaintenance.ReadPackageRows()) {
        auto* Item = new QTreeWidgetItem(MMPacksTree);
        Item->setText(PackageNameColumn, Row.Name);
        Item->setText(PackagePathColumn, Row.FullPath);
        Item->setText(PackageIndexedColumn, Row.Indexed ? tr("Yes", "indexed") : tr("No", "indexed"));
        Item->setIcon(PackageNameColumn, MMOptionsIcon(TMMOptionsIcon::Package));
        Item->setIcon(PackageIndexedColumn, MMOptionsIcon(Row.Indexed ? TMMOptionsIcon::Indexed : TMMOptionsIcon::NotIndexed));
        // FocusedMMId() reads the id back from this role and column; both places must agree.
        Item->setData(PackageNameColumn, Qt::UserRole, Row.MMId);
        if (Row.MMId == Focused)
            MMPacksTree->setCurrentItem(Item);
    }
}

// Gives the id kept in the focused item. The package handlers treat a negative value as no
// selection.
int TMMOptionsForm::FocusedMMId() const
{
    const QTreeWidgetItem* Item = MMPacksTree->currentItem();
    return Item ? Item->data(PackageNameColumn, Qt::UserRole).toInt() : -1;
}

void TMMOptionsForm::OKButtonClick()
{
    // A failed write is rolled back and shown; the dialog stays open so that nothing is
    // half applied and the user can try again or cancel.
    const bool Saved = RunAction([this] {
        // A false result leaves FModified alone, so a package added or deleted earlier still
        // counts as a change.
        if (FLibraries.SaveLibraryOrder(FEngine.Packages().Database()))
            FModified = true;
    });
    if (!Saved)
        return;
    // Must be set before accept(), which calls done(): with the flag still false, done() would
    // restore the backup and undo the packages the user has just confirmed.
    FAccepted = true;
    accept();
}

void TMMOptionsForm::CancelButtonClick()
{
    // The Escape key and the window's close button reach done() without this handler; FAccepted is
    // false then as well, because only a successful OK sets it.
    FAccepted = false;
    reject();
}

void TMMOptionsForm::done(int AResult)
{
    // Restoring comes before the base call, which hides the dialog and ends its event loop, so an
    // error is still shown over the open dialog. The dialog closes even when restoring fails.
    // FModified is not reset: after a cancelled addition Modified() still gives true.
    if (!FAccepted && FBackupTaken)
        RunAction([this] { FMaintenance.RestoreMMPacks(); });
    QDialog::done(AResult);
}

void TMMOptionsForm::AddMMPackButtonClick()
{
    const QString FileName =
        FEngine.UI().ChooseOpenFile(tr("Add MM package"), QCoreApplication::translate("TPackageMaintenance", TPackageMaintenance::PackageFilter));
    // An empty name means that no file was chosen.
    if (FileName.isEmpty())
        return;
    // Asks for the package's passphrase when no key opens it, and keeps it in mmkeys.cfg.
    if (AddPackageWithKey(FEngine, FileName) == 0)
        return;
    // Set, and the package list refreshed, before reconnecting: should that raise an error, the
    // added package is already counted as a change and visible. After reconnecting both lists are
    // filled again from the new state.
    FModified = true;
    FillPackageList();
    FEngine.Packages().ReconnectDatabases();
    FillLibraryList();
    FillPackageList();
}

void TMMOptionsForm::DeleteMMPackButtonClick()
{
    const int MMId = FocusedMMId();
    if (MMId < 0)
        return;
    // The row is removed only after this call returns; an error leaves the list as it was and
    // FModified unset by this deletion.
    FMaintenance.DeleteMMPackage(MMId);
    FModified = true;
    // Deleting an item also takes it out of its tree. MMId was read beforehand because it is
    // stored in this item.
    delete MMPacksTree->currentItem();
    FEngine.Packages().ReconnectDatabases();
    FillLibraryList();
}

void TMMOptionsForm::CompileMMPackButtonClick()
{
    const int MMId = FocusedMMId();
    // Thrown errors are this handler's way to show a message: RunAction() catches and displays
    // them. Deleting without a selection, by contrast, just does nothing.
    if (MMId < 0)
        throw EMMError(tr("Please select a MM package to index."));
    if (!FEngine.UI().AskYesNo(tr("Do you wish to start indexing the MM package now? This may take a few minutes.")))
        return;
    // Looked up only after the user has agreed. An empty path cannot name the file in the message,
    // so the text shown in the list is used instead.
    if (FEngine.Packages().PackagePath(MMId).isEmpty())
        throw EMMError(
            tr("MM package file \"%1\" does not exist.").arg(MMPacksTree->currentItem()->text(PackagePathColumn)));
    FEngine.Indexer().IndexMMPackage(MMId);
    // Refreshes the "Indexed" column and puts the focus back on the same package. Indexing does
    // not set FModified.
    FillPackageList();
}

void TMMOptionsForm::ExcludeWordListButtonClick()
{
    const int MMId = FocusedMMId();
    if (MMId < 0)
        throw EMMError(tr("Please select a MM package first."));
    // The result is not needed, because neither list shows the excluded words.
    EditExcludedWords(FEngine.Packages().Database(), MMId, this);
}

// Moves the rows in FLibraries first and then makes the view follow. An empty result means that
// nothing moved, and view and selection stay untouched.
void TMMOptionsForm::MoveSelectedLibraries(TLibraryMove AMove)
{
    const QList<int> Moved = FLibraries.MoveSelected(MMList->SelectedRows(), AMove);
    if (Moved.isEmpty())
        return;
    const bool TowardsTop = AMove == TLibraryMove::Top || AMove == TLibraryMove::Up;
    // Focus and selection still hold the old row numbers here and must be read before
    // RowsReplaced(), whose reset clears them.
    const int Focus = MMList->currentIndex().row();
    const QList<int> Before = MMList->SelectedRows();
    MMList->Model().RowsReplaced();
    // The focus moves with its row when it was one of the moved ones.
    const int FocusAt = Before.indexOf(Focus);
    // Before and Moved are matched by position, old row to new row. With rows 2 and 3 selected,
    // the focus on 3 and a move up to {1, 2}, FocusAt is 1 and the focus goes to row 2. A focus
    // outside the selection goes to the foremost moved row in the direction of the move.
    MMList->SelectRows(Moved, FocusAt >= 0 ? Moved[FocusAt] : (TowardsTop ? Moved.first() : Moved.last()));
    MMList->scrollTo(MMList->Model().index(TowardsTop ? Moved.first() : Moved.last(), 0));
}

void TMMOptionsForm::SortAuthorButtonClick()
{
    // Like a move, sorting changes only FLibraries; the database gets the new order on OK. The
    // reset that follows clears the selection, and it is not restored.
    FLibraries.SortByAuthor();
    MMList->Model().RowsReplaced();
    MMList->scrollToTop();
}

void TMMOptionsForm::SortYearButtonClick()
{
    FLibraries.SortByYear();
    MMList->Model().RowsReplaced();
}

void TMMOptionsForm::SelectAllButtonClick()
{
    // Acts on the libraries themselves, not on the view's highlighted rows, which the reset
    // clears.
    FLibraries.SelectAll();
    MMList->Model().RowsReplaced();
}
