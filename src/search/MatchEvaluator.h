#pragma once
// The evaluation of a parsed query over the units of the index: the node walk of AND, OR and
// phrases (MatchEvaluator.cpp), NEAR pairs and chains (NearEvaluation.cpp) and negated terms
// (NegationEvaluation.cpp). Used by the posting walks of a search and by the unit list of a
// hit.
#include "search/EvaluationScratch.h"
#include "search/IndexPositions.h"
#include "search/ParsedQuery.h"
#include "search/SearchSettings.h"

#include <cstdint>
#include <vector>

// The evaluation of one parsed query over index units. Node state is reset per unit (or
// per fragment in whole-text scope); only the nodes changed since the last reset are
// restored, so a unit without query words costs its merge alone.
class TMatchEvaluator {
public:
    TMatchEvaluator(TParsedQuery& AData, int32_t ASearchMatchType, TEvaluationScratch& AScratch);

    // AUnit points at a unit's number; its pair count and pairs follow.
    bool UnitMatches(const int32_t* AUnit);
    void ResetEvaluationNodes();
    bool RecordWordHit(int AIndex, int32_t APosition);
    bool PropagateMatch(TMatchNode* ANode);
    void GatherChildPositions(TMatchNode* ANode);
    // ADecideNegated: whether pairs with a negated term are decided now. In whole-text scope
    // they wait for the end of the fragment, since a later unit may still bring the word.
    bool CheckNearPairs(bool ADecideNegated);
    bool PositionsWithinDistance(TMatchNode* ALeft, TMatchNode* ARight);
    bool AcceptNearPair(TMatchNode* ALeft, TMatchNode* ARight);
    bool CheckAbsentNegatives();
    // A NEAR chain of plain terms, some of them negated (see DetectNearChain), in any scope:
    // such a query can be decided from the positions table alone.
    bool NearChainQuery() const { return FChainShape; }
    // Distinct words of the query (a prefix may bring thousands).
    int DistinctWords() const { return FDistinctWords; }
    // Starts walks over the units of the query's words in ATable (one package's table).
    void StartPositions(const TIndexPositions& ATable);
    // Whether the units holding every positive term of the chain can be found by its walks
    // alone: each positive term is one word.
    bool ChainUnitsFromWalks() const { return !FLeadWalks.empty(); }
    // Then the first unit at or after AFrom that holds all those words (their walks stand on
    // it, each list read once), in ascending offsets between two StartPositions; false when
    // none is left.
    bool NextChainUnit(uint32_t AFrom, uint32_t& AUnit);
    // Whether the chain holds in the unit at AUnitOffset, from the positions table; the
    // offsets asked for ascend between two StartPositions.
    bool UnitMatchesFromPositions(uint32_t AUnitOffset);
    // Whole-text scope: whether it holds in the record whose units lie in [AFrom, ATo), with
    // the positions of later units shifted by the pairs of the earlier ones.
    bool RecordMatchesFromPositions(uint32_t AFrom, uint32_t ATo);
    // Whole-text scope, after the last unit of a fragment: whether a batch holds with its
    // negated terms, plain or joined by NEAR, decided over the whole fragment.
    bool RecordEndMatches()
    {
        if (!FWholeText)
            return false;
        if (FNegatedNear && CheckNearPairs(true))
            return true;
        return !FData.NegativeMatchNodeList.empty() && CheckAbsentNegatives();
    }

private:
    bool MergeUnit(const int32_t* APairs, int32_t ACount);
    // A chain "a /n b /m -c ..." of plain terms in one batch (no phrase or link; a term may be
    // negated, at least one is not) is decided from the terms' positions alone: it holds when
    // every term is in an adjacent pair that holds (see NearPairHolds), which is what the
    // general walk concludes for such a query, without its per-unit node bookkeeping. In
    // whole-text scope the positions are those of the whole fragment, so a negated term is
    // decided over the whole fragment there too.
    bool DetectNearChain() const;
    bool NearChainUnitMatches(const int32_t* AUnit);
    // Whether the chain holds on the terms' positions gathered in FTermPositions.
    bool NearChainHolds();
    void Touch(TMatchNode* ANode)
    {
        if (!ANode->Touched) {
            ANode->Touched = true;
            FTouched.push_back(ANode);
        }
    }
    static bool HasPositions(const TMatchNode* ANode) { return ANode->Data.Positions && !ANode->Data.Positions->empty(); }

    TParsedQuery& FData;
    TEvaluationScratch& FScratch;
    const int32_t* FWID;
    int FWIDCount;
    int32_t FMinW = 0;
    int32_t FMaxW = -1;
    std::vector<TMatchNode*> FLeafParents;  // per WIDList index: parent of the leaf
    std::vector<int> FFirstOfRun;           // per WIDList index: first index with that ID
    std::vector<int> FNextDistinct;         // per WIDList index: first index with a greater ID
    int FDistinctWords = 0;
    TMatchNodeList FTouched;
    TMatchNodeList FPositionNodes;          // nodes that own a position list
    bool FPositionsDirty = false;
    bool FWholeText;
    bool FNegatedNear = false;                   // a negated term takes part in NEAR
    bool FNearChain = false;                     // FChainShape, decided per unit in the unit walk
    bool FChainShape = false;
    std::vector<TIndexPositions::TWordWalk> FWalks;  // per WIDList index of a distinct word
    std::vector<int> FLeafTerm;                  // per WIDList index: its chain term, -1 none
    std::vector<int> FLeadWalks;                 // the walks of the positive terms' words (ChainUnitsFromWalks)
    std::vector<TPositionList> FTermPositions;   // per chain term: positions in the unit (whole text: fragment)
    std::vector<char> FCovered;                  // per chain term: in a pair that holds
};

