#pragma once
// The suggestion for a term that matched no word: the closest word-list entry within edit
// distance 4 that begins with the same character; among equally close entries the more
// frequent one when the counters are usable, else the first in list order.
#include "core/IntLists.h"
#include "core/SortStringLists.h"

#include <QString>

struct TParsedQuery;

// The suggested entry of AWordList for ATerm, or an empty string. ACounter (entry ID - 1 =
// occurrences) counts only when it has exactly one entry per word-list entry.
QString FindSuggestedWord(const TSortStringList& AWordList, const TIntList* ACounter, const QString& ATerm);
// Appends ATerm and its suggestion to the search's suggestion lists when one is found.
void FindSuggestion(TParsedQuery& AData, const TIntList* ACounter, const QString& ATerm);
