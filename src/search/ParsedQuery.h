#pragma once
// A parsed query: what ParseSearchQuery leaves for the evaluation, the match view and the
// suggestion step. The word IDs it holds are indexes of the word list it was resolved
// against (CurrentWordList). Owned by the result page of its search (or the live count).
#include "core/IntLists.h"
#include "core/SortStringLists.h"
#include "search/MatchTree.h"

#include <QStringList>

struct TParsedQuery {
    TParsedQuery() = default;
    TParsedQuery(const TParsedQuery&) = delete;
    TParsedQuery& operator=(const TParsedQuery&) = delete;

    QStringList BatchKeywordsList;            // the query split at "+", empty entries kept
    QStringList KeywordsList;                 // keywords of the batch being parsed
    QStringList SuggestionsKeywordsListOrig;  // unmatched terms with a suggestion
    QStringList SuggestionsKeywordsListNew;   // the suggested word of the same index
    TMatchTree MatchTree;
    TMatchNodeList NearValuesNodesList;       // nodes in NEAR comparisons, in comparison order
    TMatchNodeList NegativeMatchNodeList;     // negated terms not linked by NEAR
    TMatchNodeList MatchWordsList;            // word leaves; sorted by WordID after parsing
    TMatchNodeList TermNodeList;              // positive terms of the batch being parsed
    TIntList WIDList;                         // WordIDs of MatchWordsList, ascending
    TSOIntList HighlightWIDList;              // word IDs of all matched words; sorted after parsing
    TMatchNodeList EvalNodesList;             // every inner node except EvalNode
    TMatchNode* EvalNode = nullptr;           // the main evaluation node (root)
    bool UsesNearFunction = false;
    const TSimpleSortStringList* CurrentWordList = nullptr;  // DC or NODC list of this search
};
