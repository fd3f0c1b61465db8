#include "windows/mainwindow/WaitForm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {
constexpr int WaitWidth = 500;
constexpr int WaitHeight = 25;
constexpr int LabelFontSize = 12;  // points
}  // namespace

TWaitForm::TWaitForm(QWidget* AOwner, const QString& AMessage)
    : QWidget(AOwner, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("WaitForm"));
    setFixedSize(WaitWidth, WaitHeight);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#WaitForm { border: 1px solid #808080; }"));
    WaitLabel = new QLabel(this);
    WaitLabel->setObjectName(QStringLiteral("WaitLabel"));
    QFont LabelFont = WaitLabel->font();
    LabelFont.setPointSize(LabelFontSize);
    WaitLabel->setFont(LabelFont);
    // A 12-point line is about 19 pixels high: placed 12 pixels from the top of a 25-pixel
    // strip it would be cut in half, so the label fills the strip and centres its text.
    WaitLabel->setAlignment(Qt::AlignCenter);
    WaitLabel->setGeometry(0, 0, WaitWidth, WaitHeight);
    SetMessage(AMessage);
    if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
        QRect Frame(QPoint(0, 0), size());
        Frame.moveCenter(Screen->availableGeometry().center());
        move(Frame.topLeft());
    }
}

void TWaitForm::SetMessage(const QString& AMessage)
{
    WaitLabel->setText(AMessage);
    repaint();
}
