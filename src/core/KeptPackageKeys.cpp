#include "core/KeptPackageKeys.h"

#include "core/Errors.h"
#include "core/FileWriter.h"
#include "core/PackageKeyDerivation.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QSet>

#include <cctype>
#include <cstring>

namespace {

// Magic, entry count (uint32), the entries (digest, key), then SHA-256 of all bytes before it.
constexpr char KeptMagic[8] = {'L', 'X', 'P', 'K', 'E', 'Y', 'S', '1'};
constexpr int KeptDigestSize = 32;
constexpr int KeptKeySize = 32;
constexpr int KeptEntrySize = KeptDigestSize + KeptKeySize;
// More packages than any installation holds; a larger count is a damaged file.
constexpr quint32 MaxKeptEntries = 4096;

QByteArray KeptSha256(const QByteArray& ABytes)
{
    return QCryptographicHash::hash(ABytes, QCryptographicHash::Sha256);
}

QByteArray EntryDigest(const QByteArray& ASalt, const QByteArray& APassphrase)
{
    return KeptSha256(QByteArray("lexora package key:") + ASalt + APassphrase);
}

// "x'<64 hex digits>'" to its 32 bytes; empty when it is not of that form.
QByteArray RawKeyBytes(const QByteArray& AKey)
{
    if (AKey.size() != 3 + 2 * KeptKeySize || !AKey.startsWith("x'") || !AKey.endsWith('\''))
        return QByteArray();
    const QByteArray Hex = AKey.mid(2, 2 * KeptKeySize);
    for (const char C : Hex)
        if (!std::isxdigit(static_cast<unsigned char>(C)))
            return QByteArray();
    return QByteArray::fromHex(Hex);
}

QByteArray RawKeyText(const QByteArray& ABytes)
{
    return "x'" + ABytes.toHex() + "'";
}

// Digest -> key bytes of a kept file; empty for a file that is missing, damaged or not private.
QHash<QByteArray, QByteArray> ReadKept(const QString& AFileName)
{
    QHash<QByteArray, QByteArray> Kept;
    QFile File(AFileName);
    if (!File.exists())
        return Kept;
    const QFileDevice::Permissions Others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther;
    if ((File.permissions() & Others) || !File.open(QIODevice::ReadOnly))
        return Kept;
    const QByteArray Bytes = File.read(12 + qint64(MaxKeptEntries) * KeptEntrySize + KeptDigestSize + 1);
    if (Bytes.size() < 12 + KeptDigestSize || std::memcmp(Bytes.constData(), KeptMagic, 8) != 0)
        return Kept;
    quint32 Count = 0;
    std::memcpy(&Count, Bytes.constData() + 8, 4);
    if (Count > MaxKeptEntries || Bytes.size() != 12 + qsizetype(Count) * KeptEntrySize + KeptDigestSize)
        return Kept;
    const qsizetype BodySize = Bytes.size() - KeptDigestSize;
    if (KeptSha256(Bytes.left(BodySize)) != Bytes.mid(BodySize))
        return Kept;
    for (quint32 I = 0; I < Count; ++I) {
        const qsizetype At = 12 + qsizetype(I) * KeptEntrySize;
        Kept.insert(Bytes.mid(At, KeptDigestSize), Bytes.mid(At + KeptDigestSize, KeptKeySize));
    }
    return Kept;
}

void WriteKept(const QString& AFileName, const QList<QPair<QByteArray, QByteArray>>& AEntries)
{
    QByteArray Bytes(KeptMagic, 8);
    const quint32 Count = static_cast<quint32>(AEntries.size());
    Bytes.append(reinterpret_cast<const char*>(&Count), 4);
    for (const auto& [Digest, Key] : AEntries)
        Bytes += Digest + Key;
    Bytes += KeptSha256(Bytes);
    TFileWriter::WriteFile(AFileName, Bytes, TFileWriter::TAccess::Private);
}

}  // namespace

QList<QByteArray> KeptPackageRawKeys(const QString& AKeptFile, const QList<QPair<QString, QByteArray>>& APackages)
{
    const QHash<QByteArray, QByteArray> Kept = ReadKept(AKeptFile);
    QList<QByteArray> Keys(APackages.size());
    QList<QByteArray> Digests(APackages.size());
    QList<QPair<QString, QByteArray>> ToDerive;
    QList<qsizetype> DeriveAt;
    QSet<QByteArray> Used;
    for (qsizetype I = 0; I < APackages.size(); ++I) {
        const auto& [Path, Passphrase] = APackages[I];
        const QByteArray Salt = PackageSaltOf(Path);
        if (!Salt.isEmpty() && !Passphrase.isEmpty())
            Digests[I] = EntryDigest(Salt, Passphrase);
        const auto Found = Digests[I].isEmpty() ? Kept.end() : Kept.find(Digests[I]);
        if (Found != Kept.end()) {
            Keys[I] = RawKeyText(Found.value());
            Used.insert(Digests[I]);
        } else {
            ToDerive.append(APackages[I]);
            DeriveAt.append(I);
        }
    }

    const QList<QByteArray> Derived = DerivePackageRawKeys(ToDerive);
    bool Added = false;
    for (qsizetype J = 0; J < ToDerive.size(); ++J) {
        const qsizetype I = DeriveAt[J];
        Keys[I] = Derived[J];
        // A key handed on unchanged (raw already, or not derivable) is not kept.
        Added = Added || (!Digests[I].isEmpty() && Derived[J] != APackages[I].second && !RawKeyBytes(Derived[J]).isEmpty());
    }
    // Written when a key was derived, or to drop keys no package here uses any more (a
    // package removed or replaced, a passphrase changed).
    if (!Added && Used.size() == Kept.size())
        return Keys;
    QList<QPair<QByteArray, QByteArray>> Entries;
    for (qsizetype I = 0; I < APackages.size(); ++I) {
        const QByteArray Bytes = RawKeyBytes(Keys[I]);
        if (!Digests[I].isEmpty() && !Bytes.isEmpty() && Keys[I] != APackages[I].second)
            Entries.append({Digests[I], Bytes});
    }
    try {
        WriteKept(AKeptFile, Entries);
    } catch (const EFileError&) {
        // A folder we cannot write to only costs the next process the derivation.
    }
    return Keys;
}
