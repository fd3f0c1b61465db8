/*
 * Marks nine lists as sorted at construction and hands out bullet and trigger records that live as
 * long as the store.
 */
#include "synonyms/SynonymParams.h"

TAdvMMSynonymParams::TAdvMMSynonymParams()
{
    // FollowTriggerIndexesUnsorted is not set here, since it has to keep queue order.
    BulletList.SetSorted(true);
    SortedSynonymTriggerList.SetSorted(true);
    SortedSynonymTriggerListNODC.SetSorted(true);
    MaskedSynonymTriggerList.SetSorted(true);
    MaskedSynonymTriggerListNODC.SetSorted(true);
    FollowTriggerIndexesSortedMasked.SetSorted(true);
    FollowTriggerIndexesSortedUnmasked.SetSorted(true);
    PartFollowTriggerListsList.SetSorted(true);
    SynonymsList.SetSorted(true);
}

TAdvMMSynonymParams::~TAdvMMSynonymParams() = default;

TAdvMMSynonymBullet* TAdvMMSynonymParams::NewBullet()
{
    // Growth of the vector moves only the owning pointers, so record addresses held by the lists
    // stay valid.
    FBullets.push_back(std::make_unique<TAdvMMSynonymBullet>());
    return FBullets.back().get();
}

TAdvMMSynonymTrigger* TAdvMMSynonymParams::NewTrigger()
{
    FTriggers.push_back(std::make_unique<TAdvMMSynonymTrigger>());
    return FTriggers.back().get();
}
