#pragma once
// The search tool bar of the main window: the search box with its history, the search
// button and the option buttons; the Search and Synonyms menus that mirror the buttons;
// the suggestion balloon; Ctrl+K to the search box. A search runs the engine's search
// command with the buttons' states and hands its page to the result pages.
#include "results/SearchCommand.h"

#include <QObject>
#include <QStringList>

class QAction;
class TMMBrowserForm;
class TResultPagesPane;
class TSearchBalloon;

class TSearchToolBar : public QObject {
    Q_OBJECT
public:
    static constexpr const char* SearchBoxShortcut = "Ctrl+K";

    TSearchToolBar(TMMBrowserForm& AForm, TResultPagesPane& APages);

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
    QAction* FocusSearchBoxAction = nullptr;

private:
    QStringList History() const;
    void SetHistory(const QStringList& AHistory);

    TMMBrowserForm& FForm;
    TResultPagesPane& FPages;
    TSearchBalloon* FBalloon;
    bool FSearching = false;
};
