#pragma once
// The state of one search: the query's evaluation tree (an ordered tree whose nodes carry
// TMatchNodeData, with parent links) and the lists the parser fills for the evaluation over
// the index. Owned by the result page of that search.
#include "core/IntLists.h"
#include "core/ObjectList.h"
#include "core/SortStringLists.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

struct TMatchNode;
struct TMMTreeNode;
// The top-level nodes of a result tree, keyed by their group key.
using TResultGroupList = TObjectList<TMMTreeNode, TSOIntList>;
using TMatchNodeList = std::vector<TMatchNode*>;
// Word positions of a node's hits in the current unit.
using TPositionList = std::vector<int32_t>;

// Unit of matching (SearchMatchType).
constexpr int32_t SearchInSentences = 0;
constexpr int32_t SearchInParagraphs = 1;
constexpr int32_t SearchInWholeText = 2;

struct TMatchNodeData {
    int32_t WordID = -1;      // word ID of a word leaf, else -1
    int32_t Remaining = 0;    // children still to satisfy in the current unit; -1 blocks
    int32_t Required = 0;     // satisfied children that satisfy the node
    bool Negated = false;
    QString Text;
    int32_t NearValue = -1;   // NEAR distance + 1 towards the next NEAR node; -1 none
    int32_t NearIndex = 0;    // insertion index of a NEAR node inside a multi-word synonym
    bool NearForward = false;
    bool NearBackward = false;
    bool NearRegistered = false;
    std::unique_ptr<TPositionList> Positions;  // created on demand (capacity 1000)
    bool CollectPositions = false;
    bool HasPhrase = false;
    TPositionList* LinkPositions = nullptr;    // Positions of the enclosing phrase group; not owned
    std::unique_ptr<TMatchNodeList> LinkedNodes;  // term nodes satisfied together with this node
    int32_t LevelMask = -1;   // synonym levels of the term's prefix, -1 without prefix
};

struct TMatchNode {
    TMatchNodeData Data;
    TMatchNode* Parent = nullptr;
    TMatchNodeList Children;  // in insertion order
    bool Touched = false;     // evaluation: Remaining changed since the last reset
};

class TMatchTree {
public:
    // A new node as the last child of AParent (null: a top-level node).
    TMatchNode* AddChild(TMatchNode* AParent);
    void Clear();
    int Count() const { return static_cast<int>(FNodes.size()); }
    // Top-level nodes in insertion order.
    const TMatchNodeList& Roots() const { return FRoots; }

private:
    std::vector<std::unique_ptr<TMatchNode>> FNodes;
    TMatchNodeList FRoots;
};

struct TMMSearchData {
    TMMSearchData();
    TMMSearchData(const TMMSearchData&) = delete;
    TMMSearchData& operator=(const TMMSearchData&) = delete;

    QStringList BatchKeywordsList;            // the query split at "+", empty entries kept
    QStringList KeywordsList;                 // keywords of the batch being parsed
    QStringList SuggestionsKeywordsListOrig;  // unmatched terms with a suggestion
    QStringList SuggestionsKeywordsListNew;   // the suggested word of the same index
    TMatchTree MatchTree;
    TMatchNodeList NearValuesNodesList;       // nodes in NEAR comparisons, in comparison order
    TMatchNodeList NegativeMatchNodeList;     // negated terms not linked by NEAR
    TMatchNodeList MatchWordsList;            // word leaves; sorted by WordID after parsing
    TMatchNodeList TermNodeList;              // positive terms of the batch being parsed
    int32_t SearchMatchType = SearchInSentences;
    TIntList WIDList;                         // WordIDs of MatchWordsList, ascending
    TSOIntList HighlightWIDList;              // word IDs of all matched words; sorted after parsing
    TMatchNodeList EvalNodesList;             // every inner node except EvalNode
    TMatchNode* EvalNode = nullptr;           // the main evaluation node (root)
    TResultGroupList ResultTreeLevel1NodeList;  // result tree groups by key
    bool SortByRemedy = false;
    bool SortByRecordCount = false;
    bool NODC = false;
    bool DisplayHeadings = false;
    bool UsesNearFunction = false;
    uint8_t SynonymTriggerLevels = 0;         // bit 0 level 1 ... bit 5 level 6
    const TSimpleSortStringList* CurrentWordList = nullptr;  // DC or NODC list of this search
    int32_t MovingNearValue = 0;              // position offset in whole-text matching
};
