/*
 * Puts key, selection and expansion rules on a QTreeView by an event filter and two signal
 * connections. A key press goes first to the key handler; printable text it leaves unused extends
 * the search text and moves the focus to a match. The free functions work through the view's
 * current index and expanded state, so a root opened by key or by mouse reaches CollapseOtherRoots
 * through the same expanded signal. Selection changes pass through KeepSiblingsSelected, which
 * measures them against the current index.
 */
#include "windows/shared/MMTreeBehaviour.h"
#include "packages/MMTreeModel.h"
#include "windows/shared/MMTreeDelegate.h"

#include <QKeyEvent>
#include <QTreeView>

void SelectTreeNode(QTreeView* AView, const QModelIndex& AIndex)
{
    // An invalid index leaves the present selection and focus untouched.
    if (!AIndex.isValid())
        return;
    QItemSelectionModel* Selection = AView->selectionModel();
    Selection->clearSelection();
    Selection->setCurrentIndex(AIndex, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void EnterNode(QTreeView* AView)
{
    const QModelIndex Focused = AView->currentIndex();
    // A valid parent means the focus is on a child, where entering does nothing.
    if (!Focused.isValid() || Focused.parent().isValid())
        return;
    AView->setExpanded(Focused, !AView->isExpanded(Focused));
    // Asked again after the toggle: a root that was just closed keeps the focus on itself.
    if (AView->isExpanded(Focused)) {
        const QModelIndex First = AView->model()->index(0, 0, Focused);
        // A root without children gives an invalid index here and stays focused.
        if (First.isValid())
            SelectTreeNode(AView, First);
    }
}

void LeaveNode(QTreeView* AView)
{
    const QModelIndex Focused = AView->currentIndex();
    if (!Focused.isValid() || !Focused.parent().isValid())
        return;
    const QModelIndex Parent = Focused.parent();
    // The parent is selected before it collapses, so the focus is not left on a row that
    // disappears.
    SelectTreeNode(AView, Parent);
    if (AView->isExpanded(Parent))
        AView->collapse(Parent);
}

void CollapseOtherRoots(QTreeView* AView, const QModelIndex& AIndex)
{
    // Opening a node below the top level leaves the roots as they are.
    if (!AIndex.isValid() || AIndex.parent().isValid())
        return;
    const QAbstractItemModel* Model = AView->model();
    for (int Row = 0; Row < Model->rowCount(); ++Row) {
        const QModelIndex Root = Model->index(Row, 0);
        if (Root != AIndex && AView->isExpanded(Root))
            AView->collapse(Root);
    }
}

TMMTreeBehaviour::TMMTreeBehaviour(QTreeView* AView, TMMTreeModel* AModel, TKeyHandler AKeyHandler)
    : QObject(AView), FView(AView), FKeyHandler(std::move(AKeyHandler))
{
    // Filled in before the event filter is installed, because eventFilter calls the handler
    // without testing it and an empty std::function throws.
    if (!FKeyHandler)
        FKeyHandler = [AView](QKeyEvent* AEvent) { return MMTreeKeyDown(AView, AEvent); };
    FView->setModel(AModel);
    FView->setHeaderHidden(true);
    FView->setRootIsDecorated(false);
    FView->setItemsExpandable(true);
    FView->setExpandsOnDoubleClick(true);
    FView->setSelectionBehavior(QAbstractItemView::SelectRows);
    FView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view measures one row for all, so the delegate must give rows of equal height.
    FView->setUniformRowHeights(true);
    FView->setItemDelegate(new TMMTreeDelegate(FView));
    FView->installEventFilter(this);
    connect(FView, &QTreeView::expanded, this, [this](const QModelIndex& AIndex) { CollapseOtherRoots(FView, AIndex); });
    // setModel gives the view a new selection model, so this must follow it; another setModel
    // later would leave the connection on the old one.
    connect(FView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TMMTreeBehaviour::KeepSiblingsSelected);
}

// Drops selected rows whose parent differs from that of the current index. With the focus on a
// child and a range that also covers its root, the root is deselected and the children stay.
void TMMTreeBehaviour::KeepSiblingsSelected()
{
    // The deselect below emits selectionChanged again and would re-enter this method.
    if (FRestricting)
        return;
    QItemSelectionModel* Selection = FView->selectionModel();
    const QModelIndex Anchor = Selection->currentIndex();
    QItemSelection Foreign;
    for (const QModelIndex& Index : Selection->selectedRows())
        if (Index.parent() != Anchor.parent())
            Foreign.select(Index, Index);
    if (Foreign.isEmpty())
        return;
    FRestricting = true;
    Selection->select(Foreign, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    FRestricting = false;
}

bool TMMTreeBehaviour::MMTreeKeyDown(QTreeView* AView, QKeyEvent* AEvent)
{
    switch (AEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right:
        EnterNode(AView);
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Left:
        LeaveNode(AView);
        return true;
    default:
        return false;
    }
}

bool TMMTreeBehaviour::IncrementalSearch(const QString& AText)
{
    if (!FSinceLastKey.isValid() || FSinceLastKey.elapsed() > IncrementalSearchPauseMs)
        FSearchText.clear();
    // Restarted at each key, so the pause counts from the last key and not from the start of the
    // word.
    FSinceLastKey.start();
    FSearchText += AText;

    const QAbstractItemModel* Model = FView->model();
    if (!Model || Model->rowCount() == 0)
        return false;
    const QModelIndex First = Model->index(0, 0);
    const QModelIndex Start = FView->currentIndex().isValid() ? FView->currentIndex() : First;
    QModelIndex Index = Start;
    // The focused row is tested first, so a longer text can stay on the same match. With rows A,
    // B, C and the focus on B the order is B, C, A, then it stops.
    do {
        if (MMTreeIncrementalSearch(Index.data().toString(), FSearchText)) {
            // A match already focused and selected is not selected again, which spares the change
            // handlers.
            if (Index != FView->currentIndex() || !FView->selectionModel()->isSelected(Index))
                SelectTreeNode(FView, Index);
            FView->scrollTo(Index);
            return true;
        }
        Index = FView->indexBelow(Index);
        if (!Index.isValid())
            Index = First;
    } while (Index != Start);
    // The unmatched text is kept, so further keys extend it until the pause clears it.
    return false;
}

bool TMMTreeBehaviour::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched != FView)
        return QObject::eventFilter(AWatched, AEvent);
    if (AEvent->type() == QEvent::KeyPress) {
        auto* Key = static_cast<QKeyEvent*>(AEvent);
        if (FKeyHandler(Key))
            return true;
        const QString Text = Key->text();
        const bool Command = Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        // Keys such as Backspace carry a control character as text; isPrint keeps them out of the
        // search.
        if (!Command && !Text.isEmpty() && Text.at(0).isPrint()) {
            IncrementalSearch(Text);
            // Consumed even without a match, or the view's own keyboard search would also run.
            return true;
        }
    }
    return QObject::eventFilter(AWatched, AEvent);
}
