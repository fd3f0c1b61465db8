#pragma once
// Plain AND, OR and NOT: queries answered from the posting table alone.
#include "search/IndexPostings.h"
#include "search/ParsedQuery.h"
#include "search/PostingWalk.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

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
            const auto OneWord = [](const std::vector<int32_t>& AWords) { return AWords.size() == 1; };
            Terms.SingleWords = std::all_of(Terms.Positive.begin(), Terms.Positive.end(), OneWord) &&
                                std::all_of(Terms.Negated.begin(), Terms.Negated.end(), OneWord);
            if (Terms.SingleWords) {
                for (const std::vector<int32_t>& Words : Terms.Positive)
                    Terms.PositiveWords.push_back(Words.front());
                for (const std::vector<int32_t>& Words : Terms.Negated)
                    Terms.NegatedWords.push_back(Words.front());
            }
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
            if (!ByRecords && Batch.SingleWords) {
                // Terms of one word each: the records whose units decide it, found without
                // decoding the units of records that lack a positive word.
                APostings.RecordsWithUnitOf(Batch.PositiveWords.data(), static_cast<int>(Batch.PositiveWords.size()),
                                            Batch.NegatedWords.data(), static_cast<int>(Batch.NegatedWords.size()),
                                            FBatch);
                Unite(ARecords);
                continue;
            }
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
            Unite(ARecords);
        }
    }

private:
    struct TBatch {
        std::vector<std::vector<int32_t>> Positive;  // per term: its word IDs, ascending
        std::vector<std::vector<int32_t>> Negated;
        bool SingleWords = false;  // every term is one word: its ID in PositiveWords or NegatedWords
        std::vector<int32_t> PositiveWords, NegatedWords;
    };
    // ARecords united with the batch's records.
    void Unite(std::vector<uint32_t>& ARecords)
    {
        FMerged.clear();
        std::set_union(ARecords.begin(), ARecords.end(), FBatch.begin(), FBatch.end(), std::back_inserter(FMerged));
        ARecords.swap(FMerged);
    }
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

// The matching records of a plain query, their ids from the posting table: the image is not
// read at all.
class TPlainQueryWalk : public TPostingWalk {
public:
    TPlainQueryWalk(TPlainQuery& AQuery, bool AWholeText) : FQuery(AQuery), FWholeText(AWholeText) {}
    bool Walk(const TPackageIndex& APackage, TFragmentHits& AHits) override;

private:
    TPlainQuery& FQuery;
    bool FWholeText;
    std::vector<uint32_t> FRecords;
    std::vector<std::pair<int32_t, int32_t>> FRecordIds;  // LibId, FragId
};
