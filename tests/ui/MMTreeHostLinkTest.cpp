// The host link of the main window, with the real hostsim program as the host: a RemId
// sent by the host shows that remedy, a remedy without text gets the information box, and
// a rubric sent from the engine reaches the host byte for byte.
#include "MMTreeWindowFixture.h"

#include "app/HostLink.h"
#include "windows/shared/WindowMessages.h"
#include "windows/mmpage/HostLinkWindow.h"

#include <QAction>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QTimer>

namespace {

class MMTreeHostLink : public TMMTreeWindowFixture {
protected:
    static QString HostSim() { return QStringLiteral(LEXORA_HOSTSIM); }

    // Runs hostsim with AArguments while the window keeps handling events; its exit code.
    int RunHostSim(QProcess& AProcess, const QStringList& AArguments)
    {
        QEventLoop Loop;
        QObject::connect(&AProcess, &QProcess::finished, &Loop, &QEventLoop::quit);
        QObject::connect(&AProcess, &QProcess::errorOccurred, &Loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &Loop, &QEventLoop::quit);  // a hung host must not hang the test
        AProcess.start(HostSim(), AArguments);
        Loop.exec();
        QCoreApplication::processEvents();  // the posted messages
        return AProcess.state() == QProcess::NotRunning && AProcess.exitStatus() == QProcess::NormalExit
                   ? AProcess.exitCode()
                   : -1;
    }
    int SendRemId(int ARemId)
    {
        QProcess Process;
        return RunHostSim(Process, {"--send-remid", QString::number(ARemId), "--timeout", "20"});
    }
};

}  // namespace

TEST_F(MMTreeHostLink, HostAsksForARemedyInTheViewByTitle)
{
    ASSERT_TRUE(QFile::exists(HostSim())) << HostSim().toStdString();
    Start();
    Control<QAction>(*Form, "SortLibButton")->trigger();
    Control<QTabWidget>(*Form, "MMOfficePager")->setCurrentIndex(0);
    ASSERT_EQ(Tree().GlobalMMViewMode, MMViewByTitle);

    ASSERT_EQ(SendRemId(2), 0);
    EXPECT_TRUE(Control<QAction>(*Form, "SortRemButton")->isChecked());
    EXPECT_EQ(Tree().GlobalMMViewMode, MMViewByRemedy);
    EXPECT_EQ(Focused(), "Belladonna / Hering: Guiding Symptoms");
    EXPECT_EQ(ShownText(), "Bell text.");
    EXPECT_TRUE(UI.Infos.isEmpty());
}

TEST_F(MMTreeHostLink, RemedyWithoutTextGetsTheInformationBox)
{
    Start();
    ASSERT_EQ(SendRemId(4), 0);
    EXPECT_EQ(UI.Infos, QStringList{"No materia medica information on \"Zincum\" is available."});
    // Ids without a remedy are ignored.
    UI.Infos.clear();
    ASSERT_EQ(SendRemId(99), 0);
    ASSERT_EQ(SendRemId(0), 0);
    EXPECT_TRUE(UI.Infos.isEmpty());
    EXPECT_EQ(Focused(), "Aconitum napellus / Boericke: Materia Medica");
}

TEST_F(MMTreeHostLink, RubricReachesTheHostByteForByte)
{
    Start();
    const QString Out = Inst.FilePath("received.bin");
    QProcess Host;
    Host.start(HostSim(), {"--listen", "--count", "1", "--out", Out, "--timeout", "20"});
    ASSERT_TRUE(Host.waitForStarted());
    // The host is reachable once it has registered.
    std::optional<THostWindow> Window;
    for (int Try = 0; Try < 400 && !Window; ++Try) {
        Host.waitForFinished(25);
        Window = FindHostWindow();
    }
    ASSERT_TRUE(Window.has_value());

    ASSERT_TRUE(SendRemediesToHost("fear;night", {{12, 2}, {345, 1}, {0, 4}}, false, UI));
    ASSERT_TRUE(Host.waitForFinished(20000));
    EXPECT_EQ(Host.exitCode(), 0);
    QFile Received(Out);
    ASSERT_TRUE(Received.open(QIODevice::ReadOnly));
    EXPECT_EQ(Received.readAll(), QByteArray("fear,night;12;1;345;1;\0", 23));
}

TEST_F(MMTreeHostLink, TopOffsetMessageScrollsTheText)
{
    QString Long;
    for (int i = 0; i < 400; ++i)
        Long += QStringLiteral("<p>Line %1.</p>").arg(i);
    Inst.Packages[0].Fragments[5].Text = ("<html><body>" + Long + "</body></html>").toUtf8();  // Acon, Boericke
    Start();
    ASSERT_EQ(Focused(), "Aconitum napellus / Boericke: Materia Medica");
    ASSERT_GT(Control<TMMTextView>(*Form, "MMText")->verticalScrollBar()->maximum(), 100);
    Form->PostMessage(WM_MMSETTOPOFFSET, 100);
    EXPECT_EQ(Control<TMMTextView>(*Form, "MMText")->verticalScrollBar()->value(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(Control<TMMTextView>(*Form, "MMText")->verticalScrollBar()->value(), 100);
}
