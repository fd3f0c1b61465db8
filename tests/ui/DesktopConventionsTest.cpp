// The window on a desktop: a first start without packages opens quietly, the help pages open
// in the program's own help window, and the first size fits the screen.
#include "app/AppFolder.h"
#include "app/LexoraEngine.h"
#include "windows/mainwindow/HelpWindow.h"
#include "windows/mainwindow/MMBrowserForm.h"
#include "support/ScriptedUI.h"

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// Opens real windows against a temporary folder and checks what a user would see. The first test
// starts the engine and main form with only a configuration database, collecting error messages in
// a scripted UI; the second hands a page on disk to the help window and finds that window among
// the application's top-level widgets.
TEST(DesktopConventions, FirstStartWithoutPackagesShowsNoError)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    CreateConfigDatabase(Dir.filePath(QStringLiteral("config.db3")), DefaultProgramOptions());
    TScriptedUI UI;
    {
        // The engine and form live in an inner block, so messages raised while they are destroyed
        // are also in UI.Errors when it is checked.
        TLexoraEngine Engine(Dir.path(), UI);
        TMMBrowserForm Form(Engine);
        EXPECT_TRUE(Form.NoPackages());
        Form.show();
        // Lets work queued by showing the window run before its size is measured.
        QCoreApplication::processEvents();
        const QRect Available = Form.screen()->availableGeometry();
        EXPECT_LE(Form.frameGeometry().width(), Available.width());
        EXPECT_LE(Form.frameGeometry().height(), Available.height());
    }
    EXPECT_TRUE(UI.Errors.isEmpty()) << UI.Errors.join(QLatin1Char('|')).toStdString();
}

TEST(DesktopConventions, HelpPagesOpenInTheOwnHelpWindow)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    QFile Page(Dir.filePath(QStringLiteral("page.html")));
    ASSERT_TRUE(Page.open(QIODevice::WriteOnly));
    Page.write("<html><body><p>Searching the texts</p></body></html>");
    // Closing flushes the page to disk before the browser reads it.
    Page.close();

    ShowHelpWindow(nullptr, Page.fileName());
    QTextBrowser* Browser = nullptr;
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (Window->objectName() == QLatin1String("HelpWindow") && Window->isVisible())
            Browser = Window->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
    ASSERT_NE(Browser, nullptr);
    EXPECT_EQ(Browser->source().toLocalFile(), Page.fileName());
    EXPECT_TRUE(Browser->toPlainText().contains(QLatin1String("Searching the texts")));
    // Closed so that the window does not stay visible for later tests.
    Browser->window()->close();
}

}  // namespace
