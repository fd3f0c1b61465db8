// The window side of the options: applying the record to the window, taking the window's
// states back into it, and loading and saving options and search history.
#include "windows/mainwindow/MMBrowserForm.h"
#include "windows/options/UpDownControl.h"
#include "windows/shared/WindowMessages.h"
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
    MMSearchEdit->clear();
    MMSearchEdit->addItems(History);
    MMSearchEdit->setCurrentIndex(-1);
    FSearchControls->SetHistoryBaseline(History);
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
}

void TMMBrowserForm::ApplyProgramOptions()
{
    const TMMProgramOptionsItem& Options = Engine().Config().GlobalProgramOptionsItem;
    if (Options.RunMaximized)
        PostMessage(WM_MMRUNMAXIMIZED);
    ApplyFont(MMTree, Options.MMListFontName, Options.MMListFontSize);
    ApplyFont(MMOfficePager->tabBar(), Options.MMTabSheetFontName, Options.MMTabSheetFontSize);
    FResultPages->ApplyResultTreeFonts();

    if (Options.MMDisplayType == 0)
        SortRemButton->setChecked(true);
    else if (Options.MMDisplayType == 1)
        SortLibButton->setChecked(true);

    ZoomUpDown->ChangePosition(Options.MMDisplayZoomValue);

    AllUpperCaseButton->setChecked(Options.MMSearchAllUpper);
    FirstUpperCaseButton->setChecked(Options.MMSearchFirstUpper);
    MatchSentencesButton->setChecked(Options.MMSearchType == 0);
    SearchParaButton->setChecked(Options.MMSearchType == 1);
    SearchRemedyButton->setChecked(Options.MMSearchType == 2);
    const bool Synonyms[] = {Options.MMSynonyms1, Options.MMSynonyms2, Options.MMSynonyms3,
                             Options.MMSynonyms4, Options.MMSynonyms5, Options.MMSynonyms6};
    for (size_t i = 0; i < UseSynonymsButtons.size(); ++i)
        UseSynonymsButtons[i]->setChecked(Synonyms[i]);
    DispHeadingButton->setChecked(Options.MMSearchShowHeadings);
    DCButton->setChecked(Options.MMSearchUseDiacritics);
    SortSRByRemediesButton->setChecked(Options.MMSearchSortByRemedy);
    SortSRByAuthorssButton->setChecked(!Options.MMSearchSortByRemedy);
    SortSRAlphaButton->setChecked(Options.MMSearchSortAlpha);
    SortSRByCountButton->setChecked(!Options.MMSearchSortAlpha);
}

void TMMBrowserForm::TakeWindowStateIntoOptions()
{
    TMMProgramOptionsItem& Options = Engine().Config().GlobalProgramOptionsItem;
    Options.MMDisplayType = SortLibButton->isChecked() ? 1 : 0;
    Options.MMDisplayZoomValue = ZoomUpDown->Position();
    Options.MMSearchAllUpper = AllUpperCaseButton->isChecked();
    Options.MMSearchFirstUpper = FirstUpperCaseButton->isChecked();
    bool* Synonyms[] = {&Options.MMSynonyms1, &Options.MMSynonyms2, &Options.MMSynonyms3,
                        &Options.MMSynonyms4, &Options.MMSynonyms5, &Options.MMSynonyms6};
    for (size_t i = 0; i < UseSynonymsButtons.size(); ++i)
        *Synonyms[i] = UseSynonymsButtons[i]->isChecked();
    Options.MMSearchShowHeadings = DispHeadingButton->isChecked();
    Options.MMSearchUseDiacritics = DCButton->isChecked();
    Options.MMSearchSortByRemedy = SortSRByRemediesButton->isChecked();
    Options.MMSearchSortAlpha = SortSRAlphaButton->isChecked();
    Options.MMSearchType = MatchSentencesButton->isChecked() ? 0 : SearchParaButton->isChecked() ? 1 : 2;
}
