/*
 * Draws the node images as vector shapes and keeps the finished pixmaps in Qt's application-wide
 * cache. MMTreeImagePixmap checks the request, looks in the cache and on a miss hands a painter on
 * a transparent pixmap to one of the drawing functions. These take the side length S and give
 * positions and pen widths as fractions of it, so one drawing serves all sizes.
 */
#include "windows/shared/MMTreeImages.h"
#include "packages/MMTree.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <cmath>

namespace {

// A remedy: a round glass of globules; a polychrest's glass is gold with a star.
void DrawRemedy(QPainter& APainter, qreal S, bool APolychrest)
{
    const QColor Fill = APolychrest ? QColor(0xE8, 0xA8, 0x20) : QColor(0x3C, 0x9A, 0x5A);
    // The outline scales with the image: 1 unit wide at S = 16, 2 at S = 32.
    APainter.setPen(QPen(Fill.darker(150), S / 16));
    APainter.setBrush(Fill);
    APainter.drawEllipse(QRectF(S * 0.12, S * 0.12, S * 0.76, S * 0.76));
    APainter.setPen(Qt::NoPen);
    // A translucent white spot near the upper left, without outline, makes the glass look round;
    // the star below is drawn with the same empty pen.
    APainter.setBrush(QColor(255, 255, 255, 150));
    APainter.drawEllipse(QRectF(S * 0.28, S * 0.24, S * 0.22, S * 0.18));
    if (APolychrest) {
        QPainterPath Star;
        const QPointF C(S * 0.5, S * 0.54);
        // Ten points 36 degrees apart, alternating between outer and inner radius, make five tips.
        // Starting at -90 degrees puts the first tip on top, as y grows downwards: for S = 100 the
        // centre is (50, 54) and the first tip (50, 28).
        for (int i = 0; i < 10; ++i) {
            const qreal R = (i % 2 == 0 ? 0.26 : 0.11) * S;
            const qreal A = (i * 36.0 - 90.0) * 3.14159265358979 / 180.0;
            const QPointF P(C.x() + R * std::cos(A), C.y() + R * std::sin(A));
            i == 0 ? Star.moveTo(P) : Star.lineTo(P);
        }
        Star.closeSubpath();
        APainter.setBrush(QColor(0xA0, 0x20, 0x10));
        APainter.drawPath(Star);
    }
}

void DrawClosedBook(QPainter& APainter, qreal S)
{
    APainter.setPen(QPen(QColor(0x5A, 0x32, 0x14), S / 16));
    APainter.setBrush(QColor(0x9C, 0x5B, 0x2A));
    APainter.drawRoundedRect(QRectF(S * 0.2, S * 0.1, S * 0.62, S * 0.8), S * 0.06, S * 0.06);
    APainter.setBrush(QColor(0xF4, 0xEE, 0xDC));
    // The page edges lie over the right part of the cover, so they must be drawn after it.
    APainter.drawRect(QRectF(S * 0.7, S * 0.16, S * 0.1, S * 0.68));
    APainter.setPen(QPen(QColor(0xE8, 0xC8, 0x60), S / 14));
    APainter.drawLine(QPointF(S * 0.32, S * 0.32), QPointF(S * 0.6, S * 0.32));
}

void DrawOpenBook(QPainter& APainter, qreal S)
{
    APainter.setPen(QPen(QColor(0x5A, 0x32, 0x14), S / 16));
    APainter.setBrush(QColor(0xFB, 0xF8, 0xEE));
    // The two halves share the spine at x = 0.5 and mirror each other, x becoming 1 - x: a change
    // to one side needs the same change on the other.
    QPainterPath Left;
    Left.moveTo(S * 0.5, S * 0.28);
    Left.quadTo(S * 0.3, S * 0.16, S * 0.06, S * 0.22);
    Left.lineTo(S * 0.06, S * 0.8);
    Left.quadTo(S * 0.3, S * 0.74, S * 0.5, S * 0.86);
    Left.closeSubpath();
    QPainterPath Right;
    Right.moveTo(S * 0.5, S * 0.28);
    Right.quadTo(S * 0.7, S * 0.16, S * 0.94, S * 0.22);
    Right.lineTo(S * 0.94, S * 0.8);
    Right.quadTo(S * 0.7, S * 0.74, S * 0.5, S * 0.86);
    Right.closeSubpath();
    APainter.drawPath(Left);
    APainter.drawPath(Right);
    APainter.setPen(QPen(QColor(0x90, 0x90, 0xA0), S / 20));
    for (qreal Y : {0.38, 0.5, 0.62}) {
        // Lines drop by 0.03 towards the spine on both sides, following the curve of the pages.
        APainter.drawLine(QPointF(S * 0.14, S * Y), QPointF(S * 0.42, S * (Y + 0.03)));
        APainter.drawLine(QPointF(S * 0.58, S * (Y + 0.03)), QPointF(S * 0.86, S * Y));
    }
}

void DrawTextPage(QPainter& APainter, qreal S)
{
    APainter.setPen(QPen(QColor(0x40, 0x50, 0x70), S / 16));
    APainter.setBrush(Qt::white);
    QPainterPath Page;
    Page.moveTo(S * 0.2, S * 0.08);
    Page.lineTo(S * 0.62, S * 0.08);
    Page.lineTo(S * 0.82, S * 0.28);
    Page.lineTo(S * 0.82, S * 0.92);
    Page.lineTo(S * 0.2, S * 0.92);
    Page.closeSubpath();
    APainter.drawPath(Page);
    // These two lines close the cut corner into a fold; their ends must match the outline points
    // at (0.62, 0.08) and (0.82, 0.28).
    APainter.drawLine(QPointF(S * 0.62, S * 0.08), QPointF(S * 0.62, S * 0.28));
    APainter.drawLine(QPointF(S * 0.62, S * 0.28), QPointF(S * 0.82, S * 0.28));
    APainter.setPen(QPen(QColor(0x50, 0x78, 0xB0), S / 16));
    for (qreal Y : {0.42, 0.56, 0.7, 0.82})
        APainter.drawLine(QPointF(S * 0.3, S * Y), QPointF(S * 0.72, S * Y));
}

}  // namespace

QPixmap MMTreeImagePixmap(int AIndex, int ASize, qreal ADevicePixelRatio)
{
    // Refused before the cache is asked; the null pixmap tells the delegate to draw nothing.
    if (AIndex < 0 || AIndex >= MMTreeImage::Count || ASize <= 0)
        return QPixmap();
    // The ratio is part of the key because the same size needs different pixels on different
    // screens; the prefix keeps the key apart from other users of the shared cache.
    const QString Key = QStringLiteral("lexora-tree-%1-%2-%3").arg(AIndex).arg(ASize).arg(ADevicePixelRatio);
    QPixmap Cached;
    if (QPixmapCache::find(Key, &Cached))
        return Cached;
    // Size 16 at ratio 2 allocates 32 x 32 pixels. With the ratio set before the painter starts,
    // drawing still uses coordinates from 0 to 16.
    QPixmap Pixmap(QSize(ASize, ASize) * ADevicePixelRatio);
    Pixmap.setDevicePixelRatio(ADevicePixelRatio);
    // A new pixmap has undefined content, and the shapes leave parts of it uncovered.
    Pixmap.fill(Qt::transparent);
    QPainter Painter(&Pixmap);
    Painter.setRenderHint(QPainter::Antialiasing);
    const qreal S = ASize;
    switch (AIndex) {
    case MMTreeImage::Polychrest:
        DrawRemedy(Painter, S, true);
        break;
    case MMTreeImage::Remedy:
        DrawRemedy(Painter, S, false);
        break;
    case MMTreeImage::Library:
        DrawClosedBook(Painter, S);
        break;
    case MMTreeImage::LibraryOpen:
        DrawOpenBook(Painter, S);
        break;
    case MMTreeImage::NonRemedyText:
        DrawTextPage(Painter, S);
        break;
    }
    // The painter must release the pixmap before it is copied into the cache and returned.
    Painter.end();
    QPixmapCache::insert(Key, Pixmap);
    return Pixmap;
}
