#pragma once
// A hit's matched units (sentences or paragraphs of its fragment), computed once and kept in
// the hit's node record: the one rule every view, save and command uses.
#include "core/IntLists.h"
#include "search/MatchEvaluation.h"

struct TMMTreeNodeData;
class TIndexImages;

// AHit.Owned, made when missing: empty for a page without a query (one read from a file keeps
// the units it stored), else the unit-list evaluation of the hit's fragment on AIndex; images
// found cut meanwhile are dropped from AImages (and reported by it).
const TIntList& HitUnitsOf(TParsedQuery& AQuery, const TSearchSettings& ASettings, const TSearchIndex& AIndex,
                           TIndexImages& AImages, TMMTreeNodeData& AHit);
