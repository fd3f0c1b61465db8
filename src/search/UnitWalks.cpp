/*
 * Finds the fragments that match a query by testing the units of image records. Two walks take
 * their offsets from the candidate filter, one by record and one by unit; the third steps through
 * the image from record to record. Each match is appended as a (FragId, LibId) pair, and an
 * abandoned search ends with false.
 */
#include "search/UnitWalks.h"

#include "search/IndexPostings.h"

void TRecordUnits::Evaluate(const int32_t* ARecord, const int32_t* AImageEnd, TLibrarySwitch& ALibraries,
                            TFragmentHits& AHits)
{
    const int32_t* RecordEnd = RecordEndOf(ARecord, AImageEnd);
    if (!RecordEnd || !ALibraries.Enabled(ARecord[0]))
        return;
    // In whole text the evaluation nodes and the running offset carry over from unit to unit, so
    // both start afresh with each record.
    if (FWholeText) {
        FEvaluator.ResetEvaluationNodes();
        FScratch.MovingNearValue = 0;
    }
    for (const int32_t* Unit = ARecord + 3; Unit < RecordEnd;) {
        const int32_t* Next = NextUnit(Unit, RecordEnd);
        if (!Next)
            return;
        if (FEvaluator.UnitMatches(Unit)) {
            AHits.emplace_back(ARecord[1], ARecord[0]);
            return;
        }
        // The offset grows by the second integer of each unit passed: after units with 10 and 7
        // the third is tested at 17.
        if (FWholeText)
            FScratch.MovingNearValue += Unit[1];
        Unit = Next;
    }
    if (FEvaluator.RecordEndMatches())
        AHits.emplace_back(ARecord[1], ARecord[0]);
}

bool TCandidateRecordWalk::Walk(const TPackageIndex& APackage, TFragmentHits& AHits)
{
    const TIndexImage& Img = APackage.Image;
    const int32_t* DataEnd = Img.Data() + Img.IntCount();
    FFilter.Candidates(FData, *APackage.Postings, false, FCandidates);
    for (const uint32_t Offset : FCandidates) {
        if (APackage.Abandoned())
            return false;
        if (const int32_t* Record = RecordAt(Img, Offset))
            FUnits.Evaluate(Record, DataEnd, APackage.Libraries, AHits);
    }
    return true;
}

bool TCandidateUnitWalk::Walk(const TPackageIndex& APackage, TFragmentHits& AHits)
{
    FFilter.Candidates(FData, *APackage.Postings, true, FCandidates);
    uint32_t Matched = UINT32_MAX;
    TIndexPostings::TRecordWalk Walk(*APackage.Postings);
    int32_t LibId = 0;
    int32_t FragId = 0;
    for (const uint32_t Offset : FCandidates) {
        if (APackage.Abandoned())
            return false;
        const uint32_t RecordOffset = Walk.RecordOf(Offset);
        // RecordIds takes no offset and relies on the RecordOf call just before it. Later
        // candidates of the record that matched last are skipped, so its fragment is not added
        // again.
        if (RecordOffset == Matched || !Walk.RecordIds(LibId, FragId))
            continue;
        const int32_t* Unit = UnitAt(APackage.Image, Offset);
        if (!Unit)
            continue;
        if (APackage.Libraries.Enabled(LibId) && FEvaluator.UnitMatches(Unit)) {
            AHits.emplace_back(FragId, LibId);
            Matched = RecordOffset;
        }
    }
    return true;
}

bool TEveryRecordWalk::Walk(const TPackageIndex& APackage, TFragmentHits& AHits)
{
    const int32_t* Data = APackage.Image.Data();
    const int32_t* DataEnd = Data + APackage.Image.IntCount();
    for (const int32_t* Record = Data; Record < DataEnd;) {
        if (APackage.Abandoned())
            return false;
        const int32_t* Next = RecordEndOf(Record, DataEnd);
        // Without an end there is no next start: the walk stops, keeps its hits and still returns
        // true.
        if (!Next)
            break;
        FUnits.Evaluate(Record, DataEnd, APackage.Libraries, AHits);
        Record = Next;
    }
    return true;
}
