#pragma once
// What one evaluation changes as it walks the units of a fragment, besides the node state
// of the match tree. Owned by the evaluation (EvaluateSearch), never by a page.
#include <cstdint>

struct TEvaluationScratch {
    int32_t MovingNearValue = 0;  // whole-text scope: the pairs of the fragment's earlier units,
                                  // added to the word positions of the current one
};
