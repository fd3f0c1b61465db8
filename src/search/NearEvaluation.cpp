// NEAR: pairs of position lists within a distance and direction, chains of plain terms
// decided from their positions (in a unit's pairs or the positions table), the pairs with
// negated terms, and the forms that leave a NEAR term without a partner.
#include "search/NearEvaluation.h"

#include "search/IndexPostings.h"

#include <algorithm>
#include <cstdlib>

namespace {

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

}  // namespace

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
    // The rarest word leads NextChainUnit: the others jump to its units by their skip entries.
    std::sort(FLeadWalks.begin(), FLeadWalks.end(), [&](int A, int B) {
        return FWalks[static_cast<size_t>(A)].RecordBytes() < FWalks[static_cast<size_t>(B)].RecordBytes();
    });
}

bool TMatchEvaluator::NextChainUnit(uint32_t AFrom, uint32_t& AUnit)
{
    // Each walk in turn moves to the first of its units at or after the target, which a walk
    // that moves past it raises, until all stand on one.
    uint32_t Target = AFrom;
    for (size_t Agreed = 0, K = 0; Agreed < FLeadWalks.size(); K = K + 1 < FLeadWalks.size() ? K + 1 : 0) {
        TIndexPositions::TWordWalk& Walk = FWalks[static_cast<size_t>(FLeadWalks[K])];
        if (!Walk.SeekTo(Target))
            return false;
        if (Walk.Unit() > Target) {
            Target = Walk.Unit();
            Agreed = 1;
        } else {
            ++Agreed;
        }
    }
    AUnit = Target;
    return true;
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

// Whether no unit can satisfy the query, decided from its tree alone (forms met while typing:
// "fever /" or "fever /3 -" leave a term that only a NEAR pair could satisfy, without a
// partner). Without links between terms a positive term whose children are words is
// satisfied only by a hit of one of them, or, when it collects positions, only by a NEAR
// pair it belongs to; a batch with a term that can be neither holds nowhere.
bool QueryCannotMatch(const TParsedQuery& AData)
{
    if (!AData.EvalNode)
        return false;
    for (const TMatchNode* Node : AData.EvalNodesList)
        if (Node->Data.LinkedNodes && !Node->Data.LinkedNodes->empty())
            return false;
    const TMatchNodeList& Near = AData.NearValuesNodesList;
    const auto TermHolds = [&](const TMatchNode* ATerm) {
        if (ATerm->Data.Negated)
            return true;
        for (const TMatchNode* Child : ATerm->Children)
            if (Child->Data.WordID < 0 || !Child->Children.empty())
                return true;  // a group or phrase below: not decided here
        if (ATerm->Children.empty())
            return ATerm->Data.WordID >= 0;
        if (!ATerm->Data.CollectPositions)
            return true;
        return Near.size() >= 2 && std::find(Near.begin(), Near.end(), ATerm) != Near.end();
    };
    for (const TMatchNode* Batch : AData.EvalNode->Children)
        if (std::all_of(Batch->Children.begin(), Batch->Children.end(), TermHolds))
            return false;
    return true;
}

bool TNearChainWalk::Walk(const TPackageIndex& APackage, TFragmentHits& AHits)
{
    const TIndexImage& Img = APackage.Image;
    const TIndexPostings& Postings = *APackage.Postings;
    // Units holding every positive term come from the walks themselves when each such term
    // is one word (each word's lists are then read once), else from the postings.
    const bool FromWalks = !FWholeText && FEvaluator.ChainUnitsFromWalks();
    if (!FromWalks)
        FFilter.Candidates(FData, Postings, !FWholeText, FCandidates);
    FEvaluator.StartPositions(*APackage.Positions);
    // Hits come from the tables; while the mapped file is as it was when mapped (one look at
    // its size, times and inode) the record headers need not be read to prove it; a file
    // changed or cut underneath has each hit's header compared.
    const bool CheckHeaders = Img.MappedFile() && !(TFileIdentity::Of(Img.FileName()) == Img.Identity());
    const auto ImageEnd = static_cast<uint32_t>(std::min<qsizetype>(Img.IntCount(), UINT32_MAX));
    TIndexPostings::TRecordWalk Walk(Postings);
    int32_t LibId = 0;
    int32_t FragId = 0;
    // A hit's record header must still say what the tables say: a file cut or replaced
    // underneath shows here (and in Faults) rather than in hits the image no longer holds.
    const auto HeaderHolds = [&](uint32_t ARecordOffset) {
        if (!CheckHeaders)
            return true;
        const int32_t* Record = RecordAt(Img, ARecordOffset);
        return Record && Record[0] == LibId && Record[1] == FragId;
    };
    if (FromWalks) {
        // After a hit (or in a disabled library) the walks move on to the next record.
        uint32_t Unit = 0;
        for (uint32_t From = 0; FEvaluator.NextChainUnit(From, Unit);) {
            if (APackage.Abandoned())
                return false;
            From = Unit + 1;
            const uint32_t RecordOffset = Walk.RecordOf(Unit);
            if (!Walk.RecordIds(LibId, FragId))
                continue;
            if (!APackage.Libraries.Enabled(LibId)) {
                From = std::max(From, Walk.RecordEnd(ImageEnd));
                continue;
            }
            if (!FEvaluator.UnitMatchesFromPositions(Unit))
                continue;
            From = std::max(From, Walk.RecordEnd(ImageEnd));
            if (HeaderHolds(RecordOffset))
                AHits.emplace_back(FragId, LibId);
        }
        return true;
    }
    uint32_t Matched = UINT32_MAX;
    for (const uint32_t Offset : FCandidates) {
        if (APackage.Abandoned())
            return false;
        if (FWholeText) {
            // The record's ids and where its units end come from the postings' table too
            // (records lie back to back): its header is read only to check a hit in a file
            // changed underneath.
            if (Walk.RecordOf(Offset) != Offset || !Walk.RecordIds(LibId, FragId) || !APackage.Libraries.Enabled(LibId) ||
                !FEvaluator.RecordMatchesFromPositions(Offset + 3, Walk.RecordEnd(ImageEnd)))
                continue;
            if (HeaderHolds(Offset))
                AHits.emplace_back(FragId, LibId);
            continue;
        }
        const uint32_t RecordOffset = Walk.RecordOf(Offset);
        if (RecordOffset == Matched || !Walk.RecordIds(LibId, FragId))
            continue;
        if (APackage.Libraries.Enabled(LibId) && FEvaluator.UnitMatchesFromPositions(Offset)) {
            if (!HeaderHolds(RecordOffset))
                continue;
            AHits.emplace_back(FragId, LibId);
            Matched = RecordOffset;
        }
    }
    return true;
}
