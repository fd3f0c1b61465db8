#pragma once
// Draws one row of a tree over TMMTreeModel: the node's image (drawn by us, in the state the
// view gives: focused, expanded), the caption (bold where the model says so) and the static
// text "(n)" in grey after it. A caption shortened to fit shows whole in a tool tip. Used by
// the materia medica tree and the result trees.
#include <QStyledItemDelegate>

class QTreeView;

class TMMTreeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TMMTreeDelegate(QTreeView* AView);

    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override;
    QSize sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override;
    bool helpEvent(QHelpEvent* AEvent, QAbstractItemView* AView, const QStyleOptionViewItem& AOption,
                   const QModelIndex& AIndex) override;

private:
    int ImageSize(const QStyleOptionViewItem& AOption) const;
    // The caption as it fits into ARect (the row without its image) beside the static text.
    static QString FittedCaption(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex, const QRect& ARect);
    // The row's rectangle without its image.
    QRect CaptionRect(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const;
    QTreeView* FView;
};
