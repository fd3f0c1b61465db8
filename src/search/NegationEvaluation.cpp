// Negated terms that are not joined by NEAR: decided by their absence from the unit (whole
// text: from the fragment).
#include "search/MatchEvaluator.h"

bool TMatchEvaluator::CheckAbsentNegatives()
{
    for (TMatchNode* Node : FData.NegativeMatchNodeList) {
        // -1: the word occurred in the unit; 0: its absence was already counted for this
        // fragment (whole-text scope keeps the state of earlier units).
        if (Node->Data.Remaining <= 0)
            continue;
        Node->Data.Remaining = 1;
        Touch(Node);
        Node->Data.Negated = false;
        const bool Result = PropagateMatch(Node);
        Node->Data.Negated = true;
        if (Result)
            return true;
    }
    return false;
}
