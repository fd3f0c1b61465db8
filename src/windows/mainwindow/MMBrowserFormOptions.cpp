#include "windows/mainwindow/MMBrowserFormOptions.h"

#include "app/AppFolder.h"
#include "app/PackageRemedyUpkeep.h"
#include "windows/mainwindow/MMBrowserForm.h"
#include "windows/mainwindow/MMBrowserFormPackages.h"
#include "windows/options/ProgramOptionsForm.h"
#include "windows/shared/WindowActions.h"
#include "windows/options/MMOptionsForm.h"
#include "windows/mmpage/MMTreePane.h"
#include "synonyms/SynonymUpdate.h"
#include "windows/textviews/TextToolActions.h"

#include <QAction>
#include <QApplication>

TMMBrowserFormOptions::TMMBrowserFormOptions(TMMBrowserForm& AForm)
    : QObject(&AForm), FForm(AForm), FProgramOptionsMenuItem(NewAction(this, "ProgramOptionsMenuItem")),
      FMMOptionsMenuItem(NewAction(this, "MMOptionsMenuItem")),
      FGetSynonymnsFromWebMenuItem(NewAction(this, "GetSynonymnsFromWebMenuItem"))
{
    setObjectName(QStringLiteral("MMBrowserFormOptions"));
    connect(FProgramOptionsMenuItem, &QAction::triggered, this, &TMMBrowserFormOptions::ProgramOptionsMenuItemClick);
    connect(FMMOptionsMenuItem, &QAction::triggered, this, &TMMBrowserFormOptions::MMOptionsMenuItemClick);
    connect(FGetSynonymnsFromWebMenuItem, &QAction::triggered, this,
            &TMMBrowserFormOptions::GetSynonymnsFromWebMenuItemClick);
}

// The dialog edits the fields of its table; the window's current view, zoom and search
// buttons are taken into the record first, so applying it keeps them as they are.
void TMMBrowserFormOptions::ProgramOptionsMenuItemClick()
{
    TProgramOptionsForm Dialog(&FForm);
    TMMProgramOptionsItem& Options = FForm.Engine().Config().GlobalProgramOptionsItem;
    Dialog.SetOptionsItem(Options);
    if (Dialog.exec() != QDialog::Accepted)
        return;
    FForm.RunUserAction([&] {
        Dialog.GetOptionsItem(Options);
        FForm.TakeWindowStateIntoOptions();
        FForm.ApplyProgramOptions();
        FForm.MMTreePane().RefreshCurrentView();
    });
}

void TMMBrowserFormOptions::MMOptionsMenuItemClick()
{
    TMMOptionsForm Dialog(FForm.Engine(), &FForm);
    Dialog.exec();
    // Without packages the window loaded nothing; with its first one it starts again.
    if (FForm.NoPackages()) {
        bool Added = false;
        FForm.RunUserAction([&] { Added = InstallationHasPackages(FForm.Engine().Config()); });
        if (Added)
            Q_EMIT FForm.PackageActions().FirstPackageInstalled();
        return;
    }
    FForm.RunUserAction([&] {
        TPackageCatalog& Packages = FForm.Engine().Packages();
        // Remedies that only deleted packages added go with them.
        if (Dialog.Modified())
            ReleaseAndReportRemedies(FForm.Engine());
        Packages.ReconnectDatabases();
        if (Dialog.Modified()) {
            // Added packages may have brought remedies.
            Packages.LoadRemedyList();
            Packages.LoadLibraryList();
            Packages.LoadFragmentTitles();
            FForm.MMTreePane().SortRemButtonClick();
            FForm.TextTools().FillWordTree();
        }
        // The text pane shows what belongs to the current page now (the current node's
        // text, or nothing when the tree lost every node).
        FForm.MMTreePane().RefreshCurrentView();
    });
}

// The item stays disabled while an update runs, so a second one cannot start meanwhile.
void TMMBrowserFormOptions::GetSynonymnsFromWebMenuItemClick()
{
    QAction* Item = FGetSynonymnsFromWebMenuItem;
    if (!Item->isEnabled())
        return;
    Item->setEnabled(false);
    TLexoraEngine& Engine = FForm.Engine();
    TSynonymUpdate::TResult Result = TSynonymUpdate::TResult::Declined;
    FForm.RunUserAction([&] {
        TSynonymUpdate Update(Engine.AppPath(), Engine.UI(), Engine.Synonyms());
        Result = Update.Run(TSynonymUpdate::DownloadAddress(), [this](bool ABusy) {
            if (ABusy) {
                QApplication::setOverrideCursor(Qt::WaitCursor);
                FForm.repaint();
                QCoreApplication::processEvents();
            } else {
                QApplication::restoreOverrideCursor();
            }
        });
    });
    Item->setEnabled(true);
    if (Result == TSynonymUpdate::TResult::Updated)
        FForm.TextTools().FillWordTree();
}
