#pragma once
// Finding the triggers that match a text, and resolving follow texts to trigger indexes.
#include "core/IntLists.h"
#include "synonyms/SynonymParams.h"

#include <QString>
#include <vector>

// Indexes, ascending, of the entries of a trigger list (sorted with cut-off 2) that match
// AText (lower case, no level suffix): the entry's text equals AText, or the entry's
// trigger has HasWildcard and AText begins with the entry's text. A masked list is examined
// entry by entry; in a plain list only the run of entries that share AText's first two
// characters is examined (one-character prefix triggers therefore never match a longer text).
std::vector<int> FindTriggers(const TSynonymTriggerList& AList, const QString& AText, bool AMasked);

// Appends to ATargets every entry of AList that matches the follow text AText (text + level
// suffix) and whose own levels share a bit with the suffix's; IntObject 1 for a masked list,
// 0 for a plain one. An empty AText raises "Empty follow trigger".
void ResolveFollowTrigger(const TSynonymTriggerList& AList, const QString& AText, bool AMasked, TSOIntList& ATargets);
