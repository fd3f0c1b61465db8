// The unit list of one hit: the numbers of the matching units of one fragment.
#include "search/HitUnits.h"

#include "packages/MMTreeModel.h"
#include "search/CandidateFilter.h"
#include "search/IndexImages.h"
#include "search/IndexPostings.h"
#include "search/MatchEvaluation.h"
#include "search/MatchEvaluator.h"
#include "search/PostingWalk.h"

namespace {

// The unit-list mode over the tables as they are; ADamaged: whether the saved posting table
// turned out damaged meanwhile (the units are then not to be trusted).
int EvaluateUnits(TParsedQuery& AData, const TSearchSettings& ASettings, const TSearchIndex& AIndex, int AMMId,
                  int ALibId, int AFragId, TIntList& AUnits, bool& ADamaged)
{
    AUnits.Clear();
    const TIndexImageRef* Image = AIndex.ImageRef(AMMId, ASettings.SearchMatchType);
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
    const TIndexImageRef* Image = AIndex.ImageRef(AMMId, ASettings.SearchMatchType);
    // Damaged saved postings: again over postings built from the image.
    if (!Damaged || !Image || !RebuildDamagedPostings(*Image))
        return Count;
    return EvaluateUnits(AData, ASettings, AIndex, AMMId, ALibId, AFragId, AUnits, Damaged);
}

const TIntList& HitUnitsOf(TParsedQuery& AQuery, const TSearchSettings& ASettings, const TSearchIndex& AIndex,
                           TIndexImages& AImages, TMMTreeNodeData& AHit)
{
    if (!AHit.Owned) {
        AHit.Owned = std::make_unique<TIntList>();
        if (AQuery.EvalNode) {
            EvaluateSearch(AQuery, ASettings, AIndex, AHit.MMId, AHit.LibId, AHit.RemId, *AHit.Owned);
            AImages.DropCutImages();
        }
    }
    return *AHit.Owned;
}
