#include "core/KeyStore.h"

#include "core/Errors.h"
#include "core/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

void TKeyStore::Load(const QString& AAppPath)
{
    FValues.clear();
    FLoaded = false;
    FWarning.clear();
    FFilePath = AAppPath + QLatin1Char('/') + QLatin1String(FileName);
    QFile File(FFilePath);
    if (!File.open(QIODevice::ReadOnly))
        return;
    struct stat Info {};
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
