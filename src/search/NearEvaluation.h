#pragma once
// NEAR chains decided from the positions table: the candidates' units are not read.
#include "search/CandidateFilter.h"
#include "search/MatchEvaluator.h"
#include "search/PostingWalk.h"

#include <cstdint>
#include <vector>

class TNearChainWalk : public TCandidateWalk {
public:
    TNearChainWalk(const TParsedQuery& AData, TMatchEvaluator& AEvaluator, TCandidateFilter& AFilter, bool AWholeText)
        : TCandidateWalk(AData, AFilter), FEvaluator(AEvaluator), FWholeText(AWholeText)
    {
    }
    bool Walk(const TPackageIndex& APackage, TFragmentHits& AHits) override;

private:
    TMatchEvaluator& FEvaluator;
    bool FWholeText;
};
