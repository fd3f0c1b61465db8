#include "windows/searchbar/SearchToolBar.h"

#include "app/LexoraEngine.h"
#include "windows/shared/MainWindowPort.h"
#include "windows/shared/WaitCursor.h"
#include "results/ResultPageActions.h"
#include "windows/resultpages/ResultPagesPane.h"
#include "search/SearchHistory.h"
#include "results/LiveCount.h"
#include "windows/searchbar/LiveCountLabel.h"
#include "windows/searchbar/SearchBalloon.h"
#include "windows/textviews/TextToolActions.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QMenu>
#include <utility>

TSearchToolBar::TSearchToolBar(TMainWindowPort& AWindow, const TSearchToolBarControls& AControls,
                               TResultPagesPane& APages, TTextToolActions& ATextTools)
    : QObject(&AWindow.Window()), FWindow(AWindow), FControls(AControls), FPages(APages), FTextTools(ATextTools),
      FBalloon(new TSearchBalloon(&AWindow.Window()))
{
    setObjectName(QStringLiteral("SearchToolBar"));
    // Earlier searches are offered in the drop-down list and in a popup while typing, never
    // completed inline: Enter searches what was typed. Duplicates are "enabled" so that Enter
    // does not replace the typed text by a stored entry that differs from it only in case.
    QComboBox* Box = FControls.MMSearchEdit;
    Box->setDuplicatesEnabled(true);
    auto* Completer = new QCompleter(Box->model(), Box);
    Completer->setCompletionMode(QCompleter::PopupCompletion);
    Completer->setCaseSensitivity(Qt::CaseInsensitive);
    Box->setCompleter(Completer);
    const auto Action = [this](void (TSearchToolBar::*AHandler)()) {
        return [this, AHandler] { FWindow.RunUserAction([&] { (this->*AHandler)(); }); };
    };
    connect(FControls.SearchMMButton, &QAction::triggered, this, Action(&TSearchToolBar::RunSearch));
    // Enter (key code 13) in the box: the box hands its keys to its line edit.
    connect(FControls.MMSearchEdit->lineEdit(), &QLineEdit::returnPressed, this, Action(&TSearchToolBar::RunSearch));
    connect(FControls.SearchSettingsMenuItem, &QMenu::aboutToShow, this,
            Action(&TSearchToolBar::SearchSettingsMenuItemClick));
    connect(FControls.SynonymsMenuItem, &QMenu::aboutToShow, this, Action(&TSearchToolBar::SynonymsMenuItemClick));
    connect(FControls.DCButton, &QAction::triggered, this, Action(&TSearchToolBar::DCButtonClick));
    connect(FControls.ReloadSynonymsMenuItem, &QAction::triggered, this, Action(&TSearchToolBar::ReloadSynonymsMenuItemClick));
    connect(FControls.ClearSearchHistory, &QAction::triggered, this, Action(&TSearchToolBar::ClearSearchHistoryClick));

    const std::pair<QAction*, QAction*> Mirrors[] = {
        {FControls.UseDiacriticsMenuItem, FControls.DCButton},
        {FControls.FirstUpperCaseMenuItem, FControls.FirstUpperCaseButton},
        {FControls.AllUpperCaseMenuItem, FControls.AllUpperCaseButton},
        {FControls.SearchSentencesMenuItem, FControls.MatchSentencesButton},
        {FControls.SearchParaMenuItem, FControls.SearchParaButton},
        {FControls.SearchRemedyMenuItem, FControls.SearchRemedyButton},
        {FControls.ShowHeaderMenuItem, FControls.DispHeadingButton},
        {FControls.SortByRemedyMenuItem, FControls.SortSRByRemediesButton},
        {FControls.SorByAuthorMenuItem, FControls.SortSRByAuthorssButton},
        {FControls.SortAlphaMenuItem, FControls.SortSRAlphaButton},
        {FControls.SortCountMenuItem, FControls.SortSRByCountButton},
    };
    for (const auto& [Item, Button] : Mirrors)
        connect(Item, &QAction::triggered, this, [this, Button] { MirrorMenuItemClick(Button); });
    // Level1SynonymMenuItemClick ... Level6SynonymMenuItemClick.
    for (size_t I = 0; I < FControls.LevelSynonymMenuItems.size(); ++I) {
        QAction* Button = FControls.UseSynonymsButtons[I];
        connect(FControls.LevelSynonymMenuItems[I], &QAction::triggered, this, [this, Button] { MirrorMenuItemClick(Button); });
    }

    // The live count follows the typed text and every button that changes what a search finds.
    FLiveCount = new TLiveCountLabel(FControls.MMSearchEdit, &AWindow.Window(), [this] {
        return TLiveCount::Prepare(FWindow.Engine().SearchParts(), Settings(), FControls.MMSearchEdit->currentText());
    });
    connect(FControls.MMSearchEdit->lineEdit(), &QLineEdit::textEdited, FLiveCount, &TLiveCountLabel::Restart);
    for (QAction* Button : {FControls.AllUpperCaseButton, FControls.FirstUpperCaseButton, FControls.MatchSentencesButton,
                            FControls.SearchParaButton, FControls.SearchRemedyButton, FControls.DCButton})
        connect(Button, &QAction::toggled, FLiveCount, &TLiveCountLabel::Restart);
    for (QAction* Button : FControls.UseSynonymsButtons)
        connect(Button, &QAction::toggled, FLiveCount, &TLiveCountLabel::Restart);

    FocusSearchBoxAction = new QAction(&FWindow.Window());
    FocusSearchBoxAction->setObjectName(QStringLiteral("FocusSearchBoxAction"));
    FocusSearchBoxAction->setShortcut(QKeySequence(QLatin1String(SearchBoxShortcut)));
    FWindow.Window().addAction(FocusSearchBoxAction);
    connect(FocusSearchBoxAction, &QAction::triggered, this, &TSearchToolBar::FocusSearchBox);
}

TSearchSettings TSearchToolBar::Settings() const
{
    TSearchSettings Settings;
    Settings.CaseMode = FControls.FirstUpperCaseButton->isChecked() ? CaseModeFirstUpper
                        : FControls.AllUpperCaseButton->isChecked() ? CaseModeAllUpper
                                                                : CaseModeNone;
    Settings.SearchMatchType = FControls.MatchSentencesButton->isChecked() ? SearchInSentences
                               : FControls.SearchParaButton->isChecked()   ? SearchInParagraphs
                                                                       : SearchInWholeText;
    Settings.SynonymTriggerLevels = 0;
    for (size_t I = 0; I < FControls.UseSynonymsButtons.size(); ++I)
        if (FControls.UseSynonymsButtons[I]->isChecked())
            Settings.SynonymTriggerLevels |= static_cast<uint8_t>(1u << I);
    Settings.NODC = !FControls.DCButton->isChecked();
    Settings.DisplayHeadings = FControls.DispHeadingButton->isChecked();
    Settings.SortByRemedy = FControls.SortSRByRemediesButton->isChecked();
    Settings.SortByRecordCount = FControls.SortSRByCountButton->isChecked();
    return Settings;
}

QStringList TSearchToolBar::SessionHistory() const
{
    return SessionHistoryEntries(History(), FHistoryBaseline);
}

QStringList TSearchToolBar::History() const
{
    QStringList Items;
    for (int I = 0; I < FControls.MMSearchEdit->count(); ++I)
        Items << FControls.MMSearchEdit->itemText(I);
    return Items;
}

void TSearchToolBar::SetHistory(const QStringList& AHistory)
{
    QComboBox* Box = FControls.MMSearchEdit;
    const QString Text = Box->currentText();
    if (History() != AHistory) {
        Box->clear();
        Box->addItems(AHistory);
    }
    Box->setEditText(Text);
}

// The search command's message pumps could start a second search from the box; it waits.
void TSearchToolBar::RunSearch()
{
    if (FSearching)
        return;
    FSearching = true;
    FBalloon->hide();  // it spoke of the search before
    FLiveCount->Drop();
    QComboBox* Box = FControls.MMSearchEdit;
    QString BoxText = Box->currentText();
    QStringList Items = History();
    TSearchCommand Command(FWindow.Engine().SearchParts());
    Command.OnPageCreated = [&](TAdvMMSRData& APage) {
        Box->setEditText(BoxText);
        FPages.ShowNewPage(APage);
    };
    Command.OnSearchBalloon = [&](const QString& ATitle, const QString& AText) {
        FBalloon->ShowBalloon(Box, ATitle, AText);
    };
    TSearchRun Run;
    {
        TWaitCursor Hourglass;
        Run = Command.RunSearch(Settings(), BoxText, Items);
    }
    FSearching = false;
    SetHistory(Items);
    Box->setEditText(BoxText);
    if (Run.Page)
        FPages.AdoptPage(std::move(Run.Page), Run.Completed);
}

void TSearchToolBar::SearchSettingsMenuItemClick()
{
    FControls.UseDiacriticsMenuItem->setChecked(FControls.DCButton->isChecked());
    FControls.FirstUpperCaseMenuItem->setChecked(FControls.FirstUpperCaseButton->isChecked());
    FControls.AllUpperCaseMenuItem->setChecked(FControls.AllUpperCaseButton->isChecked());
    FControls.SearchSentencesMenuItem->setChecked(FControls.MatchSentencesButton->isChecked());
    FControls.SearchParaMenuItem->setChecked(FControls.SearchParaButton->isChecked());
    FControls.SearchRemedyMenuItem->setChecked(FControls.SearchRemedyButton->isChecked());
    FControls.ShowHeaderMenuItem->setChecked(FControls.DispHeadingButton->isChecked());
    FControls.SortByRemedyMenuItem->setChecked(FControls.SortSRByRemediesButton->isChecked());
    FControls.SorByAuthorMenuItem->setChecked(FControls.SortSRByAuthorssButton->isChecked());
    FControls.SortAlphaMenuItem->setChecked(FControls.SortSRAlphaButton->isChecked());
    FControls.SortCountMenuItem->setChecked(FControls.SortSRByCountButton->isChecked());
}

void TSearchToolBar::SynonymsMenuItemClick()
{
    for (size_t I = 0; I < FControls.LevelSynonymMenuItems.size(); ++I)
        FControls.LevelSynonymMenuItems[I]->setChecked(FControls.UseSynonymsButtons[I]->isChecked());
}

// A click on the button: its group keeps exactly one (or at most one) button down, and the
// button's own handler runs.
void TSearchToolBar::MirrorMenuItemClick(QAction* AButton)
{
    AButton->trigger();
}

void TSearchToolBar::DCButtonClick()
{
    FWindow.Engine().WordIndex().UseWordList(!FControls.DCButton->isChecked());
}

void TSearchToolBar::ReloadSynonymsMenuItemClick()
{
    {
        TWaitCursor Hourglass;
        FWindow.Engine().Synonyms().ReloadSynonyms();
    }
    FTextTools.FillWordTree();
}

void TSearchToolBar::ClearSearchHistoryClick()
{
    QStringList Items = History();
    QString Text = FControls.MMSearchEdit->currentText();
    ::ClearSearchHistory(Items, Text);
    // The stored history goes too, or the merge at the end would bring it back.
    FHistoryBaseline.clear();
    FWindow.Engine().Config().SaveSearchHistory(Items);
    FControls.MMSearchEdit->clear();
    FControls.MMSearchEdit->addItems(Items);
    FControls.MMSearchEdit->setEditText(Text);
}

void TSearchToolBar::FocusSearchBox()
{
    QComboBox* Box = FControls.MMSearchEdit;
    Box->setFocus(Qt::ShortcutFocusReason);
    Box->lineEdit()->selectAll();
}
