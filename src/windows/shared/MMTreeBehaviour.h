#pragma once
// What the materia medica tree and the result trees share beyond painting, attached to a
// plain QTreeView: one open top-level node at a time, selection limited to siblings,
// incremental search over the visible nodes (a pause of 1000 ms starts a new search), and
// the node keys (Enter/Right enter a top-level node, Esc/Left go back to the parent).
// The view must show a TMMTreeModel.
#include <QElapsedTimer>
#include <QModelIndex>
#include <QObject>
#include <functional>

class QKeyEvent;
class QTreeView;
class TMMTreeModel;

// Clears the selection, focuses AIndex and selects it (the view's change handler runs once).
void SelectTreeNode(QTreeView* AView, const QModelIndex& AIndex);
// Enter: toggles a focused top-level node; once open, its first child is selected.
void EnterNode(QTreeView* AView);
// Leave: from a child, selects its parent and collapses it.
void LeaveNode(QTreeView* AView);
// Collapses every expanded top-level node other than AIndex.
void CollapseOtherRoots(QTreeView* AView, const QModelIndex& AIndex);

class TMMTreeBehaviour : public QObject {
    Q_OBJECT
public:
    // Returns true when it used the key.
    using TKeyHandler = std::function<bool(QKeyEvent* AEvent)>;

    static constexpr qint64 IncrementalSearchPauseMs = 1000;

    // Shows AModel in AView, configures the view (no expand buttons, whole-row
    // multi-selection, read-only, double click toggles, the node delegate) and attaches the
    // behaviours; AKeyHandler defaults to MMTreeKeyDown. Owned by the view.
    TMMTreeBehaviour(QTreeView* AView, TMMTreeModel* AModel, TKeyHandler AKeyHandler = {});

    // Enter/Return and Right: EnterNode; Esc and Left: LeaveNode.
    static bool MMTreeKeyDown(QTreeView* AView, QKeyEvent* AEvent);
    // Adds AText to the search text (a new search after the pause) and selects the first
    // visible node from the focused one on, wrapping around, whose caption begins with it.
    // Returns false when no node matches.
    bool IncrementalSearch(const QString& AText);
    const QString& SearchText() const { return FSearchText; }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void KeepSiblingsSelected();

    QTreeView* FView;
    TKeyHandler FKeyHandler;
    QString FSearchText;
    QElapsedTimer FSinceLastKey;
    bool FRestricting = false;
};
