// The progress window of an indexing run and the window program's progress port, up to a
// run that the Cancel button ends.
#include "windows/mainwindow/GuiUserInterface.h"
#include "packages/PackageIndexer.h"
#include "text/IndexerTestSupport.h"
#include "windows/textviews/ProgressForm.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A form whose question is answered from a script and recorded.
struct TScriptedForm {
    TScriptedForm()
        : Form(nullptr, [this](const QString& AQuestion) {
              Questions << AQuestion;
              return Answer;
          })
    {
        Form.SetCaption(QLatin1String(TPackageIndexer::ProgressCaption));
        Form.show();
    }
    QStringList Questions;
    bool Answer = false;
    TProgressForm Form;
};

// Clicks AButton of the next message box once it is shown.
void AnswerNextBox(QMessageBox::StandardButton AButton, QString* AText)
{
    QTimer::singleShot(0, [AButton, AText] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(Box, nullptr);
        *AText = Box->text();
        Box->button(AButton)->click();
    });
}

}  // namespace

TEST(ProgressForm, ModelessOnTopWithGaugeAndCancel)
{
    TScriptedForm S;
    EXPECT_EQ(S.Form.windowTitle(), "MM package indexing progress");
    EXPECT_FALSE(S.Form.isModal());
    EXPECT_TRUE(S.Form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(S.Form.CancelButton->text(), "Cancel");
    S.Form.SetGaugeValue(37.6);
    EXPECT_EQ(S.Form.ProgressGauge->value(), 38);
    S.Form.SetGaugeValue(140);
    EXPECT_EQ(S.Form.ProgressGauge->value(), 100);
}

TEST(ProgressForm, ClosingARunningProcessAsksFirst)
{
    TScriptedForm S;
    S.Form.close();
    EXPECT_EQ(S.Questions, QStringList{"Would to like to terminate the current process?"});
    EXPECT_TRUE(S.Form.isVisible());
    EXPECT_FALSE(S.Form.CancelRequested());

    S.Answer = true;
    S.Form.CancelButton->click();
    EXPECT_EQ(S.Questions.size(), 2);
    EXPECT_FALSE(S.Form.isVisible());
    EXPECT_TRUE(S.Form.CancelRequested());

    // Showing the window again starts with both flags clear.
    S.Form.show();
    EXPECT_FALSE(S.Form.CancelRequested());
    S.Form.SetFinished();
    S.Form.close();
    EXPECT_EQ(S.Questions.size(), 2);
    EXPECT_FALSE(S.Form.isVisible());
}

TEST(GuiProgress, PortDrivesTheProgressWindow)
{
    TGuiUserInterface UI;
    UI.ProgressStart(QLatin1String(TPackageIndexer::ProgressCaption));
    TProgressForm* Form = UI.ProgressForm();
    ASSERT_NE(Form, nullptr);
    EXPECT_TRUE(Form->isVisible());
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    UI.ProgressSet(40);
    EXPECT_EQ(Form->ProgressGauge->value(), 40);
    EXPECT_FALSE(UI.ProgressCancelled());

    QString Question;
    AnswerNextBox(QMessageBox::No, &Question);
    Form->close();
    EXPECT_EQ(Question, "Would to like to terminate the current process?");
    EXPECT_FALSE(UI.ProgressCancelled());

    UI.ProgressEnd();
    EXPECT_EQ(UI.ProgressForm(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Cancel and Yes during a real run stop the indexer at its next gauge update.
TEST(GuiProgress, CancelButtonEndsAnIndexingRun)
{
    TTestInstallation Inst;
    // Marked indexed, so that connecting asks no question.
    AddTextPackage(Inst, 1, QList<QByteArray>(50, Html({"Fever with chill."}))).Compiled = 1;
    Inst.Write();
    FillPackBackup(Inst.Path());
    TGuiUserInterface UI;
    TLexoraEngine Engine(Inst.Path(), UI);
    Engine.Packages().ReconnectDatabases();
    QString Question;
    QTimer::singleShot(0, [&UI, &Question] {
        ASSERT_NE(UI.ProgressForm(), nullptr);
        AnswerNextBox(QMessageBox::Yes, &Question);
        UI.ProgressForm()->CancelButton->click();
    });

    EXPECT_FALSE(Engine.Indexer().IndexMMPackage(1));

    EXPECT_EQ(Question, "Would to like to terminate the current process?");
    EXPECT_EQ(Engine.Indexer().LastRun().RowsRead, 1);
    EXPECT_EQ(UI.ProgressForm(), nullptr);
    EXPECT_TRUE(QString::fromUtf8(FileBytes(TPackageIndexer::LogFileName(Inst.Path(), 1))).endsWith("Indexing cancelled by user."));
}
