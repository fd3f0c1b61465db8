/*
 * Shows a message in a small strip window while the caller is busy.
 */
#include "app/ui/WaitForm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {
constexpr int WaitWidth = 500;
constexpr int WaitHeight = 25;
constexpr int LabelTop = 12;
constexpr int LabelFontSize = 12;  // points
}  // namespace

TWaitForm::TWaitForm(QWidget* AOwner, const QString& AMessage)
    : QWidget(AOwner, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("WaitForm"));
    setFixedSize(WaitWidth, WaitHeight);
    setAutoFillBackground(true);
    WaitLabel = new QLabel(this);
    WaitLabel->setObjectName(QStringLiteral("WaitLabel"));
    QFont LabelFont = WaitLabel->font();
    LabelFont.setPointSize(LabelFontSize);
    WaitLabel->setFont(LabelFont);
    WaitLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The label gets the 13 pixels left below its top edge (25 - 12).
    WaitLabel->setGeometry(0, LabelTop, WaitWidth, WaitHeight - LabelTop);
    SetMessage(AMessage);
    // Without a primary screen the pointer is null and the window keeps its default position.
    if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
        QRect Frame(QPoint(0, 0), size());
        Frame.moveCenter(Screen->availableGeometry().center());
        move(Frame.topLeft());
    }
}

void TWaitForm::SetMessage(const QString& AMessage)
{
    WaitLabel->setText(AMessage);
    // Paints at once; a queued update would wait for the event loop, which a busy caller may not
    // reach.
    repaint();
}
