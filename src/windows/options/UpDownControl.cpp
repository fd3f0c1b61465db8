/*
 * Steps an integer within a range from two stacked arrow buttons. Both clicks pass through StepBy
 * to ChangePosition, which clamps the value and emits PositionChanging when it differs from the
 * old one. SetRange can also move the position to fit new limits, and does so without a signal.
 */
#include "windows/options/UpDownControl.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

TUpDownControl::TUpDownControl(QWidget* AParent) : QWidget(AParent)
{
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    FUpButton = new QToolButton(this);
    FDownButton = new QToolButton(this);
    FUpButton->setArrowType(Qt::UpArrow);
    FDownButton->setArrowType(Qt::DownArrow);
    for (QToolButton* Button : {FUpButton, FDownButton}) {
        Button->setAutoRepeat(true);
        Button->setFocusPolicy(Qt::NoFocus);
        Button->setFixedSize(16, 11);
        Layout->addWidget(Button);
    }
    connect(FUpButton, &QToolButton::clicked, this, [this] { StepBy(1); });
    connect(FDownButton, &QToolButton::clicked, this, [this] { StepBy(-1); });
}

void TUpDownControl::SetRange(int AMin, int AMax)
{
    FMin = AMin;
    // A maximum below the minimum is raised to it, because std::clamp needs ordered bounds:
    // SetRange(5, 2) gives 5 to 5.
    FMax = std::max(AMin, AMax);
    FPosition = Clamp(FPosition);
}

int TUpDownControl::Clamp(int AValue) const
{
    return std::clamp(AValue, FMin, FMax);
}

void TUpDownControl::SetPosition(int APosition)
{
    FPosition = Clamp(APosition);
}

void TUpDownControl::StepBy(int ADelta)
{
    ChangePosition(FPosition + ADelta);
}

void TUpDownControl::ChangePosition(int APosition)
{
    const int NewPosition = Clamp(APosition);
    // At a limit nothing is reported: with the default range, a step up from 100 clamps back to
    // 100.
    if (NewPosition == FPosition)
        return;
    FPosition = NewPosition;
    Q_EMIT PositionChanging(NewPosition);
}
