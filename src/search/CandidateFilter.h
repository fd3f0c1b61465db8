#pragma once
// The records (and units) a query can match, from the posting table, so that the walks visit
// only those.
#include "search/IndexPostings.h"
#include "search/ParsedQuery.h"
#include "search/PostingWalk.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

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

// A walk over the candidates the filter names for one package.
class TCandidateWalk : public TPostingWalk {
protected:
    TCandidateWalk(const TParsedQuery& AData, TCandidateFilter& AFilter) : FData(AData), FFilter(AFilter) {}
    const TParsedQuery& FData;
    TCandidateFilter& FFilter;
    std::vector<uint32_t> FCandidates;
};
