#pragma once
// The in-memory synonym store built from "mmsynonyms.cfg": bullets (synonym texts with their
// levels and follow links), the plain and masked trigger lists with their folded twins, and
// the working members of the loader and of the lookup.
#include "core/IntLists.h"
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
    // Resolved follow targets: index into SortedSynonymTriggerList (object null) or
    // MaskedSynonymTriggerList (object non-null).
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

class TAdvMMSynonymParams {
public:
    TAdvMMSynonymParams();
    ~TAdvMMSynonymParams();
    TAdvMMSynonymParams(const TAdvMMSynonymParams&) = delete;
    TAdvMMSynonymParams& operator=(const TAdvMMSynonymParams&) = delete;

    TSynonymSortStringList BulletList;
    TSynonymSortStringList SortedSynonymTriggerList;
    TSynonymSortStringList SortedSynonymTriggerListNODC;
    TSynonymSortStringList MaskedSynonymTriggerList;
    TSynonymSortStringList MaskedSynonymTriggerListNODC;

    // Lookup working sets.
    TSOIntList FollowTriggerIndexesSortedMasked;
    TSOIntList FollowTriggerIndexesSortedUnmasked;
    TSOIntList FollowTriggerIndexesUnsorted;
    // Part-follow lists already handed out in the current query batch, keyed by the
    // BulletList index of their bullet. The search empties it at the start of each batch.
    TSOIntList PartFollowTriggerListsList;

    // The file's lines.
    QStringList SynonymLines;

    // Output of the lookup (sorted, exact code-unit order) and the resolver's work list.
    TSimpleSortStringList SynonymsList;
    QStringList SynonymPartsList;

    // Ownership of every bullet and trigger record referenced from the lists.
    TAdvMMSynonymBullet* NewBullet();
    TAdvMMSynonymTrigger* NewTrigger();

    static TAdvMMSynonymBullet* Bullet(const TSortStringList& AList, int AIndex)
    {
        return static_cast<TAdvMMSynonymBullet*>(AList.Objects(AIndex));
    }
    static TAdvMMSynonymTrigger* Trigger(const TSortStringList& AList, int AIndex)
    {
        return static_cast<TAdvMMSynonymTrigger*>(AList.Objects(AIndex));
    }

private:
    std::vector<std::unique_ptr<TAdvMMSynonymBullet>> FBullets;
    std::vector<std::unique_ptr<TAdvMMSynonymTrigger>> FTriggers;
};
