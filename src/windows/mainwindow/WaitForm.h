#pragma once
// The please-wait window: a frameless strip 500 x 25 pixels centred on the screen, with
// the message centred in a 12-point label. It is not modal.
#include <QWidget>

class QLabel;

class TWaitForm : public QWidget {
    Q_OBJECT
public:
    TWaitForm(QWidget* AOwner, const QString& AMessage);

    void SetMessage(const QString& AMessage);
    QLabel* WaitLabel = nullptr;
};
