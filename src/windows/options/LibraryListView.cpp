/*
 * Shows a TLibraryOrder as a flat table whose rows can be checked, searched and moved. Model and
 * view refer to the same order and keep no copy of its rows, so the order must outlive their use
 * of it, and code that changes the rows from outside must call RowsReplaced() afterwards. A click
 * on a check box writes straight into the order. The move keys only call OnMove; its owner moves
 * the rows and then restores the selection through SelectRows().
 */
#include "windows/options/LibraryListView.h"

#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>

namespace {

// The values index Captions and Widths below, so a new column needs an entry in both at the same
// position, and ColumnCount must stay last.
enum TLibraryColumn { AuthorColumn, TitleColumn, YearColumn, PackageColumn, ColumnCount };

}  // namespace

TLibraryListModel::TLibraryListModel(TLibraryOrder& AOrder, QObject* AParent) : QAbstractTableModel(AParent), FOrder(AOrder) {}

int TLibraryListModel::rowCount(const QModelIndex& AParent) const
{
    // A valid parent is a row of this flat table and has no children.
    return AParent.isValid() ? 0 : static_cast<int>(FOrder.Rows.size());
}

int TLibraryListModel::columnCount(const QModelIndex& AParent) const
{
    return AParent.isValid() ? 0 : ColumnCount;
}

QVariant TLibraryListModel::data(const QModelIndex& AIndex, int ARole) const
{
    if (!AIndex.isValid() || AIndex.row() >= FOrder.Rows.size())
        return {};
    const TLibraryRow& Row = FOrder.Rows[AIndex.row()];
    if (ARole == Qt::DisplayRole) {
        switch (AIndex.column()) {
        case AuthorColumn:
            return Row.LibAuthor;
        case TitleColumn:
            return Row.LibTitle;
        case YearColumn:
            // A book entered without a year (stored as 0) shows none.
            return Row.LibYear > 0 ? QVariant(Row.LibYear) : QVariant(QString());
        case PackageColumn:
            return Row.MMName;
        }
    }
    if (AIndex.column() == AuthorColumn && ARole == Qt::CheckStateRole)
        return Row.Checked ? Qt::Checked : Qt::Unchecked;
    if (AIndex.column() == AuthorColumn && ARole == Qt::FontRole) {
        QFont Bold;
        Bold.setBold(true);
        return Bold;
    }
    return {};
}

bool TLibraryListModel::setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole)
{
    if (!AIndex.isValid() || AIndex.column() != AuthorColumn || ARole != Qt::CheckStateRole)
        return false;
    // Anything other than Qt::Checked, a partial check included, counts as unchecked.
    FOrder.Rows[AIndex.row()].Checked = AValue.toInt() == Qt::Checked;
    Q_EMIT dataChanged(AIndex, AIndex, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags TLibraryListModel::flags(const QModelIndex& AIndex) const
{
    Qt::ItemFlags Flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (AIndex.column() == AuthorColumn)
        Flags |= Qt::ItemIsUserCheckable;
    return Flags;
}

QVariant TLibraryListModel::headerData(int ASection, Qt::Orientation AOrientation, int ARole) const
{
    if (AOrientation != Qt::Horizontal || ARole != Qt::DisplayRole)
        return {};
    static const char* const Captions[] = {QT_TR_NOOP("Author"), QT_TR_NOOP("Title"), QT_TR_NOOP("Year"),
                                           QT_TR_NOOP("Package name")};
    return ASection >= 0 && ASection < ColumnCount ? tr(Captions[ASection]) : QVariant();
}

void TLibraryListModel::RowsReplaced()
{
    // The reset makes the view drop its selection and current row. A caller that wants to keep
    // them must read them before this call and set them again after it.
    beginResetModel();
    endResetModel();
}

TLibraryListView::TLibraryListView(TLibraryOrder& AOrder, QWidget* AParent)
    : QTreeView(AParent), FOrder(AOrder), FModel(new TLibraryListModel(AOrder, this))
{
    setModel(FModel);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // This stops text editing only; the check boxes still react to clicks, which the delegate
    // handles before the edit triggers are looked at.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int Widths[] = {200, 400, 60, 150};
    for (int Column = 0; Column < ColumnCount; ++Column)
        setColumnWidth(Column, Widths[Column]);
    header()->setStretchLastSection(false);
}

QList<int> TLibraryListView::SelectedRows() const
{
    QList<int> Rows;
    for (const QModelIndex& Index : selectionModel()->selectedRows())
        Rows.append(Index.row());
    // The selection model reports rows in the order they were selected: picking row 5 and then row
    // 2 gives {5, 2}, sorted here to {2, 5}.
    std::sort(Rows.begin(), Rows.end());
    return Rows;
}

void TLibraryListView::SelectRows(const QList<int>& ARows, int AFocus)
{
    QItemSelection Selection;
    for (int Row : ARows)
        Selection.select(FModel->index(Row, 0), FModel->index(Row, ColumnCount - 1));
    // NoUpdate moves the focus without touching the selection, which the next call replaces as a
    // whole. A negative AFocus leaves the focus where it is.
    if (AFocus >= 0)
        selectionModel()->setCurrentIndex(FModel->index(AFocus, 0), QItemSelectionModel::NoUpdate);
    selectionModel()->select(Selection, QItemSelectionModel::ClearAndSelect);
}

void TLibraryListView::keyPressEvent(QKeyEvent* AEvent)
{
    // The mask drops other modifiers, such as the keypad flag that some platforms set for arrow
    // keys and that would defeat the exact comparisons below.
    const Qt::KeyboardModifiers Modifiers = AEvent->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const bool Shift = Modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    if ((Modifiers == Qt::ControlModifier || Shift) && (AEvent->key() == Qt::Key_Up || AEvent->key() == Qt::Key_Down)) {
        if (OnMove) {
            if (AEvent->key() == Qt::Key_Up)
                OnMove(Shift ? TLibraryMove::Top : TLibraryMove::Up);
            else
                OnMove(Shift ? TLibraryMove::Bottom : TLibraryMove::Down);
        }
        // Accepted even without an OnMove handler, so that the tree view does not also move its
        // current row.
        AEvent->accept();
        return;
    }
    QTreeView::keyPressEvent(AEvent);
}

// Typing continues the search from the focused row; after the timeout a new search starts
// at the row after it.
void TLibraryListView::keyboardSearch(const QString& ASearch)
{
    if (ASearch.isEmpty())
        return;
    const bool Continues = FSearchTimer.isValid() && FSearchTimer.elapsed() < IncrementalSearchTimeoutMs;
    FSearch = Continues ? FSearch + ASearch : ASearch;
    FSearchTimer.start();
    const int Current = currentIndex().isValid() ? currentIndex().row() : -1;
    // A continued search includes the focused row, because it may match the longer text too: with
    // row 4 focused, a key within the timeout searches from 4, a later one from 5. Without a
    // focused row both start at 0.
    const int Start = Continues && Current >= 0 ? Current : Current + 1;
    const int Found = FOrder.FindByAuthor(Start, FSearch);
    // A miss keeps the focus and the typed text, so the next key within the timeout extends a text
    // that was not found.
    if (Found < 0)
        return;
    SelectRows({Found}, Found);
    scrollTo(FModel->index(Found, 0));
}
