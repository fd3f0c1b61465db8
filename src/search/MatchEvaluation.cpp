#include "search/MatchEvaluation.h"

#include "core/Errors.h"
#include "packages/PackageCatalog.h"
#include "search/EvaluationScratch.h"
#include "search/IndexPositions.h"
#include "search/IndexPostings.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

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
    // Starts walks over the units of the query's words in ATable (one package's table).
    void StartPositions(const TIndexPositions& ATable);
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
    TMatchNodeList FTouched;
    TMatchNodeList FPositionNodes;          // nodes that own a position list
    bool FPositionsDirty = false;
    bool FWholeText;
    bool FNegatedNear = false;                   // a negated term takes part in NEAR
    bool FNearChain = false;                     // FChainShape, decided per unit in the unit walk
    bool FChainShape = false;
    std::vector<TIndexPositions::TWordWalk> FWalks;  // per WIDList index of a distinct word
    std::vector<int> FLeafTerm;                  // per WIDList index: its chain term, -1 none
    std::vector<TPositionList> FTermPositions;   // per chain term: positions in the unit (whole text: fragment)
    std::vector<char> FCovered;                  // per chain term: in a pair that holds
};

// Walks two ascending position lists as the NEAR check does, calling AOnNear(left, right) for
// each pair within ALeft's distance and direction; true as soon as AOnNear returns true, else
// whether any pair was near.
template <class TOnNear>
bool WalkNearPairs(const TPositionList& ALeft, const TPositionList& ARight, const TMatchNodeData& ALeftData,
                   TOnNear&& AOnNear)
{
    const int64_t Distance = ALeftData.NearValue;
    bool Found = false;
    size_t I = 0;
    size_t J = 0;
    while (I < ALeft.size() && J < ARight.size()) {
        const int64_t D = int64_t(ALeft[I]) - ARight[J];
        bool Near;
        if (ALeftData.NearForward)
            Near = D <= 0 && -D <= Distance;
        else if (ALeftData.NearBackward)
            Near = D >= 0 && D <= Distance;
        else
            Near = std::llabs(D) <= Distance;
        if (Near) {
            if (AOnNear(ALeft[I], ARight[J]))
                return true;
            Found = true;
        }
        if (D < 0)
            ++I;
        else
            ++J;
    }
    return Found;
}

// Whether two adjacent terms of a NEAR chain hold together, from their positions in a unit
// (whole text: the fragment), as CheckNearPairs decides it with negated pairs decided: two
// plain terms when some pair of their positions lies within the left term's distance and
// direction; a plain and a negated term when the plain one occurs and no such pair exists;
// two negated terms unless both occur with such a pair.
bool NearPairHolds(TPositionList& ALeft, TPositionList& ARight, const TMatchNodeData& ALeftData,
                   const TMatchNodeData& ARightData)
{
    const bool LeftHas = !ALeft.empty();
    const bool RightHas = !ARight.empty();
    if (!LeftHas && ALeftData.Negated)
        return ALeftData.NearValue != -1 && ARightData.NearIndex >= ALeftData.NearIndex &&
               (RightHas || ARightData.Negated);
    if (!LeftHas || ALeftData.NearValue == -1)
        return false;
    if (!RightHas)
        return ARightData.Negated;
    if (!std::is_sorted(ALeft.begin(), ALeft.end()))
        std::sort(ALeft.begin(), ALeft.end());
    if (!std::is_sorted(ARight.begin(), ARight.end()))
        std::sort(ARight.begin(), ARight.end());
    const bool Near = WalkNearPairs(ALeft, ARight, ALeftData, [](int32_t, int32_t) { return true; });
    return ALeftData.Negated || ARightData.Negated ? !Near : Near;
}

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
    for (int K = 0; K < FWIDCount; ++K) {
        FLeafParents[K] = AData.MatchWordsList[static_cast<size_t>(K)]->Parent;
        FFirstOfRun[K] = K > 0 && FWID[K - 1] == FWID[K] ? FFirstOfRun[K - 1] : K;
    }
    for (int K = FWIDCount - 1; K >= 0; --K)
        FNextDistinct[K] = K + 1 < FWIDCount && FWID[K + 1] == FWID[K] ? FNextDistinct[K + 1] : K + 1;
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
    FNearChain = FChainShape && !FWholeText;
    if (FChainShape) {
        const TMatchNodeList& Terms = AData.NearValuesNodesList;
        FLeafTerm.assign(static_cast<size_t>(FWIDCount), -1);
        for (int K = 0; K < FWIDCount; ++K)
            FLeafTerm[K] = static_cast<int>(std::find(Terms.begin(), Terms.end(), FLeafParents[K]) - Terms.begin());
        FTermPositions.resize(Terms.size());
        FCovered.resize(Terms.size());
    }
}

bool TMatchEvaluator::DetectNearChain() const
{
    if (!FData.UsesNearFunction || !FData.EvalNode || FData.EvalNode->Children.size() != 1 ||
        !FData.NegativeMatchNodeList.empty() || FWIDCount == 0)
        return false;
    const TMatchNode* Batch = FData.EvalNode->Children.front();
    const TMatchNodeList& Terms = FData.NearValuesNodesList;
    // A chain of negated terms alone matches units without any of its words, which are not
    // candidates of the walk over the postings.
    if (std::all_of(Terms.begin(), Terms.end(), [](const TMatchNode* ATerm) { return ATerm->Data.Negated; }))
        return false;
    if (Terms.size() < 2 || Batch->Children != Terms || Batch->Data.Required != static_cast<int32_t>(Terms.size()) ||
        Batch->Data.Negated || Batch->Data.HasPhrase || Batch->Data.CollectPositions ||
        (Batch->Data.LinkedNodes && !Batch->Data.LinkedNodes->empty()))
        return false;
    for (size_t K = 0; K < Terms.size(); ++K) {
        const TMatchNodeData& Term = Terms[K]->Data;
        // A negated word outside the word list has no leaves: it never occurs.
        if (!Term.CollectPositions || !Term.Positions || Term.HasPhrase || Term.LinkPositions ||
            (Term.LinkedNodes && !Term.LinkedNodes->empty()) || Term.Required != 1 || Term.WordID >= 0 ||
            (Terms[K]->Children.empty() && !Term.Negated) || (K + 1 < Terms.size() && Term.NearValue == -1))
            return false;
        for (const TMatchNode* Leaf : Terms[K]->Children)
            if (Leaf->Data.WordID < 0 || !Leaf->Children.empty() || Leaf->Data.Negated || Leaf->Data.CollectPositions ||
                (Leaf->Data.LinkedNodes && !Leaf->Data.LinkedNodes->empty()))
                return false;
    }
    // Nothing else takes part: every evaluated node is the batch, a term or a term's word,
    // and every word of the list belongs to a term.
    for (const TMatchNode* Node : FData.EvalNodesList)
        if (Node != Batch && std::find(Terms.begin(), Terms.end(), Node) == Terms.end() &&
            (!Node->Parent || std::find(Terms.begin(), Terms.end(), Node->Parent) == Terms.end()))
            return false;
    for (int K = 0; K < FWIDCount; ++K)
        if (std::find(Terms.begin(), Terms.end(), FLeafParents[K]) == Terms.end())
            return false;
    return true;
}

bool TMatchEvaluator::NearChainUnitMatches(const int32_t* AUnit)
{
    for (TPositionList& Positions : FTermPositions)
        Positions.clear();
    if (AUnit[1] <= 0)
        return false;
    MergeUnit(AUnit + 2, AUnit[1]);
    return NearChainHolds();
}

void TMatchEvaluator::StartPositions(const TIndexPositions& ATable)
{
    FWalks.assign(static_cast<size_t>(FWIDCount), TIndexPositions::TWordWalk());
    for (int K = 0; K < FWIDCount; K = FNextDistinct[K])
        FWalks[static_cast<size_t>(K)] = TIndexPositions::TWordWalk(ATable, FWID[K]);
}

bool TMatchEvaluator::UnitMatchesFromPositions(uint32_t AUnitOffset)
{
    for (TPositionList& Positions : FTermPositions)
        Positions.clear();
    for (int K = 0; K < FWIDCount; K = FNextDistinct[K]) {
        TIndexPositions::TWordWalk& Walk = FWalks[static_cast<size_t>(K)];
        if (!Walk.SeekTo(AUnitOffset) || Walk.Unit() != AUnitOffset)
            continue;
        const std::span<const uint32_t> Positions = Walk.Positions();
        for (int J = K; J < FNextDistinct[K]; ++J)
            FTermPositions[static_cast<size_t>(FLeafTerm[J])].insert(
                FTermPositions[static_cast<size_t>(FLeafTerm[J])].end(), Positions.begin(), Positions.end());
    }
    return NearChainHolds();
}

bool TMatchEvaluator::RecordMatchesFromPositions(uint32_t AFrom, uint32_t ATo)
{
    for (TPositionList& Positions : FTermPositions)
        Positions.clear();
    for (int K = 0; K < FWIDCount; K = FNextDistinct[K]) {
        TIndexPositions::TWordWalk& Walk = FWalks[static_cast<size_t>(K)];
        for (bool On = Walk.SeekTo(AFrom); On && Walk.Unit() < ATo; On = Walk.SeekTo(Walk.Unit() + 1)) {
            const int32_t Shift = static_cast<int32_t>(Walk.Shift());
            for (const uint32_t Position : Walk.Positions())
                for (int J = K; J < FNextDistinct[K]; ++J)
                    FTermPositions[static_cast<size_t>(FLeafTerm[J])].push_back(static_cast<int32_t>(Position) + Shift);
        }
    }
    return NearChainHolds();
}

bool TMatchEvaluator::NearChainHolds()
{
    std::fill(FCovered.begin(), FCovered.end(), 0);
    const TMatchNodeList& Terms = FData.NearValuesNodesList;
    for (size_t K = 0; K + 1 < FTermPositions.size(); ++K)
        if (NearPairHolds(FTermPositions[K], FTermPositions[K + 1], Terms[K]->Data, Terms[K + 1]->Data))
            FCovered[K] = FCovered[K + 1] = 1;
    return std::all_of(FCovered.begin(), FCovered.end(), [](char ACovered) { return ACovered != 0; });
}

void TMatchEvaluator::ResetEvaluationNodes()
{
    for (TMatchNode* Node : FTouched) {
        Node->Data.Remaining = Node->Data.Required;
        Node->Touched = false;
    }
    FTouched.clear();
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
    if (MaxU > FMaxW)
        UEnd = PairLowerBound(0, ACount, FMaxW == INT32_MAX ? FMaxW : FMaxW + 1);

    if (UEnd <= WEnd) {
        int WPos = 0;
        for (int I = 0; I < UEnd; ++I) {
            const int32_t WordId = APairs[2 * I];
            if (WordId < FMinW)
                continue;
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

bool TMatchEvaluator::RecordWordHit(int AIndex, int32_t APosition)
{
    const int First = FFirstOfRun[AIndex];
    const int Next = FNextDistinct[AIndex];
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
    if (ANode->Data.Negated) {
        ANode->Data.Remaining = -1;
        Touch(ANode);
        return false;
    }
    if (ANode->Data.Remaining <= 0)
        return false;
    --ANode->Data.Remaining;
    Touch(ANode);
    TMatchNode* Node = ANode;
    while (Node->Data.Remaining == 0) {
        if (Node->Data.HasPhrase && Node->Data.CollectPositions)
            GatherChildPositions(Node);
        if (Node->Data.LinkedNodes)
            for (TMatchNode* Linked : *Node->Data.LinkedNodes)
                if (PropagateMatch(Linked))
                    return true;
        TMatchNode* Parent = Node->Parent;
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
        if (Child->Data.Remaining == 0 && Child->Data.Positions) {
            Target.insert(Target.end(), Child->Data.Positions->begin(), Child->Data.Positions->end());
            FPositionsDirty = true;
        }
    }
}

bool TMatchEvaluator::CheckNearPairs(bool ADecideNegated)
{
    const TMatchNodeList& List = FData.NearValuesNodesList;
    for (size_t K = 0; K + 1 < List.size(); ++K) {
        TMatchNode* Left = List[K];
        TMatchNode* Right = List[K + 1];
        const bool WithNegated = Left->Data.Negated || Right->Data.Negated;
        if (WithNegated && !ADecideNegated)
            continue;
        const bool LeftHas = HasPositions(Left);
        const bool RightHas = HasPositions(Right);
        if (Left->Data.Negated && !LeftHas) {
            // An absent negated term pairs only within its own chain (it carries the
            // operator) and only with a partner that is present or negated itself.
            if (Left->Data.NearValue != -1 && Right->Data.NearIndex >= Left->Data.NearIndex &&
                (RightHas || Right->Data.Negated) && AcceptNearPair(Left, Right))
                return true;
        } else if (LeftHas && Left->Data.NearValue != -1) {
            if (Right->Data.Negated && !RightHas) {
                if (AcceptNearPair(Left, Right))
                    return true;
            } else if (RightHas) {
                if (PositionsWithinDistance(Left, Right)) {
                    if (!WithNegated && (PropagateMatch(Left) || PropagateMatch(Right)))
                        return true;
                } else if (WithNegated && AcceptNearPair(Left, Right)) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool TMatchEvaluator::PositionsWithinDistance(TMatchNode* ALeft, TMatchNode* ARight)
{
    TPositionList& Left = *ALeft->Data.Positions;
    TPositionList& Right = *ARight->Data.Positions;
    std::sort(Left.begin(), Left.end());
    std::sort(Right.begin(), Right.end());
    TPositionList* Link = ALeft->Data.LinkPositions;
    return WalkNearPairs(Left, Right, ALeft->Data, [&](int32_t ALeftPosition, int32_t ARightPosition) {
        if (!Link)
            return true;
        Link->push_back(ALeftPosition);
        Link->push_back(ARightPosition);
        FPositionsDirty = true;
        return false;
    });
}

bool TMatchEvaluator::AcceptNearPair(TMatchNode* ALeft, TMatchNode* ARight)
{
    const bool LeftNegated = ALeft->Data.Negated;
    const bool RightNegated = ARight->Data.Negated;
    ALeft->Data.Negated = false;
    ARight->Data.Negated = false;
    const bool Result = PropagateMatch(ALeft) || PropagateMatch(ARight);
    ALeft->Data.Negated = LeftNegated;
    ARight->Data.Negated = RightNegated;
    return Result;
}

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

// The enabled flag per LibId of one package, asked once per library.
class TLibrarySwitch {
public:
    TLibrarySwitch(const TSearchIndex& AIndex, int AMMId) : FIndex(AIndex), FMMId(AMMId) {}
    bool Enabled(int32_t ALibId)
    {
        if (!FIndex.LibraryEnabled)
            return true;
        constexpr int32_t CachedLibIds = 1 << 20;
        if (ALibId < 0 || ALibId >= CachedLibIds)
            return FIndex.LibraryEnabled(FMMId, ALibId);
        if (static_cast<size_t>(ALibId) >= FStates.size())
            FStates.resize(static_cast<size_t>(ALibId) + 1, -1);
        int8_t& State = FStates[static_cast<size_t>(ALibId)];
        if (State < 0)
            State = FIndex.LibraryEnabled(FMMId, ALibId) ? 1 : 0;
        return State == 1;
    }

private:
    const TSearchIndex& FIndex;
    int FMMId;
    std::vector<int8_t> FStates;
};

}  // namespace

TSearchIndex TSearchIndex::FromCatalog(const TPackageCatalog& ACatalog)
{
    TSearchIndex Index;
    Index.CompiledMMPackIDList = &ACatalog.GlobalCompiledMMPackIDList;
    Index.SentenceImages = &ACatalog.GlobalSMemoryList;
    Index.ParagraphImages = &ACatalog.GlobalPMemoryList;
    Index.LibraryEnabled = [&ACatalog](int AMMId, int ALibId) {
        try {
            return ACatalog.IsLibraryEnabled(AMMId, ALibId);
        } catch (const EListError&) {
            return false;
        }
    };
    return Index;
}

const TIndexImage* TSearchIndex::Image(int AMMId, int32_t ASearchMatchType) const
{
    const std::vector<TIndexImageRef>* Images = ASearchMatchType == SearchInSentences ? SentenceImages : ParagraphImages;
    if (!Images || AMMId < 1 || static_cast<size_t>(AMMId) > Images->size())
        return nullptr;
    return (*Images)[static_cast<size_t>(AMMId) - 1].get();
}

namespace {

// The records a query can match, for skipping the others. A positive term is satisfied only
// by hits of the words below it (directly, through a synonym group or phrase, or a NEAR pair
// with positions), or, for a term linked from a multi-word synonym, by hits of that synonym's
// words. So when every batch has a positive term, a record (and in sentence or paragraph
// scope a unit) can match only if it holds, for some batch, a word of each positive term; when
// links exist, only if it holds any query word. Without a positive term in every batch (a
// negated term alone matches by absence) nothing is skipped.
class TCandidateFilter {
public:
    explicit TCandidateFilter(const TParsedQuery& AData)
    {
        if (!AData.EvalNode || AData.WIDList.Count() == 0 || AData.EvalNode->Children.empty())
            return;
        for (const TMatchNode* Batch : AData.EvalNode->Children) {
            std::vector<std::vector<int32_t>> Terms;
            for (const TMatchNode* Term : Batch->Children) {
                if (Term->Data.Negated)
                    continue;
                Terms.emplace_back();
                CollectWordIds(Term, Terms.back());
                std::sort(Terms.back().begin(), Terms.back().end());
            }
            if (Terms.empty())
                return;
            FBatches.push_back(std::move(Terms));
        }
        FLinked = std::any_of(AData.EvalNodesList.begin(), AData.EvalNodesList.end(), [](const TMatchNode* ANode) {
            return ANode->Data.LinkedNodes && !ANode->Data.LinkedNodes->empty();
        });
        FActive = true;
    }

    bool Active() const { return FActive; }

    // The candidate record offsets (AUnits: unit offsets) of one image, ascending.
    void Candidates(const TParsedQuery& AData, const TIndexPostings& APostings, bool AUnits,
                    std::vector<uint32_t>& ARecords)
    {
        const auto AnyOf = AUnits ? &TIndexPostings::UnitsWithAnyOf : &TIndexPostings::RecordsWithAnyOf;
        Collect(AData, ARecords, [&](const int32_t* AWordIds, int ACount, std::vector<uint32_t>& AResult) {
            (APostings.*AnyOf)(AWordIds, ACount, AResult);
        });
    }
    // The candidate unit offsets among those in [AFrom, ATo) (one record's units), ascending.
    void UnitCandidatesIn(const TParsedQuery& AData, const TIndexPostings& APostings, uint32_t AFrom, uint32_t ATo,
                          std::vector<uint32_t>& AUnits)
    {
        Collect(AData, AUnits, [&](const int32_t* AWordIds, int ACount, std::vector<uint32_t>& AResult) {
            APostings.UnitsWithAnyOfIn(AWordIds, ACount, AFrom, ATo, AResult);
        });
    }

private:
    // Per batch the offsets holding a word of each positive term, united over the batches
    // (a linked query: any of its words); AAnyOf(word IDs, count, result) gives one term's.
    template <typename TAnyOf>
    void Collect(const TParsedQuery& AData, std::vector<uint32_t>& ARecords, TAnyOf AAnyOf)
    {
        if (FLinked) {
            AAnyOf(AData.WIDList.Data(), AData.WIDList.Count(), ARecords);
            return;
        }
        ARecords.clear();
        for (const auto& Batch : FBatches) {
            bool First = true;
            for (const auto& Words : Batch) {
                AAnyOf(Words.data(), static_cast<int>(Words.size()), FTerm);
                if (First) {
                    FBatch.swap(FTerm);
                    First = false;
                } else {
                    FMerged.clear();
                    std::set_intersection(FBatch.begin(), FBatch.end(), FTerm.begin(), FTerm.end(),
                                          std::back_inserter(FMerged));
                    FBatch.swap(FMerged);
                }
                if (FBatch.empty())
                    break;
            }
            FMerged.clear();
            std::set_union(ARecords.begin(), ARecords.end(), FBatch.begin(), FBatch.end(), std::back_inserter(FMerged));
            ARecords.swap(FMerged);
        }
    }

    static void CollectWordIds(const TMatchNode* ANode, std::vector<int32_t>& AIds)
    {
        for (const TMatchNode* Child : ANode->Children) {
            if (Child->Data.WordID >= 0)
                AIds.push_back(Child->Data.WordID);
            CollectWordIds(Child, AIds);
        }
    }

    std::vector<std::vector<std::vector<int32_t>>> FBatches;  // per batch, per positive term: its word IDs
    bool FLinked = false;
    bool FActive = false;
    std::vector<uint32_t> FTerm, FBatch, FMerged;
};

// A query of plain terms only: every batch is terms of single words (a word of the list,
// its forms by prefix or diacritics, single-word synonyms), at least one of them not negated,
// and nothing takes positions (no NEAR, no phrase, no multi-word synonym). Such a query is
// answered from the postings alone, without visiting units:
// - in sentence and paragraph scope a unit satisfies a batch when it holds a word of each of
//   its terms and no word of its negated terms, as the node counting does;
// - in whole-text scope a fragment satisfies a batch when it holds a word of each term and
//   no word of the batch's negated terms anywhere.
class TPlainQuery {
public:
    explicit TPlainQuery(const TParsedQuery& AData)
    {
        if (!AData.EvalNode || AData.UsesNearFunction || AData.EvalNode->Children.empty() ||
            !AData.NearValuesNodesList.empty())
            return;
        for (const TMatchNode* Node : AData.EvalNodesList)
            if (Node->Data.CollectPositions || Node->Data.HasPhrase || Node->Data.Positions ||
                (Node->Data.LinkedNodes && !Node->Data.LinkedNodes->empty()))
                return;
        for (const TMatchNode* Batch : AData.EvalNode->Children) {
            TBatch Terms;
            for (const TMatchNode* Term : Batch->Children) {
                if (Term->Data.Required != 1 || Term->Data.WordID >= 0)
                    return;
                std::vector<int32_t> Words;
                for (const TMatchNode* Leaf : Term->Children) {
                    if (Leaf->Data.WordID < 0 || !Leaf->Children.empty() || Leaf->Data.Negated)
                        return;
                    Words.push_back(Leaf->Data.WordID);
                }
                std::sort(Words.begin(), Words.end());
                (Term->Data.Negated ? Terms.Negated : Terms.Positive).push_back(std::move(Words));
            }
            if (Terms.Positive.empty() || Batch->Data.Required != static_cast<int32_t>(Batch->Children.size()))
                return;
            FBatches.push_back(std::move(Terms));
        }
        FActive = true;
    }

    bool Active() const { return FActive; }

    // The offsets of the matching records of one image, ascending.
    void Matches(const TIndexPostings& APostings, bool AWholeText, std::vector<uint32_t>& ARecords)
    {
        ARecords.clear();
        for (const TBatch& Batch : FBatches) {
            // A batch of one term holds in the records that hold a word of it, in any scope.
            const bool ByRecords = AWholeText || (Batch.Positive.size() == 1 && Batch.Negated.empty());
            // Records or units holding a word of every term.
            bool First = true;
            for (const std::vector<int32_t>& Words : Batch.Positive) {
                AnyOf(APostings, ByRecords, Words, First ? FBatch : FTerm);
                if (!First) {
                    FMerged.clear();
                    std::set_intersection(FBatch.begin(), FBatch.end(), FTerm.begin(), FTerm.end(),
                                          std::back_inserter(FMerged));
                    FBatch.swap(FMerged);
                }
                First = false;
                if (FBatch.empty())
                    break;
            }
            for (const std::vector<int32_t>& Words : Batch.Negated) {
                if (FBatch.empty())
                    break;
                // Records (whole text) or units holding a word of the negated term drop out.
                AnyOf(APostings, ByRecords, Words, FTerm);
                FMerged.clear();
                std::set_difference(FBatch.begin(), FBatch.end(), FTerm.begin(), FTerm.end(),
                                    std::back_inserter(FMerged));
                FBatch.swap(FMerged);
            }
            if (!ByRecords) {
                // Units to their records, once each.
                FMerged.clear();
                TIndexPostings::TRecordWalk Walk(APostings);
                for (const uint32_t Unit : FBatch) {
                    const uint32_t Record = Walk.RecordOf(Unit);
                    if (FMerged.empty() || FMerged.back() != Record)
                        FMerged.push_back(Record);
                }
                FBatch.swap(FMerged);
            }
            FMerged.clear();
            std::set_union(ARecords.begin(), ARecords.end(), FBatch.begin(), FBatch.end(), std::back_inserter(FMerged));
            ARecords.swap(FMerged);
        }
    }

private:
    struct TBatch {
        std::vector<std::vector<int32_t>> Positive;  // per term: its word IDs, ascending
        std::vector<std::vector<int32_t>> Negated;
    };
    static void AnyOf(const TIndexPostings& APostings, bool ARecords, const std::vector<int32_t>& AWords,
                      std::vector<uint32_t>& AResult)
    {
        if (ARecords)
            APostings.RecordsWithAnyOf(AWords.data(), static_cast<int>(AWords.size()), AResult);
        else
            APostings.UnitsWithAnyOf(AWords.data(), static_cast<int>(AWords.size()), AResult);
    }

    std::vector<TBatch> FBatches;
    bool FActive = false;
    std::vector<uint32_t> FTerm, FBatch, FMerged;
};

const TIndexImageRef* ImageRef(const TSearchIndex& AIndex, int AMMId, int32_t ASearchMatchType)
{
    const std::vector<TIndexImageRef>* Images =
        ASearchMatchType == SearchInSentences ? AIndex.SentenceImages : AIndex.ParagraphImages;
    if (!Images || AMMId < 1 || static_cast<size_t>(AMMId) > Images->size())
        return nullptr;
    const TIndexImageRef& Ref = (*Images)[static_cast<size_t>(AMMId) - 1];
    return Ref ? &Ref : nullptr;
}

// The record that follows ARecord (the end when ARecord is the last), or null when the
// record does not fit in the image: a mapped image whose file was cut reads zeros.
const int32_t* RecordEndOf(const int32_t* ARecord, const int32_t* AImageEnd)
{
    if (AImageEnd - ARecord < 3 || ARecord[2] < 12 || ARecord[2] / 4 > AImageEnd - ARecord)
        return nullptr;
    return ARecord + ARecord[2] / 4;
}

// The unit that follows AUnit inside a record ending at ARecordEnd, or null when AUnit's
// pairs do not fit.
inline const int32_t* NextUnit(const int32_t* AUnit, const int32_t* ARecordEnd)
{
    const int32_t Count = AUnit[1];
    if (ARecordEnd - AUnit < 2 || Count < 0 || Count > (ARecordEnd - AUnit - 2) / 2)
        return nullptr;
    return AUnit + 2 + 2 * Count;
}

}  // namespace

int EvaluateSearch(TParsedQuery& AData, const TSearchSettings& ASettings, const TSearchIndex& AIndex,
                   TSearchHitSink& ASink)
{
    if (!AIndex.CompiledMMPackIDList)
        return 0;
    TEvaluationScratch Scratch;
    TMatchEvaluator Evaluator(AData, ASettings.SearchMatchType, Scratch);
    const bool WholeText = ASettings.SearchMatchType == SearchInWholeText;
    TCandidateFilter Filter(AData);
    TPlainQuery Plain(AData);
    std::vector<uint32_t> Candidates;
    std::vector<std::pair<int32_t, int32_t>> Hits;  // FragId, LibId of the package's hits
    std::vector<std::pair<int32_t, int32_t>> RecordIds;  // LibId, FragId of candidate records
    int Count = 0;
    for (int P = 0; P < AIndex.CompiledMMPackIDList->Count(); ++P) {
        const int MMId = AIndex.CompiledMMPackIDList->Items(P);
        const TIndexImageRef* Image = ImageRef(AIndex, MMId, ASettings.SearchMatchType);
        if (!Image)
            continue;
        const TIndexImage& Img = **Image;
        Scratch.MovingNearValue = 0;
        TLibrarySwitch Libraries(AIndex, MMId);
        const int32_t* Data = Img.Data();
        const int32_t* DataEnd = Data + Img.IntCount();
        const std::shared_ptr<const TIndexPostings> Postings =
            Filter.Active() || Plain.Active() ? PostingsOf(*Image) : nullptr;
        const std::shared_ptr<const TIndexPositions> Positions =
            Postings && !Plain.Active() && Evaluator.NearChainQuery() ? PositionsOf(*Image) : nullptr;
        auto Faults = [&] {
            return Img.Faults() + (Postings ? Postings->Faults() : 0) + (Positions ? Positions->Faults() : 0);
        };
        auto Damage = [&] { return (Postings ? Postings->Damaged() : 0) + (Positions ? Positions->Damaged() : 0); };
        const int FaultsBefore = Faults();
        const int DamageBefore = Damage();
        Hits.clear();
        // Walks the units of a record until one matches.
        auto Evaluate = [&](const int32_t* ARecord) {
            const int32_t* RecordEnd = RecordEndOf(ARecord, DataEnd);
            if (!RecordEnd || !Libraries.Enabled(ARecord[0]))
                return;
            if (WholeText) {
                Evaluator.ResetEvaluationNodes();
                Scratch.MovingNearValue = 0;
            }
            for (const int32_t* Unit = ARecord + 3; Unit < RecordEnd;) {
                const int32_t* Next = NextUnit(Unit, RecordEnd);
                if (!Next)
                    return;
                if (Evaluator.UnitMatches(Unit)) {
                    Hits.emplace_back(ARecord[1], ARecord[0]);
                    return;
                }
                if (WholeText)
                    Scratch.MovingNearValue += Unit[1];
                Unit = Next;
            }
            if (Evaluator.RecordEndMatches())
                Hits.emplace_back(ARecord[1], ARecord[0]);
        };
        if (Postings && Plain.Active()) {
            // The matching records straight from the postings.
            Plain.Matches(*Postings, WholeText, Candidates);
            // Their ids come from the postings' table too: the image is not read at all.
            Postings->RecordIdsOf(Candidates, RecordIds);
            for (const auto& [LibId, FragId] : RecordIds)
                if (Libraries.Enabled(LibId))
                    Hits.emplace_back(FragId, LibId);
        } else if (Postings && Positions) {
            // A NEAR chain from the positions table: the candidates' units are not read.
            Filter.Candidates(AData, *Postings, !WholeText, Candidates);
            Evaluator.StartPositions(*Positions);
            // Hits come from the tables; while the mapped file is as it was when mapped (one
            // look at its size, times and inode) the record headers need not be read to prove
            // it; a file changed or cut underneath has each hit's header compared.
            const bool CheckHeaders = Img.MappedFile() && !(TFileIdentity::Of(Img.FileName()) == Img.Identity());
            uint32_t Matched = UINT32_MAX;
            TIndexPostings::TRecordWalk Walk(*Postings);
            int32_t LibId = 0;
            int32_t FragId = 0;
            for (const uint32_t Offset : Candidates) {
                if (WholeText) {
                    // The record's ids and where its units end come from the postings' table
                    // too (records lie back to back): its header is read only to check a hit
                    // in a file changed underneath.
                    if (Walk.RecordOf(Offset) != Offset || !Walk.RecordIds(LibId, FragId) || !Libraries.Enabled(LibId) ||
                        !Evaluator.RecordMatchesFromPositions(
                            Offset + 3, Walk.RecordEnd(static_cast<uint32_t>(std::min<qsizetype>(Img.IntCount(), UINT32_MAX)))))
                        continue;
                    if (CheckHeaders) {
                        const int32_t* Record = RecordAt(Img, Offset);
                        if (!Record || Record[0] != LibId || Record[1] != FragId)
                            continue;
                    }
                    Hits.emplace_back(FragId, LibId);
                    continue;
                }
                const uint32_t RecordOffset = Walk.RecordOf(Offset);
                if (RecordOffset == Matched || !Walk.RecordIds(LibId, FragId))
                    continue;
                if (Libraries.Enabled(LibId) && Evaluator.UnitMatchesFromPositions(Offset)) {
                    // A hit's record header must still say what the tables say: a file cut
                    // or replaced underneath shows here (and in Faults) rather than in hits
                    // the image no longer holds.
                    if (CheckHeaders) {
                        const int32_t* Record = RecordAt(Img, RecordOffset);
                        if (!Record || Record[0] != LibId || Record[1] != FragId)
                            continue;
                    }
                    Hits.emplace_back(FragId, LibId);
                    Matched = RecordOffset;
                }
            }
        } else if (Postings && WholeText) {
            // Only the records that can match, in image order: the same hits in the same order.
            Filter.Candidates(AData, *Postings, false, Candidates);
            for (const uint32_t Offset : Candidates)
                if (RecordAt(Img, Offset))
                    Evaluate(Data + Offset);
        } else if (Postings) {
            // Units are evaluated one by one: only the units that can match, in image order,
            // each fragment counted at its first matching unit.
            Filter.Candidates(AData, *Postings, true, Candidates);
            uint32_t Matched = UINT32_MAX;
            TIndexPostings::TRecordWalk Walk(*Postings);
            // The record's ids come from the postings' table: only the unit is read.
            int32_t LibId = 0;
            int32_t FragId = 0;
            for (const uint32_t Offset : Candidates) {
                const uint32_t RecordOffset = Walk.RecordOf(Offset);
                if (RecordOffset == Matched || !Walk.RecordIds(LibId, FragId))
                    continue;
                const int32_t* Unit = UnitAt(Img, Offset);
                if (!Unit)
                    continue;
                if (Libraries.Enabled(LibId) && Evaluator.UnitMatches(Unit)) {
                    Hits.emplace_back(FragId, LibId);
                    Matched = RecordOffset;
                }
            }
        } else {
            for (const int32_t* Record = Data; Record < DataEnd;) {
                const int32_t* Next = RecordEndOf(Record, DataEnd);
                if (!Next)
                    break;
                Evaluate(Record);
                Record = Next;
            }
        }
        // Saved tables found damaged while the package was evaluated: the same package again,
        // over tables built from its image (built ones are never damaged), so that damage
        // never changes the hits.
        if (Damage() != DamageBefore) {
            const bool Rebuilt = RebuildDamagedPostings(*Image);
            if ((Positions && RebuildDamagedPositions(*Image)) || Rebuilt) {
                --P;
                continue;
            }
        }
        // Pages of a file cut while it was read hold zeros, not records: such a package's
        // hits are not reported (the caller reports the file).
        if (Faults() != FaultsBefore)
            continue;
        for (const auto& [FragId, LibId] : Hits)
            ASink.AddSearchResult(MMId, FragId, LibId);
        Count += static_cast<int>(Hits.size());
    }
    return Count;
}

namespace {

// The unit-list mode over the tables as they are; ADamaged: whether the saved posting table
// turned out damaged meanwhile (the units are then not to be trusted).
int EvaluateUnits(TParsedQuery& AData, const TSearchSettings& ASettings, const TSearchIndex& AIndex, int AMMId,
                  int ALibId, int AFragId, TIntList& AUnits, bool& ADamaged)
{
    AUnits.Clear();
    const TIndexImageRef* Image = ImageRef(AIndex, AMMId, ASettings.SearchMatchType);
    if (!Image)
        return 0;
    const TIndexImage& Img = **Image;
    const int32_t* Data = Img.Data();
    const int32_t* DataEnd = Data + Img.IntCount();
    // The fragment's record: straight from the postings' table of records, else by a walk.
    const int32_t* Record = nullptr;
    const std::shared_ptr<const TIndexPostings> Postings = PostingsOf(*Image);
    const int DamageBefore = Postings ? Postings->Damaged() : 0;
    struct TDamageCheck {
        const TIndexPostings* Postings;
        int Before;
        bool& Damaged;
        ~TDamageCheck() { Damaged = Postings && Postings->Damaged() != Before; }
    } DamageCheck{Postings.get(), DamageBefore, ADamaged};
    if (Postings) {
        const int64_t Offset = Postings->FindRecord(Img, ALibId, AFragId);
        Record = Offset >= 0 ? RecordAt(Img, static_cast<uint32_t>(Offset)) : nullptr;
    } else {
        for (const int32_t* R = Data; R < DataEnd && !Record;) {
            const int32_t* Next = RecordEndOf(R, DataEnd);
            if (!Next)
                break;
            if (R[0] == ALibId && R[1] == AFragId)
                Record = R;
            R = Next;
        }
    }
    if (!Record)
        return 0;
    const int FaultsBefore = Img.Faults();
    const int PostingFaultsBefore = Postings ? Postings->Faults() : 0;
    TEvaluationScratch Scratch;
    TMatchEvaluator Evaluator(AData, ASettings.SearchMatchType, Scratch);
    const bool WholeText = ASettings.SearchMatchType == SearchInWholeText;
    int Count = 0;
    const int32_t* RecordEnd = Record + Record[2] / 4;
    if (WholeText) {
        Evaluator.ResetEvaluationNodes();
        Scratch.MovingNearValue = 0;
    }
    const int32_t* LastUnit = nullptr;
    TCandidateFilter Filter(AData);
    if (!WholeText && Postings && Filter.Active()) {
        // Units are independent in these scopes: only those holding the query's words (as
        // the search picks them) can match, and the postings name them without a walk.
        std::vector<uint32_t> Candidates;
        Filter.UnitCandidatesIn(AData, *Postings, static_cast<uint32_t>(Record + 3 - Data),
                                static_cast<uint32_t>(RecordEnd - Data), Candidates);
        for (const uint32_t Offset : Candidates) {
            const int32_t* Unit = UnitAt(Img, Offset);
            if (!Unit || !NextUnit(Unit, RecordEnd))
                continue;
            if (Evaluator.UnitMatches(Unit)) {
                AUnits.Add(Unit[0]);
                ++Count;
            }
        }
        if (Img.Faults() != FaultsBefore || Postings->Faults() != PostingFaultsBefore) {
            AUnits.Clear();
            return 0;
        }
        return Count;
    }
    for (const int32_t* Unit = Record + 3; Unit < RecordEnd;) {
        const int32_t* Next = NextUnit(Unit, RecordEnd);
        if (!Next)
            break;
        if (Evaluator.UnitMatches(Unit)) {
            AUnits.Add(Unit[0]);
            ++Count;
        }
        if (WholeText)
            Scratch.MovingNearValue += Unit[1];
        LastUnit = Unit;
        Unit = Next;
    }
    // A query satisfied only once its negated words proved absent from the whole fragment
    // names the fragment's last unit.
    if (Count == 0 && LastUnit && Evaluator.RecordEndMatches()) {
        AUnits.Add(LastUnit[0]);
        ++Count;
    }
    if (Img.Faults() != FaultsBefore) {
        AUnits.Clear();
        return 0;
    }
    return Count;
}

}  // namespace

int EvaluateSearch(TParsedQuery& AData, const TSearchSettings& ASettings, const TSearchIndex& AIndex, int AMMId,
                   int ALibId, int AFragId, TIntList& AUnits)
{
    bool Damaged = false;
    const int Count = EvaluateUnits(AData, ASettings, AIndex, AMMId, ALibId, AFragId, AUnits, Damaged);
    const TIndexImageRef* Image = ImageRef(AIndex, AMMId, ASettings.SearchMatchType);
    // Damaged saved postings: again over postings built from the image.
    if (!Damaged || !Image || !RebuildDamagedPostings(*Image))
        return Count;
    return EvaluateUnits(AData, ASettings, AIndex, AMMId, ALibId, AFragId, AUnits, Damaged);
}
