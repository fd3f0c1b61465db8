#pragma once
// NEAR chains decided from the positions table: the candidates' units are not read.
#include "search/CandidateFilter.h"
#include "search/MatchEvaluator.h"
#include "search/PostingWalk.h"

#include <cstdint>
#include <vector>

class TNearChainWalk : public TPostingWalk {
public:
    TNearChainWalk(const TParsedQuery& AData, TMatchEvaluator& AEvaluator, TCandidateFilter& AFilter, bool AWholeText)
        : FData(AData), FEvaluator(AEvaluator), FFilter(AFilter), FWholeText(AWholeText)
    {
    }
    bool Walk(const TPackageIndex& APackage, TFragmentHits& AHits) override;

private:
    const TParsedQuery& FData;
    TMatchEvaluator& FEvaluator;
    TCandidateFilter& FFilter;
    bool FWholeText;
    std::vector<uint32_t> FCandidates;
};
