#pragma once
// The search tool bar of the main window: the search box with its history, the search
// button and the option buttons; the Search and Synonyms menus that mirror the buttons;
// the suggestion balloon; the live count under the box; Ctrl+K to the search box. A search runs the engine's search
// command with the buttons' states and hands its page to the result pages.
#include "results/SearchCommand.h"

#include <QObject>
#include <QStringList>
#include <array>

class QAction;
class QComboBox;
class QMenu;
class TMainWindowPort;
class TResultPagesPane;
class TLiveCountLabel;
class TSearchBalloon;
class TTextToolActions;

// The main window's controls of the search: the box, its buttons and the menus that mirror
// them.
struct TSearchToolBarControls {
    QComboBox* MMSearchEdit = nullptr;
    QAction* SearchMMButton = nullptr;
    QAction* AllUpperCaseButton = nullptr;
    QAction* FirstUpperCaseButton = nullptr;
    QAction* MatchSentencesButton = nullptr;
    QAction* SearchParaButton = nullptr;
    QAction* SearchRemedyButton = nullptr;
    std::array<QAction*, 6> UseSynonymsButtons{};
    QAction* DispHeadingButton = nullptr;
    QAction* DCButton = nullptr;
    QAction* SortSRByRemediesButton = nullptr;
    QAction* SortSRByAuthorssButton = nullptr;
    QAction* SortSRAlphaButton = nullptr;
    QAction* SortSRByCountButton = nullptr;

    QMenu* SearchSettingsMenuItem = nullptr;
    QAction* UseDiacriticsMenuItem = nullptr;
    QAction* FirstUpperCaseMenuItem = nullptr;
    QAction* AllUpperCaseMenuItem = nullptr;
    QAction* SearchSentencesMenuItem = nullptr;
    QAction* SearchParaMenuItem = nullptr;
    QAction* SearchRemedyMenuItem = nullptr;
    QAction* ShowHeaderMenuItem = nullptr;
    QAction* SortByRemedyMenuItem = nullptr;
    QAction* SorByAuthorMenuItem = nullptr;
    QAction* SortAlphaMenuItem = nullptr;
    QAction* SortCountMenuItem = nullptr;
    QAction* ClearSearchHistory = nullptr;
    QMenu* SynonymsMenuItem = nullptr;
    std::array<QAction*, 6> LevelSynonymMenuItems{};
    QAction* ReloadSynonymsMenuItem = nullptr;
};

class TSearchToolBar : public QObject {
    Q_OBJECT
public:
    static constexpr const char* SearchBoxShortcut = "Ctrl+K";

    // ATextTools: its word list window is rebuilt when the synonyms are reloaded.
    TSearchToolBar(TMainWindowPort& AWindow, const TSearchToolBarControls& AControls, TResultPagesPane& APages,
                   TTextToolActions& ATextTools);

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
    // The history as loaded at start; the session's entries are told from it.
    void SetHistoryBaseline(const QStringList& AHistory) { FHistoryBaseline = AHistory; }
    // The entries this session put at the top of the history, most recent first (what the
    // window stores in front of the history that other programs stored meanwhile).
    QStringList SessionHistory() const;
    // The count of the box text while typing, under the box.
    TLiveCountLabel* LiveCount() const { return FLiveCount; }
    QAction* FocusSearchBoxAction = nullptr;

private:
    QStringList History() const;
    void SetHistory(const QStringList& AHistory);

    TMainWindowPort& FWindow;
    const TSearchToolBarControls FControls;
    TResultPagesPane& FPages;
    TTextToolActions& FTextTools;
    TSearchBalloon* FBalloon;
    QStringList FHistoryBaseline;
    TLiveCountLabel* FLiveCount;
    bool FSearching = false;
};
