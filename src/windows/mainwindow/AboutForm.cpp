/*
 * Lays out a small fixed-size dialog with the program's name, purpose and version, and paints a
 * colour gradient behind them. The constructor places the dialog on the primary screen, and
 * paintEvent takes its colours from the current palette at each repaint.
 */
#include "windows/mainwindow/AboutForm.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

TAboutForm::TAboutForm(QWidget* AParent) : QDialog(AParent)
{
    setWindowTitle(tr("About Lexora"));
    setFixedSize(380, 220);

    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(24, 24, 24, 16);
    auto* NameLabel = new QLabel(QStringLiteral("Lexora"), this);
    QFont NameFont = NameLabel->font();
    NameFont.setPixelSize(32);
    NameFont.setBold(true);
    NameLabel->setFont(NameFont);
    auto* PurposeLabel = new QLabel(tr("Materia medica reader and search"), this);
    // QStringLiteral needs a string literal, so LEXORA_VERSION must be defined as a quoted string
    // when this is compiled.
    VersionLabel = new QLabel(QStringLiteral("v") + QStringLiteral(LEXORA_VERSION), this);
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    Layout->addWidget(NameLabel);
    Layout->addWidget(PurposeLabel);
    Layout->addStretch();
    Layout->addWidget(VersionLabel);
    Layout->addWidget(Buttons);

    // Without a primary screen the placing is left to the window system. size() is already final
    // here because setFixedSize ran above.
    if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
        QRect Frame(QPoint(0, 0), size());
        Frame.moveCenter(Screen->availableGeometry().center());
        move(Frame.topLeft());
    }
}

void TAboutForm::paintEvent(QPaintEvent* AEvent)
{
    QPainter Painter(this);
    // From a tint of the highlight colour into the window colour, so the palette's text
    // colour stays readable on it under light and dark palettes alike.
    const QColor Window = palette().color(QPalette::Window);
    const QColor Highlight = palette().color(QPalette::Highlight);
    QColor Tint;
    // Each channel is a quarter highlight and three quarters window: highlight 0 and window 1 give
    // 0.75.
    Tint.setRgbF(0.25f * Highlight.redF() + 0.75f * Window.redF(), 0.25f * Highlight.greenF() + 0.75f * Window.greenF(),
                 0.25f * Highlight.blueF() + 0.75f * Window.blueF());
    // The gradient runs from the top left corner to the bottom right one.
    QLinearGradient Background(0, 0, width(), height());
    Background.setColorAt(0, Tint);
    Background.setColorAt(1, Window);
    Painter.fillRect(rect(), Background);
    QDialog::paintEvent(AEvent);
}
