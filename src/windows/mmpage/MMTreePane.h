#pragma once
// The main window's materia medica page: the tree MMTree over the engine's TMMTree, the
// view switch, what a selection shows, the text view's links and the host link. Created by
// the main window, which calls the start-up and shutdown steps below in their place; it
// reaches the window only through TMainWindowPort and the controls it is given.
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QTabWidget;
class QTreeView;
class QWidget;
class TFragmentView;
class THostLinkWindow;
class TMainWindowPort;
class TMMTextView;
class TMMTree;
class TMMTreeBehaviour;

// The main window's controls the page works with.
struct TMMTreePaneControls {
    QTreeView* MMTree = nullptr;
    QTabWidget* MMOfficePager = nullptr;
    QWidget* MMPage = nullptr;  // the "Materia medica" page of MMOfficePager
    QLabel* SourceHeaderLabel = nullptr;
    TMMTextView* MMText = nullptr;
    QAction* SortRemButton = nullptr;
    QAction* SortLibButton = nullptr;
    QAction* DisplayMMRemediesMenuItem = nullptr;
    QAction* DisplayMMAuthorsMenuItem = nullptr;
};

class TMMTreePane : public QObject {
    Q_OBJECT
public:
    TMMTreePane(TMainWindowPort& AWindow, const TMMTreePaneControls& AControls, QObject* AParent);
    ~TMMTreePane() override;

    TMainWindowPort& Window() { return FWindow; }
    const TMMTreePaneControls& Controls() const { return FControls; }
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
    void FormShowSteps(const std::optional<QString>& AStartArgument);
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
    // Shows the focused node of the active page again (after the options change).
    void RefreshCurrentView();
    // Set by the result pages: runs their change handler for their focused node.
    std::function<void()> RefreshResultPage;

private:
    void SelectionChanged();

    TMainWindowPort& FWindow;
    const TMMTreePaneControls FControls;
    TMMTreeBehaviour* FBehaviour = nullptr;
    TFragmentView* FFragmentView = nullptr;
    THostLinkWindow* FHostLink = nullptr;
};
