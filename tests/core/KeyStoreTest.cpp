// The key file: read as written, and a warning naming it when others may read it.
#include "core/KeyStore.h"

#include "core/Errors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

// One permission bit for group or others is enough: 0620 lets the group only write, yet it brings
// the same warning as the readable 0640. 0600 and 0400 give others nothing, so the warning stays
// empty.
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
        // The mode is changed after Write, which leaves the file at 0600 whatever it was before;
        // set earlier, the wider mode would be gone by the time Load looks.
        ASSERT_EQ(::chmod(QFile::encodeName(Path).constData(), C.Mode), 0);
        TKeyStore Keys;
        Keys.Load(Dir.path());
        // Checked for the warned modes too: the warning does not stop the entries from being
        // loaded.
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

// The file exists beforehand with mode 0644, so creating new files as 0600 is not enough to pass:
// Write must also narrow the mode of a file it replaces.
TEST(KeyStore, WrittenFilesAreTheOwnersOnly)
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QLatin1String(TKeyStore::FileName));
    QFile Old(Path);
    ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
    Old.close();
    ASSERT_EQ(::chmod(QFile::encodeName(Path).constData(), 0644), 0);
    TKeyStore::Write(Dir.path(), {{QStringLiteral("package.*"), "k"}});
    struct stat Info {};
    ASSERT_EQ(::stat(QFile::encodeName(Path).constData(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 07777, 0600u);
    TKeyStore Keys;
    Keys.Load(Dir.path());
    EXPECT_TRUE(Keys.Warning().isEmpty());
}

// WithEntry drops the lines whose name is the entry, ignoring blanks around the name, and appends
// the new line at the end. So "package@01=old", "wordlist=w", " package@01 =older" becomes
// "wordlist=w", "package@01=k".
TEST(KeyStore, StoringAnEntryReplacesOnlyThatEntry)
{
    struct TCase {
        const char* What;
        QByteArray Before;
        QByteArray After;
    };
    const TCase Cases[] = {
        {"empty file", "", "package@01=k\n"},
        {"other lines kept as they are", "# note\nwordlist=w\n\npackage.a.db3=x\n",
         "# note\nwordlist=w\n\npackage.a.db3=x\npackage@01=k\n"},
        {"the entry itself replaced, every copy of it", "package@01=old\nwordlist=w\n package@01 =older\n",
         "wordlist=w\npackage@01=k\n"},
        {"a commented entry is a comment", "#package@01=old\n", "#package@01=old\npackage@01=k\n"},
        {"no line break at the end", "wordlist=w", "wordlist=w\npackage@01=k\n"},
        {"another package's entry with a longer name", "package@011=other\n", "package@011=other\npackage@01=k\n"},
    };
    for (const TCase& C : Cases) {
        // Text without a final line break gets one first; otherwise "wordlist=w" would run on into
        // "wordlist=wpackage@01=k" and the new entry would be lost.
        const QByteArray After = TKeyStore::WithEntry(C.Before, "package@01", "k");
        EXPECT_EQ(After, C.After) << C.What;
        const auto Entries = TKeyStore::ParseEntries(After);
        EXPECT_EQ(Entries.count({QStringLiteral("package@01"), QByteArray("k")}), 1) << C.What;
    }
}

// By salt first, so that packages of one file name in two folders each have their own key;
// then by file name (older entries), then the default.
TEST(KeyStore, APackagesKeyIsFoundBySaltThenNameThenDefault)
{
    QTemporaryDir Dir;
    // Fills 1024 bytes with one letter, so the first 16 bytes, which SaltEntryName turns into hex,
    // differ between the packages. The file is closed on return, before its bytes are read back.
    const auto Package = [&](const char* AName, char AFill) {
        QFile File(Dir.filePath(QLatin1String(AName)));
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(QByteArray(1024, AFill));
        return File.fileName();
    };
    QDir(Dir.path()).mkdir(QStringLiteral("a"));
    QDir(Dir.path()).mkdir(QStringLiteral("b"));
    const QString A = Package("a/notes.db3", 'a');
    const QString B = Package("b/notes.db3", 'b');
    const QString C = Package("c.db3", 'c');
    const QString Plain = Dir.filePath(QStringLiteral("plain.db3"));
    {
        QFile File(Plain);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(QByteArray("SQLite format 3\0", 16) + QByteArray(1008, '\0'));
    }
    // A and B share the name notes.db3, but only B has a salt entry: A falls through to "by name",
    // B is found by its salt before the name counts, and C matches neither and gets the default.
    TKeyStore::Write(Dir.path(), {{QStringLiteral("package.*"), "default"},
                                  {QStringLiteral("package.notes.db3"), "by name"},
                                  {TKeyStore::SaltEntryName(B), "by salt"}});
    TKeyStore Keys;
    Keys.Load(Dir.path());
    EXPECT_EQ(Keys.PackageKey(A), "by name");
    EXPECT_EQ(Keys.PackageKey(B), "by salt");
    EXPECT_EQ(Keys.PackageKey(C), "default");
    EXPECT_EQ(TKeyStore::SaltEntryName(B), QStringLiteral("package@") + QString::fromLatin1(QByteArray(16, 'b').toHex()));
    EXPECT_TRUE(TKeyStore::SaltEntryName(Plain).isEmpty()) << "every plain database shares its first 16 bytes";
    EXPECT_TRUE(TKeyStore::SaltEntryName(Dir.filePath(QStringLiteral("missing.db3"))).isEmpty());
    EXPECT_THROW(Keys.StorePackageKey(Plain, "k"), EFileError);

    // Once stored, A's own key outranks the name entry without another Load, and the keys found
    // for B and C stay as they were.
    Keys.StorePackageKey(A, "a's own");
    EXPECT_EQ(Keys.PackageKey(A), "a's own");
    EXPECT_EQ(Keys.PackageKey(B), "by salt");
    EXPECT_EQ(Keys.PackageKey(C), "default");
}
