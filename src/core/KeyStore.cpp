/*
 * Keeps the key file's entries in a hash by name and answers password and key requests from it.
 * Load fills the hash and records the path that Value and StorePackageKey use, so it must run
 * before them. PackageEntry picks the entry name for a package, and both HasPackageKey and
 * PackageKey rest on it, so they agree on whether a key exists. StorePackageKey changes the file
 * first and then calls Load, so memory follows the disk and not the other way round. ParseEntries
 * and WithEntry must read lines alike, or an old entry would survive its replacement.
 */
#include "core/KeyStore.h"

#include "core/Errors.h"
#include "core/FileWriter.h"
#include "core/KeyFileLock.h"
#include "core/PackageKeyDerivation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sys/stat.h>

// Clears everything before opening, so a failed load leaves no values or warning from an earlier
// folder. The path is kept even then, because Value names it in its error.
void TKeyStore::Load(const QString& AAppPath)
{
    FValues.clear();
    FLoaded = false;
    FWarning.clear();
    FAppPath = AAppPath;
    FFilePath = AAppPath + QLatin1Char('/') + QLatin1String(FileName);
    QFile File(FFilePath);
    if (!File.open(QIODevice::ReadOnly))
        return;
    struct stat Info {};
    // The mode is taken from the open handle, so it belongs to the very file being read. Mode 0640
    // leaves 040 after the mask and sets the warning; 0600 leaves 0. The entries are loaded either
    // way.
    if (::fstat(File.handle(), &Info) == 0 && (Info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        FWarning = QCoreApplication::translate("TKeyStore",
                                               "Key file \"%1\" can be read or changed by other users; only its "
                                               "owner should have access to it (chmod 600).")
                       .arg(FFilePath);
    // When a name occurs twice the later line wins, since insert replaces the earlier value.
    for (const auto& [Name, Value] : ParseEntries(File.readAll()))
        FValues.insert(Name, Value);
    FLoaded = true;
}

QByteArray TKeyStore::Value(const QString& AName, const QString& AWhat) const
{
    auto It = FValues.constFind(AName);
    if (It != FValues.constEnd())
        return It.value();
    // FLoaded separates the two failures: no file could be read, or the file was read but lacks
    // this entry.
    if (!FLoaded)
        throw EFileError(QCoreApplication::translate(
                             "TKeyStore", "Key file \"%1\" is missing or unreadable; the %2 is not available.")
                             .arg(FFilePath, AWhat));
    throw EFileError(QCoreApplication::translate("TKeyStore", "Key file \"%1\" holds no %2.").arg(FFilePath, AWhat));
}

QByteArray TKeyStore::WordListPassword() const
{
    //: Inserted into "Key file ... holds no %2." and "... the %2 is not available."
    return Value(QStringLiteral("wordlist"), QCoreApplication::translate("TKeyStore", "word-list password"));
}

QList<QPair<QString, QByteArray>> TKeyStore::ParseEntries(const QByteArray& AText)
{
    QList<QPair<QString, QByteArray>> Entries;
    for (const QByteArray& Raw : AText.split('\n')) {
        const QByteArray Line = Raw.trimmed();
        if (Line.isEmpty() || Line.startsWith('#'))
            continue;
        // The first "=" splits the line, so a value may itself contain "=". The name is trimmed,
        // but the value keeps blanks right after the "=": "a = b" gives the name "a" and the value
        // " b". Blanks at the line's end, and a carriage return, are already gone.
        const int Eq = Line.indexOf('=');
        if (Eq <= 0)
            continue;
        Entries.append({QString::fromUtf8(Line.left(Eq).trimmed()), Line.mid(Eq + 1)});
    }
    return Entries;
}

QByteArray TKeyStore::WithEntry(const QByteArray& AText, const QByteArray& AName, const QByteArray& AKey)
{
    QByteArray Text;
    const QList<QByteArray> Lines = AText.split('\n');
    for (qsizetype I = 0; I < Lines.size(); ++I) {
        const QByteArray& Line = Lines[I];
        // Splitting "a=1\n" gives "a=1" and an empty piece. Without this stop each rewrite would
        // add one more blank line.
        if (I + 1 == Lines.size() && Line.isEmpty())
            break;  // after the last line break
        const QByteArray Trimmed = Line.trimmed();
        const int Eq = Trimmed.indexOf('=');
        // Names are compared trimmed, as ParseEntries reads them, so "x =old" is also removed when
        // AName is "x". Every duplicate goes, not just the first.
        if (!Trimmed.startsWith('#') && Eq > 0 && Trimmed.left(Eq).trimmed() == AName)
            continue;  // replaced below
        Text += Line + '\n';
    }
    return Text + AName + '=' + AKey + '\n';
}

QString TKeyStore::SaltEntryName(const QString& APackagePath)
{
    // The plain database text is 15 characters plus its closing NUL, which makes the 16 bytes
    // compared below.
    const QByteArray Salt = PackageSaltOf(APackagePath);
    // A plain database begins with this text, which every one of them shares.
    if (Salt.isEmpty() || Salt == QByteArray("SQLite format 3", 16))
        return QString();
    return QStringLiteral("package@") + QString::fromLatin1(Salt.toHex());
}

QString TKeyStore::PackageEntry(const QString& APackagePath) const
{
    const QString BySalt = SaltEntryName(APackagePath);
    if (!BySalt.isEmpty() && FValues.contains(BySalt))
        return BySalt;
    const QString ByName = QStringLiteral("package.") + QFileInfo(APackagePath).fileName();
    if (FValues.contains(ByName))
        return ByName;
    const QString Default = QStringLiteral("package.*");
    return FValues.contains(Default) ? Default : QString();
}

QByteArray TKeyStore::PackageKey(const QString& APackagePath) const
{
    // With no entry found, Value is asked for the default name, which is absent too, so it raises
    // the error that fits the store's state.
    const QString Entry = PackageEntry(APackagePath);
    return Value(
        Entry.isEmpty() ? QStringLiteral("package.*") : Entry,
        //: Inserted into "Key file ... holds no %2." and "... the %2 is not available."
        QCoreApplication::translate("TKeyStore", "key for package \"%1\"").arg(QFileInfo(APackagePath).fileName()));
}

void TKeyStore::Write(const QString& AAppPath, const QList<QPair<QString, QByteArray>>& AEntries)
{
    const QString Path = AAppPath + QLatin1Char('/') + QLatin1String(FileName);
    // The text is built from AEntries alone; entries already in the file are not carried over.
    QByteArray Text = "# Lexora keys: package keys and the word-list password. Keep this file private.\n";
    for (const auto& Entry : AEntries)
        Text += Entry.first.toUtf8() + '=' + Entry.second + '\n';
    TFileWriter::WriteFile(Path, Text, TFileWriter::TAccess::Private);
}

bool TKeyStore::HasPackageKey(const QString& APackagePath) const
{
    return !PackageEntry(APackagePath).isEmpty();
}

void TKeyStore::StorePackageKey(const QString& APackagePath, const QByteArray& AKey)
{
    // Both the key and the package are checked before the lock is taken, so a refused call leaves
    // the file untouched.
    const QString Problem = KeyProblem(AKey);
    if (!Problem.isEmpty())
        throw EFileError(Problem);
    const QString Name = SaltEntryName(APackagePath);
    if (Name.isEmpty())
        throw EFileError(
            QCoreApplication::translate("TKeyStore", "Cannot store a key for \"%1\": it is not an encrypted package.")
                .arg(APackagePath));
    {
        // The file is read again under the lock instead of using FValues, so entries another
        // process added since Load are kept. The block ends the lock before the reload.
        const TKeyFileLock Lock(FFilePath);
        QByteArray Text;
        QFile File(FFilePath);
        if (File.open(QIODevice::ReadOnly)) {
            Text = File.readAll();
            // A read that breaks off midway returns only part of the text; writing that back would
            // lose the remaining keys.
            if (File.error() != QFileDevice::NoError)
                throw EFileError(QCoreApplication::translate("TKeyStore", "Cannot read file \"%1\": %2")
                                     .arg(FFilePath, File.errorString()));
        } else if (File.exists()) {
            // A file that exists but cannot be opened must not be taken for a new one, or its
            // entries would be replaced by this single key.
            throw EFileError(QCoreApplication::translate("TKeyStore", "Cannot read file \"%1\": %2")
                                 .arg(FFilePath, File.errorString()));
        } else {
            Text = "# Lexora keys: package keys and the word-list password. Keep this file private.\n";
        }
        TFileWriter::WriteFile(FFilePath, WithEntry(Text, Name.toUtf8(), AKey), TFileWriter::TAccess::Private);
    }
    Load(FAppPath);
}

QString TKeyStore::KeyProblem(const QByteArray& AKey)
{
    if (AKey.isEmpty())
        return QCoreApplication::translate("TKeyStore", "The passphrase is empty.");
    // A line break would split the entry in two when ParseEntries reads it back.
    if (AKey.contains('\n') || AKey.contains('\r') || AKey.contains('\0'))
        return QCoreApplication::translate("TKeyStore", "The passphrase holds a line break or a NUL character.");
    // ParseEntries trims the whole line, so "abc " would come back as "abc" and no longer open the
    // package.
    if (AKey.trimmed() != AKey)
        return QCoreApplication::translate("TKeyStore", "The passphrase begins or ends with a blank.");
    return QString();
}

QByteArray TKeyStore::GeneratePassphrase()
{
    static const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray Key;
    // The array's size counts its closing NUL, so 1 is taken off: 63 - 1 = 62, and bounded gives
    // indexes 0 to 61.
    for (int I = 0; I < 32; ++I)
        Key.append(Alphabet[QRandomGenerator::system()->bounded(int(sizeof(Alphabet) - 1))]);
    return Key;
}
