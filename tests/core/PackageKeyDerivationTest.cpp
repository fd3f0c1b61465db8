// Page keys derived ahead of opening: the same pages as the library's own derivation from the
// passphrase, and every key that cannot be derived handed on unchanged.
#include "core/Errors.h"
#include "core/PackageKeyDerivation.h"
#include "core/SQLiteDatabase.h"
#include "KeyedPackageFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The file name doubles as the value stored in the package, so reading the value back shows which
// package was opened.
QString WritePackage(const QTemporaryDir& ADir, const QString& AName, const QByteArray& APassphrase)
{
    return WriteKeyedPackage(ADir.filePath(AName), APassphrase, AName);
}

}  // namespace

TEST(PackageKeyDerivation, DerivedKeyOpensWhatThePassphraseOpens)
{
    QTemporaryDir Dir;
    const QString Path = WritePackage(Dir, QStringLiteral("a.db3"), "correct horse");
    // The path is needed along with the passphrase because the derivation reads the package file,
    // so the package must exist first.
    const QByteArray Raw = DerivePackageRawKey(Path, "correct horse");
    ASSERT_TRUE(Raw.startsWith("x'")) << Raw.constData();
    // The length is two characters for x', 64 for the key text and one for the closing quote: 2 +
    // 64 + 1 = 67.
    EXPECT_EQ(Raw.size(), 67);
    EXPECT_EQ(ReadKeyedValue(Path, Raw), QStringLiteral("a.db3"));
    // A wrong passphrase derives a key that fails as the passphrase itself would.
    EXPECT_THROW(ReadKeyedValue(Path, DerivePackageRawKey(Path, "wrong horse")), EDatabaseError);
}

TEST(PackageKeyDerivation, KeysThatCannotBeDerivedPassUnchanged)
{
    QTemporaryDir Dir;
    const QString Short = Dir.filePath(QStringLiteral("short.db3"));
    QFile File(Short);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("too short");
    // Closing flushes the nine bytes to disk, so the derivation finds a short file and not an
    // empty one.
    File.close();
    const struct {
        const char* Name;
        QString Path;
        QByteArray Key;
    } Cases[] = {
        {"raw key", Short, "x'00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF'"},
        {"empty key", Short, QByteArray()},
        {"file shorter than a salt", Short, "secret"},
        {"missing file", Dir.filePath(QStringLiteral("none.db3")), "secret"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(DerivePackageRawKey(Case.Path, Case.Key), Case.Key);
    }
}

TEST(PackageKeyDerivation, ParallelDerivationKeepsTheOrder)
{
    QTemporaryDir Dir;
    QList<QPair<QString, QByteArray>> Packages;
    // A different passphrase for each package makes a key returned at the wrong position fail to
    // open its file.
    for (int I = 0; I < 5; ++I) {
        const QByteArray Passphrase = "passphrase " + QByteArray::number(I);
        Packages.append({WritePackage(Dir, QStringLiteral("p%1.db3").arg(I), Passphrase), Passphrase});
    }
    const QList<QByteArray> Keys = DerivePackageRawKeys(Packages);
    // The loop below indexes Keys by package position, so a differing size must end the test here.
    ASSERT_EQ(Keys.size(), Packages.size());
    for (int I = 0; I < Packages.size(); ++I)
        EXPECT_EQ(ReadKeyedValue(Packages[I].first, Keys[I]), QStringLiteral("p%1.db3").arg(I));
}
