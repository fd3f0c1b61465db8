/*
 * Searches the listed packages one by one and hands each package's matching fragments to a sink.
 * TSearchIndex only points into the catalog, through raw pointers and callbacks that hold a
 * reference, so the catalog has to outlive it. EvaluateSearch builds its evaluator, filter and
 * walks once, then chooses one walk per package according to the side tables at hand. Hits stay in
 * a local list until the package's damage and fault counters have been compared with their values
 * before the walk.
 */
#include "search/MatchEvaluation.h"

#include "core/Errors.h"
#include "packages/PackageCatalog.h"
#include "search/CandidateFilter.h"
#include "search/IndexPositions.h"
#include "search/IndexPostings.h"
#include "search/MatchEvaluator.h"
#include "search/NearEvaluation.h"
#include "search/PlainQuery.h"
#include "search/PostingWalk.h"
#include "search/UnitWalks.h"

TSearchIndex TSearchIndex::FromCatalog(const TPackageCatalog& ACatalog)
{
    TSearchIndex Index;
    Index.CompiledMMPackIDList = &ACatalog.GlobalCompiledMMPackIDList;
    Index.SentenceImages = &ACatalog.GlobalSMemoryList;
    Index.ParagraphImages = &ACatalog.GlobalPMemoryList;
    // A list error from the catalog lookup becomes "disabled" here, so an unknown library ID does
    // not end the whole search.
    Index.LibraryEnabled = [&ACatalog](int AMMId, int ALibId) {
        try {
            return ACatalog.IsLibraryEnabled(AMMId, ALibId);
        } catch (const EListError&) {
            return false;
        }
    };
    Index.AnyLibraryEnabled = [&ACatalog](int AMMId) {
        // Package IDs start at 1 and list slots at 0: ID 3 reads slot 2. Zero, negative and too
        // large IDs are turned away before the cast to size_t.
        if (AMMId < 1 || static_cast<size_t>(AMMId) > ACatalog.GlobalLibrariesList.size())
            return false;
        const TSimpleSortStringList* Libraries = ACatalog.GlobalLibrariesList[static_cast<size_t>(AMMId) - 1].get();
        if (!Libraries)
            return false;
        for (int L = 0; L < Libraries->Count(); ++L)
            if (Libraries->IntObject(L) == 1)
                return true;
        return false;
    };
    return Index;
}

const TIndexImage* TSearchIndex::Image(int AMMId, int32_t ASearchMatchType) const
{
    // Any scope other than sentences, whole text included, reads the paragraph images.
    const std::vector<TIndexImageRef>* Images = ASearchMatchType == SearchInSentences ? SentenceImages : ParagraphImages;
    if (!Images || AMMId < 1 || static_cast<size_t>(AMMId) > Images->size())
        return nullptr;
    return (*Images)[static_cast<size_t>(AMMId) - 1].get();
}

const TIndexImageRef* TSearchIndex::ImageRef(int AMMId, int32_t ASearchMatchType) const
{
    const std::vector<TIndexImageRef>* Images =
        ASearchMatchType == SearchInSentences ? SentenceImages : ParagraphImages;
    if (!Images || AMMId < 1 || static_cast<size_t>(AMMId) > Images->size())
        return nullptr;
    // Returns the address of the catalog's own slot, not of a copy, so it holds only while that
    // vector is not resized. An empty slot gives null, which lets the caller dereference twice
    // after one test.
    const TIndexImageRef& Ref = (*Images)[static_cast<size_t>(AMMId) - 1];
    return Ref ? &Ref : nullptr;
}

int EvaluateSearch(TParsedQuery& AData, const TSearchSettings& ASettings, const TSearchIndex& AIndex,
                   TSearchHitSink& ASink)
{
    if (!AIndex.CompiledMMPackIDList || QueryCannotMatch(AData))
        return 0;
    TEvaluationScratch Scratch;
    // The evaluator keeps its counters in the nodes of AData, so one parsed query must not serve
    // two searches at the same time.
    TMatchEvaluator Evaluator(AData, ASettings.SearchMatchType, Scratch);
    const bool WholeText = ASettings.SearchMatchType == SearchInWholeText;
    TCandidateFilter Filter(AData);
    TPlainQuery Plain(AData);
    TRecordUnits RecordUnits(Evaluator, Scratch, WholeText);
    TPlainQueryWalk PlainWalk(Plain, WholeText);
    TNearChainWalk ChainWalk(AData, Evaluator, Filter, WholeText);
    TCandidateRecordWalk RecordWalk(AData, RecordUnits, Filter);
    TCandidateUnitWalk UnitWalk(AData, Evaluator, Filter);
    TEveryRecordWalk EveryRecord(RecordUnits);
    TAbandonCheck Abandoned(AIndex.Abandon);
    TFragmentHits Hits;
    int Count = 0;
    for (int P = 0; P < AIndex.CompiledMMPackIDList->Count(); ++P) {
        if (Abandoned.Now())
            return -1;
        const int MMId = AIndex.CompiledMMPackIDList->Items(P);
        const TIndexImageRef* Image = AIndex.ImageRef(MMId, ASettings.SearchMatchType);
        if (!Image || (AIndex.AnyLibraryEnabled && !AIndex.AnyLibraryEnabled(MMId)))
            continue;
        const TIndexImage& Img = **Image;
        TLibrarySwitch Libraries(AIndex, MMId);
        // A package whose saved tables turn out damaged while it is evaluated is evaluated
        // again over tables built from its image: damage never changes the hits.
        for (bool Again = true; Again;) {
            Again = false;
            // This shift is added to each recorded position, so a value left by an earlier package
            // or pass would move the positions of this one.
            Scratch.MovingNearValue = 0;
            const std::shared_ptr<const TIndexPostings> Postings =
                Filter.Active() || Plain.Active() ? PostingsOf(*Image) : nullptr;
            // A chain is decided from the positions table by one walk per distinct word, each
            // sought to every candidate; with many words (a short prefix) reading the candidate
            // units costs less.
            constexpr int MaxPositionWalks = 32;
            // The limit is inclusive: 32 distinct words still use the positions table, 33 do not.
            const std::shared_ptr<const TIndexPositions> Positions =
                Postings && !Plain.Active() && Evaluator.NearChainQuery() && Evaluator.DistinctWords() <= MaxPositionWalks
                    ? PositionsOf(*Image)
                    : nullptr;
            auto Faults = [&] {
                return Img.Faults() + (Postings ? Postings->Faults() : 0) + (Positions ? Positions->Faults() : 0);
            };
            auto Damage = [&] { return (Postings ? Postings->Damaged() : 0) + (Positions ? Positions->Damaged() : 0); };
            // Counters are compared with their values before the walk, so trouble counted earlier
            // is not charged to this pass.
            const int FaultsBefore = Faults();
            const int DamageBefore = Damage();
            // The order of the cases matters: a plain query comes first, then a chain with
            // positions. A whole-text chain of 40 distinct words gets no positions table and so
            // falls to RecordWalk. Without postings there are no candidates to seek, and
            // EveryRecord reads them all.
            TPostingWalk& Walk = Postings && Plain.Active() ? static_cast<TPostingWalk&>(PlainWalk)
                                 : Postings && Positions    ? static_cast<TPostingWalk&>(ChainWalk)
                                 : Postings && WholeText    ? static_cast<TPostingWalk&>(RecordWalk)
                                 : Postings                 ? static_cast<TPostingWalk&>(UnitWalk)
                                                            : static_cast<TPostingWalk&>(EveryRecord);
            Hits.clear();
            if (!Walk.Walk(TPackageIndex{Img, Postings.get(), Positions.get(), Libraries, Abandoned}, Hits))
                return -1;
            if (Damage() != DamageBefore) {
                // The postings rebuild runs in its own statement, because inside the || a
                // successful positions rebuild would skip it.
                const bool Rebuilt = RebuildDamagedPostings(*Image);
                Again = (Positions && RebuildDamagedPositions(*Image)) || Rebuilt;
                if (Again)
                    continue;
            }
            // Pages of a file cut while it was read hold zeros, not records: such a package's
            // hits are not reported (the caller reports the file).
            if (Faults() != FaultsBefore)
                break;
            // Reached once per package at most, after the retry decision, so a repeated pass
            // cannot report a fragment twice.
            ASink.AddSearchResults(MMId, Hits);
            Count += static_cast<int>(Hits.size());
        }
    }
    return Count;
}
