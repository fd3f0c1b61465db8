#pragma once
// The result pages of the main window: one page widget per record of the engine's page
// list, in the page control right of "Materia medica" (newest at index 1, each with a
// close button), the page limit, the page tool bars, the result trees and what their
// selection shows in the shared text view; the Search menu's page item; the File menu's
// result file items and the Alt+E export. The pane builds and owns its items; the main
// window places them in its menus.
#include "results/ResultPageList.h"

#include <QHash>
#include <QPointer>
#include <QObject>
#include <functional>
#include <memory>

class QAction;
class QKeyEvent;
class TMainWindowPort;
class TResultPageWidget;
struct TAdvMMSRData;
struct TMMTreeNode;

class TResultPagesPane : public QObject {
    Q_OBJECT
public:
    // The pages live in the window's page control and share its text view and header.
    TResultPagesPane(TMainWindowPort& AWindow, QObject* AParent);
    ~TResultPagesPane() override;

    // The File menu's result file items, the Search menu's "close all" item and the Alt+E
    // action (a window action without a menu item).
    QAction* OpenMMSearchMenuItem() const { return FOpenMMSearchMenuItem; }
    QAction* SaveMMSearchMenuItem() const { return FSaveMMSearchMenuItem; }
    QAction* SaveSingleMMSearchMenuItem() const { return FSaveSingleMMSearchMenuItem; }
    QAction* CloseAllResultsMenuItem() const { return FCloseAllResultsMenuItem; }

    TSearchResultPages& Pages() { return FPages; }
    // The widget of APage; null for a record without a page in the page control.
    TResultPageWidget* PageWidget(const TAdvMMSRData* APage) const;
    // Called for every page widget made, for a search or from a results file (the window adds
    // the tree's context menu there).
    std::function<void(TResultPageWidget&)> OnPageWidgetCreated;
    // The widget of the active page; null while "Materia medica" is active.
    TResultPageWidget* ActivePageWidget() const;

    // --- The search command's page -------------------------------------------------------
    // Puts a page for APage (not yet in the list) at index 1 and shows it, so it paints
    // before the search fills it.
    void ShowNewPage(TAdvMMSRData& APage);
    // Takes the page of a finished search into the list (the page limit may close the
    // oldest page), shows its caption and status, and, when AActivate, makes it active.
    void AdoptPage(std::unique_ptr<TAdvMMSRData> APage, bool AActivate);
    // The page's focused node, else the first hit (its group opened), selected and shown;
    // the input focus goes to the tree.
    void ActivateResultPage(TAdvMMSRData& APage);

    // --- Tree ----------------------------------------------------------------------------
    // Shows ANode of the page: a hit as its match view, a group as its index page, and the
    // source caption in the header.
    void OldSRTreeChange(TResultPageWidget& APage, TMMTreeNode* ANode);
    // Delete deletes the focused record; the other keys are the materia medica tree's.
    bool ResultTreeKeyDown(TResultPageWidget& APage, QKeyEvent* AEvent);

    // --- Page tool bar ---------------------------------------------------------------------
    void SwitchViewButtonClick(TResultPageWidget& APage);
    void LocalSortRemButtonClick(TResultPageWidget& APage);
    void LocalSortAuthorButtonClick(TResultPageWidget& APage);
    void LocalSRAlphaButtonClick(TResultPageWidget& APage);
    void LocalSRCountButtonClick(TResultPageWidget& APage);
    void DelSRButtonClick(TResultPageWidget& APage);
    void LocalExportButtonClick(TResultPageWidget& APage);

    // --- Page control and menus -------------------------------------------------------------
    void MMOfficePagerChange();
    void MMOfficePagerClosePage(int AIndex);
    void CloseAllResultsMenuItemClick();
    void OpenMMSearchMenuItemClick();
    void SaveMMSearchMenuItemClick();
    void SaveSingleMMSearchMenuItemClick();
    void ExportSearchResultsActionExecute();
    // Enables the Save items while a result page exists (the current one: while it is active).
    void UpdateFileMenuItems();
    // The File menu opens: the Save items enabled from the page control.
    void FileMenuItemClick();

    // --- Text view links ----------------------------------------------------------------------
    void ResultPageLink(int AMMId, int ALibId, int ARemId);
    void HideMatchedUnit(int AUnit);

    // The result trees' font from the options (ApplyProgramOptions).
    void ApplyResultTreeFonts();
    // Shows the active page's focused node again (after the options changed).
    void RefreshActivePage();

private:
    TResultPageWidget* CreatePageWidget(TAdvMMSRData& APage);
    void ConnectPage(TResultPageWidget& APage);
    // Puts one page widget per record in list order behind "Materia medica" and drops the
    // widgets of closed records.
    void SyncPages();
    void PageClosing(TAdvMMSRData& APage);
    // Makes APage the active page; when it already is, activates it again.
    void ShowPage(TResultPageWidget& APage);
    // The engine list's active page follows the page control.
    void SyncActive();
    // Focuses and selects ANode (its group opened, scrolled into view) and shows it.
    void FocusNode(TResultPageWidget& APage, TMMTreeNode* ANode);
    void TreeSelectionChanged(TResultPageWidget& APage);
    void Regroup(TResultPageWidget& APage, bool AByRemedy);

    TMainWindowPort& FWindow;
    QAction* FOpenMMSearchMenuItem = nullptr;
    QAction* FSaveMMSearchMenuItem = nullptr;
    QAction* FSaveSingleMMSearchMenuItem = nullptr;
    QAction* FCloseAllResultsMenuItem = nullptr;
    QAction* FExportSearchResultsAction = nullptr;  // Alt+E
    TSearchResultPages FPages;
    QHash<const TAdvMMSRData*, QPointer<TResultPageWidget>> FWidgets;
    bool FSelecting = false;  // the program moves the selection; the tree's change handler waits
};
