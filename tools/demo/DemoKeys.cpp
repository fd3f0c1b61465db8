// mmkeys.cfg of the demo installation and the keys it holds.
#include "DemoParts.h"

#include "core/KeyStore.h"

namespace {
// The word-list password of the word-list file format; installations share it so that
// word-list files stay readable everywhere.
const char* const WordListPassword = "Rk8vBq3jZc6W";
} // namespace

QByteArray GenerateDemoKey()
{
    return TKeyStore::GeneratePassphrase();
}

QByteArray TDemoContext::AddPackageKey(const QString& AFileName)
{
    const QByteArray Key = GenerateDemoKey();
    PackageKeys.append({AFileName, Key});
    return Key;
}

void CreateKeys(TDemoContext& AContext)
{
    QList<QPair<QString, QByteArray>> Entries;
    Entries.append({QStringLiteral("wordlist"), QByteArray(WordListPassword)});
    Entries.append({QStringLiteral("package.*"), AContext.DefaultPackageKey});
    for (const auto& Entry : AContext.PackageKeys)
        Entries.append({QStringLiteral("package.") + Entry.first, Entry.second});
    TKeyStore::Write(AContext.Folder, Entries);
    AContext.Report << QStringLiteral("mmkeys.cfg: word-list password, default package key, %1 package key(s)")
                           .arg(AContext.PackageKeys.size());
}
