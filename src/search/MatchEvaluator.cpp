/*
 * Decides whether index units satisfy a parsed query, working upwards from the words found. The
 * constructor prepares lookup tables over the query's sorted word IDs; UnitMatches merges them
 * with a unit's sorted pairs of word ID and position. A hit lowers the Remaining counters from the
 * leaf's parent towards EvalNode, or stores a position for the NEAR checks that follow the merge.
 * This state lives in the query's nodes and is reset per unit, except in whole-text scope, where
 * it must build up over a fragment and the caller resets it.
 */
#include "search/MatchEvaluator.h"

#include <algorithm>

// WIDList has to be in ascending order and stay unchanged, since FWID points into it and the runs
// and binary searches rely on the order. The count is cut to the shorter list so that an index K
// is valid in both.
TMatchEvaluator::TMatchEvaluator(TParsedQuery& AData, int32_t ASearchMatchType, TEvaluationScratch& AScratch)
    : FData(AData),
      FScratch(AScratch),
      FWID(AData.WIDList.Data()),
      FWIDCount(std::min<int>(AData.WIDList.Count(), static_cast<int>(AData.MatchWordsList.size()))),
      FWholeText(ASearchMatchType == SearchInWholeText)
{
    if (FWIDCount > 0) {
        FMinW = FWID[0];
        FMaxW = FWID[FWIDCount - 1];
    }
    FLeafParents.resize(static_cast<size_t>(FWIDCount));
    FFirstOfRun.resize(static_cast<size_t>(FWIDCount));
    FNextDistinct.resize(static_cast<size_t>(FWIDCount));
    // Equal IDs form a run. For the IDs 5, 5, 9 FFirstOfRun is 0, 0, 2, FNextDistinct is 2, 2, 3
    // and FDistinctWords is 2. The second table is filled backwards because each entry copies from
    // the one after it.
    for (int K = 0; K < FWIDCount; ++K) {
        FLeafParents[K] = AData.MatchWordsList[static_cast<size_t>(K)]->Parent;
        FFirstOfRun[K] = K > 0 && FWID[K - 1] == FWID[K] ? FFirstOfRun[K - 1] : K;
    }
    for (int K = FWIDCount - 1; K >= 0; --K)
        FNextDistinct[K] = K + 1 < FWIDCount && FWID[K + 1] == FWID[K] ? FNextDistinct[K + 1] : K + 1;
    for (int K = 0; K < FWIDCount; K = FNextDistinct[K])
        ++FDistinctWords;
    FTouched.reserve(AData.EvalNodesList.size());
    for (TMatchNode* Node : AData.EvalNodesList) {
        Node->Data.Remaining = Node->Data.Required;
        Node->Touched = false;
        if (Node->Data.Positions) {
            Node->Data.Positions->clear();
            FPositionNodes.push_back(Node);
        }
    }
    FNegatedNear = AData.UsesNearFunction &&
                   std::any_of(AData.NearValuesNodesList.begin(), AData.NearValuesNodesList.end(),
                               [](const TMatchNode* ANode) { return ANode->Data.Negated; });
    FChainShape = DetectNearChain();
    // In whole-text scope one unit cannot decide the chain, so UnitMatches takes the general path
    // there.
    FNearChain = FChainShape && !FWholeText;
    if (FChainShape) {
        const TMatchNodeList& Terms = AData.NearValuesNodesList;
        FLeafTerm.assign(static_cast<size_t>(FWIDCount), -1);
        for (int K = 0; K < FWIDCount; ++K)
            FLeafTerm[K] = static_cast<int>(std::find(Terms.begin(), Terms.end(), FLeafParents[K]) - Terms.begin());
        FTermPositions.resize(Terms.size());
        FCovered.resize(Terms.size());
        // Lists one walk per distinct word of the positive terms. A positive term with several
        // children, or without a leaf, has no single word that must occur, so the list is emptied
        // and ChainUnitsFromWalks turns false. A word used by two terms is entered once, as both
        // leaves map to the same run start.
        for (size_t T = 0; T < Terms.size(); ++T) {
            if (Terms[T]->Data.Negated)
                continue;
            if (Terms[T]->Children.size() != 1) {
                FLeadWalks.clear();
                break;
            }
            const auto Leaf = std::find(FLeafTerm.begin(), FLeafTerm.end(), static_cast<int>(T));
            if (Leaf == FLeafTerm.end()) {
                FLeadWalks.clear();
                break;
            }
            const int Walk = FFirstOfRun[static_cast<size_t>(Leaf - FLeafTerm.begin())];
            if (std::find(FLeadWalks.begin(), FLeadWalks.end(), Walk) == FLeadWalks.end())
                FLeadWalks.push_back(Walk);
        }
    }
}

void TMatchEvaluator::ResetEvaluationNodes()
{
    for (TMatchNode* Node : FTouched) {
        Node->Data.Remaining = Node->Data.Required;
        Node->Touched = false;
    }
    FTouched.clear();
    // Storing a position does not touch its node, so the lists need this flag of their own to be
    // cleared.
    if (FPositionsDirty) {
        for (TMatchNode* Node : FPositionNodes)
            Node->Data.Positions->clear();
        FPositionsDirty = false;
    }
}

bool TMatchEvaluator::UnitMatches(const int32_t* AUnit)
{
    if (FNearChain)
        return NearChainUnitMatches(AUnit);
    if (!FWholeText)
        ResetEvaluationNodes();
    // The pairs start after the unit number and the pair count. MergeUnit reads the first and last
    // pair at once, so it must not be called with a count of 0; a unit without pairs can still
    // match through its absent negated words.
    if (AUnit[1] > 0 && FWIDCount > 0 && MergeUnit(AUnit + 2, AUnit[1]))
        return true;
    if (FData.UsesNearFunction && CheckNearPairs(!FWholeText))
        return true;
    // In whole-text scope a negated word may still occur in a later unit: absence is decided
    // once the whole fragment was seen (RecordEndMatches).
    return !FWholeText && !FData.NegativeMatchNodeList.empty() && CheckAbsentNegatives();
}

// Calls RecordWordHit for every pair whose word ID is in WIDList, in ascending word ID and
// stored pair order, walking the shorter side and searching the other by binary search.
bool TMatchEvaluator::MergeUnit(const int32_t* APairs, int32_t ACount)
{
    const int32_t MinU = APairs[0];
    const int32_t MaxU = APairs[2 * (ACount - 1)];
    if (MaxU < FMinW || MinU > FMaxW)
        return false;
    const int WEnd = static_cast<int>(std::upper_bound(FWID, FWID + FWIDCount, MaxU) - FWID);
    // Finds the first pair in [AFrom, ATo) whose ID is not below AWordId, or ATo if there is none.
    // IDs sit in the even slots, positions in the odd ones.
    auto PairLowerBound = [APairs](int AFrom, int ATo, int32_t AWordId) {
        while (AFrom < ATo) {
            const int Mid = AFrom + (ATo - AFrom) / 2;
            if (APairs[2 * Mid] < AWordId)
                AFrom = Mid + 1;
            else
                ATo = Mid;
        }
        return AFrom;
    };
    int UEnd = ACount;
    // Searching for the ID after FMaxW keeps every pair of FMaxW itself inside the range.
    if (MaxU > FMaxW)
        UEnd = PairLowerBound(0, ACount, FMaxW == INT32_MAX ? FMaxW : FMaxW + 1);

    // Each element of the shorter side costs one binary search: 4 pairs against 1000 query IDs
    // take at most 4 searches, not 1000.
    if (UEnd <= WEnd) {
        int WPos = 0;
        for (int I = 0; I < UEnd; ++I) {
            const int32_t WordId = APairs[2 * I];
            if (WordId < FMinW)
                continue;
            // WPos is not moved past a hit, because the next pair may hold the same word at
            // another position.
            WPos = static_cast<int>(std::lower_bound(FWID + WPos, FWID + WEnd, WordId) - FWID);
            if (WPos >= WEnd)
                break;
            if (FWID[WPos] == WordId && RecordWordHit(WPos, APairs[2 * I + 1]))
                return true;
        }
    } else {
        int UPos = 0;
        for (int K = 0; K < WEnd; K = FNextDistinct[K]) {
            const int32_t WordId = FWID[K];
            if (WordId < MinU)
                continue;
            UPos = PairLowerBound(UPos, UEnd, WordId);
            if (UPos >= UEnd)
                break;
            for (; UPos < UEnd && APairs[2 * UPos] == WordId; ++UPos)
                if (RecordWordHit(K, APairs[2 * UPos + 1]))
                    return true;
        }
    }
    return false;
}

// One pair serves all query leaves with that word, hence the loop over the whole run. True means
// the query is already satisfied and the merge can stop.
bool TMatchEvaluator::RecordWordHit(int AIndex, int32_t APosition)
{
    const int First = FFirstOfRun[AIndex];
    const int Next = FNextDistinct[AIndex];
    // A chain is decided after the merge, from all positions together, so no hit ends it early.
    if (FNearChain) {
        for (int K = First; K < Next; ++K)
            FTermPositions[static_cast<size_t>(FLeafTerm[K])].push_back(APosition + FScratch.MovingNearValue);
        return false;
    }
    for (int K = First; K < Next; ++K) {
        TMatchNode* Parent = FLeafParents[K];
        if (!Parent)
            continue;
        if (Parent->Data.CollectPositions) {
            Parent->Data.Positions->push_back(APosition + FScratch.MovingNearValue);
            FPositionsDirty = true;
        } else if (PropagateMatch(Parent)) {
            return true;
        }
    }
    return false;
}

bool TMatchEvaluator::PropagateMatch(TMatchNode* ANode)
{
    // -1 marks the negated word as seen; it never equals 0, so the climb cannot take the node for
    // a satisfied one.
    if (ANode->Data.Negated) {
        ANode->Data.Remaining = -1;
        Touch(ANode);
        return false;
    }
    // A satisfied node ignores further hits. With Required 1 and three hits, the parent is lowered
    // once, by the first.
    if (ANode->Data.Remaining <= 0)
        return false;
    --ANode->Data.Remaining;
    Touch(ANode);
    TMatchNode* Node = ANode;
    // Climbs while nodes become complete. Under a parent with Required 2, the first completed
    // child leaves 1 and the climb stops; the second brings 0 and it goes on.
    while (Node->Data.Remaining == 0) {
        // Runs before the climb, while the children that completed this node still hold their
        // positions.
        if (Node->Data.HasPhrase && Node->Data.CollectPositions)
            GatherChildPositions(Node);
        if (Node->Data.LinkedNodes)
            for (TMatchNode* Linked : *Node->Data.LinkedNodes)
                if (PropagateMatch(Linked))
                    return true;
        TMatchNode* Parent = Node->Parent;
        // Completing a direct child of EvalNode satisfies the query; EvalNode's own counter is not
        // consulted.
        if (Parent == FData.EvalNode)
            return true;
        if (!Parent || Parent->Data.Remaining <= 0)
            return false;
        --Parent->Data.Remaining;
        Touch(Parent);
        Node = Parent;
    }
    return false;
}

void TMatchEvaluator::GatherChildPositions(TMatchNode* ANode)
{
    TPositionList& Target = *ANode->Data.Positions;
    for (TMatchNode* Child : ANode->Children) {
        // Only satisfied children contribute. Lists are appended child by child, so 4, 9 and then
        // 6 gives 4, 9, 6: the result need not be in ascending order.
        if (Child->Data.Remaining == 0 && Child->Data.Positions) {
            Target.insert(Target.end(), Child->Data.Positions->begin(), Child->Data.Positions->end());
            FPositionsDirty = true;
        }
    }
}
