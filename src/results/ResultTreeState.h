#pragma once
// What a result page keeps beside its result tree to build and change it: the top-level
// nodes (groups) by their group key, for the hits of a search and for a regrouping.
#include "core/IntLists.h"
#include "core/ObjectList.h"

struct TMMTreeNode;
// The top-level nodes of a result tree, keyed by their group key.
using TResultGroupList = TObjectList<TMMTreeNode, TSOIntList>;

struct TResultTreeState {
    TResultTreeState() { ResultTreeLevel1NodeList.SetSorted(true); }
    TResultTreeState(const TResultTreeState&) = delete;
    TResultTreeState& operator=(const TResultTreeState&) = delete;

    TResultGroupList ResultTreeLevel1NodeList;  // result tree groups by key
};
