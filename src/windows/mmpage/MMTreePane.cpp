#include "windows/mmpage/MMTreePane.h"
#include "app/LexoraEngine.h"
#include "windows/shared/MainWindowPort.h"
#include "windows/shared/WindowMessages.h"
#include "packages/MMTree.h"
#include "windows/mmpage/FragmentView.h"
#include "windows/mmpage/HostLinkWindow.h"
#include "windows/shared/MMTreeBehaviour.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTreeView>

namespace {

// Hourglass and suspended painting for the life of the object, whatever happens meanwhile.
class TBusyTree {
public:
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
    TBusyTree(const TBusyTree&) = delete;
    TBusyTree& operator=(const TBusyTree&) = delete;

private:
    QTreeView* FView;
};

}  // namespace

TMMTreePane::TMMTreePane(TMainWindowPort& AWindow, const TMMTreePaneControls& AControls, QObject* AParent)
    : QObject(AParent), FWindow(AWindow), FControls(AControls)
{
    FBehaviour = new TMMTreeBehaviour(FControls.MMTree, &Tree().Model());
    FFragmentView = new TFragmentView(*this);
    FHostLink = new THostLinkWindow(*this);

    connect(FControls.MMTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TMMTreePane::SelectionChanged);
    const auto Action = [this](void (TMMTreePane::*AHandler)()) {
        return [this, AHandler] { FWindow.RunUserAction([&] { (this->*AHandler)(); }); };
    };
    connect(FControls.SortRemButton, &QAction::triggered, this, Action(&TMMTreePane::SortRemButtonClick));
    connect(FControls.SortLibButton, &QAction::triggered, this, Action(&TMMTreePane::SortRemButtonClick));
    connect(FControls.DisplayMMRemediesMenuItem, &QAction::triggered, this,
            Action(&TMMTreePane::DisplayMMRemediesMenuItemClick));
    connect(FControls.DisplayMMAuthorsMenuItem, &QAction::triggered, this,
            Action(&TMMTreePane::DisplayMMAuthorsMenuItemClick));
    connect(FControls.MMOfficePager, &QTabWidget::currentChanged, this, Action(&TMMTreePane::MMOfficePagerChange));
}

TMMTreePane::~TMMTreePane() = default;

TMMTree& TMMTreePane::Tree()
{
    return FWindow.Engine().MMTree();
}

void TMMTreePane::FormCreateSteps()
{
    FWindow.Engine().OpenInstallation();
    SetupMMTree();
    Tree().GlobalMMViewMode = MMViewByRemedy;
    Tree().GlobalRemId = -1;
    Tree().GlobalLibId = -1;
    Tree().GlobalMMId = -1;
    FControls.SortRemButton->setChecked(true);
}

void TMMTreePane::FormShowSteps(const std::optional<QString>& AStartArgument)
{
    TMMTree& MMTree = Tree();
    MMTree.GlobalMMViewMode = FWindow.Engine().Config().GlobalProgramOptionsItem.MMDisplayType;
    FillMMTree(MMTree.GlobalMMViewMode);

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
    } else {
        SelectMMTreeNode(-1, -1, true, -1);
    }
    FHostLink->Register();
}

void TMMTreePane::FormDestroySteps()
{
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
    QTreeView* View = FControls.MMTree;
    try {
        TBusyTree Busy(View);
        Tree().FillMMTree(AMode);
    } catch (...) {
        SelectTreeNode(View, View->model()->index(0, 0));
        throw;
    }
    SelectTreeNode(View, View->model()->index(0, 0));
}

bool TMMTreePane::SelectMMTreeNode(int AMMId, int ALibId, bool ASelectFirst, int ARemId)
{
    TMMTree& MMTree = Tree();
    const QModelIndex Index = MMTree.Model().IndexFromNode(MMTree.FindMMTreeNode(AMMId, ALibId, ASelectFirst, ARemId));
    if (!Index.isValid())
        return false;
    QTreeView* View = FControls.MMTree;
    SelectTreeNode(View, Index);
    if (Index.parent().isValid())
        View->expand(Index.parent());
    View->scrollTo(Index, QAbstractItemView::PositionAtCenter);
    return true;
}

// While a result page is active (the tree is refilled under it), the selection moves the
// tree's ids only: the text view keeps showing the result page.
void TMMTreePane::SelectionChanged()
{
    const QModelIndex Current = FControls.MMTree->currentIndex();
    if (!Current.isValid() || !FControls.MMTree->selectionModel()->isSelected(Current))
        return;
    if (FControls.MMOfficePager->currentWidget() != FControls.MMPage) {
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
        FControls.SourceHeaderLabel->clear();
        return;
    }
    MMTree.UpdateCurrentIds(Node);
    const TMMTreeNodeData& Data = Node->Data;
    if (Data.RemId != -1 && Data.LibId != -1)
        FFragmentView->DisplayFragment(Data.MMId, Data.RemId, Data.LibId);
    else if (Node->IsTopLevel())
        FFragmentView->ShowRootIndexPage(*Node);
    FControls.SourceHeaderLabel->setText(MMTree.BuildSourceCaption(Data.MMId, Data.LibId, Data.RemId));
}

void TMMTreePane::SortRemButtonClick()
{
    TMMTree& MMTree = Tree();
    MMTree.GlobalMMViewMode = FControls.SortRemButton->isChecked() ? MMViewByRemedy : MMViewByTitle;
    const int MMId = MMTree.GlobalMMId;
    const int LibId = MMTree.GlobalLibId;
    const int RemId = MMTree.GlobalRemId;
    FillMMTree(MMTree.GlobalMMViewMode);
    SelectMMTreeNode(MMId, LibId, true, RemId);
}

void TMMTreePane::DisplayMMRemediesMenuItemClick()
{
    if (FControls.SortRemButton->isChecked())
        return;
    FControls.SortRemButton->setChecked(true);
    SortRemButtonClick();
}

void TMMTreePane::DisplayMMAuthorsMenuItemClick()
{
    if (FControls.SortLibButton->isChecked())
        return;
    FControls.SortLibButton->setChecked(true);
    SortRemButtonClick();
}

void TMMTreePane::MMOfficePagerChange()
{
    if (FControls.MMOfficePager->currentWidget() == FControls.MMPage)
        MMTreeChange(FControls.MMTree->currentIndex());
}

void TMMTreePane::RefreshCurrentView()
{
    if (FControls.MMOfficePager->currentWidget() != FControls.MMPage) {
        if (RefreshResultPage)
            RefreshResultPage();
        return;
    }
    MMTreeChange(FControls.MMTree->currentIndex());
}
