#pragma once
// What the term resolver needs from the synonym store: the lookup of the synonym texts of a
// term or of a run of terms, and the start of a new query batch.
#include "core/IntLists.h"
#include "synonyms/SynonymParams.h"

#include <QString>
#include <cstdint>
#include <limits>
#include <vector>

// One text of the lookup's output, in output order: a synonym string (words separated by
// blanks; a word may be a NEAR operator) and, when this entry is the first in the batch to
// hand it out, the bullet's part-follow list (not owned).
struct TSynonymString {
    QString Text;
    const TAdvMMSynonymFollowTriggerList* PartFollows = nullptr;
};
using TSynonymStrings = std::vector<TSynonymString>;

class TSynonymLookup {
public:
    virtual ~TSynonymLookup() = default;
    // Appends the synonym texts of ATerm (AWordCount words) at ALevels; ATargets, when
    // given, are the resolved trigger indexes of a part follow and replace the trigger search.
    virtual void LookupSynonyms(TSynonymStrings& AOutput, uint8_t ALevels, const TSOIntList* ATargets, int AWordCount,
                                bool ANoDiacritics, const QString& ATerm) = 0;
    // A new query batch: part-follow lists may be handed out again.
    virtual void StartBatch() = 0;
    // The most words any trigger has: a run of more query terms cannot fire one, so the
    // resolver looks up no longer runs. Unknown: no bound.
    virtual int LongestTriggerWordCount() const { return std::numeric_limits<int>::max(); }
};
