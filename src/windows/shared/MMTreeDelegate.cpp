/*
 * Draws the nodes of the materia medica trees as an image, a caption that may be bold, and a
 * subdued static text behind it, and shows the full caption as a tool tip when it was shortened.
 * Painting and the tool tip share the same caption rectangle and the same shortening, so the tip
 * appears exactly when the painted caption is cut. The size hint adds up the same margins, image
 * size and gap, so a change to one of these has to be made in all of them.
 */
#include "windows/shared/MMTreeDelegate.h"
#include "packages/MMTreeModel.h"
#include "windows/shared/MMTreeImages.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QTreeView>

namespace {
constexpr int Gap = 4;  // between image, caption and static text
}

TMMTreeDelegate::TMMTreeDelegate(QTreeView* AView) : QStyledItemDelegate(AView), FView(AView) {}

// The image grows with the font but never falls below 16 pixels: a font height of 13 gives 16, one
// of 22 gives 22.
int TMMTreeDelegate::ImageSize(const QStyleOptionViewItem& AOption) const
{
    return qMax(16, AOption.fontMetrics.height());
}

void TMMTreeDelegate::paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const
{
    QStyleOptionViewItem Option = AOption;
    initStyleOption(&Option, AIndex);
    const QString Caption = Option.text;
    // With text and icon emptied, the style draws just the row's ground, selection and focus; the
    // caption and image are drawn by hand below.
    Option.text.clear();
    Option.icon = QIcon();
    QStyle* Style = Option.widget ? Option.widget->style() : QApplication::style();
    Style->drawControl(QStyle::CE_ItemViewItem, &Option, APainter, Option.widget);

    // Null for a model of another class; the node then has no image, and CaptionRect leaves no
    // room for one.
    const auto* Model = qobject_cast<const TMMTreeModel*>(AIndex.model());
    const QRect Rect = CaptionRect(Option, AIndex);
    if (Model) {
        // The image can depend on whether the node is the current one and whether it is expanded,
        // which the view knows and the model does not.
        const int Image = Model->ImageIndex(AIndex, FView->currentIndex() == AIndex, FView->isExpanded(AIndex));
        const int Size = ImageSize(Option);
        const QPixmap Pixmap = MMTreeImagePixmap(Image, Size, APainter->device()->devicePixelRatioF());
        // Centred in the row's height: a 16 pixel image in a row of 24 starts 4 pixels down.
        if (!Pixmap.isNull())
            APainter->drawPixmap(Option.rect.left() + 2, Rect.top() + (Rect.height() - Size) / 2, Pixmap);
    }

    const bool Selected = Option.state & QStyle::State_Selected;
    const QPalette::ColorGroup Group = (Option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    QFont CaptionFont = Option.font;
    CaptionFont.setBold(AIndex.data(TMMTreeModel::BoldRole).toBool());
    // The view uses one painter for many nodes, so font and pen must be put back afterwards.
    APainter->save();
    APainter->setFont(CaptionFont);
    APainter->setPen(Option.palette.color(Group, Selected ? QPalette::HighlightedText : QPalette::Text));
    const QString Static = AIndex.data(TMMTreeModel::StaticTextRole).toString();
    const QFontMetrics CaptionMetrics(CaptionFont);
    // FittedCaption reads the caption from the option, where it was cleared for the style's
    // drawing.
    Option.text = Caption;
    const QString Shown = FittedCaption(Option, AIndex, Rect);
    APainter->drawText(Rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Shown);
    if (!Static.isEmpty()) {
        APainter->setFont(Option.font);
        // Half way between text and ground: subdued, and readable on light and dark grounds.
        const QColor Text = Option.palette.color(Group, QPalette::Text);
        const QColor Ground = Option.palette.color(Group, QPalette::Base);
        // Three parts text to two parts ground: black on white gives (0 * 3 + 255 * 2) / 5 = 102
        // for each channel.
        const QColor Subdued((Text.red() * 3 + Ground.red() * 2) / 5, (Text.green() * 3 + Ground.green() * 2) / 5,
                             (Text.blue() * 3 + Ground.blue() * 2) / 5);
        APainter->setPen(Selected ? Option.palette.color(Group, QPalette::HighlightedText) : Subdued);
        // Starts after the caption as shown, measured in its own, possibly bold, font, so the two
        // texts do not overlap.
        APainter->drawText(Rect.adjusted(CaptionMetrics.horizontalAdvance(Shown) + Gap, 0, 0, 0),
                           Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Static);
    }
    APainter->restore();
}

QRect TMMTreeDelegate::CaptionRect(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const
{
    // For a row 100 wide starting at 0, the margins leave 2 to 98; a 16 pixel image and the gap
    // move the left edge to 22, leaving 76 for the texts.
    QRect Rect = AOption.rect.adjusted(2, 0, -2, 0);
    if (qobject_cast<const TMMTreeModel*>(AIndex.model()))
        Rect.setLeft(Rect.left() + ImageSize(AOption) + Gap);
    return Rect;
}

// The static text "(n)" always shows; a long caption is shortened to make room for it.
QString TMMTreeDelegate::FittedCaption(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex, const QRect& ARect)
{
    QFont CaptionFont = AOption.font;
    CaptionFont.setBold(AIndex.data(TMMTreeModel::BoldRole).toBool());
    const QString Static = AIndex.data(TMMTreeModel::StaticTextRole).toString();
    // Measured in the normal font, as it is painted. In a width of 76, a static text of 20 takes
    // 24 with its gap and leaves 52 for the caption.
    const int StaticWidth = Static.isEmpty() ? 0 : Gap + AOption.fontMetrics.horizontalAdvance(Static);
    // The lower bound of 0 covers a column narrower than the static text.
    return QFontMetrics(CaptionFont).elidedText(AOption.text, Qt::ElideRight, qMax(0, ARect.width() - StaticWidth));
}

bool TMMTreeDelegate::helpEvent(QHelpEvent* AEvent, QAbstractItemView* AView, const QStyleOptionViewItem& AOption,
                                const QModelIndex& AIndex)
{
    if (AEvent->type() != QEvent::ToolTip || !AIndex.isValid())
        return QStyledItemDelegate::helpEvent(AEvent, AView, AOption, AIndex);
    QStyleOptionViewItem Option = AOption;
    initStyleOption(&Option, AIndex);
    // Shortening changes the string, so a difference means the caption was cut. When it fits, a
    // tip still open from another node is hidden.
    if (FittedCaption(Option, AIndex, CaptionRect(Option, AIndex)) != Option.text)
        QToolTip::showText(AEvent->globalPos(), Option.text, AView->viewport(), AView->visualRect(AIndex));
    else
        QToolTip::hideText();
    return true;
}

QSize TMMTreeDelegate::sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const
{
    // The option passed in has no caption yet; initStyleOption fills in the node's text and font,
    // which the widths below need.
    QStyleOptionViewItem Option = AOption;
    initStyleOption(&Option, AIndex);
    QFont CaptionFont = Option.font;
    CaptionFont.setBold(AIndex.data(TMMTreeModel::BoldRole).toBool());
    const int Size = ImageSize(Option);
    // A caption of 50 with a 16 pixel image gives 72; a static text of 20 adds 24, and the right
    // margin makes 98. CaptionRect then leaves 74, exactly the 50 and 24 needed, so nothing is
    // shortened at this width.
    int Width = 2 + Size + Gap + QFontMetrics(CaptionFont).horizontalAdvance(Option.text);
    const QString Static = AIndex.data(TMMTreeModel::StaticTextRole).toString();
    if (!Static.isEmpty())
        Width += Gap + Option.fontMetrics.horizontalAdvance(Static);
    return QSize(Width + 2, qMax(Size, Option.fontMetrics.height()) + 4);
}
