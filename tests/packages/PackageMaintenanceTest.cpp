// Adding and deleting packages in MMPacks, and its backup and restore, on real installations.
#include "packages/PackageMaintenance.h"

#include "core/ConfigStore.h"
#include "core/KeyStore.h"
#include "core/SQLiteDatabase.h"
#include "support/TestInstallation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

class PackageMaintenanceTest : public ::testing::Test {
protected:
    // Only describes the packages; nothing is on disk until a test calls a write. This lets a test
    // add packages of its own first.
    PackageMaintenanceTest()
    {
        Inst.AddPackage(1).Name = QStringLiteral("Main");
        TTestPackage& Second = Inst.AddPackage(2);
        // The apostrophe would end a quoted SQL string early if the name were put into a statement
        // unescaped.
        Second.Name = QStringLiteral("Hahnemann's Notes");
        Second.Compiled = 1;
        // A package file in the folder that MMPacks does not list yet.
        TTestPackage& Extra = Inst.AddPackage(9);
        Extra.FileName = QStringLiteral("extra.db3");
        Extra.Name = QStringLiteral("O'Connor's Extra");
    }
    // Writes everything, then leaves the extra package out of MMPacks.
    void Write()
    {
        // The full write creates the files of all three packages. The configuration is then
        // written again without the last one, so extra.db3 exists but is not listed.
        Inst.Write();
        const TTestPackage Extra = Inst.Packages.takeLast();
        Inst.WriteConfig();
        // Put back so that Inst again describes all the files in the folder.
        Inst.Packages.append(Extra);
        // Keys and configuration are read from disk, so both steps must follow the writes.
        Keys.Load(Inst.Path());
        Config.OpenConfigDatabase();
    }
    // Returns one string per row, such as "1|Main|mm1.db3|0", in ID order, so that whole tables
    // can be compared at once.
    QStringList Table(const QString& ATable)
    {
        // SQL cannot bind a table name as a parameter, so it is put into the text; the callers
        // pass fixed names.
        TSQLiteQuery Query(Config.ConfigDatabase(),
                           QStringLiteral("SELECT MMID, MMName, MMPath, MMCompiled FROM %1 ORDER BY MMID").arg(ATable));
        QStringList Rows;
        while (Query.Next())
            Rows << QStringLiteral("%1|%2|%3|%4").arg(Query.AsInt(0)).arg(Query.AsText(1), Query.AsText(2)).arg(Query.AsInt(3));
        return Rows;
    }

    // The order of these members matters: Config and Maintenance are built from Inst.Path(), and
    // Maintenance also takes Config and Keys, so it has to come last.
    TTestInstallation Inst;
    TKeyStore Keys;
    TConfigStore Config{Inst.Path()};
    TPackageMaintenance Maintenance{Inst.Path(), Config, Keys};
};

TEST_F(PackageMaintenanceTest, AddStoresNameAndRelativePathAsTheNextPackage)
{
    Write();
    // IDs 1 and 2 are taken, so the new row gets 3; the 9 used in the fixture plays no part. Only
    // a path is passed, so the stored name has to come from the package file.
    EXPECT_EQ(Maintenance.AddMMPackage(Inst.FilePath(QStringLiteral("extra.db3"))), 3);
    EXPECT_EQ(Table(QStringLiteral("MMPacks")).last(), QStringLiteral("3|O'Connor's Extra|extra.db3|0"));

    const QList<TPackageRow> Rows = Maintenance.ReadPackageRows();
    ASSERT_EQ(Rows.size(), 3);
    EXPECT_EQ(Rows[1].Name, QStringLiteral("Hahnemann's Notes"));
    EXPECT_TRUE(Rows[1].Indexed);
    // The table holds the relative "extra.db3", which ReadPackageRows turns back into a full path.
    EXPECT_EQ(Rows[2].FullPath, Inst.FilePath(QStringLiteral("extra.db3")));
    EXPECT_FALSE(Rows[2].Indexed);
}

// The same package is copied to another folder, where a path relative to the installation would
// not do. The full path must be stored unchanged.
TEST_F(PackageMaintenanceTest, AFileOutsideTheFolderKeepsItsFullPath)
{
    Write();
    QTemporaryDir Elsewhere;
    const QString Outside = Elsewhere.filePath(QStringLiteral("extra.db3"));
    ASSERT_TRUE(QFile::copy(Inst.FilePath(QStringLiteral("extra.db3")), Outside));
    EXPECT_EQ(Maintenance.AddMMPackage(Outside), 3);
    EXPECT_EQ(Table(QStringLiteral("MMPacks")).last(), QStringLiteral("3|O'Connor's Extra|%1|0").arg(Outside));
}

TEST_F(PackageMaintenanceTest, BadFilesAreRefusedByNameAndNothingIsAdded)
{
    // Three files that fail for different reasons: one loses its MMInfo table below, one is plain
    // text, and one has a key that the key store is not given.
    TTestPackage& NoInfo = Inst.AddPackage(10);
    NoInfo.FileName = QStringLiteral("noinfo.db3");
    TTestPackage& Text = Inst.AddPackage(11);
    Text.FileName = QStringLiteral("notes.db3");
    Text.RawFile = "This is a text file, not a database.\n";
    TTestPackage& OtherKey = Inst.AddPackage(12);
    OtherKey.FileName = QStringLiteral("otherkey.db3");
    OtherKey.Key = "x'00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF'";
    OtherKey.KeyListed = false;
    Inst.Write();
    // Drops packages 12, 11, 10 and 9 from the list after their files were written, so the
    // configuration names only 1 and 2. The fixture's Write would leave out just the last.
    for (int I = 0; I < 4; ++I)
        Inst.Packages.removeLast();
    Inst.WriteConfig();
    Keys.Load(Inst.Path());
    Config.OpenConfigDatabase();
    {
        // The block closes this connection before AddMMPackage opens the same file.
        TSQLiteDatabase Db;
        Db.Open(Inst.FilePath(QStringLiteral("noinfo.db3")), Inst.DefaultKey);
        Db.Exec(QStringLiteral("DROP TABLE MMInfo"));
    }
    const QStringList Before = Table(QStringLiteral("MMPacks"));

    const struct {
        QString File;
        QString Message;
    } Cases[] = {
        {Inst.FilePath(QStringLiteral("mm2.db3")), QStringLiteral("MM package %1 is already in use.")},
        {Inst.FilePath(QStringLiteral("noinfo.db3")), QStringLiteral("%1 is not a valid MM package.")},
        {Inst.FilePath(QStringLiteral("notes.db3")), QStringLiteral("%1 is not a valid MM package.")},
        {Inst.FilePath(QStringLiteral("otherkey.db3")), QStringLiteral("%1 is not a valid MM package.")},
    };
    for (const auto& Case : Cases) {
        try {
            Maintenance.AddMMPackage(Case.File);
            // Unlike FAIL, this does not leave the test, so the remaining files are still tried.
            ADD_FAILURE() << "accepted " << Case.File.toStdString();
        } catch (const EMMError& E) {
            EXPECT_EQ(E.Message(), Case.Message.arg(Case.File));
        }
    }
    // A file that does not exist: the open error names it.
    try {
        Maintenance.AddMMPackage(Inst.FilePath(QStringLiteral("none.db3")));
        ADD_FAILURE() << "accepted a missing file";
    } catch (const EMMError& E) {
        EXPECT_TRUE(E.Message().contains(Inst.FilePath(QStringLiteral("none.db3")))) << E.what();
    }
    // The same file written another way is not recognised as in use (exact comparison).
    EXPECT_EQ(Maintenance.AddMMPackage(Inst.Path() + QStringLiteral("/./mm2.db3")), 3);
    // Leaves out the row just added. With the new ID being 3, the refused files have left no rows.
    EXPECT_EQ(Table(QStringLiteral("MMPacks")).mid(0, 2), Before);
}

TEST_F(PackageMaintenanceTest, DeleteRemovesTheRowOnlyAndNeverThePackageOne)
{
    Write();
    EXPECT_TRUE(Maintenance.DeleteMMPackage(2));
    EXPECT_EQ(Table(QStringLiteral("MMPacks")), QStringList({"1|Main|mm1.db3|0"}));
    EXPECT_TRUE(QFile::exists(Inst.FilePath(QStringLiteral("mm2.db3"))));
    // An ID that is not listed gives false, whereas package 1 is refused with an exception.
    EXPECT_FALSE(Maintenance.DeleteMMPackage(7));
    try {
        Maintenance.DeleteMMPackage(1);
        ADD_FAILURE() << "package 1 deleted";
    } catch (const EMMError& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Main MM package cannot be deleted."));
    }
    EXPECT_EQ(Table(QStringLiteral("MMPacks")).size(), 1);
}

TEST_F(PackageMaintenanceTest, RestoreUndoesAdditionsAndDeletionsSinceTheBackup)
{
    Write();
    const QStringList Before = Table(QStringLiteral("MMPacks"));
    Maintenance.BackupMMPacks();
    EXPECT_EQ(Table(QStringLiteral("MMPacks_Backup")), Before);
    Maintenance.AddMMPackage(Inst.FilePath(QStringLiteral("extra.db3")));
    Maintenance.DeleteMMPackage(2);
    // Makes sure the table really changed, or the comparison after the restore would pass without
    // any restore.
    EXPECT_NE(Table(QStringLiteral("MMPacks")), Before);
    Maintenance.RestoreMMPacks();
    // Package 2 returns with its old ID and its indexed mark, and the added package 3 is gone.
    EXPECT_EQ(Table(QStringLiteral("MMPacks")), Before);
}

TEST_F(PackageMaintenanceTest, AConfigurationThatCannotBeWrittenIsAClearErrorAndStaysAsItWas)
{
    Write();
    const QStringList Before = Table(QStringLiteral("MMPacks"));
    // Read-only where file permissions count; else (a test run with rights that ignore them)
    // another connection holds the write lock.
    Config.CloseConfigDatabase();
    const QString File = Inst.FilePath(QStringLiteral("config.db3"));
    ASSERT_TRUE(QFile::setPermissions(File, QFileDevice::ReadOwner));
    // Declared outside the if, because the lock lasts only as long as this connection is open.
    TSQLiteDatabase Locker;
    if (QFileInfo(File).isWritable()) {
        Locker.Open(File);
        // BEGIN IMMEDIATE takes the write lock at once but still lets others read, which the table
        // comparison at the end relies on.
        Locker.Exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    Config.OpenConfigDatabase();
    // The lock is held for the whole test: each write would only wait out the busy time-out.
    Config.ConfigDatabase().Exec(QStringLiteral("PRAGMA busy_timeout=0"));
    // Package 2 and extra.db3 both exist, so the add and the delete fail because of the write and
    // not because of a wrong argument.
    for (const auto& Step : std::initializer_list<std::function<void()>>{
             [&] { Maintenance.BackupMMPacks(); }, [&] { Maintenance.RestoreMMPacks(); },
             [&] { Maintenance.AddMMPackage(Inst.FilePath(QStringLiteral("extra.db3"))); },
             [&] { Maintenance.DeleteMMPackage(2); }}) {
        try {
            Step();
            ADD_FAILURE() << "a write succeeded";
        } catch (const EDatabaseError& E) {
            // "readonly" belongs to the file permissions, "locked" to the second connection; which
            // one appears depends on the rights of the test run.
            EXPECT_TRUE(E.Message().contains(QLatin1String("readonly")) || E.Message().contains(QLatin1String("locked")))
                << E.what();
        }
    }
    EXPECT_EQ(Table(QStringLiteral("MMPacks")), Before);
    Locker.Close();
    // Gives the write permission back before the installation is cleaned up, since Windows does
    // not delete read-only files.
    QFile::setPermissions(File, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace
