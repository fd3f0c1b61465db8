#pragma once
// The about box: a fixed-size dialog centred on the screen with a painted background and
// the program's version.
#include <QDialog>

class QLabel;

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* AParent = nullptr);

    QLabel* VersionLabel = nullptr;

protected:
    void paintEvent(QPaintEvent* AEvent) override;
};
