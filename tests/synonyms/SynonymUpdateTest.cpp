// The synonym update against a web server on 127.0.0.1 started by the test: what the user
// is told and what is on disk afterwards, for good and bad answers and hostile archives.
#include "synonyms/SynonymUpdate.h"

#include "support/LocalWebServer.h"
#include "support/ScriptedUI.h"
#include "support/ZipBuilder.h"
#include "synonyms/SynonymFileParser.h"
#include "synonyms/SynonymStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Gives the suite a Qt application object, made at most once per process and never deleted, so it
// outlives the tests that use it.
void EnsureApplication()
{
    // QCoreApplication keeps a reference to argc and the argv pointer for its whole life, so all
    // three must be static; plain locals would dangle after the return.
    static int Argc = 1;
    static char Name[] = "test_synonyms";
    static char* Argv[] = {Name, nullptr};
    // The static initialiser runs on the first call alone. If an application already exists the
    // pointer stays null and the existing one serves.
    static QCoreApplication* App = QCoreApplication::instance() ? nullptr : new QCoreApplication(Argc, Argv);
    (void)App;
}

const QByteArray OldFile = "|Fear; [1] Dread\n";                       // 17 bytes
// 48 bytes against the 17 of OldFile, so the update sees a changed size. The Thirst line is absent
// from OldFile, which lets a lookup prove that the new file was loaded.
const QByteArray NewFile = "|Fear; [1] Dread; [1] Fright\n|Thirst; [1] Durst\n";
// Must stay as long as OldFile; the up-to-date test rests on equal sizes with different contents.
const QByteArray SameSize = "|Fear; [1] Angst\n";                      // 17 bytes, other text

// A file that cannot be opened yields a marker text instead of empty bytes, so a missing file and
// an empty one compare differently.
QByteArray ReadFile(const QString& APath)
{
    QFile File(APath);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<missing>");
}

// Kept as a void function because ASSERT_TRUE returns from the function it stands in and needs a
// void one. After a failed open the caller goes on, with the test already marked as failed.
void WriteUpdateFile(const QString& APath, const QByteArray& AData)
{
    QFile File(APath);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    File.write(AData);
}

// GoogleTest builds a new fixture for every test, so folder, UI record, store and server start
// fresh per test. Within a test that loops over cases they are shared, and whatever a case records
// stays until it is cleared.
class SynonymUpdateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApplication(); }
    SynonymUpdateTest()
    {
        // The application folder lies inside a folder of the test, so a file written outside
        // it by a traversal entry would be seen.
        QDir(Outer.path()).mkdir(QStringLiteral("app"));
        WriteUpdateFile(App(QStringLiteral("mmsynonyms.cfg")), OldFile);
        // This file and mmkeys.cfg are bystanders: some archives carry entries with the same
        // names, and these contents show that the update left them alone.
        WriteUpdateFile(App(QStringLiteral("config.db3")), "configuration");
        WriteUpdateFile(App(QStringLiteral("mmkeys.cfg")), "wordlist=secret\n");
        // Consent is the default so that a run gets past the question; the test for a refusal
        // turns it off.
        UI.DefaultAnswer = true;
    }
    QString AppPath() const { return Outer.filePath(QStringLiteral("app")); }
    QString App(const QString& AName) const { return AppPath() + QLatin1Char('/') + AName; }
    // Runs the update; the error text when it failed, else empty.
    QString Run(const QString& AUrl, const TWebLimits& ALimits = TWebLimits())
    {
        // Only EMMError becomes a returned text. Another exception type would leave Run and fail
        // the test.
        try {
            TSynonymUpdate Update(AppPath(), UI, Store);
            Update.SetDownloadLimits(ALimits);
            // Result is assigned only if the update returns. After an exception it keeps its
            // earlier value, so the failure tests judge by the text and the disk instead.
            Result = Update.Run(AUrl, [this](bool ABusy) { Busy << ABusy; });
            return QString();
        } catch (const EMMError& E) {
            return E.Message();
        }
    }
    // The state after one failed run: files, store and busy signals. A test that calls it in a
    // loop must clear Busy before each run, since the whole list is compared.
    void ExpectUnchanged()
    {
        EXPECT_EQ(ReadFile(App(QStringLiteral("mmsynonyms.cfg"))), OldFile);
        EXPECT_FALSE(QFile::exists(App(QStringLiteral("mmsynonyms.cfg.bak"))));
        EXPECT_EQ(ReadFile(App(QStringLiteral("config.db3"))), QByteArray("configuration"));
        EXPECT_EQ(ReadFile(App(QStringLiteral("mmkeys.cfg"))), QByteArray("wordlist=secret\n"));
        // Constructing the store does not fill this member; a load does. It therefore shows
        // whether the update reloaded the store, as long as no test loads the fixture's Store
        // itself.
        EXPECT_FALSE(Store.GlobalAdvSynonymParams) << "the store was reloaded";
        // One true and one false: the busy state has to be ended even when the run leaves by an
        // exception.
        EXPECT_EQ(Busy, QList<bool>({true, false}));
    }

    // Must be declared before Store, whose initialiser calls AppPath() and so reads Outer. Members
    // are destroyed in reverse order, so the folder goes last. UI precedes Store for the same
    // reason.
    QTemporaryDir Outer;
    TScriptedUI UI;
    TSynonymStore Store{AppPath(), UI};
    TLocalWebServer Server;
    TSynonymUpdate::TResult Result = TSynonymUpdate::TResult::Declined;
    QList<bool> Busy;
};

TEST_F(SynonymUpdateTest, ANewFileReplacesTheOldOneKeepsABackupAndIsReloaded)
{
    Server.Serve("/download/mms_en.zip", 200, BuildZip({{"mmsynonyms.cfg", NewFile}}));
    // The leftover is no zip archive, so the run succeeds only if the download replaces it instead
    // of reading or appending to it.
    WriteUpdateFile(App(QStringLiteral("mmsynonyms_temp.zip")), "left over from an earlier run");
    EXPECT_EQ(Run(Server.Url("/download/mms_en.zip")), QString());
    EXPECT_EQ(Result, TSynonymUpdate::TResult::Updated);
    EXPECT_EQ(UI.Questions, QStringList({QLatin1String(TSynonymUpdate::Question)}));
    EXPECT_EQ(UI.Infos, QStringList({QStringLiteral("Synonyms file successfully updated.")}));
    EXPECT_EQ(ReadFile(App(QStringLiteral("mmsynonyms.cfg"))), NewFile);
    EXPECT_EQ(ReadFile(App(QStringLiteral("mmsynonyms.cfg.bak"))), OldFile);
    EXPECT_FALSE(QFile::exists(App(QStringLiteral("mmsynonyms_temp.zip"))));
    EXPECT_EQ(Busy, QList<bool>({true, false}));
    // Only the synonym file and its backup are in the folder besides what was there.
    EXPECT_EQ(QDir(AppPath()).entryList(QDir::Files, QDir::Name),
              QStringList({"config.db3", "mmkeys.cfg", "mmsynonyms.cfg", "mmsynonyms.cfg.bak"}));
    // ASSERT rather than EXPECT: without a loaded store the lookup below would have nothing to
    // work on.
    ASSERT_TRUE(Store.GlobalAdvSynonymParams);
    TSynonymOutputList Found;
    Found.SetSorted(true);
    // The query is lower case while the file says "Thirst", so the lookup also depends on matching
    // without regard to case.
    Store.LookupSynonyms(Found, 63, nullptr, 1, false, QStringLiteral("thirst"));
    QStringList Texts;
    for (int I = 0; I < Found.Count(); ++I)
        Texts << Found.Strings(I);
    EXPECT_TRUE(Texts.contains(QStringLiteral("Durst"))) << Texts.join(", ").toStdString();
}

// Size alone decides the message: both files have 17 bytes but different words, and the answer is
// still "up to date". The downloaded file is put in place all the same; only the reload is left
// out.
TEST_F(SynonymUpdateTest, AFileOfTheSameSizeIsUpToDateAndNotReloaded)
{
    Server.Serve("/s.zip", 200, BuildZip({{"mmsynonyms.cfg", SameSize}}));
    EXPECT_EQ(Run(Server.Url("/s.zip")), QString());
    EXPECT_EQ(Result, TSynonymUpdate::TResult::UpToDate);
    EXPECT_EQ(UI.Infos, QStringList({QStringLiteral("Synonyms file appears to be up to date.")}));
    EXPECT_EQ(ReadFile(App(QStringLiteral("mmsynonyms.cfg"))), SameSize);
    EXPECT_FALSE(Store.GlobalAdvSynonymParams);
}

// With no local file there is no size to compare, so the result counts as updated, and there is
// nothing to back up.
TEST_F(SynonymUpdateTest, WithoutALocalFileTheUpdateAlwaysReportsSuccess)
{
    QFile::remove(App(QStringLiteral("mmsynonyms.cfg")));
    Server.Serve("/s.zip", 200, BuildZip({{"mmsynonyms.cfg", OldFile}}));
    EXPECT_EQ(Run(Server.Url("/s.zip")), QString());
    EXPECT_EQ(UI.Infos, QStringList({QStringLiteral("Synonyms file successfully updated.")}));
    EXPECT_EQ(ReadFile(App(QStringLiteral("mmsynonyms.cfg"))), OldFile);
    EXPECT_FALSE(QFile::exists(App(QStringLiteral("mmsynonyms.cfg.bak"))));
}

TEST_F(SynonymUpdateTest, NoStopsBeforeTheNetwork)
{
    UI.DefaultAnswer = false;
    Server.Serve("/s.zip", 200, BuildZip({{"mmsynonyms.cfg", NewFile}}));
    EXPECT_EQ(Run(Server.Url("/s.zip")), QString());
    EXPECT_EQ(Result, TSynonymUpdate::TResult::Declined);
    // The question comes before the download and before the busy signal: a refusal leaves no
    // request at the server and no entry in Busy.
    EXPECT_EQ(Server.Requests(), 0);
    EXPECT_TRUE(Busy.isEmpty());
    EXPECT_EQ(ReadFile(App(QStringLiteral("mmsynonyms.cfg"))), OldFile);
}

TEST_F(SynonymUpdateTest, DownloadFailuresLeaveEverythingAsItWas)
{
    // Only /broken.zip is registered. /missing.zip is left unknown to the server on purpose and
    // gives the 404 case.
    Server.Serve("/broken.zip", 500, "Internal error", "text/plain");
    // The specified text, then what failed on a second line.
    const struct {
        QString Url;
        QString Reason;
    } Cases[] = {{TLocalWebServer::RefusedUrl("/mms_en.zip"), QStringLiteral("refused")},
                 {Server.Url("/missing.zip"), QStringLiteral("HTTP status 404")},
                 {Server.Url("/broken.zip"), QStringLiteral("HTTP status 500")},
                 {QStringLiteral("ftp://127.0.0.1/mms_en.zip"), QStringLiteral("ftp://127.0.0.1/mms_en.zip")}};
    for (const auto& [Url, Reason] : Cases) {
        Busy.clear();
        const QString Message = Run(Url);
        // The separator is line feed then carriage return, in that order; the tests compare it
        // exactly.
        const QString Head = QLatin1String(TSynonymUpdate::DownloadErrorText) + QStringLiteral("\n\r");
        EXPECT_TRUE(Message.startsWith(Head)) << Message.toStdString();
        // The head is cut off first, so the reason must stand in the second part and cannot be
        // matched by the fixed text.
        EXPECT_TRUE(Message.mid(Head.size()).contains(Reason, Qt::CaseInsensitive)) << Message.toStdString();
        ExpectUnchanged();
        // A failed download leaves no archive behind, unlike a failed extraction, where the next
        // test expects the file to remain.
        EXPECT_FALSE(QFile::exists(App(QStringLiteral("mmsynonyms_temp.zip"))));
    }
    EXPECT_TRUE(UI.Infos.isEmpty());
}

// Each archive must fail as a whole, with a reason that names the problem. The octal numbers are
// Unix file modes: 0120000 marks a symbolic link and 040000 a folder, with the permission bits
// added, so 0120777 is a link with mode 777.
TEST_F(SynonymUpdateTest, ArchivesWithoutAnAcceptableSynonymFileWriteNothing)
{
    // One byte above the limit, the smallest size that must be refused.
    const QByteArray Bomb(TSynonymUpdate::MaxEntrySize + 1, ' ');
    const struct {
        const char* Name;
        QByteArray Body;
        // A part of the expected text; shorter fragments such as "is refused" leave the rest of
        // the message open.
        const char* Reason;
    } Cases[] = {
        {"an HTML page instead of a zip", "<html><body>Please log in</body></html>",
         "the downloaded file is no readable zip archive (Not a zip archive)"},
        {"an empty answer", "", "the downloaded file is no readable zip archive"},
        {"a traversal entry", BuildZip({{"../mmsynonyms.cfg", NewFile}}),
         "the archive's entry \"../mmsynonyms.cfg\" is refused: its name leads out of the folder"},
        {"a traversal inside a folder", BuildZip({{"data/../../mmsynonyms.cfg", NewFile}}), "is refused"},
        {"an absolute entry", BuildZip({{"/tmp/mmsynonyms.cfg", NewFile}}), "is refused"},
        {"a drive letter", BuildZip({{"C:mmsynonyms.cfg", NewFile}, {"c:\\mmsynonyms.cfg", NewFile}}), "is refused"},
        {"a Windows absolute entry", BuildZip({{"\\mmsynonyms.cfg", NewFile}}), "is refused"},
        {"other files only", BuildZip({{"config.db3", "replaced"}, {"mmkeys.cfg", "wordlist=stolen\n"}, {"readme.txt", "x"}}),
         "the archive holds no file named mmsynonyms.cfg"},
        {"a similar name", BuildZip({{"mmsynonyms.cfg.txt", NewFile}, {"old_mmsynonyms.cfg", NewFile}}),
         "the archive holds no file named mmsynonyms.cfg"},
        {"an entry above 64 MB", BuildZip({{"mmsynonyms.cfg", Bomb}}),
         "the archive's entry \"mmsynonyms.cfg\" is larger than 64 MB"},
        // A link would be written as a file holding the link's target.
        {"a symbolic link", BuildZipEntries(QList<TZipEntry>{{"mmsynonyms.cfg", "/etc/passwd", 0120777}}),
         "is no regular file"},
        {"a link in a folder", BuildZipEntries(QList<TZipEntry>{{"data/mmsynonyms.cfg", "../config.db3", 0120777}}),
         "the archive's entry \"data/mmsynonyms.cfg\" is no regular file (a link or a folder)"},
        {"a folder of that name", BuildZipEntries(QList<TZipEntry>{{"mmsynonyms.cfg/", "", 040755}}), "is no regular file"},
    };
    for (const auto& Case : Cases) {
        Busy.clear();
        // All cases use the same path, so the body must be set again before each run.
        Server.Serve("/s.zip", 200, Case.Body);
        // What is wrong with the archive, on the second line; nothing about permissions.
        const QString Message = Run(Server.Url("/s.zip"));
        const QString Head = QLatin1String(TSynonymUpdate::ExtractErrorText) + QStringLiteral("\n\r");
        EXPECT_TRUE(Message.startsWith(Head)) << Message.toStdString();
        EXPECT_TRUE(Message.mid(Head.size()).contains(QString::fromUtf8(Case.Reason))) << Case.Name << ": " << Message.toStdString();
        EXPECT_FALSE(Message.contains(QStringLiteral("permission"), Qt::CaseInsensitive)) << Case.Name;
        ExpectUnchanged();
        // The archive stays for inspection; nothing appeared next to the folder.
        EXPECT_TRUE(QFile::exists(App(QStringLiteral("mmsynonyms_temp.zip")))) << Case.Name;
        // A "../" entry that was followed would show up here as a second item beside the app
        // folder.
        EXPECT_EQ(QDir(Outer.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"app"})) << Case.Name;
        EXPECT_EQ(QDir(AppPath()).entryList(QDir::Files, QDir::Name),
                  QStringList({"config.db3", "mmkeys.cfg", "mmsynonyms.cfg", "mmsynonyms_temp.zip"}))
            << Case.Name;
    }
    EXPECT_TRUE(UI.Infos.isEmpty());
}

// A file the search would refuse is refused before anything is replaced, with the parser's
// reason; the current file stays in use.
TEST_F(SynonymUpdateTest, AFileTheSearchWouldRefuseLeavesTheCurrentFile)
{
    // "Fear" is one bullet and the loop, which includes its upper bound, adds MaxBulletsPerLine +
    // 1 more. That makes MaxBulletsPerLine + 2, the count the message must give.
    QByteArray Crowded = "|Fear";
    for (int I = 0; I <= MaxBulletsPerLine; ++I)
        Crowded += "; b" + QByteArray::number(I);
    // Exactly MaxBulletsPerLine bullets: the first "a" plus one less than the limit from the loop.
    // Each line is acceptable alone, so only the total can be refused.
    QByteArray Full = "|a";
    for (int I = 1; I < MaxBulletsPerLine; ++I)
        Full += "; a";
    QByteArray Many;
    for (int I = 0; I <= MaxSynonymBullets / MaxBulletsPerLine; ++I)
        Many += Full + '\n';
    const struct {
        const char* Name;
        QByteArray File;
        QString Reason;
    } Cases[] = {
        {"a line of too many bullets", Crowded + '\n',
         QStringLiteral("Line 1 of the synonym file has %1 bullets; a line may have at most %2.")
             .arg(MaxBulletsPerLine + 2)
             .arg(MaxBulletsPerLine)},
        {"too many bullets in all", Many,
         QStringLiteral("The synonym file has more than %1 bullets (line %2); it is not loaded.")
             .arg(MaxSynonymBullets)
             .arg(MaxSynonymBullets / MaxBulletsPerLine + 1)},
    };
    for (const auto& Case : Cases) {
        Busy.clear();
        Server.Serve("/s.zip", 200, BuildZip({{"mmsynonyms.cfg", Case.File}}));
        const QString Error = Run(Server.Url("/s.zip"));
        // A readable archive with unacceptable content has its own heading, RefusedText, not the
        // one for extraction errors.
        EXPECT_TRUE(Error.startsWith(QLatin1String(TSynonymUpdate::RefusedText) + QStringLiteral("\n\r") + Case.Reason))
            << Case.Name << ": " << qPrintable(Error);
        ExpectUnchanged();
        EXPECT_TRUE(UI.Infos.isEmpty()) << Case.Name;
        // The current file still loads as the search loads it.
        TSynonymStore Current(AppPath(), UI);
        // A separate store is loaded here because loading the fixture's Store would break the "not
        // reloaded" check of the next case. It reports to the same UI, so load errors appear in
        // UI.Errors.
        Current.LoadSynonyms();
        EXPECT_TRUE(UI.Errors.isEmpty()) << Case.Name << ": " << qPrintable(UI.Errors.join('|'));
    }
}

// The first acceptable entry wins, whatever its folder or letter case: data/MMSynonyms.CFG is
// taken before the later mmsynonyms.cfg. An entry with another file name is passed over, even
// "../outside.txt", and does not make the archive fail.
TEST_F(SynonymUpdateTest, OnlyTheSynonymFileComesOutOfAnArchiveHoldingOtherFiles)
{
    Server.Serve("/s.zip", 200,
                 BuildZip({{"config.db3", "replaced"},
                           {"mmkeys.cfg", "wordlist=stolen\n"},
                           {"../outside.txt", "x"},
                           {"data/MMSynonyms.CFG", NewFile},
                           {"mmsynonyms.cfg", "second candidate"}}));
    EXPECT_EQ(Run(Server.Url("/s.zip")), QString());
    EXPECT_EQ(ReadFile(App(QStringLiteral("mmsynonyms.cfg"))), NewFile);
    EXPECT_EQ(ReadFile(App(QStringLiteral("config.db3"))), QByteArray("configuration"));
    EXPECT_EQ(ReadFile(App(QStringLiteral("mmkeys.cfg"))), QByteArray("wordlist=secret\n"));
    EXPECT_EQ(QDir(Outer.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"app"}));
    // The folder part of the entry name is dropped; the file lands directly in the application
    // folder under its usual name.
    EXPECT_FALSE(QDir(AppPath()).exists(QStringLiteral("data")));
}

// A link is fatal only when no regular file of that name is found; here the search goes on to the
// second entry.
TEST_F(SynonymUpdateTest, ALinkEntryIsSkippedForTheRegularFileBesideIt)
{
    Server.Serve("/s.zip", 200,
                 BuildZipEntries(QList<TZipEntry>{{"mmsynonyms.cfg", "/etc/passwd", 0120777}, {"data/mmsynonyms.cfg", NewFile}}));
    EXPECT_EQ(Run(Server.Url("/s.zip")), QString());
    EXPECT_EQ(ReadFile(App(QStringLiteral("mmsynonyms.cfg"))), NewFile);
}

// A server that keeps the transfer alive with a byte now and then, or sends more than the
// cap without announcing a length: the download stops at its limit, says which, and leaves
// nothing on disk.
TEST_F(SynonymUpdateTest, DownloadLimitsStopTheTransferAndSayWhich)
{
    TWebLimits Limits;
    // Reported in seconds, so 1500 must appear as "1.5 seconds" in the message.
    Limits.DeadlineMs = 1500;
    Limits.MaxBytes = 1024 * 1024;
    // 64 times the cap, which leaves ample room between stopping at the limit and reading to the
    // end.
    const qint64 StreamTotal = 64 * 1024 * 1024;
    const struct {
        const char* Name;
        // A function, because the cases share one path: each answer is set up just before its own
        // run and would otherwise be overwritten by the next.
        std::function<void()> Serve;
        const char* Reason;
        qint64 Total;  // body bytes the server would send if nobody stopped it
    } Cases[] = {
        // Without the deadline this would run for 40 s and then succeed.
        {"a byte every 100 ms", [&] { Server.ServeTrickle("/s.zip", 100, 400); }, "no complete answer within 1.5 seconds", 400},
        {"64 MB without Content-Length", [&] { Server.ServeStream("/s.zip", StreamTotal); },
         "the answer is larger than 1 MB", StreamTotal},
        {"a Content-Length above the cap", [&] { Server.Serve("/s.zip", 200, QByteArray(Limits.MaxBytes + 1, 'x')); },
         "the answer is larger than 1 MB", 0},
    };
    for (const auto& Case : Cases) {
        Busy.clear();
        Case.Serve();
        // The server's counter keeps running across cases, so the bytes of one run are the
        // difference from this value.
        const qint64 SentBefore = Server.BodyBytesSent();
        const QString Error = Run(Server.Url("/s.zip"), Limits);
        EXPECT_TRUE(Error.startsWith(QLatin1String(TSynonymUpdate::DownloadErrorText) + QStringLiteral("\n\r")))
            << Case.Name << ": " << Error.toStdString();
        EXPECT_TRUE(Error.contains(QLatin1String(Case.Reason))) << Case.Name << ": " << Error.toStdString();
        EXPECT_TRUE(Error.contains(Server.Url("/s.zip"))) << Case.Name;
        // Zero means that the sent bytes are not checked. For the trickle, 1.5 seconds at one byte
        // per 100 ms allows about 15 of the 400 bytes.
        if (Case.Total > 0) {
            EXPECT_LT(Server.BodyBytesSent() - SentBefore, Case.Total) << Case.Name << ": the body was read to its end";
        }
        ExpectUnchanged();
        EXPECT_FALSE(QFile::exists(App(QStringLiteral("mmsynonyms_temp.zip")))) << Case.Name;
    }
    EXPECT_TRUE(UI.Infos.isEmpty());
}

// The check looks at the name alone. Both slash and backslash separate folders, and a ".." part is
// refused even where the path would end inside the folder, as in "a/../mmsynonyms.cfg".
TEST(SynonymUpdateNames, SafeEntryNames)
{
    const struct {
        const char* Name;
        bool Safe;
    } Cases[] = {
        {"mmsynonyms.cfg", true},        {"data/mmsynonyms.cfg", true}, {"a\\b\\MMSYNONYMS.CFG", true},
        {"../mmsynonyms.cfg", false},    {"a/../mmsynonyms.cfg", false}, {"..\\mmsynonyms.cfg", false},
        {"/mmsynonyms.cfg", false},      {"\\mmsynonyms.cfg", false},   {"C:mmsynonyms.cfg", false},
        {"z:/mmsynonyms.cfg", false},    {"", false},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(TSynonymUpdate::IsSafeEntryName(QString::fromLatin1(Case.Name)), Case.Safe) << Case.Name;
}

TEST(SynonymUpdateAddress, TheEnvironmentOverridesTheBuiltInAddress)
{
    // The variable belongs to the whole process, so it is saved here and put back at the end. The
    // checks between use EXPECT, which lets the test reach the restoring lines after a failure.
    const QByteArray Saved = qgetenv("LEXORA_SYNONYMS_URL");
    qunsetenv("LEXORA_SYNONYMS_URL");
    const QString BuiltIn = TSynonymUpdate::DownloadAddress();
    EXPECT_TRUE(BuiltIn.startsWith(QLatin1String("https://"))) << BuiltIn.toStdString();
    EXPECT_TRUE(BuiltIn.endsWith(QLatin1String("/download/mms_en.zip"))) << BuiltIn.toStdString();
    qputenv("LEXORA_SYNONYMS_URL", "http://127.0.0.1:8000/mms_en.zip");
    EXPECT_EQ(TSynonymUpdate::DownloadAddress(), QStringLiteral("http://127.0.0.1:8000/mms_en.zip"));
    // qgetenv gives an empty array for an unset variable, so an empty value is restored by
    // unsetting.
    if (Saved.isEmpty())
        qunsetenv("LEXORA_SYNONYMS_URL");
    else
        qputenv("LEXORA_SYNONYMS_URL", Saved);
}

}  // namespace
