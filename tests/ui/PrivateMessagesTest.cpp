// Private window messages, the Help menu and the about box.
#include "WindowFixture.h"
#include "windows/mainwindow/AboutForm.h"
#include "windows/shared/WindowMessages.h"
#include "core/Errors.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace {

// Drives a live main window through its message queue and Help menu, and checks the about box on
// its own. The window is already open and visible when a test body begins. Posted messages take
// effect once the test processes events, while menu actions finish inside trigger(). Outcomes come
// back through captured locals, the recorded error list and a temporary handler for file URLs.
class PrivateMessages : public TWindowFixture {
protected:
    void SetUp() override
    {
        Open();
        Show();
    }
};

}  // namespace

TEST_F(PrivateMessages, PostedMessagesRunAfterTheCurrentEvent)
{
    QList<qint64> Received;
    Form->SetMessageHandler(WM_MMSETTOPOFFSET, [&](qint64 AOffset) { Received << AOffset; });
    Form->PostMessage(WM_MMSETTOPOFFSET, 240);
    Form->PostMessage(WM_MMRUNMAXIMIZED);
    // Both posts are still queued here; a direct call would already have filled the list.
    EXPECT_TRUE(Received.isEmpty());
    EXPECT_FALSE(Form->isMaximized());
    QCoreApplication::processEvents();
    EXPECT_EQ(Received, QList<qint64>({240}));
    EXPECT_TRUE(Form->isMaximized());
}

TEST_F(PrivateMessages, AnErrorInAHandlerIsShownInTheErrorBox)
{
    Form->SetMessageHandler(WM_MMNOREMEDYINFO, [](qint64 ARemId) {
        throw EMMError(QStringLiteral("No remedy %1").arg(ARemId));
    });
    Form->PostMessage(WM_MMNOREMEDYINFO, 17);
    Form->PostMessage(0x7FFF);  // no handler: ignored
    QCoreApplication::processEvents();
    EXPECT_EQ(UI.Errors, QStringList({"No remedy 17"}));
}

TEST_F(PrivateMessages, HelpMenuOpensTheInstalledPages)
{
    for (const QString& Page : {QStringLiteral("Help/mmbrowser.html"), QStringLiteral("Help/mmexp1b/mmexp1b.html")}) {
        QDir().mkpath(QFileInfo(Inst.FilePath(Page)).path());
        QFile File(Inst.FilePath(Page));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("<html><body>Help</body></html>");
    }
    EXPECT_EQ(HelpPagesOpenedBy(*Form, {QStringLiteral("MainHelpMenuItem"), QStringLiteral("TutorialBaseMenuItem")}),
              QStringList({Inst.Path() + QStringLiteral("/Help/mmbrowser.html"),
                           Inst.Path() + QStringLiteral("/Help/mmexp1b/mmexp1b.html")}));
}

TEST(AboutBox, TitleVersionAndFixedSize)
{
    TAboutForm About;
    EXPECT_EQ(About.windowTitle(), QStringLiteral("About Lexora"));
    EXPECT_EQ(About.VersionLabel->text(), QStringLiteral("v" LEXORA_VERSION));
    // Equal minimum and maximum sizes are what keep a Qt window from being resized.
    EXPECT_EQ(About.minimumSize(), About.maximumSize());
}
