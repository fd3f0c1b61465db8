#pragma once
// The term resolver's synonym lookup on the loaded synonym store.
#include "search/SynonymLookup.h"

class TSynonymStore;

class TStoreSynonymLookup : public TSynonymLookup {
public:
    // AParams: the loaded store, or null (no synonyms). ALog: the debug log when logging is
    // on, else null; ADepth: the resolver's depth (indent of the log lines).
    TStoreSynonymLookup(TAdvMMSynonymParams* AParams, QString* ALog, const int* ADepth);
    // The store's parameters, log (when DebugSynonyms is on) and depth.
    explicit TStoreSynonymLookup(TSynonymStore& AStore);

    void LookupSynonyms(TSynonymStrings& AOutput, uint8_t ALevels, const TSOIntList* ATargets, int AWordCount,
                        bool ANoDiacritics, const QString& ATerm) override;
    void StartBatch() override;
    int LongestTriggerWordCount() const override;

private:
    TAdvMMSynonymParams* FParams;
    QString* FLog;
    const int* FDepth;
};
