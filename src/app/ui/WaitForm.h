#pragma once
// The please-wait window: a frameless strip 500 x 25 pixels centred on the screen, with
// the message in a 12-point label 12 pixels from its top. It is not modal.
#include <QWidget>

class QLabel;

class TWaitForm : public QWidget {
    Q_OBJECT
public:
    TWaitForm(QWidget* AOwner, const QString& AMessage);

    void SetMessage(const QString& AMessage);
    QLabel* WaitLabel = nullptr;
};
