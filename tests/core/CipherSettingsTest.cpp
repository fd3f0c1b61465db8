// Encrypted packages written by the sqlcipher shell (SQLCipher 3 format, set explicitly as a
// SQLCipher 4 shell needs it) open here, directly and attached, and the files written here
// open in the shell; a file with other cipher settings is refused with an error naming it.
#include "core/Errors.h"
#include "core/SQLiteDatabase.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* const Compatible = "PRAGMA key = 'pack-key'; PRAGMA cipher_compatibility = 3;";

class CipherSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Shell = QStandardPaths::findExecutable(QStringLiteral("sqlcipher"));
        if (Shell.isEmpty())
            GTEST_SKIP() << "the sqlcipher shell is not installed";
        ASSERT_TRUE(Dir.isValid());
    }

    // Runs ASql in the shell on AFile; returns its standard output.
    QByteArray RunShell(const QString& AFile, const QByteArray& ASql)
    {
        QProcess Process;
        Process.start(Shell, {QStringLiteral("-batch"), AFile});
        Process.write(ASql);
        Process.closeWriteChannel();
        EXPECT_TRUE(Process.waitForFinished(30000));
        return Process.readAllStandardOutput().trimmed();
    }

    QString Path(const char* AName) const { return Dir.filePath(QLatin1String(AName)); }

    QString Shell;
    QTemporaryDir Dir;
};

TEST_F(CipherSettingsTest, ShellPackagesOpenAndAttach)
{
    RunShell(Path("main.db3"), QByteArray(Compatible) + "CREATE TABLE T (X TEXT); INSERT INTO T VALUES ('main');");
    RunShell(Path("extra.db3"), QByteArray(Compatible) + "CREATE TABLE E (X TEXT); INSERT INTO E VALUES ('attached');");

    TSQLiteDatabase Database;
    Database.Open(Path("main.db3"), "pack-key");
    TSQLiteQuery Main(Database, QStringLiteral("SELECT X FROM T"));
    ASSERT_TRUE(Main.Next());
    EXPECT_EQ(Main.AsText(0), "main");

    TSQLiteQuery Attach(Database, QStringLiteral("ATTACH DATABASE ? AS Extra KEY ?"));
    Attach.BindText(1, Path("extra.db3"));
    Attach.BindBlob(2, "pack-key");
    Attach.Execute();
    TSQLiteQuery Extra(Database, QStringLiteral("SELECT X FROM Extra.E"));
    ASSERT_TRUE(Extra.Next());
    EXPECT_EQ(Extra.AsText(0), "attached");
}

TEST_F(CipherSettingsTest, PackagesWrittenHereOpenInTheShell)
{
    {
        TSQLiteDatabase Database;
        Database.Open(Path("ours.db3"), "pack-key", true);
        Database.Exec(QStringLiteral("CREATE TABLE T (X TEXT); INSERT INTO T VALUES ('written here');"));
    }
    EXPECT_EQ(RunShell(Path("ours.db3"), QByteArray(Compatible) + "SELECT X FROM T;"), QByteArray("written here"));
    // Without the key the file is unreadable: it really is encrypted.
    EXPECT_NE(RunShell(Path("ours.db3"), "SELECT X FROM T;"), QByteArray("written here"));
}

TEST_F(CipherSettingsTest, OtherCipherSettingsAreAnErrorNamingTheFile)
{
    const struct {
        const char* File;
        const char* Settings;
    } Cases[] = {
        {"pages.db3", "PRAGMA key = 'pack-key'; PRAGMA cipher_page_size = 4096;"},
        {"kdf.db3", "PRAGMA key = 'pack-key'; PRAGMA kdf_iter = 4000;"},
        {"wrongkey.db3", "PRAGMA key = 'another key';"},
    };
    for (const auto& Case : Cases) {
        RunShell(Path(Case.File), QByteArray(Case.Settings) + "CREATE TABLE T (X TEXT); INSERT INTO T VALUES ('x');");
        TSQLiteDatabase Database;
        try {
            Database.Open(Path(Case.File), "pack-key");
            ADD_FAILURE() << Case.File << " opened";
        } catch (const EDatabaseError& E) {
            EXPECT_TRUE(E.Message().contains(Path(Case.File))) << E.what();
        }
        EXPECT_FALSE(Database.IsOpen()) << Case.File;
    }
}

}  // namespace
