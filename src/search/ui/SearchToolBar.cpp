/*
 * Connects the search controls of the main form to the engine. The tool bar buttons hold the
 * state: Settings reads them for each search, while the menu items are copies that are refreshed
 * when their menu opens and pass a click on to their button. A search takes the text and history
 * from the box, runs the command, writes both back and hands the page to the result pane.
 */
#include "search/ui/SearchToolBar.h"

#include "app/ui/MMBrowserForm.h"
#include "app/ui/WaitCursor.h"
#include "results/ResultPageActions.h"
#include "results/ui/ResultPagesPane.h"
#include "search/ui/SearchBalloon.h"
#include "text/ui/TextToolActions.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <utility>

// The form is the Qt parent of this object and of the balloon, so both are deleted with it. The
// references to the form and the pages are kept, and the pages must stay alive as long as searches
// can run.
TSearchToolBar::TSearchToolBar(TMMBrowserForm& AForm, TResultPagesPane& APages)
    : QObject(&AForm), FForm(AForm), FPages(APages), FBalloon(new TSearchBalloon(&AForm))
{
    setObjectName(QStringLiteral("SearchToolBar"));
    // Wraps a handler so that it runs inside the form's RunUserAction. The returned lambda copies
    // this and the handler pointer, so it stays valid after the constructor ends.
    const auto Action = [this](void (TSearchToolBar::*AHandler)()) {
        return [this, AHandler] { FForm.RunUserAction([&] { (this->*AHandler)(); }); };
    };
    connect(FForm.SearchMMButton, &QAction::triggered, this, Action(&TSearchToolBar::RunSearch));
    // Enter (key code 13) in the box: the box hands its keys to its line edit.
    connect(FForm.MMSearchEdit->lineEdit(), &QLineEdit::returnPressed, this, Action(&TSearchToolBar::RunSearch));
    connect(FForm.SearchSettingsMenuItem, &QMenu::aboutToShow, this,
            Action(&TSearchToolBar::SearchSettingsMenuItemClick));
    connect(FForm.SynonymsMenuItem, &QMenu::aboutToShow, this, Action(&TSearchToolBar::SynonymsMenuItemClick));
    connect(FForm.DCButton, &QAction::triggered, this, Action(&TSearchToolBar::DCButtonClick));
    connect(FForm.ReloadSynonymsMenuItem, &QAction::triggered, this, Action(&TSearchToolBar::ReloadSynonymsMenuItemClick));
    connect(FForm.ClearSearchHistory, &QAction::triggered, this, Action(&TSearchToolBar::ClearSearchHistoryClick));

    // Menu item and the button it stands for. A new pair also needs a line in
    // SearchSettingsMenuItemClick, or its check mark will not follow the button.
    const std::pair<QAction*, QAction*> Mirrors[] = {
        {FForm.UseDiacriticsMenuItem, FForm.DCButton},
        {FForm.FirstUpperCaseMenuItem, FForm.FirstUpperCaseButton},
        {FForm.AllUpperCaseMenuItem, FForm.AllUpperCaseButton},
        {FForm.SearchSentencesMenuItem, FForm.MatchSentencesButton},
        {FForm.SearchParaMenuItem, FForm.SearchParaButton},
        {FForm.SearchRemedyMenuItem, FForm.SearchRemedyButton},
        {FForm.ShowHeaderMenuItem, FForm.DispHeadingButton},
        {FForm.SortByRemedyMenuItem, FForm.SortSRByRemediesButton},
        {FForm.SorByAuthorMenuItem, FForm.SortSRByAuthorssButton},
        {FForm.SortAlphaMenuItem, FForm.SortSRAlphaButton},
        {FForm.SortCountMenuItem, FForm.SortSRByCountButton},
    };
    for (const auto& [Item, Button] : Mirrors)
        connect(Item, &QAction::triggered, this, [this, Button] { MirrorMenuItemClick(Button); });
    // Level1SynonymMenuItemClick ... Level6SynonymMenuItemClick.
    for (size_t I = 0; I < FForm.LevelSynonymMenuItems.size(); ++I) {
        // Items and buttons are matched by index, here and in SynonymsMenuItemClick, so both
        // arrays must keep the same order.
        QAction* Button = FForm.UseSynonymsButtons[I];
        connect(FForm.LevelSynonymMenuItems[I], &QAction::triggered, this, [this, Button] { MirrorMenuItemClick(Button); });
    }

    FocusSearchBoxAction = new QAction(&FForm);
    FocusSearchBoxAction->setObjectName(QStringLiteral("FocusSearchBoxAction"));
    FocusSearchBoxAction->setShortcut(QKeySequence(QLatin1String(SearchBoxShortcut)));
    // The shortcut works only once the action belongs to a widget, and this one is in no menu.
    FForm.addAction(FocusSearchBoxAction);
    connect(FocusSearchBoxAction, &QAction::triggered, this, &TSearchToolBar::FocusSearchBox);
}

TSearchSettings TSearchToolBar::Settings() const
{
    TSearchSettings Settings;
    Settings.CaseMode = FForm.FirstUpperCaseButton->isChecked() ? CaseModeFirstUpper
                        : FForm.AllUpperCaseButton->isChecked() ? CaseModeAllUpper
                                                                : CaseModeNone;
    // Whole text is the remaining case when neither of the other two buttons is down.
    Settings.SearchMatchType = FForm.MatchSentencesButton->isChecked() ? SearchInSentences
                               : FForm.SearchParaButton->isChecked()   ? SearchInParagraphs
                                                                       : SearchInWholeText;
    // Clears the default levels 1 and 2, so that only pressed buttons count; S2 and S4 give 2 | 8
    // = 10.
    Settings.SynonymTriggerLevels = 0;
    for (size_t I = 0; I < FForm.UseSynonymsButtons.size(); ++I)
        if (FForm.UseSynonymsButtons[I]->isChecked())
            Settings.SynonymTriggerLevels |= static_cast<uint8_t>(1u << I);
    // The button means "with diacritics", the setting "without".
    Settings.NODC = !FForm.DCButton->isChecked();
    Settings.DisplayHeadings = FForm.DispHeadingButton->isChecked();
    Settings.SortByRemedy = FForm.SortSRByRemediesButton->isChecked();
    Settings.SortByRecordCount = FForm.SortSRByCountButton->isChecked();
    return Settings;
}

QStringList TSearchToolBar::History() const
{
    QStringList Items;
    for (int I = 0; I < FForm.MMSearchEdit->count(); ++I)
        Items << FForm.MMSearchEdit->itemText(I);
    return Items;
}

// Replaces the list but keeps what is typed in the box. An unchanged history is not rebuilt.
void TSearchToolBar::SetHistory(const QStringList& AHistory)
{
    QComboBox* Box = FForm.MMSearchEdit;
    const QString Text = Box->currentText();
    if (History() != AHistory) {
        Box->clear();
        Box->addItems(AHistory);
    }
    // Needed after a rebuild, since clear() empties the edit line and the first item added to an
    // empty box becomes current.
    Box->setEditText(Text);
}

// The search command's message pumps could start a second search from the box; it waits.
void TSearchToolBar::RunSearch()
{
    if (FSearching)
        return;
    FSearching = true;
    QComboBox* Box = FForm.MMSearchEdit;
    QString BoxText = Box->currentText();
    QStringList Items = History();
    TSearchCommand Command(FForm.Engine().SearchParts());
    // The callbacks hold local variables by reference; that works because the command is local
    // too. The page is shown while the search is still running.
    Command.OnPageCreated = [&](TAdvMMSRData& APage) {
        Box->setEditText(BoxText);
        FPages.ShowNewPage(APage);
    };
    Command.OnSearchBalloon = [&](const QString& ATitle, const QString& AText) {
        FBalloon->ShowBalloon(Box, ATitle, AText);
    };
    // Declared outside the block so that the result survives it, while the hourglass ends before
    // the history and the page are updated.
    TSearchRun Run;
    {
        TWaitCursor Hourglass;
        Run = Command.RunSearch(Settings(), BoxText, Items);
    }
    FSearching = false;
    SetHistory(Items);
    // SetHistory keeps the text the box has at that moment, so the text of the search is set after
    // it.
    Box->setEditText(BoxText);
    // Without a page the result pane is left as it is; otherwise ownership passes to the pane,
    // along with whether the search ran to its end.
    if (Run.Page)
        FPages.AdoptPage(std::move(Run.Page), Run.Completed);
}

// Runs as the menu opens. setChecked does not emit triggered, so the refresh does not set off the
// mirror handlers.
void TSearchToolBar::SearchSettingsMenuItemClick()
{
    FForm.UseDiacriticsMenuItem->setChecked(FForm.DCButton->isChecked());
    FForm.FirstUpperCaseMenuItem->setChecked(FForm.FirstUpperCaseButton->isChecked());
    FForm.AllUpperCaseMenuItem->setChecked(FForm.AllUpperCaseButton->isChecked());
    FForm.SearchSentencesMenuItem->setChecked(FForm.MatchSentencesButton->isChecked());
    FForm.SearchParaMenuItem->setChecked(FForm.SearchParaButton->isChecked());
    FForm.SearchRemedyMenuItem->setChecked(FForm.SearchRemedyButton->isChecked());
    FForm.ShowHeaderMenuItem->setChecked(FForm.DispHeadingButton->isChecked());
    FForm.SortByRemedyMenuItem->setChecked(FForm.SortSRByRemediesButton->isChecked());
    FForm.SorByAuthorMenuItem->setChecked(FForm.SortSRByAuthorssButton->isChecked());
    FForm.SortAlphaMenuItem->setChecked(FForm.SortSRAlphaButton->isChecked());
    FForm.SortCountMenuItem->setChecked(FForm.SortSRByCountButton->isChecked());
}

void TSearchToolBar::SynonymsMenuItemClick()
{
    for (size_t I = 0; I < FForm.LevelSynonymMenuItems.size(); ++I)
        FForm.LevelSynonymMenuItems[I]->setChecked(FForm.UseSynonymsButtons[I]->isChecked());
}

// A click on the button: its group keeps exactly one (or at most one) button down, and the
// button's own handler runs.
void TSearchToolBar::MirrorMenuItemClick(QAction* AButton)
{
    // trigger() emits triggered, which setChecked would not, so DCButtonClick for one runs from
    // the menu as well.
    AButton->trigger();
}

void TSearchToolBar::DCButtonClick()
{
    // The button has already changed when this runs, so the argument is true when diacritics are
    // now off, in the same sense as NODC.
    FForm.Engine().WordIndex().UseWordList(!FForm.DCButton->isChecked());
}

void TSearchToolBar::ReloadSynonymsMenuItemClick()
{
    {
        TWaitCursor Hourglass;
        FForm.Engine().Synonyms().ReloadSynonyms();
    }
    // Only after the reload, so that the tree is not filled before the new synonyms are in; the
    // hourglass has ended by then.
    FForm.TextTools->FillWordTree();
}

void TSearchToolBar::ClearSearchHistoryClick()
{
    QStringList Items = History();
    QString Text = FForm.MMSearchEdit->currentText();
    ::ClearSearchHistory(Items, Text);
    FForm.MMSearchEdit->clear();
    FForm.MMSearchEdit->addItems(Items);
    // Last, because clear() and addItems() both change the edit line.
    FForm.MMSearchEdit->setEditText(Text);
}

void TSearchToolBar::FocusSearchBox()
{
    QComboBox* Box = FForm.MMSearchEdit;
    Box->setFocus(Qt::ShortcutFocusReason);
    // With the old query selected, typing replaces it.
    Box->lineEdit()->selectAll();
}
