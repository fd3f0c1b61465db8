/*
 * Shows a local help page in the program registered for it, or in a window of its own when that
 * fails. OpenHelpPage checks the file first and falls back to ShowHelpWindow, which keeps one
 * dialog and loads each new page into it.
 */
#include "windows/mainwindow/HelpWindow.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

void OpenHelpPage(QWidget* AParent, const QString& AFileName)
{
    // A folder of that name is refused as well as a missing file.
    if (!QFileInfo(AFileName).isFile()) {
        QMessageBox::warning(AParent, QCoreApplication::translate("THelpWindow", "Help"),
                             QCoreApplication::translate("THelpWindow", "The help page \"%1\" is not installed.")
                                 .arg(AFileName));
        return;
    }
    // openUrl fails when no program is registered for HTML files.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(AFileName)))
        ShowHelpWindow(AParent, AFileName);
}

void ShowHelpWindow(QWidget* AParent, const QString& AFileName)
{
    // The dialog deletes itself on close, which sets this pointer to null, so the next call builds
    // a new one.
    static QPointer<QDialog> Window;
    if (!Window) {
        Window = new QDialog(AParent, Qt::Window);
        Window->setObjectName(QStringLiteral("HelpWindow"));
        Window->setAttribute(Qt::WA_DeleteOnClose);
        Window->setWindowTitle(QCoreApplication::translate("THelpWindow", "Help"));
        auto* Layout = new QVBoxLayout(Window);
        Layout->setContentsMargins(0, 0, 0, 0);
        auto* Browser = new QTextBrowser(Window);
        Browser->setObjectName(QStringLiteral("HelpBrowser"));
        Browser->setOpenExternalLinks(true);
        Layout->addWidget(Browser);
        QSize Size(720, 560);
        // On a screen with 800 x 600 available the limit is 720 x 540, so the height shrinks from
        // 560 to 540.
        if (const QScreen* Screen = Window->screen())
            Size = Size.boundedTo(Screen->availableGeometry().size() * 9 / 10);
        Window->resize(Size);
    }
    // The browser is found by the object name given above; the two names must agree.
    auto* Browser = Window->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
    Browser->setSource(QUrl::fromLocalFile(AFileName));
    Window->show();
    Window->raise();
    Window->activateWindow();
}
