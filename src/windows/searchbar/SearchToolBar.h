#pragma once
// The search tool bar of the main window: the search box with its history, the search
// button and the option buttons; the Search and Synonyms menus that mirror the buttons;
// the suggestion balloon; the live count under the box; Ctrl+K to the search box. A search
// runs the engine's search command with the buttons' states and hands its page on through
// OnPageCreated and OnSearchDone. The tool bar builds and owns its controls; the main window
// places the tool bar and the menus and adds the items of other parts to them.
#include "results/SearchCommand.h"

#include <QObject>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QComboBox;
class QMenu;
class QToolBar;
class TMainWindowPort;
class TLiveCountLabel;
class TSearchBalloon;
struct TMMProgramOptionsItem;

class TSearchToolBar : public QObject {
    Q_OBJECT
public:
    static constexpr const char* SearchBoxShortcut = "Ctrl+K";

    explicit TSearchToolBar(TMainWindowPort& AWindow);

    // The tool bar SearchAdvToolBar, the search box MMSearchEdit on it, the Search menu (its
    // items up to the last separator) and the Synonyms menu (up to its last separator).
    QToolBar* ToolBar() const { return FToolBar; }
    QComboBox& SearchBox() const { return *FMMSearchEdit; }
    QMenu* SearchSettingsMenu() const { return FSearchSettingsMenuItem; }
    QMenu* SynonymsMenu() const { return FSynonymsMenuItem; }
    QAction* ClearSearchHistoryItem() const { return FClearSearchHistory; }

    // The search command made the page of a search and it is about to be filled.
    std::function<void(TAdvMMSRData& APage)> OnPageCreated;
    // The search ended with APage (ACompleted: it was not cancelled).
    std::function<void(std::unique_ptr<TAdvMMSRData> APage, bool ACompleted)> OnSearchDone;

    // The buttons from the options record, and back.
    void ApplyOptions(const TMMProgramOptionsItem& AOptions);
    void TakeStateIntoOptions(TMMProgramOptionsItem& AOptions) const;
    // The history as loaded at start: the box's list, no text; the session's entries are
    // told from it.
    void LoadHistory(const QStringList& AHistory);

    // The search settings the buttons give now.
    TSearchSettings Settings() const;

    // SearchMMButton and Enter in the search box.
    void RunSearch();
    // The Search menu opens: its check marks from the buttons.
    void SearchSettingsMenuItemClick();
    // The Synonyms menu opens: the level items' check marks from the buttons.
    void SynonymsMenuItemClick();
    // A mirror item toggles its button, the button's group rule applying.
    void MirrorMenuItemClick(QAction* AButton);
    void DCButtonClick();
    void ReloadSynonymsMenuItemClick();
    void ClearSearchHistoryClick();
    // Ctrl+K: focus in the search box, its text selected.
    void FocusSearchBox();

    TSearchBalloon* Balloon() const { return FBalloon; }
    // The entries this session put at the top of the history, most recent first (what the
    // window stores in front of the history that other programs stored meanwhile).
    QStringList SessionHistory() const;
    // The count of the box text while typing, under the box.
    TLiveCountLabel* LiveCount() const { return FLiveCount; }
    QAction* FocusSearchBoxAction = nullptr;

Q_SIGNALS:
    // The synonyms were loaded again from their file.
    void SynonymsReloaded();

private:
    void BuildToolBar();
    void BuildMenus();
    QStringList History() const;
    void SetHistory(const QStringList& AHistory);

    TMainWindowPort& FWindow;
    // --- Tool bar -----------------------------------------------------------------------
    QToolBar* FToolBar = nullptr;
    QComboBox* FMMSearchEdit = nullptr;
    QAction* FSearchMMButton = nullptr;
    QAction* FAllUpperCaseButton = nullptr;
    QAction* FFirstUpperCaseButton = nullptr;
    QAction* FMatchSentencesButton = nullptr;
    QAction* FSearchParaButton = nullptr;
    QAction* FSearchRemedyButton = nullptr;
    std::array<QAction*, 6> FUseSynonymsButtons{};  // UseSynonyms1Button ... UseSynonyms6Button
    QAction* FDispHeadingButton = nullptr;
    QAction* FDCButton = nullptr;
    QAction* FSortSRByRemediesButton = nullptr;
    QAction* FSortSRByAuthorssButton = nullptr;
    QAction* FSortSRAlphaButton = nullptr;
    QAction* FSortSRByCountButton = nullptr;
    // Button groups: exactly one down, except the letter-case pair (at most one down).
    QActionGroup* FLetterCaseGroup = nullptr;
    QActionGroup* FSearchScopeGroup = nullptr;
    QActionGroup* FSRGroupingGroup = nullptr;
    QActionGroup* FSROrderGroup = nullptr;
    // --- Menus --------------------------------------------------------------------------
    QMenu* FSearchSettingsMenuItem = nullptr;
    QAction* FUseDiacriticsMenuItem = nullptr;
    QAction* FFirstUpperCaseMenuItem = nullptr;
    QAction* FAllUpperCaseMenuItem = nullptr;
    QAction* FSearchSentencesMenuItem = nullptr;
    QAction* FSearchParaMenuItem = nullptr;
    QAction* FSearchRemedyMenuItem = nullptr;
    QAction* FShowHeaderMenuItem = nullptr;
    QAction* FSortByRemedyMenuItem = nullptr;
    QAction* FSorByAuthorMenuItem = nullptr;
    QAction* FSortAlphaMenuItem = nullptr;
    QAction* FSortCountMenuItem = nullptr;
    QAction* FClearSearchHistory = nullptr;
    QMenu* FSynonymsMenuItem = nullptr;
    std::array<QAction*, 6> FLevelSynonymMenuItems{};  // Level1SynonymMenuItem ... Level6SynonymMenuItem
    QAction* FReloadSynonymsMenuItem = nullptr;

    TSearchBalloon* FBalloon;
    QStringList FHistoryBaseline;
    TLiveCountLabel* FLiveCount = nullptr;
    bool FSearching = false;
};
