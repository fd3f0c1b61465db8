// Synonyms > "Download the latest synonyms file..." and "Refresh synonyms" in the main
// window, against a web server on 127.0.0.1 named by LEXORA_SYNONYMS_URL.
#include "MMTreeWindowFixture.h"

#include "support/LocalWebServer.h"
#include "support/ZipBuilder.h"
#include "synonyms/SynonymUpdate.h"
#include "windows/textviews/TextToolActions.h"
#include "windows/textviews/WordListForm.h"

#include <QAction>
#include <QFile>
#include <QLabel>

namespace {

// Runs the synonym download and reload actions of a started main window and checks their effect on
// the word list count, the messages and mmsynonyms.cfg on disk. Each test calls StartWith first,
// so the program starts on a known synonym file. The two download tests then set
// LEXORA_SYNONYMS_URL, one to the local server and one to a refused address, before they trigger
// the action. The fixture saves the variable's value when constructed and puts it back when
// destroyed, so no later test inherits the address.
class SynonymUpdateWindow : public TMMTreeWindowFixture {
protected:
    SynonymUpdateWindow() : FSavedUrl(qgetenv("LEXORA_SYNONYMS_URL")) {}
    // qgetenv returns an empty array for an unset variable, so an empty saved value is restored by
    // unsetting it.
    ~SynonymUpdateWindow() override
    {
        if (FSavedUrl.isEmpty())
            qunsetenv("LEXORA_SYNONYMS_URL");
        else
            qputenv("LEXORA_SYNONYMS_URL", FSavedUrl);
    }
    // Must return void, because ASSERT_TRUE leaves the function with a plain return.
    void StartWith(const QByteArray& ASynonyms)
    {
        QFile File(Inst.FilePath(QStringLiteral("mmsynonyms.cfg")));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(ASynonyms);
        File.close();
        UI.DefaultAnswer = true;  // index both packages at start; yes to the update
        Start();
    }
    QString WordCount() { return Form->TextTools().WordListForm()->WordsStatusPanel->text(); }
    TLocalWebServer Server;

private:
    QByteArray FSavedUrl;
};

}  // namespace

TEST_F(SynonymUpdateWindow, DownloadReplacesTheFileReloadsAndRefreshesTheWordList)
{
    StartWith("|Fear; [1] Dread\n");
    Form->TextTools().ShowWordList();
    ASSERT_TRUE(Form->TextTools().WordListForm());
    const QString CountBefore = WordCount();
    ASSERT_TRUE(CountBefore.endsWith(QLatin1String(" searchable terms"))) << CountBefore.toStdString();

    Server.Serve("/download/mms_en.zip", 200, BuildZip({{"mmsynonyms.cfg", "|Fear; [1] Dread\n|Zzyzxlike; [1] Odd\n"}}));
    qputenv("LEXORA_SYNONYMS_URL", Server.Url("/download/mms_en.zip").toUtf8());
    // Starts as true so that the check below also fails if the server never receives a request.
    bool EnabledDuringDownload = true;
    Server.OnRequest = [&](const QByteArray&) { EnabledDuringDownload = Control<QAction>(*Form, "GetSynonymnsFromWebMenuItem")->isEnabled(); };
    // Drops the questions asked at start, so the exact comparison below sees only the one from the
    // download.
    UI.Questions.clear();
    ASSERT_TRUE(Control<QAction>(*Form, "GetSynonymnsFromWebMenuItem")->isEnabled());
    // The results are read straight after this call, so the whole download has to finish inside
    // trigger().
    Control<QAction>(*Form, "GetSynonymnsFromWebMenuItem")->trigger();

    EXPECT_EQ(UI.Questions, QStringList({QLatin1String(TSynonymUpdate::Question)}));
    EXPECT_EQ(Server.Requests(), 1);
    EXPECT_FALSE(EnabledDuringDownload);
    EXPECT_TRUE(Control<QAction>(*Form, "GetSynonymnsFromWebMenuItem")->isEnabled());
    EXPECT_EQ(UI.Infos, QStringList({"Synonyms file successfully updated."}));
    EXPECT_TRUE(UI.Errors.isEmpty()) << UI.Errors.join("; ").toStdString();
    // The new trigger term is listed in the word list window.
    EXPECT_NE(WordCount(), CountBefore);
    EXPECT_TRUE(QFile::exists(Inst.FilePath(QStringLiteral("mmsynonyms.cfg.bak"))));
}

TEST_F(SynonymUpdateWindow, AFailedDownloadShowsTheErrorAndEnablesTheItemAgain)
{
    StartWith("|Fear; [1] Dread\n");
    qputenv("LEXORA_SYNONYMS_URL", TLocalWebServer::RefusedUrl("/mms_en.zip").toUtf8());
    UI.Errors.clear();
    Control<QAction>(*Form, "GetSynonymnsFromWebMenuItem")->trigger();
    // An assertion rather than an expectation, since first() below needs a non-empty list.
    ASSERT_EQ(UI.Errors.size(), 1);
    // The specified sentence, then what failed on a line of its own.
    const QStringList Lines = UI.Errors.first().split(QStringLiteral("\n\r"));
    // The fixed text holds one separator itself, so it fills the first two parts and the reason is
    // the third.
    ASSERT_EQ(Lines.size(), 3) << UI.Errors.first().toStdString();
    EXPECT_EQ(Lines.mid(0, 2).join(QStringLiteral("\n\r")), QLatin1String(TSynonymUpdate::DownloadErrorText));
    EXPECT_TRUE(Lines[2].contains(QStringLiteral("refused"), Qt::CaseInsensitive)) << Lines[2].toStdString();
    EXPECT_TRUE(Control<QAction>(*Form, "GetSynonymnsFromWebMenuItem")->isEnabled());
    QFile File(Inst.FilePath(QStringLiteral("mmsynonyms.cfg")));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    // A failed download must leave the installed synonyms byte for byte as they were.
    EXPECT_EQ(File.readAll(), QByteArray("|Fear; [1] Dread\n"));
}

TEST_F(SynonymUpdateWindow, RefreshSynonymsReadsTheEditedFile)
{
    StartWith("|Fear; [1] Dread\n");
    Form->TextTools().ShowWordList();
    const QString CountBefore = WordCount();
    QFile File(Inst.FilePath(QStringLiteral("mmsynonyms.cfg")));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    File.write("|Fear; [1] Dread\n|Qwxlike; [1] Odd\n|Vbnlike; [1] Odd\n");
    File.close();
    ASSERT_EQ(Control<QAction>(*Form, "ReloadSynonymsMenuItem")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    Control<QAction>(*Form, "ReloadSynonymsMenuItem")->trigger();
    EXPECT_NE(WordCount(), CountBefore);
    TSynonymOutputList Found;
    Found.SetSorted(true);
    // Asks the engine itself, so the test shows that the loaded synonyms changed and not just the
    // window's count.
    Engine->Synonyms().LookupSynonyms(Found, 63, nullptr, 1, false, QStringLiteral("qwxlike"));
    EXPECT_GE(Found.Count(), 1);
}
