/*
 * Offers the comparison actions in menus and opens a window for each. What to compare is asked
 * through the callbacks at the moment an action runs, so the pane keeps no copy of the selection,
 * the search or the pages. A callback that is not set counts as no remedy, no search text or no
 * pages. The opened views belong to the main window and delete themselves when closed.
 */
#include "windows/compare/ComparePane.h"

#include "app/LexoraEngine.h"
#include "packages/MMTreeModel.h"
#include "packages/PackageCatalog.h"
#include "windows/compare/CompareHighlight.h"
#include "windows/compare/RemedyComparisonView.h"
#include "windows/compare/RemedyPairView.h"
#include "windows/compare/SymptomTableView.h"
#include "windows/shared/MainWindowPort.h"

#include <QAction>
#include <QMenu>
#include <QTreeView>

namespace {

// A window of its own over the main window, deleted when closed.
void ShowAsWindow(QWidget& AView, const QSize& ASize)
{
    // The flag makes a child widget a window of its own while its parent still owns it. It has to
    // be set before show(), as changing it hides the widget.
    AView.setWindowFlag(Qt::Window);
    AView.setAttribute(Qt::WA_DeleteOnClose);
    AView.resize(ASize);
    AView.show();
    AView.raise();
}

}  // namespace

int RemedyOfNode(const TPackageCatalog& ACatalog, const TMMTreeNodeData& ANode)
{
    const int RemId = ANode.RemId;
    // RemId is used as an index into the name list, so it is checked against the list's size
    // first. An id whose name is empty counts as no remedy.
    return RemId > 0 && RemId < ACatalog.GlobalRemedyLongNameList.size() && !ACatalog.GlobalRemedyLongNameList[RemId].isEmpty()
               ? RemId
               : 0;
}

TComparePane::TComparePane(TMainWindowPort& AWindow, QObject* AParent) : QObject(AParent), FWindow(AWindow)
{
    FCompareRemedy = new QAction(tr("Compare this remedy across books"), this);
    FCompareRemedy->setObjectName(QStringLiteral("CompareRemedyMenuItem"));
    FCompareRemedies = new QAction(tr("Compare remedies section by section..."), this);
    FCompareRemedies->setObjectName(QStringLiteral("CompareRemediesMenuItem"));
    FSymptomTable = new QAction(tr("Symptom-by-remedy table of the open pages"), this);
    FSymptomTable->setObjectName(QStringLiteral("SymptomTableMenuItem"));
    connect(FCompareRemedy, &QAction::triggered, this, [this] { FWindow.RunUserAction([this] { CompareRemedy(); }); });
    connect(FCompareRemedies, &QAction::triggered, this,
            [this] { FWindow.RunUserAction([this] { CompareRemedies(); }); });
    connect(FSymptomTable, &QAction::triggered, this, [this] { FWindow.RunUserAction([this] { ShowSymptomTable(); }); });
}

void TComparePane::AddTo(QMenu& AMenu)
{
    AMenu.addAction(FCompareRemedy);
    AMenu.addAction(FCompareRemedies);
    AMenu.addSeparator();
    AMenu.addAction(FSymptomTable);
    // The table's action is brought up to date each time the menu opens.
    connect(&AMenu, &QMenu::aboutToShow, this, &TComparePane::UpdateActions);
}

void TComparePane::AddContextMenu(QTreeView& ATree)
{
    ATree.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&ATree, &QTreeView::customContextMenuRequested, this, [this, &ATree](const QPoint& APos) {
        // The node under the mouse becomes current before the menu opens, so that the actions work
        // on the node clicked. A click beside the nodes leaves the current one as it is.
        if (const QModelIndex Index = ATree.indexAt(APos); Index.isValid())
            ATree.setCurrentIndex(Index);
        UpdateActions();
        QMenu Menu(&ATree);
        Menu.addAction(FCompareRemedy);
        Menu.addAction(FCompareRemedies);
        // The position comes in viewport coordinates, so the viewport maps it. The menu lives only
        // for this call; the actions belong to the pane and outlive it.
        Menu.exec(ATree.viewport()->mapToGlobal(APos));
    });
}

void TComparePane::UpdateActions()
{
    FSymptomTable->setEnabled(OpenPages && !OpenPages().empty());
}

void TComparePane::CompareRemedy()
{
    const int RemId = CurrentRemedy ? CurrentRemedy() : 0;
    if (RemId <= 0) {
        FWindow.Engine().UI().ShowInfo(
            tr("Select a remedy in the tree, or a result group or hit of a remedy, to compare it across books."));
        return;
    }
    auto* View = new TRemedyComparisonView(FWindow.Engine(), &FWindow.Window());
    try {
        View->ShowRemedy(RemId, SearchWordsOf(CurrentSearch ? CurrentSearch() : QString()));
    } catch (...) {
        // Until ShowAsWindow sets delete-on-close, a failed view would stay behind as a hidden
        // child of the main window.
        delete View;
        throw;
    }
    ShowAsWindow(*View, QSize(1100, 700));
}

void TComparePane::CompareRemedies()
{
    // Unlike in CompareRemedy, 0 is no reason to stop here: it is passed on to the view.
    const int RemId = CurrentRemedy ? CurrentRemedy() : 0;
    auto* View = new TRemedyPairView(FWindow.Engine(), RemId, SearchWordsOf(CurrentSearch ? CurrentSearch() : QString()),
                                     &FWindow.Window());
    ShowAsWindow(*View, QSize(900, 640));
}

void TComparePane::ShowSymptomTable()
{
    const std::vector<TAdvMMSRData*> Pages = OpenPages ? OpenPages() : std::vector<TAdvMMSRData*>();
    if (Pages.empty())
        return;
    // Only the pointers are copied into the list, not the pages.
    auto* View = new TSymptomTableView(FWindow.Engine(), QList<const TAdvMMSRData*>(Pages.begin(), Pages.end()),
                                       &FWindow.Window());
    ShowAsWindow(*View, QSize(900, 600));
}
