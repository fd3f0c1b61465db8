#pragma once
// The in-memory synonym store built from "mmsynonyms.cfg": bullets (synonym texts with their
// levels and follow links), the plain and masked trigger lists with their folded twins, and
// the working members of the loader and of the lookup.
#include "core/IntLists.h"
#include "core/ObjectList.h"
#include "core/SortStringLists.h"
#include "synonyms/SynonymBulletLinks.h"
#include "synonyms/SynonymText.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

// Part follow of one word of a bullet: the word is resolved further as a term of its own.
struct TAdvMMSynonymFollowTrigger {
    QString FollowTriggerText;          // the word, lower case, without "~" and bracket, + level suffix
    bool FollowTriggerHasMask = false;  // always false
    TSOIntList FollowTriggerIndexes;    // resolved indexes into SortedSynonymTriggerList
    uint8_t TriggerLevels = 0;          // not used: the levels travel in the text's suffix
};

// The part follows of one bullet, in word order. Handed out by the lookup as the object of
// an output entry.
using TAdvMMSynonymFollowTriggerList = std::vector<std::unique_ptr<TAdvMMSynonymFollowTrigger>>;

// One distinct bullet key (text + level suffix).
struct TAdvMMSynonymBullet {
    QString BulletText;                 // fragment text as written + level suffix
    bool FollowIsDefined = false;       // the fragment began with the "~" marker
    QString FollowTriggerText;          // the fragment's own trigger text + level suffix
    bool FollowTriggerHasMask = false;  // the follow text is a wildcard mask
    // Resolved follow targets: index into SortedSynonymTriggerList (IntObject 0) or
    // MaskedSynonymTriggerList (IntObject 1).
    std::unique_ptr<TSOIntList> FollowTriggerIndexes;
    std::unique_ptr<TAdvMMSynonymFollowTriggerList> PartFollowTriggerIndexesList;
    uint8_t TriggerLevels = 0;
};

// Object of every trigger-list entry.
struct TAdvMMSynonymTrigger {
    bool HasWildcard = false;  // a "*" was written: a plain trigger then matches as a prefix
    // Links to the bullets of every line the trigger stands on: BulletList index, ascending,
    // with the bullet when it is to be followed.
    TSynonymBulletLinks BulletIndexes;
    uint8_t TriggerLevels = 0;
    int32_t WordCount = 0;  // a trigger applies only to query terms of the same word count
};

// The bullet list (every distinct bullet key) and the trigger lists, each entry with its record.
using TSynonymBulletList = TObjectList<TAdvMMSynonymBullet, TSynonymSortStringList>;
using TSynonymTriggerList = TObjectList<TAdvMMSynonymTrigger, TSynonymSortStringList>;
// The lookup's output: a synonym text and, when this entry hands it out, the bullet's
// part-follow list (else null).
using TSynonymOutputList = TObjectList<const TAdvMMSynonymFollowTriggerList, TSimpleSortStringList>;

class TAdvMMSynonymParams {
public:
    TAdvMMSynonymParams();
    ~TAdvMMSynonymParams();
    TAdvMMSynonymParams(const TAdvMMSynonymParams&) = delete;
    TAdvMMSynonymParams& operator=(const TAdvMMSynonymParams&) = delete;

    TSynonymBulletList BulletList;
    TSynonymTriggerList SortedSynonymTriggerList;
    TSynonymTriggerList SortedSynonymTriggerListNODC;
    TSynonymTriggerList MaskedSynonymTriggerList;
    TSynonymTriggerList MaskedSynonymTriggerListNODC;

    // Lookup working sets.
    TSOIntList FollowTriggerIndexesSortedMasked;
    TSOIntList FollowTriggerIndexesSortedUnmasked;
    TSOIntList FollowTriggerIndexesUnsorted;  // trigger indexes in queue order; IntObject 1: masked list
    // Part-follow lists already handed out in the current query batch, keyed by the
    // BulletList index of their bullet. The search empties it at the start of each batch.
    TObjectList<const TAdvMMSynonymFollowTriggerList, TSOIntList> PartFollowTriggerListsList;

    // The most words of any trigger (plain or masked), set when loading ends: longer runs of
    // query terms need no lookup.
    int32_t LongestTriggerWordCount = 0;

    // The file's lines.
    QStringList SynonymLines;

    // Output of the lookup (sorted, exact code-unit order) and the resolver's work list.
    TSynonymOutputList SynonymsList;
    QStringList SynonymPartsList;

    // Ownership of every bullet and trigger record referenced from the lists.
    TAdvMMSynonymBullet* NewBullet();
    TAdvMMSynonymTrigger* NewTrigger();

private:
    std::vector<std::unique_ptr<TAdvMMSynonymBullet>> FBullets;
    std::vector<std::unique_ptr<TAdvMMSynonymTrigger>> FTriggers;
};
