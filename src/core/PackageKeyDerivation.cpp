/*
 * Turns package passphrases into raw page keys, so that opening a package need not repeat the slow
 * derivation. The salt is read from the package file, run through PBKDF2 with the passphrase, and
 * the result is written as a quoted hex literal. Where a step cannot be done, the given key is
 * passed on unchanged. The list version shares the packages out among threads that take the next
 * index from one counter.
 */
#include "core/PackageKeyDerivation.h"

#include "core/GcryptInit.h"

#include <QFile>

#include <gcrypt.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace {

// The package format: SQLCipher 3 key derivation.
constexpr unsigned long KdfIterations = 64000;
constexpr int SaltSize = 16;
constexpr int KeySize = 32;

bool IsRawKey(const QByteArray& AKey)
{
    // The minimum of 3 keeps "x'" alone from passing, where a single quote would serve as both
    // opening and closing one.
    return AKey.size() >= 3 && (AKey.startsWith("x'") || AKey.startsWith("X'")) && AKey.endsWith('\'');
}

}  // namespace

QByteArray PackageSaltOf(const QString& APath)
{
    QFile File(APath);
    if (!File.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray Salt = File.read(SaltSize);
    return Salt.size() == SaltSize ? Salt : QByteArray();
}

QByteArray DerivePackageRawKey(const QString& APath, const QByteArray& AKey)
{
    if (AKey.isEmpty() || IsRawKey(AKey))
        return AKey;
    const QByteArray Salt = PackageSaltOf(APath);
    if (Salt.isEmpty())
        return AKey;
    EnsureGcryptInitialised();
    unsigned char Key[KeySize];
    if (gcry_kdf_derive(AKey.constData(), static_cast<size_t>(AKey.size()), GCRY_KDF_PBKDF2, GCRY_MD_SHA1,
                        Salt.constData(), SaltSize, KdfIterations, KeySize, Key) != 0)
        return AKey;
    QByteArray Raw = "x'" + QByteArray(reinterpret_cast<const char*>(Key), KeySize).toHex() + "'";
    std::fill(std::begin(Key), std::end(Key), 0);
    return Raw;
}

QList<QByteArray> DerivePackageRawKeys(const QList<QPair<QString, QByteArray>>& APackages)
{
    std::vector<QByteArray> Keys(static_cast<size_t>(APackages.size()));
    std::atomic<qsizetype> Next{0};
    auto Work = [&] {
        // Each index is handed out once, so every thread writes its own slots without a lock and
        // the results keep the input order.
        for (qsizetype I = Next++; I < APackages.size(); I = Next++)
            Keys[static_cast<size_t>(I)] = DerivePackageRawKey(APackages[I].first, APackages[I].second);
    };
    const qsizetype Threads =
        std::min<qsizetype>(APackages.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> Workers;
    // Counts from 1 because the calling thread works too: 3 packages on 8 cores start 2 threads.
    for (qsizetype T = 1; T < Threads; ++T)
        Workers.emplace_back(Work);
    Work();
    for (std::thread& Worker : Workers)
        Worker.join();
    return QList<QByteArray>(Keys.begin(), Keys.end());
}
