#include "windows/resultpages/ResultPagesPane.h"

#include "app/LexoraEngine.h"
#include "app/ResultHostExport.h"
#include "windows/textviews/MMTextView.h"
#include "windows/shared/MainWindowPort.h"
#include "windows/shared/WindowActions.h"
#include "windows/shared/WindowMessages.h"
#include "core/Errors.h"
#include "packages/MMTree.h"
#include "windows/shared/MMTreeBehaviour.h"
#include "results/ResultDisplay.h"
#include "results/ResultExport.h"
#include "results/ResultPageActions.h"
#include "results/SearchResultPage.h"
#include "windows/resultpages/ResultPageWidget.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QScrollBar>
#include <QTreeView>
#include <optional>

namespace {

// The program moves a tree's selection; the change handler does not run meanwhile.
class TSelectingGuard {
public:
    // Remembers the old value instead of assuming false, so guards can nest: an inner one puts
    // back true, and the outermost one ends the suppression. The destructor also runs when an
    // exception leaves the block, so a failed action cannot leave the flag set.
    explicit TSelectingGuard(bool& AFlag) : FFlag(AFlag), FOld(AFlag) { FFlag = true; }
    ~TSelectingGuard() { FFlag = FOld; }
    TSelectingGuard(const TSelectingGuard&) = delete;
    TSelectingGuard& operator=(const TSelectingGuard&) = delete;

private:
    bool& FFlag;
    bool FOld;
};

// True when the tree is grouped by remedy (its first group stands for a remedy or for
// "Non-remedy text"); an empty tree counts as neither shape.
std::optional<bool> TreeShape(const TAdvMMSRData& APage)
{
    // No value lets callers tell "nothing to refocus" apart from either grouping.
    if (APage.SRTree->TopLevelCount() == 0)
        return std::nullopt;
    const TMMTreeNodeData& First = APage.SRTree->TopLevelNode(0)->Data;
    return First.IsRemedy || First.HasTitle;
}

}  // namespace

TResultPagesPane::TResultPagesPane(TMainWindowPort& AWindow, QObject* AParent) : QObject(AParent), FWindow(AWindow)
{
    setObjectName(QStringLiteral("ResultPagesPane"));
    // PageClosing hangs on the page list itself, so a tab is removed through the same path
    // whichever command closed the record.
    FPages.OnPageClosing = [this](TAdvMMSRData& APage) { PageClosing(APage); };
    FOpenMMSearchMenuItem = NewAction(this, "OpenMMSearchMenuItem", QKeySequence(Qt::CTRL | Qt::Key_O));
    FSaveMMSearchMenuItem = NewAction(this, "SaveMMSearchMenuItem", QKeySequence(Qt::CTRL | Qt::Key_S));
    FSaveSingleMMSearchMenuItem = NewAction(this, "SaveSingleMMSearchMenuItem");
    FCloseAllResultsMenuItem =
        NewAction(this, "CloseAllResultsMenuItem", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    FExportSearchResultsAction = NewAction(this, "ExportSearchResultsAction", QKeySequence(Qt::ALT | Qt::Key_E));
    // A shortcut works only when its action belongs to a widget; adding this one to the window
    // makes Alt+E respond without a menu.
    FWindow.Window().addAction(FExportSearchResultsAction);

    QTabWidget* Pager = &FWindow.PageControl();
    Pager->setTabsClosable(true);
    // "Materia medica" (the first page) stays: no close button on it.
    const auto Side = static_cast<QTabBar::ButtonPosition>(
        Pager->style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, Pager->tabBar()));
    // The side of the close button depends on the style, so it is asked for first. The page
    // control must already hold its first tab here.
    Pager->tabBar()->setTabButton(0, Side, nullptr);
    connect(Pager, &QTabWidget::tabCloseRequested, this,
            [this](int AIndex) { FWindow.RunUserAction([&] { MMOfficePagerClosePage(AIndex); }); });
    connect(Pager, &QTabWidget::currentChanged, this, [this] { FWindow.RunUserAction([&] { MMOfficePagerChange(); }); });

    // Wraps a member handler so that it runs inside RunUserAction. The inner lambda copies the
    // member pointer, so it stays valid after the constructor returns.
    const auto Action = [this](void (TResultPagesPane::*AHandler)()) {
        return [this, AHandler] { FWindow.RunUserAction([&] { (this->*AHandler)(); }); };
    };
    connect(FCloseAllResultsMenuItem, &QAction::triggered, this, Action(&TResultPagesPane::CloseAllResultsMenuItemClick));
    connect(FOpenMMSearchMenuItem, &QAction::triggered, this, Action(&TResultPagesPane::OpenMMSearchMenuItemClick));
    connect(FSaveMMSearchMenuItem, &QAction::triggered, this, Action(&TResultPagesPane::SaveMMSearchMenuItemClick));
    connect(FSaveSingleMMSearchMenuItem, &QAction::triggered, this,
            Action(&TResultPagesPane::SaveSingleMMSearchMenuItemClick));
    connect(FExportSearchResultsAction, &QAction::triggered, this,
            Action(&TResultPagesPane::ExportSearchResultsActionExecute));
    UpdateFileMenuItems();
}

TResultPagesPane::~TResultPagesPane()
{
    // The page widgets go before the records whose trees they show.
    FPages.OnPageClosing = nullptr;
    // The page control is the widgets' parent and may have deleted them already; the QPointer is
    // then null, and deleting null does nothing.
    for (const QPointer<TResultPageWidget>& Widget : std::as_const(FWidgets))
        delete Widget.data();
    FWidgets.clear();
}

TResultPageWidget* TResultPagesPane::PageWidget(const TAdvMMSRData* APage) const
{
    // An unknown record or a null pointer yields an empty QPointer, so the result is null and
    // callers must test it.
    return FWidgets.value(APage).data();
}

TResultPageWidget* TResultPagesPane::ActivePageWidget() const
{
    // Null when the tab in front is not a result page, which callers use as the test for "no
    // result shown".
    return qobject_cast<TResultPageWidget*>(FWindow.PageControl().currentWidget());
}

// --- Pages ------------------------------------------------------------------------------

TResultPageWidget* TResultPagesPane::CreatePageWidget(TAdvMMSRData& APage)
{
    // The widget gets the page control as parent but no tab yet; the caller inserts it.
    auto* Widget = new TResultPageWidget(APage, FWindow.Engine().Packages(), &FWindow.PageControl());
    FWidgets.insert(&APage, Widget);
    // The key handler's result is carried out of the RunUserAction lambda through Used.
    Widget->TreeBehaviour = new TMMTreeBehaviour(Widget->SRTree, APage.SRTree.get(), [this, Widget](QKeyEvent* AEvent) {
        bool Used = false;
        FWindow.RunUserAction([&] { Used = ResultTreeKeyDown(*Widget, AEvent); });
        return Used;
    });
    const TMMProgramOptionsItem& Options = FWindow.Engine().Config().GlobalProgramOptionsItem;
    Widget->SetTreeFont(Options.MMListFontName, Options.MMListFontSize);
    // Must follow the construction of TreeBehaviour, which receives the view and the model:
    // ConnectPage uses the view's selection model, and setModel gives a view a new one.
    ConnectPage(*Widget);
    if (OnPageWidgetCreated)
        OnPageWidgetCreated(*Widget);
    return Widget;
}

void TResultPagesPane::ConnectPage(TResultPageWidget& APage)
{
    TResultPageWidget* Page = &APage;
    const auto Connect = [this, Page](QAction* AButton, void (TResultPagesPane::*AHandler)(TResultPageWidget&)) {
        // SwitchViewButton is null on a whole-text page, so a missing button is skipped. Page is
        // the context object, so the connections end with the widget.
        if (AButton)
            connect(AButton, &QAction::triggered, Page,
                    [this, Page, AHandler] { FWindow.RunUserAction([&] { (this->*AHandler)(*Page); }); });
    };
    Connect(APage.SwitchViewButton, &TResultPagesPane::SwitchViewButtonClick);
    Connect(APage.SortRemedyButton, &TResultPagesPane::LocalSortRemButtonClick);
    Connect(APage.SortAuthorButton, &TResultPagesPane::LocalSortAuthorButtonClick);
    Connect(APage.SRAlphaButton, &TResultPagesPane::LocalSRAlphaButtonClick);
    Connect(APage.SRCountButton, &TResultPagesPane::LocalSRCountButtonClick);
    Connect(APage.DelSRButton, &TResultPagesPane::DelSRButtonClick);
    Connect(APage.ExportButton, &TResultPagesPane::LocalExportButtonClick);
    connect(APage.SRTree->selectionModel(), &QItemSelectionModel::selectionChanged, Page,
            [this, Page] { FWindow.RunUserAction([&] { TreeSelectionChanged(*Page); }); });
}

void TResultPagesPane::ShowNewPage(TAdvMMSRData& APage)
{
    TResultPageWidget* Widget = CreatePageWidget(APage);
    QTabWidget* Pager = &FWindow.PageControl();
    // With the pager's signals blocked, neither the insertion nor the switch runs
    // MMOfficePagerChange, so this method neither sets the active record nor focuses a hit.
    const QSignalBlocker Blocker(Pager);
    Pager->insertTab(1, Widget, APage.SearchStr);
    Pager->setCurrentIndex(1);
}

void TResultPagesPane::AdoptPage(std::unique_ptr<TAdvMMSRData> APage, bool AActivate)
{
    // Ownership moves to FPages; from here on the record is reached through the returned
    // reference, as APage is empty.
    TAdvMMSRData& Page =
        FPages.AddPage(std::move(APage), FWindow.Engine().Config().GlobalProgramOptionsItem.MaxSRTabSheetCount);
    SyncPages();
    // SyncPages has made a widget for each listed record, so the new one can be looked up now and
    // not earlier.
    TResultPageWidget* Widget = PageWidget(&Page);
    Widget->ShowStatus();
    if (AActivate)
        ShowPage(*Widget);
}

void TResultPagesPane::SyncPages()
{
    QTabWidget* Pager = &FWindow.PageControl();
    const std::vector<TAdvMMSRData*> List = FPages.Pages();
    // Works from left to right, so the tabs before Wanted are already in place and a misplaced
    // widget is either further right or has no tab (index -1). With tabs fixed, Y, Z and records
    // X, Y, Z, inserting X at 1 moves Y to 2 and Z to 3, and both then match.
    for (size_t I = 0; I < List.size(); ++I) {
        TAdvMMSRData* Record = List[I];
        TResultPageWidget* Widget = PageWidget(Record);
        if (!Widget)
            Widget = CreatePageWidget(*Record);
        const int Wanted = static_cast<int>(I) + 1;
        if (Pager->indexOf(Widget) != Wanted) {
            // Moving a tab can change the current one; blocking keeps MMOfficePagerChange from
            // running on a half-arranged pager.
            const QSignalBlocker Blocker(Pager);
            const int Old = Pager->indexOf(Widget);
            if (Old >= 0)
                Pager->removeTab(Old);
            Pager->insertTab(Wanted, Widget, Record->SearchStr);
        }
        // A tab bar lays its tabs out again on every new text: only a changed text is set.
        if (Pager->tabText(Wanted) != Record->SearchStr)
            Pager->setTabText(Wanted, Record->SearchStr);
    }
    // Makes up for the blocked signals by reading the active record back from the tab now in
    // front.
    SyncActive();
    UpdateFileMenuItems();
}

void TResultPagesPane::PageClosing(TAdvMMSRData& APage)
{
    // The entry is taken out first because removeTab may switch tabs and so run
    // MMOfficePagerChange; by then PageWidget must no longer find this record.
    TResultPageWidget* Widget = FWidgets.take(&APage).data();
    if (!Widget)
        return;
    QTabWidget* Pager = &FWindow.PageControl();
    const int Index = Pager->indexOf(Widget);
    if (Index >= 0)
        Pager->removeTab(Index);
    // removeTab does not delete the page. The widget's destructor detaches its view from the
    // record's tree, so the record must still exist at this point.
    delete Widget;
}

void TResultPagesPane::ShowPage(TResultPageWidget& APage)
{
    QTabWidget* Pager = &FWindow.PageControl();
    // Selecting the tab that is already current emits no currentChanged, so the activation is done
    // directly in that case.
    if (Pager->currentWidget() == &APage) {
        SyncActive();
        ActivateResultPage(APage.Record());
    } else {
        Pager->setCurrentWidget(&APage);  // MMOfficePagerChange activates it
    }
}

void TResultPagesPane::SyncActive()
{
    TResultPageWidget* Widget = ActivePageWidget();
    FPages.SetActivePage(Widget ? &Widget->Record() : nullptr);
}

void TResultPagesPane::ActivateResultPage(TAdvMMSRData& APage)
{
    TResultPageWidget* Widget = PageWidget(&APage);
    if (!Widget)
        return;
    // A page visited before reopens on its last focused node.
    TMMTreeNode* Node = APage.FocusedNode;
    if (!Node && APage.SRTree->TopLevelCount() > 0) {
        // The first hit, so the page opens on a text with its matches.
        TMMTreeNode* First = APage.SRTree->TopLevelNode(0);
        // Children are requested before FirstChild is read; a group that has none is shown itself.
        APage.SRTree->MakeChildren(First);
        Node = First->FirstChild() ? First->FirstChild() : First;
    }
    if (Node) {
        FocusNode(*Widget, Node);
    } else {
        // A page without hits shows no text of another page.
        FWindow.TextView().clear();
        FWindow.SourceHeader().clear();
    }
    // With the focus on the tree, keys such as Delete reach ResultTreeKeyDown.
    if (Widget->SRTree->isVisible())
        Widget->SRTree->setFocus();
}

// --- Tree ---------------------------------------------------------------------------------

void TResultPagesPane::FocusNode(TResultPageWidget& APage, TMMTreeNode* ANode)
{
    QTreeView* View = APage.SRTree;
    TAdvMMSRData& Record = APage.Record();
    // A null node means nothing is left to show: selection, focused node, text and header are all
    // cleared.
    if (!ANode) {
        TSelectingGuard Guard(FSelecting);
        View->selectionModel()->clear();
        Record.FocusedNode = nullptr;
        FWindow.TextView().clear();
        FWindow.SourceHeader().clear();
        return;
    }
    const QModelIndex Index = Record.SRTree->IndexFromNode(ANode);
    {
        // The guard ends before OldSRTreeChange is called below, so the text is loaded once by
        // that call and not a second time by the selection signal.
        TSelectingGuard Guard(FSelecting);
        SelectTreeNode(View, Index);
        // A hit inside a collapsed group has no visible row, so its parent is expanded before
        // scrolling.
        if (Index.parent().isValid())
            View->expand(Index.parent());
        View->scrollTo(Index);
    }
    Record.FocusedNode = ANode;
    OldSRTreeChange(APage, ANode);
}

void TResultPagesPane::TreeSelectionChanged(TResultPageWidget& APage)
{
    if (FSelecting)
        return;
    QTreeView* View = APage.SRTree;
    const QModelIndex Current = View->currentIndex();
    // The signal also comes when a node is deselected, and the current index can stay valid then.
    // The last text and FocusedNode are kept in that case.
    if (!Current.isValid() || !View->selectionModel()->isSelected(Current))
        return;
    TMMTreeNode* Node = APage.Record().SRTree->NodeFromIndex(Current);
    APage.Record().FocusedNode = Node;
    OldSRTreeChange(APage, Node);
}

void TResultPagesPane::OldSRTreeChange(TResultPageWidget& APage, TMMTreeNode* ANode)
{
    // RefreshActivePage passes FocusedNode unchecked, so null has to be accepted here.
    if (!ANode)
        return;
    TLexoraEngine& Engine = FWindow.Engine();
    const QString Html = ShowSearchResult(Engine.SearchParts(), APage.Record(), *ANode);
    // Empty HTML leaves the text view as it was, but the source header below is still updated.
    if (!Html.isEmpty())
        FWindow.TextView().ShowDocument(Html, Engine.Config().GlobalProgramOptionsItem);
    const TMMTreeNodeData& Data = ANode->Data;
    QString Caption;
    try {
        Caption = Engine.MMTree().BuildSourceCaption(Data.MMId, Data.LibId, Data.RemId);
    } catch (const EListError&) {
        Caption = Data.Caption;  // a node read from a file whose library is not loaded
    }
    FWindow.SourceHeader().setText(Caption);
}

bool TResultPagesPane::ResultTreeKeyDown(TResultPageWidget& APage, QKeyEvent* AEvent)
{
    // Only the plain key deletes; with a modifier such as Shift it goes on to MMTreeKeyDown. The
    // key counts as used even when no node is focused and nothing is deleted.
    if (AEvent->key() == Qt::Key_Delete && AEvent->modifiers() == Qt::NoModifier) {
        DelSRButtonClick(APage);
        return true;
    }
    return TMMTreeBehaviour::MMTreeKeyDown(APage.SRTree, AEvent);
}

// --- Page tool bar ----------------------------------------------------------------------

void TResultPagesPane::SwitchViewButtonClick(TResultPageWidget& APage)
{
    if (!APage.SwitchViewButton)
        return;
    TMMTreeNode* Node = nullptr;
    {
        TSelectingGuard Guard(FSelecting);
        // A checkable action has already toggled when triggered arrives, so isChecked gives the
        // wanted state, not the old one.
        Node = SwitchSearchResultView(APage.Record(), APage.SwitchViewButton->isChecked());
    }
    // Without a returned node, the focus and the text stay as they are.
    if (Node)
        FocusNode(APage, Node);
}

void TResultPagesPane::Regroup(TResultPageWidget& APage, bool AByRemedy)
{
    TAdvMMSRData& Record = APage.Record();
    // Read before the resort, which may change the shape that is compared below.
    const std::optional<bool> Shape = TreeShape(Record);
    {
        TSelectingGuard Guard(FSelecting);
        ResortSearchResults(FWindow.Engine().Packages(), Record, AByRemedy);
    }
    APage.ShowSortButtons();
    // Clicking the button that is already checked still emits triggered, so a request for the
    // present grouping does get here: Shape true with AByRemedy true returns without reloading the
    // text.
    if (!Shape || *Shape == AByRemedy)
        return;  // empty, or already in that shape: nothing changed
    if (Record.FocusedNode)
        FocusNode(APage, Record.FocusedNode);
}

void TResultPagesPane::LocalSortRemButtonClick(TResultPageWidget& APage)
{
    Regroup(APage, true);
}

void TResultPagesPane::LocalSortAuthorButtonClick(TResultPageWidget& APage)
{
    Regroup(APage, false);
}

void TResultPagesPane::LocalSRAlphaButtonClick(TResultPageWidget& APage)
{
    {
        // The guard covers just the reordering, during which selection signals must not reload the
        // text.
        TSelectingGuard Guard(FSelecting);
        SetSearchResultOrder(APage.Record(), false);
    }
    APage.ShowSortButtons();
    // The same hit stays in focus, so its text is not loaded again; the tree only scrolls to the
    // hit's new place.
    if (APage.Record().FocusedNode)
        APage.SRTree->scrollTo(APage.Record().SRTree->IndexFromNode(APage.Record().FocusedNode));
}

void TResultPagesPane::LocalSRCountButtonClick(TResultPageWidget& APage)
{
    {
        // Same course as in LocalSRAlphaButtonClick, with the order by count.
        TSelectingGuard Guard(FSelecting);
        SetSearchResultOrder(APage.Record(), true);
    }
    APage.ShowSortButtons();
    if (APage.Record().FocusedNode)
        APage.SRTree->scrollTo(APage.Record().SRTree->IndexFromNode(APage.Record().FocusedNode));
}

void TResultPagesPane::DelSRButtonClick(TResultPageWidget& APage)
{
    TAdvMMSRData& Record = APage.Record();
    if (!Record.FocusedNode)
        return;
    {
        TSelectingGuard Guard(FSelecting);
        DeleteSearchResultRecord(Record);
    }
    APage.ShowStatus();
    // FocusedNode is read again after the deletion and not kept from before, as the old node may
    // be gone. If it is null, FocusNode empties the text view and the header.
    FocusNode(APage, Record.FocusedNode);
}

void TResultPagesPane::LocalExportButtonClick(TResultPageWidget& APage)
{
    TAdvMMSRData& Record = APage.Record();
    const std::optional<bool> Shape = TreeShape(Record);
    {
        TSelectingGuard Guard(FSelecting);
        ExportRemediesToHost(FWindow.Engine().Packages(), FWindow.Engine().UI(), Record, FWindow.Engine().Config().GlobalProgramOptionsItem.ExportWithGrades);
    }
    APage.ShowSortButtons();
    // Comes after ShowSortButtons, which follows the record's settings: the remedy button ends up
    // checked whatever they say, and its exclusive group unchecks the title button.
    APage.SortRemedyButton->setChecked(true);
    // Only a tree that was grouped by title before the export is focused anew; an empty one or one
    // already grouped by remedy is left alone.
    if (Shape && !*Shape && Record.FocusedNode)
        FocusNode(APage, Record.FocusedNode);
}

// --- Page control and menus ---------------------------------------------------------------

void TResultPagesPane::MMOfficePagerChange()
{
    // Must come first, because ActivePage below returns what SyncActive has just set. On the first
    // page that is null, and the text view is left alone.
    SyncActive();
    UpdateFileMenuItems();
    if (TAdvMMSRData* Page = FPages.ActivePage())
        ActivateResultPage(*Page);
}

void TResultPagesPane::MMOfficePagerClosePage(int AIndex)
{
    auto* Widget = qobject_cast<TResultPageWidget*>(FWindow.PageControl().widget(AIndex));
    // The fixed first page is not a TResultPageWidget, so a close request for it ends here.
    if (!Widget)
        return;
    // Closing can come back through PageClosing, which deletes the widget, so Widget must not be
    // used after this call.
    FPages.ClosePage(&Widget->Record());
    SyncActive();
    UpdateFileMenuItems();
}

void TResultPagesPane::CloseAllResultsMenuItemClick()
{
    FPages.CloseAllResults();
    // The tab in front may be another one now, so the active record and then the menu items are
    // brought up to date.
    SyncActive();
    UpdateFileMenuItems();
}

void TResultPagesPane::FileMenuItemClick()
{
    const QTabWidget& Pager = FWindow.PageControl();
    // Counts tabs, not records: index 0 is the fixed page, so one open result makes 2 tabs and
    // enables both items.
    FSaveSingleMMSearchMenuItem->setEnabled(Pager.currentIndex() != 0);
    FSaveMMSearchMenuItem->setEnabled(Pager.count() > 1);
}

void TResultPagesPane::UpdateFileMenuItems()
{
    // A disabled action ignores its shortcut, so this state has to be right even when the File
    // menu is never opened; it is therefore refreshed after each change of pages or of the active
    // tab.
    FSaveMMSearchMenuItem->setEnabled(FPages.Count() > 0);
    FSaveSingleMMSearchMenuItem->setEnabled(ActivePageWidget() != nullptr);
}

// --- Text view links -------------------------------------------------------------------------

void TResultPagesPane::ResultPageLink(int AMMId, int ALibId, int ARemId)
{
    TResultPageWidget* Widget = ActivePageWidget();
    if (!Widget)
        return;
    // A link that matches no hit of this page leaves the selection and the text unchanged.
    if (TMMTreeNode* Hit = SelectLinkedHit(Widget->Record(), AMMId, ALibId, ARemId))
        FocusNode(*Widget, Hit);
}

void TResultPagesPane::ApplyResultTreeFonts()
{
    // Covers pages that are already open; later ones get the same font in CreatePageWidget.
    const TMMProgramOptionsItem& Options = FWindow.Engine().Config().GlobalProgramOptionsItem;
    for (const QPointer<TResultPageWidget>& Widget : std::as_const(FWidgets))
        if (Widget)
            Widget->SetTreeFont(Options.MMListFontName, Options.MMListFontSize);
}

void TResultPagesPane::RefreshActivePage()
{
    // Builds the text again with the current options while the selection stays put; without a
    // focused node nothing happens.
    if (TResultPageWidget* Widget = ActivePageWidget())
        OldSRTreeChange(*Widget, Widget->Record().FocusedNode);
}

void TResultPagesPane::HideMatchedUnit(int AUnit)
{
    TResultPageWidget* Widget = ActivePageWidget();
    if (!Widget)
        return;
    TAdvMMSRData& Record = Widget->Record();
    // Read before OldSRTreeChange loads the document again, since the scroll position belongs to
    // the text shown now.
    const int Offset = FWindow.TextView().verticalScrollBar()->value();
    // The leading :: picks the free function; the bare name would find this method instead. On
    // false the shown text is not reloaded.
    if (!::HideMatchedUnit(&Record, AUnit))
        return;
    OldSRTreeChange(*Widget, Record.FocusedNode);
    // Carries the earlier scroll position along, so the reader's place can be restored after the
    // reload.
    FWindow.PostMessage(WM_MMSETTOPOFFSET, Offset);
}
