/*
 * Builds the search tool bar and its two menus, turns the button states into search settings and
 * stored options, and runs the search on the text of the box. The buttons hold the state: the menu
 * items copy it each time their menu opens and pass clicks back to the buttons, while Settings and
 * TakeStateIntoOptions read it from there. The item list of the box is the search history, and
 * LoadHistory keeps a second copy as the baseline for SessionHistory. RunSearch hands settings,
 * text and history to the command, writes text and history back to the box and passes a resulting
 * page to OnSearchDone.
 */
#include "windows/searchbar/SearchToolBar.h"

#include "app/LexoraEngine.h"
#include "core/ProgramOptions.h"
#include "windows/shared/LexoraIcons.h"
#include "windows/shared/MainWindowPort.h"
#include "windows/shared/WaitCursor.h"
#include "windows/shared/WindowActions.h"
#include "results/ResultPageActions.h"
#include "search/SearchHistory.h"
#include "results/LiveCount.h"
#include "windows/searchbar/LiveCountLabel.h"
#include "windows/searchbar/SearchBalloon.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>
#include <utility>

// The main window is the QObject parent of this object and of the balloon, so both are deleted
// with it. The two Build calls have to come before the connections, which use the pointers they
// create.
TSearchToolBar::TSearchToolBar(TMainWindowPort& AWindow)
    : QObject(&AWindow.Window()), FWindow(AWindow), FBalloon(new TSearchBalloon(&AWindow.Window()))
{
    setObjectName(QStringLiteral("SearchToolBar"));
    BuildToolBar();
    BuildMenus();
    // Earlier searches are offered in the drop-down list and in a popup while typing, never
    // completed inline: Enter searches what was typed. Duplicates are "enabled" so that Enter
    // does not replace the typed text by a stored entry that differs from it only in case.
    QComboBox* Box = FMMSearchEdit;
    Box->setDuplicatesEnabled(true);
    // The completer works on the box's own model, so entries added or cleared later reach the
    // popup without another call.
    auto* Completer = new QCompleter(Box->model(), Box);
    Completer->setCompletionMode(QCompleter::PopupCompletion);
    Completer->setCaseSensitivity(Qt::CaseInsensitive);
    Box->setCompleter(Completer);
    // Makes a slot that runs a handler through the window's RunUserAction. The member pointer is
    // captured by value because the slot is called long after this constructor has ended.
    const auto Action = [this](void (TSearchToolBar::*AHandler)()) {
        return [this, AHandler] { FWindow.RunUserAction([&] { (this->*AHandler)(); }); };
    };
    connect(FSearchMMButton, &QAction::triggered, this, Action(&TSearchToolBar::RunSearch));
    // Enter (key code 13) in the box: the box hands its keys to its line edit.
    connect(FMMSearchEdit->lineEdit(), &QLineEdit::returnPressed, this, Action(&TSearchToolBar::RunSearch));
    // The check marks are refreshed just before the menu appears; between two openings they may
    // lag behind the buttons.
    connect(FSearchSettingsMenuItem, &QMenu::aboutToShow, this, Action(&TSearchToolBar::SearchSettingsMenuItemClick));
    // A click on the balloon's suggestion searches the suggested query, once the click is over.
    connect(FBalloon, &TSearchBalloon::SuggestionClicked, this, [this](const QString& AQuery) {
        // RunSearch takes its query from the box, so the text goes there first. setEditText does
        // not emit textEdited, so this does not start a live count.
        FMMSearchEdit->setEditText(AQuery);
        FWindow.RunUserAction([this] { RunSearch(); });
    }, Qt::QueuedConnection);
    connect(FSynonymsMenuItem, &QMenu::aboutToShow, this, Action(&TSearchToolBar::SynonymsMenuItemClick));
    // triggered, unlike toggled, is not emitted by setChecked: ApplyOptions can change this button
    // without running DCButtonClick.
    connect(FDCButton, &QAction::triggered, this, Action(&TSearchToolBar::DCButtonClick));
    connect(FReloadSynonymsMenuItem, &QAction::triggered, this, Action(&TSearchToolBar::ReloadSynonymsMenuItemClick));
    connect(FClearSearchHistory, &QAction::triggered, this, Action(&TSearchToolBar::ClearSearchHistoryClick));

    // Each pair is a menu item and the button it stands for. SearchSettingsMenuItemClick copies
    // the same pairs in the other direction, so a new pair needs a line there too, or its check
    // mark would not follow the button.
    const std::pair<QAction*, QAction*> Mirrors[] = {
        {FUseDiacriticsMenuItem, FDCButton},
        {FFirstUpperCaseMenuItem, FFirstUpperCaseButton},
        {FAllUpperCaseMenuItem, FAllUpperCaseButton},
        {FSearchSentencesMenuItem, FMatchSentencesButton},
        {FSearchParaMenuItem, FSearchParaButton},
        {FSearchRemedyMenuItem, FSearchRemedyButton},
        {FShowHeaderMenuItem, FDispHeadingButton},
        {FSortByRemedyMenuItem, FSortSRByRemediesButton},
        {FSorByAuthorMenuItem, FSortSRByAuthorssButton},
        {FSortAlphaMenuItem, FSortSRAlphaButton},
        {FSortCountMenuItem, FSortSRByCountButton},
    };
    for (const auto& Mirror : Mirrors) {
        // The button is copied out of the table because Mirrors is gone when the lambda runs.
        QAction* const Button = Mirror.second;
        connect(Mirror.first, &QAction::triggered, this, [this, Button] { MirrorMenuItemClick(Button); });
    }
    // Level1SynonymMenuItemClick ... Level6SynonymMenuItemClick.
    for (size_t I = 0; I < FLevelSynonymMenuItems.size(); ++I) {
        // Item and button are paired by index, so both arrays need the same length and the same
        // order of levels.
        QAction* Button = FUseSynonymsButtons[I];
        connect(FLevelSynonymMenuItems[I], &QAction::triggered, this, [this, Button] { MirrorMenuItemClick(Button); });
    }

    // The live count follows the typed text and every button that changes what a search finds.
    connect(FMMSearchEdit->lineEdit(), &QLineEdit::textEdited, FLiveCount, &TLiveCountLabel::Restart);
    // The balloon spoke of the text searched before: a new text makes it stale (and it
    // would cover the live count).
    connect(FMMSearchEdit->lineEdit(), &QLineEdit::textEdited, FBalloon, &QWidget::hide);
    // toggled also reports changes made by setChecked, so options that change one of these buttons
    // restart the count as well. Going from sentences to paragraphs toggles two buttons and
    // restarts twice, but the second call only starts the same pause again, so one count follows.
    for (QAction* Button : {FAllUpperCaseButton, FFirstUpperCaseButton, FMatchSentencesButton, FSearchParaButton,
                            FSearchRemedyButton, FDCButton})
        connect(Button, &QAction::toggled, FLiveCount, &TLiveCountLabel::Restart);
    for (QAction* Button : FUseSynonymsButtons)
        connect(Button, &QAction::toggled, FLiveCount, &TLiveCountLabel::Restart);

    FocusSearchBoxAction = new QAction(&FWindow.Window());
    FocusSearchBoxAction->setObjectName(QStringLiteral("FocusSearchBoxAction"));
    FocusSearchBoxAction->setShortcut(QKeySequence(QLatin1String(SearchBoxShortcut)));
    // A shortcut needs its action on a widget to work, and this action is put in no menu here.
    FWindow.Window().addAction(FocusSearchBoxAction);
    connect(FocusSearchBoxAction, &QAction::triggered, this, &TSearchToolBar::FocusSearchBox);
}

// Creates the controls from left to right and the groups that make choices exclude each other. The
// initial states are set last, with the groups in place, and before the constructor connects the
// live count, so they do not start one.
void TSearchToolBar::BuildToolBar()
{
    FToolBar = new QToolBar(&FWindow.Window());
    FToolBar->setObjectName(QStringLiteral("SearchAdvToolBar"));
    // The box with the live count on its own line under it.
    auto* BoxPanel = new QWidget(FToolBar);
    BoxPanel->setObjectName(QStringLiteral("SearchBoxPanel"));
    auto* BoxLayout = new QVBoxLayout(BoxPanel);
    BoxLayout->setContentsMargins(0, 0, 0, 0);
    BoxLayout->setSpacing(0);
    FMMSearchEdit = new QComboBox(BoxPanel);
    FMMSearchEdit->setObjectName(QStringLiteral("MMSearchEdit"));
    FMMSearchEdit->setEditable(true);
    // Enter must not add the typed text to the list by itself: the list is the history, and
    // LoadHistory, SetHistory and ClearSearchHistoryClick fill it.
    FMMSearchEdit->setInsertPolicy(QComboBox::NoInsert);
    FMMSearchEdit->setMaxVisibleItems(25);
    FMMSearchEdit->setMinimumWidth(170);
    QFont SearchFont = FMMSearchEdit->font();
    SearchFont.setPixelSize(13);
    FMMSearchEdit->setFont(SearchFont);
    BoxLayout->addWidget(FMMSearchEdit);
    // The label calls this when a count is about to start, not at the key press. A count that had
    // to wait for an earlier one therefore still uses the latest text and buttons.
    FLiveCount = new TLiveCountLabel(BoxPanel, [this] {
        return TLiveCount::Prepare(FWindow.Engine().SearchParts(), Settings(), FMMSearchEdit->currentText());
    });
    BoxLayout->addWidget(FLiveCount);
    FLiveCount->KeepListBelow(*FMMSearchEdit);
    FToolBar->addWidget(BoxPanel);
    FSearchMMButton = ToolButton(FToolBar, "SearchMMButton", false, TLexoraIcon::Search);
    FToolBar->addSeparator();
    FAllUpperCaseButton = ToolButton(FToolBar, "AllUpperCaseButton", true);
    FFirstUpperCaseButton = ToolButton(FToolBar, "FirstUpperCaseButton", true);
    // ExclusiveOptional lets a click release the pressed button again; with both up, Settings
    // yields CaseModeNone.
    FLetterCaseGroup = NewActionGroup(this, {FAllUpperCaseButton, FFirstUpperCaseButton},
                                      QActionGroup::ExclusionPolicy::ExclusiveOptional);
    FToolBar->addSeparator();
    FMatchSentencesButton = ToolButton(FToolBar, "MatchSentencesButton", true);
    FSearchParaButton = ToolButton(FToolBar, "SearchParaButton", true);
    FSearchRemedyButton = ToolButton(FToolBar, "SearchRemedyButton", true);
    // Settings and TakeStateIntoOptions test only the first two buttons and assume the remedy
    // button when neither is down.
    FSearchScopeGroup = NewActionGroup(this, {FMatchSentencesButton, FSearchParaButton, FSearchRemedyButton});
    FToolBar->addSeparator();
    static constexpr const char* SynonymButtonNames[] = {"UseSynonyms1Button", "UseSynonyms2Button",
                                                         "UseSynonyms3Button", "UseSynonyms4Button",
                                                         "UseSynonyms5Button", "UseSynonyms6Button"};
    // Index 0 is level 1. Settings turns the index into a bit, so the order of the names matters.
    for (size_t i = 0; i < FUseSynonymsButtons.size(); ++i)
        FUseSynonymsButtons[i] = ToolButton(FToolBar, SynonymButtonNames[i], true);
    FToolBar->addSeparator();
    FDispHeadingButton = ToolButton(FToolBar, "DispHeadingButton", true);
    FDCButton = ToolButton(FToolBar, "DCButton", true);
    FToolBar->addSeparator();
    FSortSRByRemediesButton = ToolButton(FToolBar, "SortSRByRemediesButton", true, TLexoraIcon::ByRemedy);
    FSortSRByAuthorssButton = ToolButton(FToolBar, "SortSRByAuthorssButton", true, TLexoraIcon::ByTitle);
    FSRGroupingGroup = NewActionGroup(this, {FSortSRByRemediesButton, FSortSRByAuthorssButton});
    FToolBar->addSeparator();
    FSortSRAlphaButton = ToolButton(FToolBar, "SortSRAlphaButton", true, TLexoraIcon::SortAlpha);
    FSortSRByCountButton = ToolButton(FToolBar, "SortSRByCountButton", true, TLexoraIcon::SortCount);
    FSROrderGroup = NewActionGroup(this, {FSortSRAlphaButton, FSortSRByCountButton});

    // The design states; the stored options replace them when the window is first shown.
    FFirstUpperCaseButton->setChecked(true);
    FMatchSentencesButton->setChecked(true);
    // Levels 1 and 2 down give SynonymTriggerLevels 1 | 2 = 3 in Settings.
    FUseSynonymsButtons[0]->setChecked(true);
    FUseSynonymsButtons[1]->setChecked(true);
    FDispHeadingButton->setChecked(true);
    FSortSRByRemediesButton->setChecked(true);
    FSortSRByCountButton->setChecked(true);
}

// Creates both menus as children of the window without placing them in a menu bar. No check mark
// is set here, since the aboutToShow handlers do that at each opening.
void TSearchToolBar::BuildMenus()
{
    QWidget* Window = &FWindow.Window();
    FSearchSettingsMenuItem = new QMenu(Window);
    FSearchSettingsMenuItem->setObjectName(QStringLiteral("SearchSettingsMenuItem"));
    QMenu* Menu = FSearchSettingsMenuItem;
    FUseDiacriticsMenuItem = MenuItem(Menu, "UseDiacriticsMenuItem", {}, true);
    Menu->addSeparator();
    FFirstUpperCaseMenuItem = MenuItem(Menu, "FirstUpperCaseMenuItem", {}, true);
    FAllUpperCaseMenuItem = MenuItem(Menu, "AllUpperCaseMenuItem", {}, true);
    Menu->addSeparator();
    FSearchSentencesMenuItem = MenuItem(Menu, "SearchSentencesMenuItem", {}, true);
    FSearchParaMenuItem = MenuItem(Menu, "SearchParaMenuItem", {}, true);
    FSearchRemedyMenuItem = MenuItem(Menu, "SearchRemedyMenuItem", {}, true);
    Menu->addSeparator();
    FShowHeaderMenuItem = MenuItem(Menu, "ShowHeaderMenuItem", {}, true);
    Menu->addSeparator();
    FSortByRemedyMenuItem = MenuItem(Menu, "SortByRemedyMenuItem", {}, true);
    FSorByAuthorMenuItem = MenuItem(Menu, "SorByAuthorMenuItem", {}, true);
    Menu->addSeparator();
    FSortAlphaMenuItem = MenuItem(Menu, "SortAlphaMenuItem", {}, true);
    FSortCountMenuItem = MenuItem(Menu, "SortCountMenuItem", {}, true);
    Menu->addSeparator();
    FClearSearchHistory = NewAction(Menu, "ClearSearchHistory", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));

    FSynonymsMenuItem = new QMenu(Window);
    FSynonymsMenuItem->setObjectName(QStringLiteral("SynonymsMenuItem"));
    static constexpr const char* LevelNames[] = {"Level1SynonymMenuItem", "Level2SynonymMenuItem",
                                                 "Level3SynonymMenuItem", "Level4SynonymMenuItem",
                                                 "Level5SynonymMenuItem", "Level6SynonymMenuItem"};
    for (size_t i = 0; i < FLevelSynonymMenuItems.size(); ++i)
        FLevelSynonymMenuItems[i] = MenuItem(FSynonymsMenuItem, LevelNames[i], {}, true);
    FSynonymsMenuItem->addSeparator();
    FReloadSynonymsMenuItem = MenuItem(FSynonymsMenuItem, "ReloadSynonymsMenuItem", QKeySequence(Qt::CTRL | Qt::Key_R));
    FSynonymsMenuItem->addSeparator();
}

// Presses the buttons according to the stored options; TakeStateIntoOptions is the way back, so an
// option added to one belongs in the other.
void TSearchToolBar::ApplyOptions(const TMMProgramOptionsItem& AOptions)
{
    FAllUpperCaseButton->setChecked(AOptions.MMSearchAllUpper);
    // If both case options are set, this later call wins, because the group then releases the
    // other button.
    FFirstUpperCaseButton->setChecked(AOptions.MMSearchFirstUpper);
    // Types 0, 1 and 2 press the sentence, paragraph and remedy button. Any other value, such as
    // 3, leaves all three up, which is later read back as type 2.
    FMatchSentencesButton->setChecked(AOptions.MMSearchType == 0);
    FSearchParaButton->setChecked(AOptions.MMSearchType == 1);
    FSearchRemedyButton->setChecked(AOptions.MMSearchType == 2);
    const bool Synonyms[] = {AOptions.MMSynonyms1, AOptions.MMSynonyms2, AOptions.MMSynonyms3,
                             AOptions.MMSynonyms4, AOptions.MMSynonyms5, AOptions.MMSynonyms6};
    for (size_t i = 0; i < FUseSynonymsButtons.size(); ++i)
        FUseSynonymsButtons[i]->setChecked(Synonyms[i]);
    FDispHeadingButton->setChecked(AOptions.MMSearchShowHeadings);
    FDCButton->setChecked(AOptions.MMSearchUseDiacritics);
    FSortSRByRemediesButton->setChecked(AOptions.MMSearchSortByRemedy);
    // One stored flag drives both buttons of the pair, so exactly one of them ends up down.
    FSortSRByAuthorssButton->setChecked(!AOptions.MMSearchSortByRemedy);
    FSortSRAlphaButton->setChecked(AOptions.MMSearchSortAlpha);
    FSortSRByCountButton->setChecked(!AOptions.MMSearchSortAlpha);
}

// Writes only the search fields and leaves the rest of AOptions as it was. For each sort pair one
// button is enough, as the other is its opposite.
void TSearchToolBar::TakeStateIntoOptions(TMMProgramOptionsItem& AOptions) const
{
    AOptions.MMSearchAllUpper = FAllUpperCaseButton->isChecked();
    AOptions.MMSearchFirstUpper = FFirstUpperCaseButton->isChecked();
    // Pointers to the six separate fields let the loop write them by button index.
    bool* Synonyms[] = {&AOptions.MMSynonyms1, &AOptions.MMSynonyms2, &AOptions.MMSynonyms3,
                        &AOptions.MMSynonyms4, &AOptions.MMSynonyms5, &AOptions.MMSynonyms6};
    for (size_t i = 0; i < FUseSynonymsButtons.size(); ++i)
        *Synonyms[i] = FUseSynonymsButtons[i]->isChecked();
    AOptions.MMSearchShowHeadings = FDispHeadingButton->isChecked();
    AOptions.MMSearchUseDiacritics = FDCButton->isChecked();
    AOptions.MMSearchSortByRemedy = FSortSRByRemediesButton->isChecked();
    AOptions.MMSearchSortAlpha = FSortSRAlphaButton->isChecked();
    AOptions.MMSearchType = FMatchSentencesButton->isChecked() ? 0 : FSearchParaButton->isChecked() ? 1 : 2;
}

void TSearchToolBar::LoadHistory(const QStringList& AHistory)
{
    FMMSearchEdit->clear();
    FMMSearchEdit->addItems(AHistory);
    // Filling an empty combo box selects its first entry, which would put an old search into the
    // edit line; index -1 leaves the line empty.
    FMMSearchEdit->setCurrentIndex(-1);
    FHistoryBaseline = AHistory;
}

// Both RunSearch and the live count take their settings from here, so the count follows the same
// buttons as the search.
TSearchSettings TSearchToolBar::Settings() const
{
    TSearchSettings Settings;
    Settings.CaseMode = FFirstUpperCaseButton->isChecked() ? CaseModeFirstUpper
                        : FAllUpperCaseButton->isChecked() ? CaseModeAllUpper
                                                                : CaseModeNone;
    Settings.SearchMatchType = FMatchSentencesButton->isChecked() ? SearchInSentences
                               : FSearchParaButton->isChecked()   ? SearchInParagraphs
                                                                       : SearchInWholeText;
    Settings.SynonymTriggerLevels = 0;
    // Each pressed button sets the bit of its index: levels 1, 3 and 6 give 1 | 4 | 32 = 37. With
    // no button down the value stays 0.
    for (size_t I = 0; I < FUseSynonymsButtons.size(); ++I)
        if (FUseSynonymsButtons[I]->isChecked())
            Settings.SynonymTriggerLevels |= static_cast<uint8_t>(1u << I);
    // The button means that diacritics are used, the setting means the opposite; DCButtonClick
    // inverts it in the same way.
    Settings.NODC = !FDCButton->isChecked();
    Settings.DisplayHeadings = FDispHeadingButton->isChecked();
    Settings.SortByRemedy = FSortSRByRemediesButton->isChecked();
    Settings.SortByRecordCount = FSortSRByCountButton->isChecked();
    return Settings;
}

QStringList TSearchToolBar::SessionHistory() const
{
    return SessionHistoryEntries(History(), FHistoryBaseline);
}

// Reads the entries in list order. Text that is only typed in the edit line is not among them.
QStringList TSearchToolBar::History() const
{
    QStringList Items;
    for (int I = 0; I < FMMSearchEdit->count(); ++I)
        Items << FMMSearchEdit->itemText(I);
    return Items;
}

// Replaces the entries but keeps the typed text. The text is read first because clear() empties
// the edit line and addItems then puts the first entry there. An unchanged list is not rebuilt.
void TSearchToolBar::SetHistory(const QStringList& AHistory)
{
    QComboBox* Box = FMMSearchEdit;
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
    // A typing pause that ends while the command pumps messages would otherwise still bring up a
    // count for this text.
    FLiveCount->Drop();
    QComboBox* Box = FMMSearchEdit;
    // The command gets these local copies instead of the box. What they hold afterwards is written
    // back, so anything typed into the box meanwhile is overwritten.
    QString BoxText = Box->currentText();
    QStringList Items = History();
    TSearchCommand Command(FWindow.Engine().SearchParts());
    // The callbacks capture locals by reference, which works because Command is a local as well
    // and ends with this call. OnPageCreated gets a mere reference to the page; ownership is
    // passed on at the end through OnSearchDone.
    Command.OnPageCreated = [&](TAdvMMSRData& APage) {
        Box->setEditText(BoxText);
        if (OnPageCreated)
            OnPageCreated(APage);
    };
    Command.OnSearchBalloon = [&](const QString& ATitle, const QString& AText) {
        FBalloon->ShowBalloon(Box, ATitle, AText);
    };
    TSearchRun Run;
    {
        TWaitCursor Hourglass;
        Run = Command.RunSearch(Settings(), BoxText, Items);
    }
    // Cleared before OnSearchDone is called, so a search started from there is not turned away.
    FSearching = false;
    SetHistory(Items);
    // SetHistory restores the text it finds in the box, so the command's text has to be set after
    // it.
    Box->setEditText(BoxText);
    // Without a page nothing is reported. A page from a run that did not complete is still handed
    // over, and the flag tells the receiver.
    if (Run.Page && OnSearchDone)
        OnSearchDone(std::move(Run.Page), Run.Completed);
}

// setChecked emits toggled but not triggered, and the mirror connections listen to triggered, so
// setting the marks here does not press buttons in return.
void TSearchToolBar::SearchSettingsMenuItemClick()
{
    FUseDiacriticsMenuItem->setChecked(FDCButton->isChecked());
    FFirstUpperCaseMenuItem->setChecked(FFirstUpperCaseButton->isChecked());
    FAllUpperCaseMenuItem->setChecked(FAllUpperCaseButton->isChecked());
    FSearchSentencesMenuItem->setChecked(FMatchSentencesButton->isChecked());
    FSearchParaMenuItem->setChecked(FSearchParaButton->isChecked());
    FSearchRemedyMenuItem->setChecked(FSearchRemedyButton->isChecked());
    FShowHeaderMenuItem->setChecked(FDispHeadingButton->isChecked());
    FSortByRemedyMenuItem->setChecked(FSortSRByRemediesButton->isChecked());
    FSorByAuthorMenuItem->setChecked(FSortSRByAuthorssButton->isChecked());
    FSortAlphaMenuItem->setChecked(FSortSRAlphaButton->isChecked());
    FSortCountMenuItem->setChecked(FSortSRByCountButton->isChecked());
}

void TSearchToolBar::SynonymsMenuItemClick()
{
    for (size_t I = 0; I < FLevelSynonymMenuItems.size(); ++I)
        FLevelSynonymMenuItems[I]->setChecked(FUseSynonymsButtons[I]->isChecked());
}

// A click on the button: its group keeps exactly one (or at most one) button down, and the
// button's own handler runs.
void TSearchToolBar::MirrorMenuItemClick(QAction* AButton)
{
    // trigger() also emits triggered, which DCButtonClick needs; setChecked would only move the
    // button. If a group keeps its button down, the clicked item can lose its mark while the
    // button stays pressed, until the next opening of the menu copies the state again.
    AButton->trigger();
}

// Runs after the button has changed, so isChecked is the new state: button down calls
// UseWordList(false), button up UseWordList(true).
void TSearchToolBar::DCButtonClick()
{
    FWindow.Engine().WordIndex().UseWordList(!FDCButton->isChecked());
}

void TSearchToolBar::ReloadSynonymsMenuItemClick()
{
    {
        TWaitCursor Hourglass;
        FWindow.Engine().Synonyms().ReloadSynonyms();
    }
    // Sent after the reload has returned, so receivers already find the reloaded synonyms.
    Q_EMIT SynonymsReloaded();
}

// Passes copies of the list and text to the free function ClearSearchHistory, then stores what
// they hold and puts it back into the box.
void TSearchToolBar::ClearSearchHistoryClick()
{
    QStringList Items = History();
    QString Text = FMMSearchEdit->currentText();
    ::ClearSearchHistory(Items, Text);
    // The stored history goes too, or the merge at the end would bring it back.
    FHistoryBaseline.clear();
    // Saved at once, together with the emptied baseline, so that stored list, baseline and box
    // agree from here on.
    FWindow.Engine().Config().SaveSearchHistory(Items);
    FMMSearchEdit->clear();
    FMMSearchEdit->addItems(Items);
    // Comes last because clear() and addItems both change the edit line.
    FMMSearchEdit->setEditText(Text);
}

void TSearchToolBar::FocusSearchBox()
{
    QComboBox* Box = FMMSearchEdit;
    Box->setFocus(Qt::ShortcutFocusReason);
    // With the whole text selected, the next typed key replaces the old query.
    Box->lineEdit()->selectAll();
}
