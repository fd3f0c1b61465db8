// The zoom control: the box ZoomEdit ("120%") with its arrows ZoomUpDown (30 to 300), and
// the keys and Ctrl+wheel that step it.
#include "windows/mainwindow/MMBrowserForm.h"
#include "windows/textviews/MMTextView.h"
#include "windows/options/UpDownControl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>

namespace {

QString ZoomText(int APercent)
{
    return QString::number(APercent) + QLatin1Char('%');
}

// QChar::isDigit would also accept digits of other scripts.
bool IsAsciiDigit(QChar AChar)
{
    return AChar >= QLatin1Char('0') && AChar <= QLatin1Char('9');
}

}  // namespace

// Takes the digits out of the box and applies them: "500%" gives 500, is clamped to 300, and the
// box then reads "300%". A box without digits changes nothing.
void TMMBrowserForm::ZoomEditChange()
{
    QString Digits;
    for (const QChar Char : ZoomEdit->text())
        if (IsAsciiDigit(Char))
            Digits += Char;
    if (Digits.isEmpty())
        return;
    bool Ok = false;
    int Value = Digits.toInt(&Ok);
    // Stops on a number too large for int and on the zoom already in force. The latter also ends
    // the round if the setText below leads back here.
    if (!Ok || Value == MMText->Zoom())
        return;
    Value = std::clamp(Value, ZoomUpDown->Min(), ZoomUpDown->Max());
    ZoomUpDown->SetPosition(Value);
    MMText->SetZoom(Value);
    if (ZoomEdit->text() != ZoomText(Value))
        ZoomEdit->setText(ZoomText(Value));
}

// True means the key was used up as a zoom step; other keys are left to the box.
bool TMMBrowserForm::ZoomEditKeyDown(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Up) {
        ZoomUpDown->StepBy(1);
        return true;
    }
    if (AEvent->key() == Qt::Key_Down) {
        ZoomUpDown->StepBy(-1);
        return true;
    }
    return false;
}

// Typed characters other than digits, "%" and Backspace are dropped. Keys that type
// nothing (arrows, Home, Delete) and control combinations (copy, paste) keep working.
bool TMMBrowserForm::ZoomEditKeyPress(QKeyEvent* AEvent)
{
    const QString Text = AEvent->text();
    if (Text.isEmpty())
        return false;
    const QChar Char = Text.front();
    if (IsAsciiDigit(Char) || Char == QLatin1Char('%') || Char == QLatin1Char('\b'))
        return false;
    // Ctrl+C arrives as an unprintable control character and so passes, while a printable letter
    // is dropped.
    return Char.isPrint();
}

void TMMBrowserForm::ZoomUpDownChangingEx(int ANewPosition)
{
    MMText->SetZoom(ANewPosition);
    if (ZoomEdit->text() != ZoomText(ANewPosition)) {
        // The zoom is already applied, so the box must not report this change as if it were typed.
        const QSignalBlocker Blocker(ZoomEdit);
        ZoomEdit->setText(ZoomText(ANewPosition));
    }
}

void TMMBrowserForm::ZoomBySteps(int ASteps)
{
    ZoomUpDown->StepBy(ASteps * ZoomStep);
}

void TMMBrowserForm::ZoomReset()
{
    ZoomUpDown->ChangePosition(100);
}
