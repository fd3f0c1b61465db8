#pragma once
// The synonym lookup of a query term: the triggers that fire for the term, the bullets they
// yield at the enabled levels, and the follow links that carry the lookup on.
#include "synonyms/SynonymParams.h"

#include <QString>
#include <cstdint>

// Where the lookup writes its debug lines (ALog null: no logging); ADepth is the resolver's
// nesting depth, 5 spaces of indent each.
struct TSynonymLogTarget {
    QString* Log = nullptr;
    int Depth = 0;
};

// Appends to AOutput (sorted; the caller empties it) the bullet texts, without level suffix,
// of ATerm at the levels of ALevels. ATargets: null, or indexes into SortedSynonymTriggerList
// to expand instead of looking ATerm up. AWordCount: the number of words of ATerm. With
// ANoDiacritics the folded trigger lists are searched and the texts come out folded.
// An entry's object is the bullet's part-follow list when this entry is the first to hand it
// out since PartFollowTriggerListsList was last emptied, else null.
// Raises "005: Unexpected error while parsing synonyms" on an inconsistent follow queue.
void LookupSynonyms(TAdvMMSynonymParams& AParams, TSynonymOutputList& AOutput, uint8_t ALevels, const TSOIntList* ATargets,
                    int AWordCount, bool ANoDiacritics, const QString& ATerm, TSynonymLogTarget ALog = {});
