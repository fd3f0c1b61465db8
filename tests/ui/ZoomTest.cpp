// The zoom box with its arrows, and what the zoom does to the text view.
#include "WindowFixture.h"
#include "windows/textviews/MMTextView.h"
#include "windows/options/UpDownControl.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QWheelEvent>

namespace {

// Each test starts with the window open and shown, and counts on a zoom of 100%.
class Zoom : public TWindowFixture {
protected:
    void SetUp() override
    {
        Open();
        Show();
    }
    // Sends the key straight to the zoom box and handles it before returning. A line edit inserts
    // the event's text, not its key code, so a printable key needs AText; arrow keys go without.
    void Press(int AKey, const QString& AText = QString())
    {
        QKeyEvent Event(QEvent::KeyPress, AKey, Qt::NoModifier, AText);
        QApplication::sendEvent(Control<QLineEdit>(*Form, "ZoomEdit"), &Event);
    }
    // The zoom shows in three places that must agree: the arrows' position, the view's zoom and
    // the box, whose text must be rewritten as the number with a percent sign. After "500" is
    // entered, for example, the box has to read "300%".
    void ExpectZoom(int APercent)
    {
        EXPECT_EQ(Control<TUpDownControl>(*Form, "ZoomUpDown")->Position(), APercent);
        EXPECT_EQ(Control<TMMTextView>(*Form, "MMText")->Zoom(), APercent);
        EXPECT_EQ(Control<QLineEdit>(*Form, "ZoomEdit")->text(), QString::number(APercent) + QLatin1Char('%'));
    }
};

}  // namespace

TEST_F(Zoom, LettersAreRefusedDigitsAndPercentAccepted)
{
    Control<QLineEdit>(*Form, "ZoomEdit")->setFocus();
    Control<QLineEdit>(*Form, "ZoomEdit")->end(false);
    Press(Qt::Key_A, QStringLiteral("a"));
    // The point is refused as well, so only whole percentages can be typed.
    Press(Qt::Key_Period, QStringLiteral("."));
    EXPECT_EQ(Control<QLineEdit>(*Form, "ZoomEdit")->text(), QStringLiteral("100%"));
    Press(Qt::Key_Backspace, QStringLiteral("\b"));
    EXPECT_EQ(Control<QLineEdit>(*Form, "ZoomEdit")->text(), QStringLiteral("100"));
    Press(Qt::Key_Percent, QStringLiteral("%"));
    EXPECT_EQ(Control<QLineEdit>(*Form, "ZoomEdit")->text(), QStringLiteral("100%"));
    // With the cursor in front of "100%", the digit 1 makes 1100, far above the upper end of 300.
    Control<QLineEdit>(*Form, "ZoomEdit")->home(false);
    Press(Qt::Key_1, QStringLiteral("1"));  // "1100%" is clamped
    ExpectZoom(300);
}

TEST_F(Zoom, TypedValuesAreClampedAndRewritten)
{
    const struct {
        const char* Typed;
        int Percent;
    } Cases[] = {{"500", 300}, {"10", 30}, {"120", 120}, {"x7y5", 75}, {"300%", 300}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Typed);
        Control<QLineEdit>(*Form, "ZoomEdit")->setText(QLatin1String(Case.Typed));
        ExpectZoom(Case.Percent);
    }
    Control<QLineEdit>(*Form, "ZoomEdit")->setText(QStringLiteral("abc"));  // no digits: nothing changes
    // Zoom and position are checked singly, because ExpectZoom would also require the box to read
    // "300%".
    EXPECT_EQ(Control<TMMTextView>(*Form, "MMText")->Zoom(), 300);
    EXPECT_EQ(Control<TUpDownControl>(*Form, "ZoomUpDown")->Position(), 300);
}

// Arrow keys and buttons move by 1: from 100 up to 101, then down twice to 99. At 300 a step up
// and at 30 a step down change nothing, and the next step up from 30 gives 31, so no refused step
// is remembered.
TEST_F(Zoom, ArrowKeysAndButtonsStepWithinTheRange)
{
    Press(Qt::Key_Up);
    ExpectZoom(101);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    ExpectZoom(99);
    Control<QLineEdit>(*Form, "ZoomEdit")->setText(QStringLiteral("300"));
    Press(Qt::Key_Up);
    ExpectZoom(300);
    Control<QLineEdit>(*Form, "ZoomEdit")->setText(QStringLiteral("30"));
    Control<TUpDownControl>(*Form, "ZoomUpDown")->DownButton()->click();
    ExpectZoom(30);
    Control<TUpDownControl>(*Form, "ZoomUpDown")->UpButton()->click();
    ExpectZoom(31);
}

TEST_F(Zoom, ZoomScalesTheLaidOutText)
{
    Control<TMMTextView>(*Form, "MMText")->setHtml(QStringLiteral(
        "<html><head><style> p { font-size:12pt; } </style></head><body><p>Anxiety with fear of death.</p>"
        "<p>Restlessness, tossing about.</p></body></html>"));
    const qreal Normal = Control<TMMTextView>(*Form, "MMText")->document()->size().height();
    Control<QLineEdit>(*Form, "ZoomEdit")->setText(QStringLiteral("200%"));
    const qreal Doubled = Control<TMMTextView>(*Form, "MMText")->document()->size().height();
    // The layout need not grow by exactly the zoom factor, so 1.6 is a loose lower bound for a
    // doubled zoom.
    EXPECT_GT(Doubled, Normal * 1.6);
    Control<QLineEdit>(*Form, "ZoomEdit")->setText(QStringLiteral("100%"));
    // Going back to 100% must restore the first height, so sizes may not drift from one zoom
    // change to the next.
    EXPECT_DOUBLE_EQ(Control<TMMTextView>(*Form, "MMText")->document()->size().height(), Normal);
}

TEST_F(Zoom, TextViewLoadsLocalResourcesOnly)
{
    // The window's view takes pictures from the installation's folder and nothing else: not
    // other kinds of file, not remote addresses (a picture refused is one transparent pixel).
    const QString Picture = Inst.FilePath(QStringLiteral("delete.png"));
    // Two pixels square, so that the loaded picture cannot be mistaken for the single pixel that
    // stands for a refused one.
    QImage Image(2, 2, QImage::Format_RGB32);
    Image.fill(Qt::blue);
    ASSERT_TRUE(Image.save(Picture));
    TMMTextView& View = *Control<TMMTextView>(*Form, "MMText");
    EXPECT_EQ(View.loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(Picture)).value<QImage>().size(), QSize(2, 2));
    // The same file asked for as HTML: the kind of resource decides, and the refusal is an invalid
    // variant instead of a pixel.
    EXPECT_FALSE(View.loadResource(QTextDocument::HtmlResource, QUrl::fromLocalFile(Picture)).isValid());
    for (const char* Remote : {"http://example.com/a.png", "https://example.com/a.css", "ftp://example.com/x"})
        EXPECT_EQ(View.loadResource(QTextDocument::ImageResource, QUrl(QLatin1String(Remote))).value<QImage>().size(), QSize(1, 1))
            << Remote;
    // With both off, the browser neither follows a clicked link itself nor passes it to the
    // desktop.
    EXPECT_FALSE(Control<TMMTextView>(*Form, "MMText")->openLinks());
    EXPECT_FALSE(Control<TMMTextView>(*Form, "MMText")->openExternalLinks());
}

namespace {

// The height of each block of the view's document, laid out.
QList<qreal> BlockHeights(TMMTextView& AView)
{
    // Heights are in document order, so two results for the same page can be compared index by
    // index.
    QList<qreal> Heights;
    for (QTextBlock Block = AView.document()->begin(); Block.isValid(); Block = Block.next())
        Heights << AView.document()->documentLayout()->blockBoundingRect(Block).height();
    return Heights;
}

// AAngle is in eighths of a degree: 120 is one notch of a common mouse wheel, and a positive angle
// zooms in. The pixel delta stays empty, so the angle alone carries the movement.
void CtrlWheel(QWidget* AWidget, int AAngle)
{
    const QPointF Inside(AWidget->width() / 2.0, AWidget->height() / 2.0);
    QWheelEvent Event(Inside, AWidget->mapToGlobal(Inside), QPoint(), QPoint(0, AAngle), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(AWidget, &Event);
}

}  // namespace

// Ctrl+wheel over the text, Ctrl+plus, Ctrl+minus and Ctrl+0 go through the zoom control:
// the box shows the zoom, and every text of the page (headings with their own point size,
// headings sized by level, body text) grows and shrinks with it.
TEST_F(Zoom, WheelAndKeysDriveTheOneZoom)
{
    auto* View = Control<TMMTextView>(*Form, "MMText");
    View->ShowDocument(QStringLiteral("<html><head></head><body><h1 style=\"font-size:14pt\">Aconitum</h1>"
                                      "<h3>Mind</h3><p>Anxiety with fear of death.</p><p class=\"hc\">Head</p>"
                                      "</body></html>"),
                       Engine->Config().GlobalProgramOptionsItem);
    const QList<qreal> Normal = BlockHeights(*View);
    // One block for each of the two headings and two paragraphs; the comparison below divides by
    // these heights, so a different split ends the test here.
    ASSERT_EQ(Normal.size(), 4);
    // Compares each block with its height at 100%, so a single text that does not follow the zoom
    // is found. The tolerance leaves room for rounding: for a factor of 1.2, ratios from 1.08 to
    // 1.32 pass, and a block that kept its size, at 1.0, fails.
    auto ExpectScaled = [&](double AFactor) {
        const QList<qreal> Heights = BlockHeights(*View);
        for (qsizetype I = 0; I < Normal.size(); ++I)
            EXPECT_NEAR(Heights[I] / Normal[I], AFactor, 0.12) << "block " << I;
    };
    CtrlWheel(View->viewport(), 120);
    ExpectZoom(110);
    ExpectScaled(1.1);
    CtrlWheel(View->viewport(), 60);  // half a notch (a touchpad) waits for the other half
    ExpectZoom(110);
    CtrlWheel(View->viewport(), 60);
    ExpectZoom(120);
    // Three notches back in one event count as three steps of 10: 120 - 30 = 90.
    CtrlWheel(View->viewport(), -360);
    ExpectZoom(90);

    // Qt matches shortcuts by active window and focus, so both are set before the keys are sent.
    Form->activateWindow();
    View->setFocus();
    QTest::keyClick(View, Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(View, Qt::Key_Plus, Qt::ControlModifier);
    // Two steps of 10 from 90; the keys step like the wheel, not by 1 like the box's arrows.
    ExpectZoom(110);
    QTest::keyClick(View, Qt::Key_Equal, Qt::ControlModifier);  // the plus key without Shift
    ExpectZoom(120);
    ExpectScaled(1.2);
    QTest::keyClick(View, Qt::Key_Minus, Qt::ControlModifier);
    ExpectZoom(110);
    QTest::keyClick(View, Qt::Key_0, Qt::ControlModifier);
    ExpectZoom(100);
    ExpectScaled(1.0);
    // A plain wheel scrolls and leaves the zoom alone.
    QWheelEvent Plain(QPointF(5, 5), View->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(View->viewport(), &Plain);
    ExpectZoom(100);
    // At the ends of the range the steps stop.
    Control<QLineEdit>(*Form, "ZoomEdit")->setText(QStringLiteral("295%"));
    // Two notches would lead from 295 to 315; the zoom stops at 300 instead of refusing the step.
    CtrlWheel(View->viewport(), 240);
    ExpectZoom(300);
}
