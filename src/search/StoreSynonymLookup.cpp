/*
 * Adapts the loaded synonym store to the interface the term resolver calls. A lookup runs through
 * the store's own output list and is then copied to the caller's vector; without parameters it
 * yields nothing.
 */
#include "search/StoreSynonymLookup.h"

#include "synonyms/SynonymLookup.h"
#include "synonyms/SynonymStore.h"

TStoreSynonymLookup::TStoreSynonymLookup(TAdvMMSynonymParams* AParams, QString* ALog, const int* ADepth)
    : FParams(AParams), FLog(ALog), FDepth(ADepth)
{
}

// Keeps pointers into AStore, which must therefore outlive this object; the depth is read anew at
// each lookup.
TStoreSynonymLookup::TStoreSynonymLookup(TSynonymStore& AStore)
    : TStoreSynonymLookup(AStore.GlobalAdvSynonymParams.get(), AStore.DebugSynonyms ? &AStore.GlobalSynonymLog : nullptr,
                          &AStore.GlobalSynonymDeepLevelIndex)
{
}

void TStoreSynonymLookup::LookupSynonyms(TSynonymStrings& AOutput, uint8_t ALevels, const TSOIntList* ATargets,
                                         int AWordCount, bool ANoDiacritics, const QString& ATerm)
{
    if (!FParams)
        return;
    TSynonymOutputList& Output = FParams->SynonymsList;
    // The output list is shared by all lookups on these parameters, so it is emptied before and
    // after use.
    Output.Clear();
    ::LookupSynonyms(*FParams, Output, ALevels, ATargets, AWordCount, ANoDiacritics, ATerm,
                     TSynonymLogTarget{FLog, FDepth ? *FDepth : 0});
    for (int I = 0; I < Output.Count(); ++I)
        AOutput.push_back(TSynonymString{Output.Strings(I), Output.Objects(I)});
    Output.Clear();
}

void TStoreSynonymLookup::StartBatch()
{
    if (FParams)
        FParams->PartFollowTriggerListsList.Clear();
}

int TStoreSynonymLookup::LongestTriggerWordCount() const
{
    // With 0 the resolver tries no run of several terms.
    return FParams ? FParams->LongestTriggerWordCount : 0;
}
