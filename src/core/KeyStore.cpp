/*
 * Parses a name=value key file into a hash, answers lookups from it and rewrites the file when a
 * package key changes. Load has to run first: it fixes the path that lookups name in their errors
 * and that StorePackageKey writes to. StorePackageKey edits the file's text rather than the hash,
 * then calls Load again so that memory follows the file.
 */
#include "core/KeyStore.h"

#include "core/Errors.h"
#include "core/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sys/stat.h>

void TKeyStore::Load(const QString& AAppPath)
{
    // Results of an earlier Load are dropped before the file is opened, so a failed open leaves no
    // old keys behind; the path is still set for later messages and writes.
    FValues.clear();
    FLoaded = false;
    FWarning.clear();
    FAppPath = AAppPath;
    FFilePath = AAppPath + QLatin1Char('/') + QLatin1String(FileName);
    QFile File(FFilePath);
    if (!File.open(QIODevice::ReadOnly))
        return;
    struct stat Info {};
    // The open handle is examined, not the path, so the mode is that of the file being read. Mode
    // 0640 leaves 0040 after the mask and sets the warning; 0600 leaves 0. Loading goes on either
    // way.
    if (::fstat(File.handle(), &Info) == 0 && (Info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        FWarning = QStringLiteral("Key file \"%1\" can be read or changed by other users; only its owner should have access to it "
                                  "(chmod 600).")
                       .arg(FFilePath);
    while (!File.atEnd()) {
        const QByteArray Line = File.readLine().trimmed();
        if (Line.isEmpty() || Line.startsWith('#'))
            continue;
        const int Eq = Line.indexOf('=');
        if (Eq <= 0)
            continue;
        // Split at the first "=": "package.a=x=y" gives the name "package.a" and the value "x=y".
        // A blank right after "=" stays in the value, and a repeated name takes the value of its
        // last line.
        FValues.insert(QString::fromUtf8(Line.left(Eq).trimmed()), Line.mid(Eq + 1));
    }
    FLoaded = true;
}

QByteArray TKeyStore::Value(const QString& AName, const QString& AWhat) const
{
    auto It = FValues.constFind(AName);
    if (It != FValues.constEnd())
        return It.value();
    if (!FLoaded)
        throw EFileError(QStringLiteral("Key file \"%1\" is missing or unreadable; the %2 is not available.")
                             .arg(FFilePath, AWhat));
    throw EFileError(QStringLiteral("Key file \"%1\" holds no %2.").arg(FFilePath, AWhat));
}

QByteArray TKeyStore::WordListPassword() const
{
    return Value(QStringLiteral("wordlist"), QStringLiteral("word-list password"));
}

QByteArray TKeyStore::PackageKey(const QString& APackagePath) const
{
    const QString Name = QFileInfo(APackagePath).fileName();
    auto It = FValues.constFind(QStringLiteral("package.") + Name);
    if (It != FValues.constEnd())
        return It.value();
    return Value(QStringLiteral("package.*"), QStringLiteral("key for package \"%1\"").arg(Name));
}

void TKeyStore::Write(const QString& AAppPath, const QList<QPair<QString, QByteArray>>& AEntries)
{
    const QString Path = AAppPath + QLatin1Char('/') + QLatin1String(FileName);
    QByteArray Text = "# Lexora keys: package keys and the word-list password. Keep this file private.\n";
    for (const auto& Entry : AEntries)
        Text += Entry.first.toUtf8() + '=' + Entry.second + '\n';
    TFileWriter::WriteFile(Path, Text, TFileWriter::TAccess::Private);
}

bool TKeyStore::HasPackageKey(const QString& APackagePath) const
{
    return FValues.contains(QStringLiteral("package.") + QFileInfo(APackagePath).fileName()) ||
           FValues.contains(QStringLiteral("package.*"));
}

void TKeyStore::StorePackageKey(const QString& APackagePath, const QByteArray& AKey)
{
    const QString Problem = KeyProblem(AKey);
    if (!Problem.isEmpty())
        throw EFileError(Problem);
    const QByteArray Name = "package." + QFileInfo(APackagePath).fileName().toUtf8();
    QByteArray Text;
    QFile File(FFilePath);
    if (File.open(QIODevice::ReadOnly)) {
        while (!File.atEnd()) {
            QByteArray Line = File.readLine();
            const QByteArray Trimmed = Line.trimmed();
            const int Eq = Trimmed.indexOf('=');
            if (!Trimmed.startsWith('#') && Eq > 0 && Trimmed.left(Eq).trimmed() == Name)
                continue;  // replaced below
            // Without this, a last line lacking its line break would run together with the entry
            // appended below.
            if (!Line.endsWith('\n'))
                Line += '\n';
            Text += Line;
        }
        File.close();
    } else {
        Text = "# Lexora keys: package keys and the word-list password. Keep this file private.\n";
    }
    Text += Name + '=' + AKey + '\n';
    TFileWriter::WriteFile(FFilePath, Text, TFileWriter::TAccess::Private);
    Load(FAppPath);
}

QString TKeyStore::KeyProblem(const QByteArray& AKey)
{
    if (AKey.isEmpty())
        return QStringLiteral("The passphrase is empty.");
    if (AKey.contains('\n') || AKey.contains('\r') || AKey.contains('\0'))
        return QStringLiteral("The passphrase holds a line break or a NUL character.");
    // Load trims the whole line, so a blank at the end of a key would be lost on reading.
    if (AKey.trimmed() != AKey)
        return QStringLiteral("The passphrase begins or ends with a blank.");
    return QString();
}

QByteArray TKeyStore::GeneratePassphrase()
{
    static const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray Key;
    // sizeof counts the closing NUL, hence the - 1: 62 characters, indexes 0 to 61. None of them
    // is a blank or line break, so the result passes KeyProblem.
    for (int I = 0; I < 32; ++I)
        Key.append(Alphabet[QRandomGenerator::system()->bounded(int(sizeof(Alphabet) - 1))]);
    return Key;
}
