#include "windows/textviews/MMTextView.h"
#include "core/ProgramOptions.h"
#include "packages/FragmentDisplay.h"
#include "packages/TextResources.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPaintDevice>
#include <QPalette>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>

namespace {

// Links are shown without underline.
const QString LinkStyle = QStringLiteral(" a { text-decoration:none; }");

// Text with a font size of its own in points (a heading with a style) keeps that size: the
// view would otherwise size it by the heading's relative step instead.
void DropSizeStepsOfSizedText(QTextDocument& ADocument)
{
    struct TRange {
        int Start, End;
        QTextCharFormat Format;
    };
    QList<TRange> Ranges;  // changed after the walk: a change may merge fragments
    for (QTextBlock Block = ADocument.begin(); Block.isValid(); Block = Block.next()) {
        for (auto It = Block.begin(); !It.atEnd(); ++It) {
            const QTextFragment Fragment = It.fragment();
            QTextCharFormat Format = Fragment.charFormat();
            if (!Format.hasProperty(QTextFormat::FontPointSize) || !Format.hasProperty(QTextFormat::FontSizeAdjustment))
                continue;
            Format.clearProperty(QTextFormat::FontSizeAdjustment);
            Ranges.append({Fragment.position(), Fragment.position() + Fragment.length(), Format});
        }
    }
    if (Ranges.isEmpty())
        return;
    // One edit block: the document is laid out again once, not once per range.
    QTextCursor Cursor(&ADocument);
    Cursor.beginEditBlock();
    for (const TRange& Range : Ranges) {
        Cursor.setPosition(Range.Start);
        Cursor.setPosition(Range.End, QTextCursor::KeepAnchor);
        Cursor.setCharFormat(Range.Format);
    }
    Cursor.endEditBlock();
}

// The view draws no "bgcolor" on "font" (the match view's highlight): it becomes the
// equivalent style while displaying. The match view puts each unit's delete link ("$#<unit>")
// between the blocks, where the view would join it to the end of the unit before: it moves
// behind the opening block tags (and marker comments) that start its own unit, so the link is
// drawn at the start of the unit it hides, and stays in front of inline tags (a highlighted
// first word does not take the link into its highlight). The page text itself is not changed.
QString ViewMarkup(const QString& AHtml)
{
    static const QRegularExpression FontBackground(QStringLiteral("(<font\\b[^>]*?)\\sbgcolor=\"([^\"]*)\""),
                                                   QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression DeleteLink(
        QStringLiteral("(<a href=\"\\$#-?\\d+\">(?:(?!</a>).)*</a>)"
                       "((?:\\s|<!--(?:(?!-->).)*-->|<(?![/!]|(?:a|b|big|em|font|i|s|small|span|strong|sub|sup|u)\\b)[^>]*>)*)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString Html = AHtml;
    Html.replace(FontBackground, QStringLiteral("\\1 style=\"background-color:\\2\""));
    Html.replace(DeleteLink, QStringLiteral("\\2\\1"));
    return Html;
}

}  // namespace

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

// The view's document asks the view for every resource and has no way of its own: the
// document Qt makes reads any local file (a device, a FIFO) and data addresses itself when
// the view declines them.
class TViewDocument : public QTextDocument {
public:
    explicit TViewDocument(TMMTextView* AView) : QTextDocument(AView), FView(AView) {}

protected:
    QVariant loadResource(int AType, const QUrl& AName) override { return FView->loadResource(AType, AName); }

private:
    TMMTextView* FView;
};

TMMTextView::TMMTextView(QWidget* AParent)
    : QTextBrowser(AParent), FPaintDevice(std::make_unique<TZoomedPaintDevice>(this))
{
    setDocument(new TViewDocument(this));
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

void TMMTextView::wheelEvent(QWheelEvent* AEvent)
{
    // The view's own Ctrl+wheel would change only the text without a size of its own.
    if (!(AEvent->modifiers() & Qt::ControlModifier)) {
        QTextBrowser::wheelEvent(AEvent);
        return;
    }
    AEvent->accept();
    constexpr int Notch = 120;
    FWheelRest += AEvent->angleDelta().y();
    const int Steps = FWheelRest / Notch;
    FWheelRest -= Steps * Notch;
    if (Steps != 0)
        Q_EMIT ZoomStepsRequested(Steps);
}

QVariant TMMTextView::loadResource(int AType, const QUrl& AName)
{
    if (AType != QTextDocument::ImageResource)
        return QVariant();
    QByteArray Bytes = ReadTextResource(FResourceFolder, AName);
    QImage Image;
    if (!Bytes.isEmpty()) {
        QBuffer Buffer(&Bytes);
        QImageReader Reader(&Buffer);
        // A small file may announce a picture of gigapixels.
        Reader.setAllocationLimit(64);
        Image = Reader.read();
    }
    if (Image.isNull()) {
        // Qt's image handler reads the named file itself when it gets no picture: a picture
        // that may not be shown is one transparent pixel.
        Image = QImage(1, 1, QImage::Format_ARGB32);
        Image.fill(Qt::transparent);
    }
    return Image;
}

void TMMTextView::ShowDocument(const QString& AHtml, const TMMProgramOptionsItem& AOptions)
{
    clear();
    QFont Normal = font();
    if (!AOptions.MMNormalFontName.isEmpty())
        Normal.setFamily(AOptions.MMNormalFontName);
    if (AOptions.MMNormalFontSize > 0)
        Normal.setPointSize(AOptions.MMNormalFontSize);
    setFont(Normal);
    // The heading rule goes into the document as well: the view ranks the document's own
    // rules (the paragraph rule among them) above its default style sheet.
    const QString HeadingRule = HeadingClassStyleSheet(AOptions);
    document()->setDefaultStyleSheet(HeadingRule + LinkStyle);
    const QString Html = ViewMarkup(AHtml);
    setHtml(HeadingRule.isEmpty() ? Html : InjectParagraphStyle(Html, HeadingRule));
    DropSizeStepsOfSizedText(*document());
    moveCursor(QTextCursor::Start);
}
