#pragma once
// Searches that visit units: the records (whole text) or units the postings name as
// candidates, or, without a posting table, every record of the image; each unit is decided
// by the node walk of TMatchEvaluator.
#include "search/CandidateFilter.h"
#include "search/MatchEvaluator.h"
#include "search/PostingWalk.h"

#include <cstdint>
#include <vector>

// Walks the units of one record until one matches (whole text: then the record's end).
class TRecordUnits {
public:
    TRecordUnits(TMatchEvaluator& AEvaluator, TEvaluationScratch& AScratch, bool AWholeText)
        : FEvaluator(AEvaluator), FScratch(AScratch), FWholeText(AWholeText)
    {
    }
    // Appends the record's (FragId, LibId) when it is of an enabled library and matches.
    void Evaluate(const int32_t* ARecord, const int32_t* AImageEnd, TLibrarySwitch& ALibraries, TFragmentHits& AHits);

private:
    TMatchEvaluator& FEvaluator;
    TEvaluationScratch& FScratch;
    bool FWholeText;
};

// Whole text: only the records that can match, in image order.
class TCandidateRecordWalk : public TCandidateWalk {
public:
    TCandidateRecordWalk(const TParsedQuery& AData, TRecordUnits& AUnits, TCandidateFilter& AFilter)
        : TCandidateWalk(AData, AFilter), FUnits(AUnits)
    {
    }
    bool Walk(const TPackageIndex& APackage, TFragmentHits& AHits) override;

private:
    TRecordUnits& FUnits;
};

// Sentences and paragraphs: only the units that can match, in image order, each fragment
// counted at its first matching unit; the record's ids come from the posting table.
class TCandidateUnitWalk : public TCandidateWalk {
public:
    TCandidateUnitWalk(const TParsedQuery& AData, TMatchEvaluator& AEvaluator, TCandidateFilter& AFilter)
        : TCandidateWalk(AData, AFilter), FEvaluator(AEvaluator)
    {
    }
    bool Walk(const TPackageIndex& APackage, TFragmentHits& AHits) override;

private:
    TMatchEvaluator& FEvaluator;
};

// Every record of the image (a query the postings cannot narrow, such as negated terms only).
class TEveryRecordWalk : public TPostingWalk {
public:
    explicit TEveryRecordWalk(TRecordUnits& AUnits) : FUnits(AUnits) {}
    bool Walk(const TPackageIndex& APackage, TFragmentHits& AHits) override;

private:
    TRecordUnits& FUnits;
};
