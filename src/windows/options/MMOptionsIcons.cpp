/*
 * Paints the requested picture on a transparent 24 by 24 pixmap and returns it as an icon, anew at
 * each call. The helpers work in pixel coordinates with y growing downwards and share one painter.
 * Each sets the pen, brush or font it needs and leaves it set. Later strokes cover earlier ones,
 * so a cylinder is painted before the sign on it.
 */
#include "windows/options/MMOptionsIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int IconSize = 24;

// The down arrow is the up arrow mirrored by y = 24 - y: tip 4 becomes 20, base 14 becomes 10 and
// the shaft's end 20 becomes 4. The bar lies just beyond the tip, at y 1 to 3 above an up arrow or
// 21 to 23 below a down arrow.
void Arrow(QPainter& APainter, bool AUp, bool ABar)
{
    QPainterPath Path;
    const qreal Tip = AUp ? 4 : 20;
    const qreal Base = AUp ? 14 : 10;
    Path.moveTo(12, Tip);
    Path.lineTo(4, Base);
    Path.lineTo(9, Base);
    Path.lineTo(9, AUp ? 20 : 4);
    Path.lineTo(15, AUp ? 20 : 4);
    Path.lineTo(15, Base);
    Path.lineTo(20, Base);
    Path.closeSubpath();
    APainter.fillPath(Path, QColor(40, 90, 170));
    if (ABar)
        APainter.fillRect(QRectF(4, AUp ? 1 : 21, 16, 2), QColor(40, 40, 40));
}

void Text(QPainter& APainter, const QString& AText, const QColor& AColor)
{
    QFont Font = APainter.font();
    // A size in pixels, not points, keeps the text in proportion to the pixmap whatever the
    // screen's resolution.
    Font.setPixelSize(11);
    Font.setBold(true);
    APainter.setFont(Font);
    APainter.setPen(AColor);
    APainter.drawText(QRect(0, 0, IconSize, IconSize), Qt::AlignCenter, AText);
}

void Check(QPainter& APainter, const QColor& AColor)
{
    APainter.setPen(QPen(AColor, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    APainter.drawPolyline(QPolygonF({QPointF(5, 12), QPointF(10, 17), QPointF(19, 6)}));
}

void Cylinder(QPainter& APainter)
{
    APainter.setPen(QPen(QColor(60, 60, 60), 1));
    APainter.setBrush(QColor(200, 170, 90));
    APainter.drawRoundedRect(QRectF(5, 4, 14, 16), 3, 3);
    APainter.drawLine(QPointF(5, 8), QPointF(19, 8));
}

}  // namespace

QIcon MMOptionsIcon(TMMOptionsIcon AIcon)
{
    QPixmap Pixmap(IconSize, IconSize);
    Pixmap.fill(Qt::transparent);
    QPainter Painter(&Pixmap);
    Painter.setRenderHint(QPainter::Antialiasing);
    // There is no default branch: a new enumerator without its own case would give an empty,
    // transparent icon.
    switch (AIcon) {
    case TMMOptionsIcon::MoveTop:
        Arrow(Painter, true, true);
        break;
    case TMMOptionsIcon::MoveUp:
        Arrow(Painter, true, false);
        break;
    case TMMOptionsIcon::MoveDown:
        Arrow(Painter, false, false);
        break;
    case TMMOptionsIcon::MoveBottom:
        Arrow(Painter, false, true);
        break;
    case TMMOptionsIcon::SortAuthor:
        Text(Painter, QStringLiteral("Az"), QColor(40, 40, 40));
        break;
    case TMMOptionsIcon::SortYear:
        Text(Painter, QStringLiteral("19"), QColor(40, 40, 40));
        break;
    case TMMOptionsIcon::SelectAll:
        Check(Painter, QColor(30, 130, 50));
        break;
    case TMMOptionsIcon::AddPackage:
        Cylinder(Painter);
        Text(Painter, QStringLiteral("+"), QColor(20, 110, 30));
        break;
    case TMMOptionsIcon::DeletePackage:
        Cylinder(Painter);
        Text(Painter, QStringLiteral("\u2013"), QColor(170, 20, 20));
        break;
    case TMMOptionsIcon::ExcludedWords:
        Text(Painter, QStringLiteral("ab"), QColor(40, 40, 40));
        // Drawn after the text so that the line strikes it through.
        Painter.setPen(QPen(QColor(170, 20, 20), 2));
        Painter.drawLine(QPointF(4, 12), QPointF(20, 12));
        break;
    case TMMOptionsIcon::IndexPackage:
        Cylinder(Painter);
        Text(Painter, QStringLiteral("i"), QColor(40, 90, 170));
        break;
    case TMMOptionsIcon::Package:
        Cylinder(Painter);
        break;
    case TMMOptionsIcon::Indexed:
        Check(Painter, QColor(30, 130, 50));
        break;
    case TMMOptionsIcon::NotIndexed:
        Painter.setPen(QPen(QColor(170, 20, 20), 3, Qt::SolidLine, Qt::RoundCap));
        Painter.drawLine(QPointF(7, 7), QPointF(17, 17));
        Painter.drawLine(QPointF(17, 7), QPointF(7, 17));
        break;
    }
    // Painting has to be finished before the pixmap is handed to the icon.
    Painter.end();
    return QIcon(Pixmap);
}
