#pragma once
// The engine's synonym subsystem: the store loaded from "mmsynonyms.cfg" on first need, the
// lookup entry point and the synonym debug log ("syndebug.txt").
#include "core/UserInterface.h"
#include "synonyms/SynonymLookup.h"
#include "synonyms/SynonymParams.h"

#include <QString>
#include <memory>

class TSynonymStore {
public:
    TSynonymStore(const QString& AAppPath, TUserInterface& AUI);
    ~TSynonymStore();
    TSynonymStore(const TSynonymStore&) = delete;
    TSynonymStore& operator=(const TSynonymStore&) = delete;

    // Absent until loaded. After a load that failed (the error was shown) it is an empty store.
    std::unique_ptr<TAdvMMSynonymParams> GlobalAdvSynonymParams;

    // Creates the store and reads the file; an error is shown through the UI port and leaves
    // an empty store.
    void LoadSynonyms();
    void FreeSynonyms();
    void ReloadSynonyms();
    // Loads the store behind the wait window "Please wait while loading synonyms..." unless
    // it is loaded already.
    void EnsureSynonymsLoaded();

    // LookupSynonyms on the loaded store (no synonyms while it is absent), logging to
    // GlobalSynonymLog when DebugSynonyms is on.
    void LookupSynonyms(TSynonymOutputList& AOutput, uint8_t ALevels, const TSOIntList* ATargets, int AWordCount,
                        bool ANoDiacritics, const QString& ATerm);

    // Debug log of the lookup and the term resolver: kept for the whole run, written after
    // every search over "syndebug.txt" as UTF-8 without byte-order mark.
    bool DebugSynonyms = false;
    QString GlobalSynonymLog;
    int GlobalSynonymDeepLevelIndex = 0;
    // The indent of a log line: 5 spaces per depth unit.
    QString SynonymLogIndent() const { return QString(GlobalSynonymDeepLevelIndex * 5, QLatin1Char(' ')); }
    void WriteSynonymDebugLog() const;
    QString SynonymDebugLogPath() const;

private:
    QString FAppPath;
    TUserInterface& FUI;
};
