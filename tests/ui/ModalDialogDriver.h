#pragma once
// Drives a modal dialog as a user does: AOpen starts it (a menu item, a button), AUser acts
// on it once it is up and must close it. A dialog that is not of the expected class is
// closed, so a failing test never waits forever.
#include "support/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

template <typename TDialog>
void DriveModal(const std::function<void()>& AOpen, const std::function<void(TDialog&)>& AUser)
{
    bool Reached = false;
    QTimer::singleShot(0, [&] {
        QWidget* Active = QApplication::activeModalWidget();
        auto* Dialog = qobject_cast<TDialog*>(Active);
        if (!Dialog) {
            ADD_FAILURE() << "the expected dialog is not up";
            if (Active)
                Active->close();
            return;
        }
        Reached = true;
        AUser(*Dialog);
        if (Dialog->isVisible()) {
            ADD_FAILURE() << "the dialog was left open";
            Dialog->reject();
        }
    });
    AOpen();
    EXPECT_TRUE(Reached);
}

inline void SendKey(QWidget* AWidget, int AKey, Qt::KeyboardModifiers AModifiers = {}, const QString& AText = QString())
{
    QKeyEvent Press(QEvent::KeyPress, AKey, AModifiers, AText);
    QApplication::sendEvent(AWidget, &Press);
    QKeyEvent Release(QEvent::KeyRelease, AKey, AModifiers, AText);
    QApplication::sendEvent(AWidget, &Release);
}

// Types AText into AWidget key by key.
inline void TypeText(QWidget* AWidget, const QString& AText)
{
    for (const QChar C : AText)
        SendKey(AWidget, C.isDigit() ? Qt::Key_0 + C.digitValue() : Qt::Key_A + (C.toUpper().unicode() - 'A'), {}, QString(C));
}
