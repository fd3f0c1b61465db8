#pragma once
// The order of the (word ID, position) pairs of one index unit: sorted by word ID with the
// index files' quicksort (middle element as pivot, i running up while below the pivot, j
// running down while above it, swap when i <= j). Pairs with equal word IDs end in the
// order this procedure gives them, which is part of the file format.
#include <cstdint>

// Sorts ACount pairs stored as int32 word ID, int32 position, in place.
void SortIndexPairs(int32_t* APairs, int ACount);
