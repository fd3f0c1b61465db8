#pragma once
// The main window's materia medica page: the tree MMTree over the engine's TMMTree, the
// view switch (tool buttons and File menu items), what a selection shows, the text view's
// links and the host link. The page builds and owns its controls; the main window places
// them (the page in the page control, the buttons and items in its tool bar and menu) and
// calls the start-up and shutdown steps below in their place. It reaches the window only
// through TMainWindowPort.
#include "windows/mmpage/TextHistory.h"

#include <QModelIndex>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QAction;
class QActionGroup;
class QTreeView;
class QWidget;
class TFragmentView;
class THostLinkWindow;
class TMainWindowPort;
class TMMTree;
class TMMTreeBehaviour;

class TMMTreePane : public QObject {
    Q_OBJECT
public:
    // Builds the page (a child of the window's page control) and its actions.
    TMMTreePane(TMainWindowPort& AWindow, QObject* AParent);
    ~TMMTreePane() override;
    // Shows the engine's tree in the page and connects the page, its actions, the text view
    // and the host link. Called once the window's text view exists.
    void Connect();

    TMainWindowPort& Window() { return FWindow; }
    // The "Materia medica" page of the page control and the tree on it.
    QWidget& Page() { return *FPage; }
    QTreeView& TreeView() { return *FTreeView; }
    // True while the "Materia medica" page is the active page.
    bool PageActive() const;
    // The view switch: tool buttons (one down) and File menu items.
    QAction* SortRemButton() const { return FSortRemButton; }
    QAction* SortLibButton() const { return FSortLibButton; }
    QAction* DisplayMMRemediesMenuItem() const { return FDisplayMMRemediesMenuItem; }
    QAction* DisplayMMAuthorsMenuItem() const { return FDisplayMMAuthorsMenuItem; }
    TMMTree& Tree();
    TFragmentView& FragmentView() { return *FFragmentView; }
    THostLinkWindow& HostLink() { return *FHostLink; }
    TMMTreeBehaviour& Behaviour() { return *FBehaviour; }

    // --- Start-up and shutdown steps of the main window ---------------------------------
    // Packages connected, remedy/library/title lists, SetupMMTree, abbreviation lists, the
    // view by remedy with no selection, character references.
    void FormCreateSteps();
    // The tree in the stored view, then the remedy AStartArgument names (the first
    // command-line argument) or, without one, the first text; then the window takes part in
    // the host link.
    // Without an argument, ALastText (the text shown when the program last ended) when the
    // tree still holds it.
    void FormShowSteps(const std::optional<QString>& AStartArgument, const std::optional<TTextPlace>& ALastText = {});
    // Leaves the host link, disconnects the packages and frees the package lists.
    void FormDestroySteps();

    // --- Tree -----------------------------------------------------------------------------
    void SetupMMTree();
    // Rebuilds the tree (hourglass, painting suspended) and selects the first top-level node.
    void FillMMTree(int AMode);
    // Finds the node (TMMTree::FindMMTreeNode), selects it, expands its parent and centres
    // it; false when nothing matches.
    bool SelectMMTreeNode(int AMMId, int ALibId, bool ASelectFirst, int ARemId);
    // Selection of a node: ids, text or index page, header caption.
    void MMTreeChange(const QModelIndex& AIndex);
    void SortRemButtonClick();
    void DisplayMMRemediesMenuItemClick();
    void DisplayMMAuthorsMenuItemClick();
    void MMOfficePagerChange();
    // The File menu opens: the view items' check marks from the buttons.
    void FileMenuItemClick();
    // Shows the focused node of the active page again (after the options change).
    void RefreshCurrentView();
    // Set by the main window: the result pages' change handler for their focused node.
    std::function<void()> RefreshResultPage;

    // --- The texts shown --------------------------------------------------------------------
    // BackAction (Alt+Left) and ForwardAction (Alt+Right), window actions without a menu item,
    // enabled while there is a text to go to; the mouse's back and forward buttons trigger them.
    QAction* BackAction() const { return FBackAction; }
    QAction* ForwardAction() const { return FForwardAction; }
    // Shows the text shown before (after) the current one on the "Materia medica" page.
    void GoBack();
    void GoForward();
    // The text shown last on the "Materia medica" page; none before the first.
    std::optional<TTextPlace> LastText() const { return FTextHistory.Current(); }

private:
    void SelectionChanged();
    void ShowPlace(const std::optional<TTextPlace>& APlace);
    void UpdateHistoryActions();

    TMainWindowPort& FWindow;
    QWidget* FPage = nullptr;
    QTreeView* FTreeView = nullptr;
    QAction* FSortRemButton = nullptr;
    QAction* FSortLibButton = nullptr;
    QActionGroup* FViewModeGroup = nullptr;
    QAction* FDisplayMMRemediesMenuItem = nullptr;
    QAction* FDisplayMMAuthorsMenuItem = nullptr;
    TMMTreeBehaviour* FBehaviour = nullptr;
    TFragmentView* FFragmentView = nullptr;
    THostLinkWindow* FHostLink = nullptr;
    QAction* FBackAction = nullptr;
    QAction* FForwardAction = nullptr;
    TTextHistory FTextHistory;
    bool FGoingThroughHistory = false;  // a text shown by Back or Forward is not a new place
};
