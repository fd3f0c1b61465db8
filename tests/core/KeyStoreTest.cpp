// The key file: read as written, and a warning naming it when others may read it.
#include "core/KeyStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

// Any read or write right of group or others is enough for the warning, so 0620 is reported
// although the group cannot read. The key is loaded in each case; the warning does not stop it.
TEST(KeyStore, AFileOthersMayReadGetsAWarningNamingIt)
{
    struct TCase {
        mode_t Mode;
        bool Warned;
    };
    const TCase Cases[] = {{0600, false}, {0400, false}, {0640, true}, {0604, true}, {0620, true}, {0666, true}};
    for (const TCase& C : Cases) {
        QTemporaryDir Dir;
        TKeyStore::Write(Dir.path(), {{QStringLiteral("wordlist"), "secret"}});
        const QString Path = Dir.filePath(QLatin1String(TKeyStore::FileName));
        // Set after Write, which itself leaves the file at 0600 and would hide the mode under
        // test.
        ASSERT_EQ(::chmod(QFile::encodeName(Path).constData(), C.Mode), 0);
        TKeyStore Keys;
        Keys.Load(Dir.path());
        EXPECT_EQ(Keys.WordListPassword(), "secret") << std::oct << C.Mode;
        if (C.Warned)
            EXPECT_EQ(Keys.Warning(), QStringLiteral("Key file \"%1\" can be read or changed by other users; only its owner should "
                                                     "have access to it (chmod 600).")
                                          .arg(Path))
                << std::oct << C.Mode;
        else
            EXPECT_TRUE(Keys.Warning().isEmpty()) << std::oct << C.Mode;
    }
}

TEST(KeyStore, WrittenFilesAreTheOwnersOnly)
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QLatin1String(TKeyStore::FileName));
    // The file exists beforehand with wide rights, because a mode given on creation has no effect
    // on an existing file; Write has to narrow it.
    QFile Old(Path);
    ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    Old.close();
    ASSERT_EQ(::chmod(QFile::encodeName(Path).constData(), 0644), 0);
    TKeyStore::Write(Dir.path(), {{QStringLiteral("package.*"), "k"}});
    struct stat Info {};
    ASSERT_EQ(::stat(QFile::encodeName(Path).constData(), &Info), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(Info.st_mode & 07777, 0600u);
    TKeyStore Keys;
    Keys.Load(Dir.path());
    EXPECT_TRUE(Keys.Warning().isEmpty());
}
