/*
 * The run drives this window through SetGaugeValue, whose event pumping lets a click on Cancel or
 * the close box arrive while the run is still working. Cancel, Escape and the close box all end in
 * closeEvent, which at most sets a flag: the run itself must poll CancelRequested and stop.
 * showEvent clears both flags, so one form can serve several runs.
 */
#include "windows/textviews/ProgressForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

TProgressForm::TProgressForm(QWidget* AOwner, TAsker AAsk)
    : QDialog(AOwner, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      FAsk(std::move(AAsk))
{
    setModal(false);
    ProgressGauge = new QProgressBar(this);
    ProgressGauge->setObjectName(QStringLiteral("ProgressGauge"));
    ProgressGauge->setRange(0, 100);
    ProgressGauge->setValue(0);
    ProgressGauge->setMinimumWidth(280);
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);

    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch();
    Buttons->addWidget(CancelButton);
    Buttons->addStretch();
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(ProgressGauge);
    Layout->addLayout(Buttons);
    setFixedSize(sizeHint());

    if (!FAsk)
        FAsk = [this](const QString& AQuestion) {
            return QMessageBox::warning(this, windowTitle(), AQuestion, QMessageBox::Yes | QMessageBox::No,
                                        QMessageBox::No) == QMessageBox::Yes;
        };
}

void TProgressForm::SetGaugeValue(double APercent)
{
    // Clamping comes before rounding, so 99.6 and 130 both show as 100. The event pumping below
    // can run closeEvent, so CancelRequested may have changed when this returns.
    ProgressGauge->setValue(static_cast<int>(std::lround(std::clamp(APercent, 0.0, 100.0))));
    QCoreApplication::processEvents();
}

void TProgressForm::showEvent(QShowEvent* AEvent)
{
    // Because showing resets the flags, SetFinished counts only when called after the window is
    // shown.
    FFinished = false;
    FCancelRequested = false;
    if (const QScreen* Screen = QGuiApplication::primaryScreen())
        move(Screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(AEvent);
}

void TProgressForm::closeEvent(QCloseEvent* AEvent)
{
    // Once the run has ended or Yes was given, closing again must not repeat the question.
    if (FFinished || FCancelRequested) {
        AEvent->accept();
        return;
    }
    if (FAsk(tr(TerminateQuestion))) {
        FCancelRequested = true;
        AEvent->accept();
    } else {
        AEvent->ignore();
    }
}
