/*
 * Builds the materia medica page and turns tree selections into shown texts, captions and history
 * entries. The constructor makes the controls; Connect makes the helper objects and must run
 * before FormShowSteps, which fills the tree, and FormDestroySteps, since both use FHostLink. A
 * selection runs through SelectionChanged to MMTreeChange, which loads the text view. Because
 * result pages use the same text view, PageActive decides whether a selection may change it.
 */
#include "windows/mmpage/MMTreePane.h"
#include "app/LexoraEngine.h"
#include "windows/shared/MainWindowPort.h"
#include "windows/shared/WindowMessages.h"
#include "packages/MMTree.h"
#include "windows/mmpage/FragmentView.h"
#include "windows/mmpage/HostLinkWindow.h"
#include "windows/shared/LexoraIcons.h"
#include "windows/shared/MMTreeBehaviour.h"
#include "windows/shared/WindowActions.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Hourglass and suspended painting for the life of the object, whatever happens meanwhile.
class TBusyTree {
public:
    // Override cursors form a stack, so each one set here needs exactly one restore, which the
    // destructor does even while an exception unwinds.
    explicit TBusyTree(QTreeView* AView) : FView(AView)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        FView->setUpdatesEnabled(false);
    }
    ~TBusyTree()
    {
        FView->setUpdatesEnabled(true);
        QApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor and painting a second time.
    TBusyTree(const TBusyTree&) = delete;
    TBusyTree& operator=(const TBusyTree&) = delete;

private:
    QTreeView* FView;
};

}  // namespace

TMMTreePane::TMMTreePane(TMainWindowPort& AWindow, QObject* AParent) : QObject(AParent), FWindow(AWindow)
{
    FPage = new QWidget(&FWindow.PageControl());
    FPage->setObjectName(QStringLiteral("MMPage"));
    auto* PageLayout = new QVBoxLayout(FPage);
    PageLayout->setContentsMargins(0, 0, 0, 0);
    FTreeView = new QTreeView(FPage);
    FTreeView->setObjectName(QStringLiteral("MMTree"));
    FTreeView->setHeaderHidden(true);
    // Lets the view measure one row instead of all of them, which holds only as long as every row
    // has the same height.
    FTreeView->setUniformRowHeights(true);
    PageLayout->addWidget(FTreeView);

    FSortRemButton = NewAction(this, "SortRemButton", {}, true);
    FSortRemButton->setIcon(LexoraIcon(TLexoraIcon::ByRemedy));
    FSortLibButton = NewAction(this, "SortLibButton", {}, true);
    FSortLibButton->setIcon(LexoraIcon(TLexoraIcon::ByTitle));
    // The group keeps one of the two buttons down, so SortRemButtonClick can tell the view from
    // FSortRemButton alone. The menu items stay outside and get their marks in FileMenuItemClick.
    FViewModeGroup = NewActionGroup(this, {FSortRemButton, FSortLibButton});
    FDisplayMMRemediesMenuItem = NewAction(this, "DisplayMMRemediesMenuItem", {}, true);
    FDisplayMMAuthorsMenuItem = NewAction(this, "DisplayMMAuthorsMenuItem", {}, true);
    // The design state; the stored options replace it when the window is first shown.
    FSortRemButton->setChecked(true);

    FBackAction = NewAction(this, "BackAction", QKeySequence(Qt::ALT | Qt::Key_Left));
    FForwardAction = NewAction(this, "ForwardAction", QKeySequence(Qt::ALT | Qt::Key_Right));
    FWindow.Window().addActions({FBackAction, FForwardAction});
    // The history is still empty, so both actions start disabled.
    UpdateHistoryActions();
}

void TMMTreePane::Connect()
{
    // Has to come first: the view has no selection model to connect to until it has a model.
    // Setting another model later would create a new selection model and lose the connection to
    // SelectionChanged.
    FBehaviour = new TMMTreeBehaviour(FTreeView, &Tree().Model());
    FFragmentView = new TFragmentView(*this);
    FHostLink = new THostLinkWindow(*this);

    connect(FTreeView->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TMMTreePane::SelectionChanged);
    // Wraps a handler so that it runs inside RunUserAction. The inner lambda holds copies of this
    // and AHandler because it outlives Connect, and it takes no arguments, so the signals' bool or
    // int is dropped.
    const auto Action = [this](void (TMMTreePane::*AHandler)()) {
        return [this, AHandler] { FWindow.RunUserAction([&] { (this->*AHandler)(); }); };
    };
    // Both buttons share one handler. triggered comes from a user's click and not from setChecked,
    // so code that sets a button must call the handler itself.
    connect(FSortRemButton, &QAction::triggered, this, Action(&TMMTreePane::SortRemButtonClick));
    connect(FSortLibButton, &QAction::triggered, this, Action(&TMMTreePane::SortRemButtonClick));
    connect(FDisplayMMRemediesMenuItem, &QAction::triggered, this, Action(&TMMTreePane::DisplayMMRemediesMenuItemClick));
    connect(FDisplayMMAuthorsMenuItem, &QAction::triggered, this, Action(&TMMTreePane::DisplayMMAuthorsMenuItemClick));
    connect(&FWindow.PageControl(), &QTabWidget::currentChanged, this, Action(&TMMTreePane::MMOfficePagerChange));
    connect(FBackAction, &QAction::triggered, this, Action(&TMMTreePane::GoBack));
    connect(FForwardAction, &QAction::triggered, this, Action(&TMMTreePane::GoForward));
}

TMMTreePane::~TMMTreePane() = default;

TMMTree& TMMTreePane::Tree()
{
    return FWindow.Engine().MMTree();
}

bool TMMTreePane::PageActive() const
{
    return FWindow.PageControl().currentWidget() == FPage;
}

void TMMTreePane::FormCreateSteps()
{
    FWindow.Engine().OpenInstallation();
    SetupMMTree();
    Tree().GlobalMMViewMode = MMViewByRemedy;
    // An id of -1 means none; MMTreeChange tests for the same value.
    Tree().GlobalRemId = -1;
    Tree().GlobalLibId = -1;
    Tree().GlobalMMId = -1;
    FSortRemButton->setChecked(true);
}

void TMMTreePane::FormShowSteps(const std::optional<QString>& AStartArgument, const std::optional<TTextPlace>& ALastText)
{
    TMMTree& MMTree = Tree();
    MMTree.GlobalMMViewMode = FWindow.Engine().Config().GlobalProgramOptionsItem.MMDisplayType;
    FillMMTree(MMTree.GlobalMMViewMode);

    // An argument that is not a number still rules out ALastText; the first top-level node chosen
    // by FillMMTree then stays selected.
    if (const auto& Argument = AStartArgument) {
        MMTree.GlobalLibId = -1;
        MMTree.GlobalMMId = 1;
        bool Ok = false;
        const int RemId = Argument->toInt(&Ok);
        if (Ok) {
            MMTree.GlobalRemId = RemId;
            if (!SelectMMTreeNode(-1, -1, false, RemId))
                FWindow.PostMessage(WM_MMNOREMEDYINFO, RemId);
        }
    } else if (!ALastText || !SelectMMTreeNode(ALastText->MMId, ALastText->LibId, true, ALastText->RemId)) {
        // Reached when there is no last text or the tree has no node for it. The condition tests
        // ALastText before reading its ids.
        SelectMMTreeNode(-1, -1, true, -1);
    }
    // Comes last, so that a request from the host meets a filled tree.
    FHostLink->Register();
}

void TMMTreePane::FormDestroySteps()
{
    // The link goes first, so that no host request reaches the tree while the packages are being
    // released.
    FHostLink->Unregister();
    TPackageCatalog& Packages = FWindow.Engine().Packages();
    Packages.DisconnectPackages();
    Packages.FreeIndexImages();
    Packages.FreeLibraryList();
}

void TMMTreePane::SetupMMTree()
{
    Tree().SetupMMTree();
}

// The selection follows the model's reset, so the first node is selected after painting
// and the cursor are back, also when filling failed half-way.
void TMMTreePane::FillMMTree(int AMode)
{
    QTreeView* View = FTreeView;
    try {
        TBusyTree Busy(View);
        Tree().FillMMTree(AMode);
    } catch (...) {
        SelectTreeNode(View, View->model()->index(0, 0));
        throw;
    }
    // The index is taken after the refill, since a model reset invalidates earlier ones. In an
    // empty tree it is invalid.
    SelectTreeNode(View, View->model()->index(0, 0));
}

bool TMMTreePane::SelectMMTreeNode(int AMMId, int ALibId, bool ASelectFirst, int ARemId)
{
    TMMTree& MMTree = Tree();
    // A search without a hit shows up as an invalid index, and the current selection then stays as
    // it was.
    const QModelIndex Index = MMTree.Model().IndexFromNode(MMTree.FindMMTreeNode(AMMId, ALibId, ASelectFirst, ARemId));
    if (!Index.isValid())
        return false;
    QTreeView* View = FTreeView;
    SelectTreeNode(View, Index);
    // A top-level node has no valid parent and needs no expanding. Expanding comes before
    // scrollTo, so the node is centred among the rows as they finally stand.
    if (Index.parent().isValid())
        View->expand(Index.parent());
    View->scrollTo(Index, QAbstractItemView::PositionAtCenter);
    return true;
}

// While a result page is active (the tree is refilled under it), the selection moves the
// tree's ids only: the text view keeps showing the result page.
void TMMTreePane::SelectionChanged()
{
    const QModelIndex Current = FTreeView->currentIndex();
    // selectionChanged also fires when a selection is cleared, while the current index may remain;
    // such a node must not be shown.
    if (!Current.isValid() || !FTreeView->selectionModel()->isSelected(Current))
        return;
    if (!PageActive()) {
        if (const TMMTreeNode* Node = Tree().Model().NodeFromIndex(Current))
            Tree().UpdateCurrentIds(Node);
        return;
    }
    FWindow.RunUserAction([&] { MMTreeChange(Current); });
}

void TMMTreePane::MMTreeChange(const QModelIndex& AIndex)
{
    TMMTree& MMTree = Tree();
    const TMMTreeNode* Node = AIndex.isValid() ? MMTree.Model().NodeFromIndex(AIndex) : nullptr;
    if (!Node) {
        // Nothing selected (an empty tree): no text of an earlier node stays.
        FFragmentView->ClearView();
        FWindow.SourceHeader().clear();
        return;
    }
    MMTree.UpdateCurrentIds(Node);
    const TMMTreeNodeData& Data = Node->Data;
    // Only a node with both a remedy and a library stands for a text. With RemId 412 and LibId -1,
    // a top-level node shows its index page; a deeper one leaves the text as it is and changes
    // just the caption.
    if (Data.RemId != -1 && Data.LibId != -1) {
        FFragmentView->DisplayFragment(Data.MMId, Data.RemId, Data.LibId);
        // Showing the same text again, as RefreshCurrentView does, adds no entry, because Visit
        // ignores the current place.
        if (!FGoingThroughHistory)
            FTextHistory.Visit({Data.MMId, Data.LibId, Data.RemId});
        UpdateHistoryActions();
    } else if (Node->IsTopLevel())
        FFragmentView->ShowRootIndexPage(*Node);
    FWindow.SourceHeader().setText(MMTree.BuildSourceCaption(Data.MMId, Data.LibId, Data.RemId));
}

void TMMTreePane::SortRemButtonClick()
{
    TMMTree& MMTree = Tree();
    MMTree.GlobalMMViewMode = FSortRemButton->isChecked() ? MMViewByRemedy : MMViewByTitle;
    // The ids are saved before the refill, which selects the first node and so overwrites them;
    // afterwards they lead back to the same text in the other view.
    const int MMId = MMTree.GlobalMMId;
    const int LibId = MMTree.GlobalLibId;
    const int RemId = MMTree.GlobalRemId;
    FillMMTree(MMTree.GlobalMMViewMode);
    SelectMMTreeNode(MMId, LibId, true, RemId);
}

void TMMTreePane::DisplayMMRemediesMenuItemClick()
{
    // Nothing is refilled when this view is already on. The click may have toggled the item's own
    // mark, which FileMenuItemClick sets right when the menu next opens.
    if (FSortRemButton->isChecked())
        return;
    FSortRemButton->setChecked(true);
    SortRemButtonClick();
}

void TMMTreePane::DisplayMMAuthorsMenuItemClick()
{
    if (FSortLibButton->isChecked())
        return;
    FSortLibButton->setChecked(true);
    SortRemButtonClick();
}

void TMMTreePane::MMOfficePagerChange()
{
    // A result page may have replaced the contents of the shared text view, so the focused node is
    // loaded again on return.
    if (PageActive())
        MMTreeChange(FTreeView->currentIndex());
}

void TMMTreePane::FileMenuItemClick()
{
    FDisplayMMRemediesMenuItem->setChecked(FSortRemButton->isChecked());
    FDisplayMMAuthorsMenuItem->setChecked(FSortLibButton->isChecked());
}

void TMMTreePane::RefreshCurrentView()
{
    if (!PageActive()) {
        if (RefreshResultPage)
            RefreshResultPage();
        return;
    }
    MMTreeChange(FTreeView->currentIndex());
}

void TMMTreePane::GoBack()
{
    ShowPlace(FTextHistory.Back());
}

void TMMTreePane::GoForward()
{
    ShowPlace(FTextHistory.Forward());
}

// The text is shown on the "Materia medica" page, selected in its tree as a click would.
void TMMTreePane::ShowPlace(const std::optional<TTextPlace>& APlace)
{
    if (!APlace)
        return;
    // Must be set before the page changes, because that loads the node still focused in the tree.
    // Take A, B, C with B focused and a result page active: Back moves to A, then the page change
    // shows B. Recorded as a visit, B would cut the list to A, B and lose C.
    FGoingThroughHistory = true;
    try {
        FWindow.PageControl().setCurrentWidget(FPage);
        SelectMMTreeNode(APlace->MMId, APlace->LibId, true, APlace->RemId);
    } catch (...) {
        // Left set after an exception, the flag would keep later texts out of the history.
        FGoingThroughHistory = false;
        UpdateHistoryActions();
        throw;
    }
    FGoingThroughHistory = false;
    UpdateHistoryActions();
}

void TMMTreePane::UpdateHistoryActions()
{
    FBackAction->setEnabled(FTextHistory.CanGoBack());
    FForwardAction->setEnabled(FTextHistory.CanGoForward());
}
