/*
 * Holds at most one compiled synonym store; a null pointer means it has not been loaded yet.
 * Loading installs a fresh store first and compiles the file into it, and lookups are passed on to
 * the free function of the same name. The debug log text grows across lookups and is written out
 * whole on request.
 */
#include "synonyms/SynonymStore.h"

#include "core/Errors.h"
#include "core/FileWriter.h"
#include "synonyms/SynonymFileParser.h"

#include <QCoreApplication>

TSynonymStore::TSynonymStore(const QString& AAppPath, TUserInterface& AUI) : FAppPath(AAppPath), FUI(AUI) {}

TSynonymStore::~TSynonymStore() = default;

void TSynonymStore::LoadSynonyms()
{
    GlobalAdvSynonymParams = std::make_unique<TAdvMMSynonymParams>();
    try {
        ParseSynonymFile(*GlobalAdvSynonymParams, FAppPath);
    } catch (const EMMError& E) {
        // A half-compiled store has unresolved links and unsorted trigger lists: search
        // without synonyms until the file is fixed and reloaded.
        GlobalAdvSynonymParams = std::make_unique<TAdvMMSynonymParams>();
        FUI.ShowError(E.Message());
    }
}

// Output entries can point to part-follow lists owned by the store's bullets, so such entries must
// not be used after this call.
void TSynonymStore::FreeSynonyms()
{
    GlobalAdvSynonymParams.reset();
}

void TSynonymStore::ReloadSynonyms()
{
    FreeSynonyms();
    LoadSynonyms();
}

void TSynonymStore::EnsureSynonymsLoaded()
{
    // A failed load leaves an empty store, which also counts as loaded, so the file is read again
    // only after ReloadSynonyms or FreeSynonyms.
    if (GlobalAdvSynonymParams)
        return;
    TWaitWindowGuard Wait(FUI, QCoreApplication::translate("TSynonymStore", "Please wait while loading synonyms..."));
    LoadSynonyms();
}

void TSynonymStore::LookupSynonyms(TSynonymOutputList& AOutput, uint8_t ALevels, const TSOIntList* ATargets, int AWordCount,
                                   bool ANoDiacritics, const QString& ATerm)
{
    if (!GlobalAdvSynonymParams)
        return;
    TSynonymLogTarget Log;
    if (DebugSynonyms)
        Log = {&GlobalSynonymLog, GlobalSynonymDeepLevelIndex};
    ::LookupSynonyms(*GlobalAdvSynonymParams, AOutput, ALevels, ATargets, AWordCount, ANoDiacritics, ATerm, Log);
}

QString TSynonymStore::SynonymDebugLogPath() const
{
    return FAppPath + QStringLiteral("/syndebug.txt");
}

void TSynonymStore::WriteSynonymDebugLog() const
{
    TFileWriter::WriteFile(SynonymDebugLogPath(), GlobalSynonymLog.toUtf8());
}
