// The one rule for the application folder: --home, LEXORA_HOME, the per-user folder created
// and seeded on first use with a config.db3 of default options and no packages.
#include "app/AppFolder.h"
#include "core/ConfigStore.h"
#include "core/Errors.h"
#include "support/ScopedEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The ASSERT needs a function returning void and leaves only this helper: a failed open is
// recorded, but the calling test goes on.
void WriteFile(const QString& APath, const QByteArray& AData)
{
    // Opening a file for writing doesn't create its folders, so nested paths such as share/Help/de
    // need this first.
    QDir().mkpath(QFileInfo(APath).path());
    QFile File(APath);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(AData);
}

QByteArray ReadFile(const QString& APath)
{
    QFile File(APath);
    // The marker tells a file that can't be opened from an empty one, which gives an empty array.
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<missing>");
}

class AppFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QCoreApplication keeps a reference to argc and uses argv for its whole life, so these
        // must outlive SetUp. The application is created once and then shared by later tests in
        // the process.
        static int Argc = 1;
        static char Name[] = "test_app";
        static char* Argv[] = {Name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(Argc, Argv);
        // Each test gets its own temporary folder, removed with the fixture, so no test sees
        // another's files.
        ASSERT_TRUE(Temp.isValid());
    }
    QString Path(const QString& AName) const { return Temp.path() + QLatin1Char('/') + AName; }
    QTemporaryDir Temp;
};

TEST_F(AppFolderTest, NamedFolderComesFirstAndIsNeverCreated)
{
    // The variable ends in two slashes and the option below in one, while the expected paths have
    // none: trailing slashes must be dropped from both.
    const TScopedEnv Home("LEXORA_HOME", Path("env-home") + QStringLiteral("//"));
    // Both sources are set here, so this result shows that the argument wins; the call without an
    // argument then falls back to the variable.
    TAppFolder Folder = OpenApplicationFolder(Path("option-home/"));
    EXPECT_EQ(Folder.Path, Path("option-home"));
    EXPECT_EQ(Folder.Kind, TAppFolderKind::Named);
    Folder = OpenApplicationFolder();
    EXPECT_EQ(Folder.Path, Path("env-home"));
    EXPECT_FALSE(QFileInfo::exists(Path("option-home")));
    EXPECT_FALSE(QFileInfo::exists(Path("env-home")));
}

TEST_F(AppFolderTest, PerUserFolderIsCreatedWithDefaultOptionsAndNoPackages)
{
    // LEXORA_HOME must name no folder here, or it would take precedence over the per-user one.
    const TScopedEnv Home("LEXORA_HOME", QString());
    // Pointing the data folder into Temp keeps the test out of the real per-user folder and makes
    // the expected path data/lexora predictable.
    const TScopedEnv Data("XDG_DATA_HOME", Path("data"));
    const TAppFolder Folder = OpenApplicationFolder();
    EXPECT_EQ(Folder.Kind, TAppFolderKind::PerUser);
    EXPECT_EQ(Folder.Path, Path("data/lexora"));
    EXPECT_EQ(PerUserApplicationFolder(), Folder.Path);

    TConfigStore Config(Folder.Path);
    Config.OpenConfigDatabase();
    EXPECT_FALSE(InstallationHasPackages(Config));
    Config.LoadOptions();
    EXPECT_EQ(Config.GlobalProgramOptionsItem, DefaultProgramOptions());
    // No font is named, so the desktop's fonts are used.
    EXPECT_TRUE(Config.GlobalProgramOptionsItem.MMNormalFontName.isEmpty());
    EXPECT_EQ(Config.GlobalProgramOptionsItem.MMDisplayZoomValue, 100);
    // The database is closed before its bytes are read, so the comparison isn't made on a file
    // this test still has open.
    Config.CloseConfigDatabase();

    // A second start keeps what the first one made and what the user changed since.
    const QByteArray Before = ReadFile(Folder.Path + QStringLiteral("/config.db3"));
    // This stands for a user's edit: the second start must leave it alone, along with config.db3.
    WriteFile(Folder.Path + QStringLiteral("/mmsynonyms.cfg"), "user's own\n");
    EXPECT_EQ(OpenApplicationFolder().Path, Folder.Path);
    EXPECT_EQ(ReadFile(Folder.Path + QStringLiteral("/config.db3")), Before);
    EXPECT_EQ(ReadFile(Folder.Path + QStringLiteral("/mmsynonyms.cfg")), QByteArray("user's own\n"));
}

TEST_F(AppFolderTest, PerUserFolderThatCannotBeCreatedIsAnErrorNamingIt)
{
    const TScopedEnv Home("LEXORA_HOME", QString());
    // A plain file can't contain a folder, so blocked/lexora can't be created whatever rights the
    // test runs with.
    WriteFile(Path("blocked"), "a file where the data folder should be");
    const TScopedEnv Data("XDG_DATA_HOME", Path("blocked"));
    try {
        OpenApplicationFolder();
        // Reached only if the call returns normally, so a missing exception fails the test.
        ADD_FAILURE() << "no error";
    } catch (const EFileError& E) {
        EXPECT_TRUE(E.Message().contains(Path("blocked/lexora"))) << E.what();
    }
}

TEST_F(AppFolderTest, SeedingCopiesOnlyWhatIsMissing)
{
    WriteFile(Path("share/mmsynonyms.cfg"), "shipped synonyms\n");
    WriteFile(Path("share/abbrlist.txt"), "Dr.\n");
    WriteFile(Path("share/Help/mmexp1b/mmexp1b.html"), "<html>intro</html>");
    WriteFile(Path("share/Help/de/mmbrowser.html"), "<html>Hilfe</html>");
    WriteFile(Path("share/translations/lexora_de.qm"), "catalogue");
    // This is the one file that exists on both sides; its text differs from the shipped one, so an
    // overwrite would show.
    WriteFile(Path("home/abbrlist.txt"), "own abbreviations\n");
    // A plain file copy takes over the source's permissions, so the read-only source tests that
    // the copy is made writable.
    QFile::setPermissions(Path("share/mmsynonyms.cfg"), QFileDevice::ReadOwner);

    SeedFolder(Path("share"), Path("home"));
    EXPECT_EQ(ReadFile(Path("home/mmsynonyms.cfg")), QByteArray("shipped synonyms\n"));
    EXPECT_EQ(ReadFile(Path("home/Help/mmexp1b/mmexp1b.html")), QByteArray("<html>intro</html>"));
    // Together with mmexp1b this checks that subfolders of Help are copied with their contents.
    EXPECT_EQ(ReadFile(Path("home/Help/de/mmbrowser.html")), QByteArray("<html>Hilfe</html>"));
    EXPECT_EQ(ReadFile(Path("home/abbrlist.txt")), QByteArray("own abbreviations\n"));
    // The catalogues are read where they are shipped, never copied.
    EXPECT_FALSE(QFileInfo::exists(Path("home/translations")));
    // The copy of a read-only shipped file belongs to the user.
    EXPECT_TRUE(QFile::permissions(Path("home/mmsynonyms.cfg")) & QFileDevice::WriteOwner);
    // No temporary file may remain at the top level of the folder after seeding.
    EXPECT_TRUE(QDir(Path("home")).entryList({QStringLiteral("*.tmp")}, QDir::Files).isEmpty());
}

}  // namespace
