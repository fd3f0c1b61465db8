#include "windows/textviews/MMTextView.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPalette>
#include <QTextDocument>

// The layout measures fonts on this device: the view's own metrics with the resolution
// scaled by the zoom. Nothing is ever painted on it.
class TZoomedPaintDevice : public QPaintDevice {
public:
    explicit TZoomedPaintDevice(QWidget* AView) : FView(AView) {}
    int Zoom = 100;

    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric AMetric) const override
    {
        switch (AMetric) {
        case PdmDpiX:
            return FView->logicalDpiX() * Zoom / 100;
        case PdmDpiY:
            return FView->logicalDpiY() * Zoom / 100;
        case PdmPhysicalDpiX:
            return FView->physicalDpiX() * Zoom / 100;
        case PdmPhysicalDpiY:
            return FView->physicalDpiY() * Zoom / 100;
        case PdmWidth:
            return FView->width();
        case PdmHeight:
            return FView->height();
        case PdmWidthMM:
            return FView->widthMM();
        case PdmHeightMM:
            return FView->heightMM();
        case PdmNumColors:
            return FView->colorCount();
        case PdmDepth:
            return FView->depth();
        case PdmDevicePixelRatio:
            return static_cast<int>(FView->devicePixelRatio());
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(FView->devicePixelRatio() * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QWidget* FView;
};

TMMTextView::TMMTextView(QWidget* AParent)
    : QTextBrowser(AParent), FPaintDevice(std::make_unique<TZoomedPaintDevice>(this))
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
    // The texts are written for white paper (black headings, coloured words of the
    // packages): the view keeps black on white under any palette, dark themes included.
    QPalette Paper = palette();
    for (const QPalette::ColorGroup Group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        Paper.setColor(Group, QPalette::Base, Qt::white);
        Paper.setColor(Group, QPalette::Text, Qt::black);
        Paper.setColor(Group, QPalette::Link, QColor(0x00, 0x33, 0x99));
        Paper.setColor(Group, QPalette::LinkVisited, QColor(0x55, 0x1a, 0x8b));
    }
    setPalette(Paper);
    InstallPaintDevice();
}

TMMTextView::~TMMTextView()
{
    // The layout must not keep a pointer to the device once it is gone.
    if (document()->documentLayout()->paintDevice() == FPaintDevice.get())
        document()->documentLayout()->setPaintDevice(nullptr);
}

void TMMTextView::InstallPaintDevice()
{
    FPaintDevice->Zoom = FZoom;
    document()->documentLayout()->setPaintDevice(FPaintDevice.get());
    document()->markContentsDirty(0, document()->characterCount());
}

void TMMTextView::SetZoom(int APercent)
{
    if (APercent <= 0)
        return;
    FZoom = APercent;
    InstallPaintDevice();
}

QVariant TMMTextView::loadResource(int AType, const QUrl& AName)
{
    const QString Scheme = AName.scheme();
    if (Scheme.isEmpty() || AName.isLocalFile() || Scheme == QLatin1String("qrc") || Scheme == QLatin1String("data"))
        return QTextBrowser::loadResource(AType, AName);
    return QVariant();
}
