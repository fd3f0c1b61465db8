#pragma once
// The library list of the materia medica options dialog: a table model over the engine's
// TLibraryOrder (check box and bold author in the first column) and its view with the move
// keys (Ctrl+Up, Ctrl+Shift+Up, Ctrl+Down, Ctrl+Shift+Down) and incremental search by
// author.
#include "packages/LibraryOrder.h"

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QTreeView>
#include <functional>

class TLibraryListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TLibraryListModel(TLibraryOrder& AOrder, QObject* AParent = nullptr);

    int rowCount(const QModelIndex& AParent = {}) const override;
    int columnCount(const QModelIndex& AParent = {}) const override;
    QVariant data(const QModelIndex& AIndex, int ARole) const override;
    bool setData(const QModelIndex& AIndex, const QVariant& AValue, int ARole) override;
    Qt::ItemFlags flags(const QModelIndex& AIndex) const override;
    QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole) const override;

    // The rows changed as a whole (filled, moved, sorted, all checked).
    void RowsReplaced();

private:
    TLibraryOrder& FOrder;
};

class TLibraryListView : public QTreeView {
    Q_OBJECT
public:
    static constexpr int IncrementalSearchTimeoutMs = 1000;

    TLibraryListView(TLibraryOrder& AOrder, QWidget* AParent = nullptr);
    TLibraryListModel& Model() { return *FModel; }

    // Selected rows in list order.
    QList<int> SelectedRows() const;
    // Selects exactly ARows and focuses AFocus.
    void SelectRows(const QList<int>& ARows, int AFocus);

    // Called for the move keys.
    std::function<void(TLibraryMove)> OnMove;

    void keyboardSearch(const QString& ASearch) override;

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    TLibraryOrder& FOrder;
    TLibraryListModel* FModel;
    QString FSearch;
    QElapsedTimer FSearchTimer;
};
