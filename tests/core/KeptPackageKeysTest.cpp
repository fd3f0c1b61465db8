// Page keys kept beside the key file: always the key the passphrase derives for the package
// as it is now, whatever the kept file holds, and the file owner-only.
#include "core/Errors.h"
#include "core/KeptPackageKeys.h"
#include "core/PackageKeyDerivation.h"
#include "core/SQLiteDatabase.h"
#include "KeyedPackageFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& APath)
{
    QFile File(APath);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

void WriteAll(const QString& APath, const QByteArray& ABytes)
{
    QFile File(APath);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    File.write(ABytes);
}

struct TKeptFixture {
    QTemporaryDir Dir;
    QString Kept = Dir.filePath(QLatin1String(KeptPackageKeysFileName));
    QList<QPair<QString, QByteArray>> Packages;

    TKeptFixture()
    {
        for (int I = 0; I < 3; ++I) {
            const QByteArray Passphrase = "passphrase " + QByteArray::number(I);
            Packages.append({WriteKeyedPackage(Dir.filePath(QStringLiteral("p%1.db3").arg(I)), Passphrase,
                                          QStringLiteral("p%1").arg(I)),
                             Passphrase});
        }
    }

    // Every key is the one derivation gives and opens its package.
    void ExpectDerivedKeys(const QList<QByteArray>& AKeys) const
    {
        ASSERT_EQ(AKeys.size(), Packages.size());
        for (qsizetype I = 0; I < Packages.size(); ++I) {
            EXPECT_EQ(AKeys[I], DerivePackageRawKey(Packages[I].first, Packages[I].second)) << I;
            EXPECT_EQ(ReadKeyedValue(Packages[I].first, AKeys[I]), QStringLiteral("p%1").arg(I)) << I;
        }
    }

    // The kept file is owner-only and serves the next call without being written again.
    void ExpectKeptFileServes() const
    {
        ASSERT_TRUE(QFile::exists(Kept));
        EXPECT_EQ(QFile::permissions(Kept) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner), 0);
        const QByteArray Before = ReadAll(Kept);
        ExpectDerivedKeys(KeptPackageRawKeys(Kept, Packages));
        EXPECT_EQ(ReadAll(Kept), Before);
    }
};

}  // namespace

TEST(KeptPackageKeys, KeptKeysAreTheDerivedOnesAndFollowPassphraseAndPackage)
{
    TKeptFixture F;
    F.ExpectDerivedKeys(KeptPackageRawKeys(F.Kept, F.Packages));
    F.ExpectKeptFileServes();

    // A changed passphrase is derived again: a wrong one must not open the package through
    // the key kept for the right one.
    F.Packages[1].second = "not the passphrase";
    const QList<QByteArray> Wrong = KeptPackageRawKeys(F.Kept, F.Packages);
    EXPECT_EQ(Wrong[1], DerivePackageRawKey(F.Packages[1].first, "not the passphrase"));
    EXPECT_THROW(ReadKeyedValue(F.Packages[1].first, Wrong[1]), EDatabaseError);
    F.Packages[1].second = "passphrase 1";
    F.ExpectDerivedKeys(KeptPackageRawKeys(F.Kept, F.Packages));

    // A package replaced under the same name and passphrase has a new salt, hence a new key.
    WriteKeyedPackage(F.Packages[2].first, F.Packages[2].second, QStringLiteral("p2"));
    F.ExpectDerivedKeys(KeptPackageRawKeys(F.Kept, F.Packages));
    F.ExpectKeptFileServes();

    // The key of a package no longer connected does not stay behind.
    const QByteArray AllThree = ReadAll(F.Kept);
    const auto Removed = F.Packages.takeLast();
    F.ExpectDerivedKeys(KeptPackageRawKeys(F.Kept, F.Packages));
    EXPECT_LT(ReadAll(F.Kept).size(), AllThree.size());
    F.ExpectKeptFileServes();
    F.Packages.append(Removed);
    F.ExpectDerivedKeys(KeptPackageRawKeys(F.Kept, F.Packages));
    EXPECT_EQ(ReadAll(F.Kept), AllThree);
}

TEST(KeptPackageKeys, DamagedOrExposedKeptFileIsDerivedAgainAndRewritten)
{
    TKeptFixture F;
    KeptPackageRawKeys(F.Kept, F.Packages);
    const QByteArray Good = ReadAll(F.Kept);
    ASSERT_GT(Good.size(), 60);
    const auto Flipped = [&](qsizetype AAt) {
        QByteArray Bytes = Good;
        Bytes[AAt] = char(Bytes[AAt] ^ 0x5a);
        return Bytes;
    };
    const struct {
        const char* Name;
        QByteArray Bytes;
    } Cases[] = {
        {"a key byte changed", Flipped(12 + 40)},
        {"a digest byte changed", Flipped(12 + 3)},
        {"the count changed", Flipped(8)},
        {"the magic changed", Flipped(0)},
        {"the checksum changed", Flipped(Good.size() - 1)},
        {"cut", Good.left(Good.size() - 10)},
        {"trailing bytes", Good + "x"},
        {"empty", QByteArray()},
        {"text", QByteArray("p0.db3=x'00'\n")},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        WriteAll(F.Kept, Case.Bytes);
        F.ExpectDerivedKeys(KeptPackageRawKeys(F.Kept, F.Packages));
        EXPECT_EQ(ReadAll(F.Kept), Good);
    }

    // A kept file others may read is not trusted (nor kept readable).
    WriteAll(F.Kept, Good);
    QFile::setPermissions(F.Kept, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    F.ExpectDerivedKeys(KeptPackageRawKeys(F.Kept, F.Packages));
    F.ExpectKeptFileServes();
}

TEST(KeptPackageKeys, KeysThatCannotBeDerivedPassUnchangedAndAreNotKept)
{
    QTemporaryDir Dir;
    const QString Kept = Dir.filePath(QLatin1String(KeptPackageKeysFileName));
    const QString Short = Dir.filePath(QStringLiteral("short.db3"));
    WriteAll(Short, "too short");
    const QList<QPair<QString, QByteArray>> Packages = {
        {Short, "x'00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF'"},
        {Short, QByteArray()},
        {Short, "secret"},
        {Dir.filePath(QStringLiteral("none.db3")), "secret"},
    };
    const QList<QByteArray> Keys = KeptPackageRawKeys(Kept, Packages);
    ASSERT_EQ(Keys.size(), Packages.size());
    for (qsizetype I = 0; I < Packages.size(); ++I)
        EXPECT_EQ(Keys[I], Packages[I].second) << I;
    EXPECT_FALSE(QFile::exists(Kept));
}
