#include "search/IndexPostings.h"

#include <algorithm>
#include <limits>
#include <map>

namespace {

// Word IDs of a word list stay far below this; an image with larger IDs gets no postings.
constexpr int32_t MaxPostingWordId = 1 << 24;

// Calls AVisit(word ID, record offset, unit offset) for every pair of the image.
template <typename TVisit>
void VisitPairs(const int32_t* AData, TVisit AVisit)
{
    for (const int32_t* Record = AData; Record[0] != -1; Record += Record[2] / 4) {
        const auto RecordOffset = static_cast<uint32_t>(Record - AData);
        const int32_t* End = Record + Record[2] / 4;
        for (const int32_t* Unit = Record + 3; Unit < End; Unit += 2 + 2 * Unit[1]) {
            const auto UnitOffset = static_cast<uint32_t>(Unit - AData);
            for (int32_t I = 0; I < Unit[1]; ++I)
                if (!AVisit(Unit[2 + 2 * I], RecordOffset, UnitOffset))
                    return;
        }
    }
}

}  // namespace

std::shared_ptr<const TIndexPostings> TIndexPostings::Build(const TIndexImage& AImage)
{
    if (AImage.IntCount() >= std::numeric_limits<int32_t>::max())
        return nullptr;
    const int32_t* Data = AImage.Data();
    auto Postings = std::make_shared<TIndexPostings>();
    for (const int32_t* Record = Data; Record[0] != -1; Record += Record[2] / 4)
        Postings->FRecordStarts.push_back(static_cast<uint32_t>(Record - Data));

    // First pass: per word, the number of records and of units holding it. A last-seen
    // offset + 1 per word counts each record and unit once.
    std::vector<uint32_t> RecordCounts, UnitCounts, LastRecord, LastUnit;
    bool Valid = true;
    VisitPairs(Data, [&](int32_t AId, uint32_t ARecord, uint32_t AUnit) {
        if (AId < 0 || AId >= MaxPostingWordId)
            return Valid = false;
        const auto Id = static_cast<size_t>(AId);
        if (Id >= RecordCounts.size()) {
            for (auto* List : {&RecordCounts, &UnitCounts, &LastRecord, &LastUnit})
                List->resize(Id + 1, 0);
        }
        if (LastRecord[Id] != ARecord + 1) {
            LastRecord[Id] = ARecord + 1;
            ++RecordCounts[Id];
        }
        if (LastUnit[Id] != AUnit + 1) {
            LastUnit[Id] = AUnit + 1;
            ++UnitCounts[Id];
        }
        return true;
    });
    if (!Valid)
        return nullptr;
    for (auto [Lists, Counts] : {std::pair{&Postings->FRecords, &RecordCounts}, std::pair{&Postings->FUnits, &UnitCounts}}) {
        Lists->Start.assign(Counts->size() + 1, 0);
        for (size_t Id = 0; Id < Counts->size(); ++Id)
            Lists->Start[Id + 1] = Lists->Start[Id] + (*Counts)[Id];
        Lists->Offsets.resize(Lists->Start.back());
    }
    // Second pass: fill each word's groups in image order.
    std::vector<uint32_t> NextRecord(Postings->FRecords.Start.begin(), Postings->FRecords.Start.end() - 1);
    std::vector<uint32_t> NextUnit(Postings->FUnits.Start.begin(), Postings->FUnits.Start.end() - 1);
    std::fill(LastRecord.begin(), LastRecord.end(), 0);
    std::fill(LastUnit.begin(), LastUnit.end(), 0);
    VisitPairs(Data, [&](int32_t AId, uint32_t ARecord, uint32_t AUnit) {
        const auto Id = static_cast<size_t>(AId);
        if (LastRecord[Id] != ARecord + 1) {
            LastRecord[Id] = ARecord + 1;
            Postings->FRecords.Offsets[NextRecord[Id]++] = ARecord;
        }
        if (LastUnit[Id] != AUnit + 1) {
            LastUnit[Id] = AUnit + 1;
            Postings->FUnits.Offsets[NextUnit[Id]++] = AUnit;
        }
        return true;
    });
    return Postings;
}

void TIndexPostings::TLists::AnyOf(const int32_t* AWordIds, int ACount, std::vector<uint32_t>& AResult) const
{
    AResult.clear();
    int Groups = 0;
    for (int I = 0; I < ACount; ++I) {
        const int32_t Id = AWordIds[I];
        if ((I > 0 && AWordIds[I - 1] == Id) || Id < 0 || static_cast<size_t>(Id) + 1 >= Start.size() ||
            Start[Id] == Start[Id + 1])
            continue;
        AResult.insert(AResult.end(), Offsets.begin() + Start[Id], Offsets.begin() + Start[Id + 1]);
        ++Groups;
    }
    if (Groups > 1) {
        std::sort(AResult.begin(), AResult.end());
        AResult.erase(std::unique(AResult.begin(), AResult.end()), AResult.end());
    }
}

void TIndexPostings::RecordsWithAnyOf(const int32_t* AWordIds, int ACount, std::vector<uint32_t>& ARecords) const
{
    FRecords.AnyOf(AWordIds, ACount, ARecords);
}

void TIndexPostings::UnitsWithAnyOf(const int32_t* AWordIds, int ACount, std::vector<uint32_t>& AUnits) const
{
    FUnits.AnyOf(AWordIds, ACount, AUnits);
}

uint32_t TIndexPostings::RecordOf(uint32_t AUnitOffset) const
{
    const auto It = std::upper_bound(FRecordStarts.begin(), FRecordStarts.end(), AUnitOffset);
    return It == FRecordStarts.begin() ? 0 : *(It - 1);
}

std::shared_ptr<const TIndexPostings> PostingsOf(const TIndexImageRef& AImage)
{
    struct TEntry {
        std::weak_ptr<TIndexImage> Image;
        std::shared_ptr<const TIndexPostings> Postings;
    };
    // One entry per loaded image; entries of freed images are dropped on the next request.
    static std::map<const TIndexImage*, TEntry> Cache;
    for (auto It = Cache.begin(); It != Cache.end();)
        It = It->second.Image.expired() ? Cache.erase(It) : std::next(It);
    if (!AImage)
        return nullptr;
    TEntry& Entry = Cache[AImage.get()];
    if (Entry.Image.lock() != AImage) {
        Entry.Image = AImage;
        Entry.Postings = TIndexPostings::Build(*AImage);
    }
    return Entry.Postings;
}
