#pragma once
// A pair of arrow buttons that steps an integer position within a range, the companion of
// an edit box (the zoom box). Changes made by the arrows or by StepBy are reported through
// PositionChanging; SetPosition changes the position silently.
#include <QWidget>

class QToolButton;

class TUpDownControl : public QWidget {
    Q_OBJECT
public:
    explicit TUpDownControl(QWidget* AParent = nullptr);

    void SetRange(int AMin, int AMax);
    int Min() const { return FMin; }
    int Max() const { return FMax; }
    int Position() const { return FPosition; }
    // Sets the position, clamped to the range, without reporting it.
    void SetPosition(int APosition);
    // Moves the position by ADelta within the range; a change is reported.
    void StepBy(int ADelta);
    // Sets the position, clamped; a change is reported.
    void ChangePosition(int APosition);

    QToolButton* UpButton() const { return FUpButton; }
    QToolButton* DownButton() const { return FDownButton; }

Q_SIGNALS:
    void PositionChanging(int ANewPosition);

private:
    int Clamp(int AValue) const;

    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
    QToolButton* FUpButton;
    QToolButton* FDownButton;
};
