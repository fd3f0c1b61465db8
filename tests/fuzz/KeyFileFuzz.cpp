// The key files: "mmkeys.cfg" (name=value lines) and the derived keys kept beside it
// ("mmkeys.cfg.derived", binary with a checksum), both read from the input's bytes.
// Properties checked beside the sanitizers: storing a package's entry into any key file keeps
// every other entry as it was, in its order, and gives the stored value for that name; the
// store reads what the parser reads.
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "core/KeptPackageKeys.h"
#include "core/KeyStore.h"

#include <QHash>

extern "C" int LLVMFuzzerInitialize(int* AArgc, char*** AArgv)
{
    Fuzz::InitQt(AArgc, AArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    const QByteArray Text = Fuzz::Bytes(AData, ASize);
    const QList<QPair<QString, QByteArray>> Entries = TKeyStore::ParseEntries(Text);

    const QByteArray Name = "package@00112233445566778899aabbccddeeff";
    const QByteArray Key = "stored key";
    const QList<QPair<QString, QByteArray>> After = TKeyStore::ParseEntries(TKeyStore::WithEntry(Text, Name, Key));
    QList<QPair<QString, QByteArray>> Others;
    for (const auto& Entry : Entries)
        if (Entry.first != QLatin1String(Name))
            Others.append(Entry);
    if (After.isEmpty() || After.back() != qMakePair(QString::fromLatin1(Name), Key) || After.mid(0, After.size() - 1) != Others)
        Fuzz::Fail("storing an entry changed the others or lost itself", QString::fromUtf8(Text.left(200)));

    // The store as the engine loads it: the last of each name wins.
    const QString App = Fuzz::ScratchDir().path();
    Fuzz::WriteFile(App + QStringLiteral("/mmkeys.cfg"), Text);
    TKeyStore Keys;
    Keys.Load(App);
    QHash<QString, QByteArray> Last;
    for (const auto& Entry : Entries)
        Last.insert(Entry.first, Entry.second);
    try {
        if (Last.contains(QStringLiteral("wordlist")) && Keys.WordListPassword() != Last.value(QStringLiteral("wordlist")))
            Fuzz::Fail("the store read another word-list password than the parser");
    } catch (const EMMError&) {
        Fuzz::Fail("a configured word-list password was not found");
    }

    // The same bytes as the kept derived keys: read (a damaged file is derived again, here
    // with no package, so nothing is derived) and never trusted beyond its checksum.
    const QString Kept = Fuzz::ScratchFile(QStringLiteral("mmkeys.cfg.derived"));
    Fuzz::WriteFile(Kept, Text);
    if (!KeptPackageRawKeys(Kept, {}).isEmpty())
        Fuzz::Fail("keys came back for no package");
    return 0;
}
