// The window side of the options: applying the record to the window, taking the window's
// states back into it, and loading and saving options and search history.
#include "windows/mainwindow/MMBrowserForm.h"
#include "windows/options/UpDownControl.h"
#include "windows/shared/WindowMessages.h"
#include "windows/mmpage/MMTreePane.h"
#include "windows/resultpages/ResultPagesPane.h"
#include "windows/searchbar/SearchToolBar.h"

#include <QAction>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>

namespace {

// A stored font name and size (points) replace the control's font where they are set.
void ApplyFont(QWidget* AWidget, const QString& AName, int ASize)
{
    QFont Font = AWidget->font();
    if (!AName.isEmpty())
        Font.setFamily(AName);
    if (ASize > 0)
        Font.setPointSize(ASize);
    AWidget->setFont(Font);
}

}  // namespace

void TMMBrowserForm::LoadSettings()
{
    TConfigStore& Config = Engine().Config();
    Config.LoadOptions();
    ApplyProgramOptions();
    QStringList History;
    Config.LoadSearchHistory(History);
    FSearchControls->LoadHistory(History);
    FHistoryLoaded = true;
}

// The history is written only when it was read: a start-up that failed before reading it
// must not replace the stored history with an empty list. The command line may have stored
// searches while the window ran: this session's searches go in front of the stored table.
void TMMBrowserForm::SaveSettings()
{
    TConfigStore& Config = Engine().Config();
    if (Config.OptionsLoaded())
        TakeWindowStateIntoOptions();
    Config.SaveOptions();
    if (FHistoryLoaded)
        Config.MergeSearchHistory(FSearchControls->SessionHistory(), Config.GlobalProgramOptionsItem.MaxSRHistoryCount);
    // Like the options, a window state that cannot be written is not reported at the end.
    try {
        SaveWindowState();
    } catch (const EMMError&) {
    }
}

void TMMBrowserForm::ApplyProgramOptions()
{
    const TMMProgramOptionsItem& Options = Engine().Config().GlobalProgramOptionsItem;
    if (Options.RunMaximized)
        PostMessage(WM_MMRUNMAXIMIZED);
    ApplyFont(&FMMTreePane->TreeView(), Options.MMListFontName, Options.MMListFontSize);
    ApplyFont(MMOfficePager->tabBar(), Options.MMTabSheetFontName, Options.MMTabSheetFontSize);
    FResultPages->ApplyResultTreeFonts();

    if (Options.MMDisplayType == 0)
        FMMTreePane->SortRemButton()->setChecked(true);
    else if (Options.MMDisplayType == 1)
        FMMTreePane->SortLibButton()->setChecked(true);

    ZoomUpDown->ChangePosition(Options.MMDisplayZoomValue);

    FSearchControls->ApplyOptions(Options);
}

void TMMBrowserForm::TakeWindowStateIntoOptions()
{
    TMMProgramOptionsItem& Options = Engine().Config().GlobalProgramOptionsItem;
    Options.MMDisplayType = FMMTreePane->SortLibButton()->isChecked() ? 1 : 0;
    Options.MMDisplayZoomValue = ZoomUpDown->Position();
    FSearchControls->TakeStateIntoOptions(Options);
}
