/*
 * Creates and links the query's nodes; FNodes owns them, so Clear invalidates every pointer handed
 * out earlier.
 */
#include "search/MatchTree.h"

TMatchNode* TMatchTree::AddChild(TMatchNode* AParent)
{
    FNodes.push_back(std::make_unique<TMatchNode>());
    TMatchNode* Node = FNodes.back().get();
    Node->Parent = AParent;
    (AParent ? AParent->Children : FRoots).push_back(Node);
    return Node;
}

void TMatchTree::Clear()
{
    FRoots.clear();
    FNodes.clear();
}
