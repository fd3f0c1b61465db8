#include "search/IndexPostings.h"

#include <algorithm>
#include <limits>
#include <map>

namespace {

// Word IDs of a word list stay far below this; an image with larger IDs gets no postings.
constexpr int32_t MaxPostingWordId = 1 << 24;

}  // namespace

std::shared_ptr<const TIndexPostings> TIndexPostings::Build(const TIndexImage& AImage)
{
    if (AImage.IntCount() > std::numeric_limits<int32_t>::max())
        return nullptr;
    const int32_t* Data = AImage.Data();
    // First pass: the highest word ID and, per word, the number of records holding it.
    std::vector<uint32_t> Counts;
    std::vector<uint32_t> LastRecord;  // per word ID: 1 + offset of the last record counted
    for (const int32_t* Record = Data; Record[0] != -1; Record += Record[2] / 4) {
        const auto Offset = static_cast<uint32_t>(Record - Data);
        const int32_t* End = Record + Record[2] / 4;
        for (const int32_t* Unit = Record + 3; Unit < End; Unit += 2 + 2 * Unit[1]) {
            for (int32_t I = 0; I < Unit[1]; ++I) {
                const int32_t Id = Unit[2 + 2 * I];
                if (Id < 0 || Id >= MaxPostingWordId)
                    return nullptr;
                if (static_cast<size_t>(Id) >= Counts.size()) {
                    Counts.resize(static_cast<size_t>(Id) + 1, 0);
                    LastRecord.resize(static_cast<size_t>(Id) + 1, 0);
                }
                if (LastRecord[Id] != Offset + 1) {
                    LastRecord[Id] = Offset + 1;
                    ++Counts[Id];
                }
            }
        }
    }
    auto Postings = std::make_shared<TIndexPostings>();
    Postings->FStart.resize(Counts.size() + 1, 0);
    for (size_t Id = 0; Id < Counts.size(); ++Id)
        Postings->FStart[Id + 1] = Postings->FStart[Id] + Counts[Id];
    Postings->FRecords.resize(Postings->FStart.back());
    // Second pass: fill each word's group in record order.
    std::vector<uint32_t> Next(Postings->FStart.begin(), Postings->FStart.end() - 1);
    std::fill(LastRecord.begin(), LastRecord.end(), 0);
    for (const int32_t* Record = Data; Record[0] != -1; Record += Record[2] / 4) {
        const auto Offset = static_cast<uint32_t>(Record - Data);
        const int32_t* End = Record + Record[2] / 4;
        for (const int32_t* Unit = Record + 3; Unit < End; Unit += 2 + 2 * Unit[1]) {
            for (int32_t I = 0; I < Unit[1]; ++I) {
                const int32_t Id = Unit[2 + 2 * I];
                if (LastRecord[Id] != Offset + 1) {
                    LastRecord[Id] = Offset + 1;
                    Postings->FRecords[Next[Id]++] = Offset;
                }
            }
        }
    }
    return Postings;
}

uint32_t TIndexPostings::RecordCount(int32_t AWordId) const
{
    if (AWordId < 0 || static_cast<size_t>(AWordId) + 1 >= FStart.size())
        return 0;
    return FStart[AWordId + 1] - FStart[AWordId];
}

void TIndexPostings::RecordsWithAnyOf(const int32_t* AWordIds, int ACount, std::vector<uint32_t>& ARecords) const
{
    ARecords.clear();
    int Groups = 0;
    for (int I = 0; I < ACount; ++I) {
        const int32_t Id = AWordIds[I];
        if ((I > 0 && AWordIds[I - 1] == Id) || RecordCount(Id) == 0)
            continue;
        ARecords.insert(ARecords.end(), FRecords.begin() + FStart[Id], FRecords.begin() + FStart[Id + 1]);
        ++Groups;
    }
    if (Groups > 1) {
        std::sort(ARecords.begin(), ARecords.end());
        ARecords.erase(std::unique(ARecords.begin(), ARecords.end()), ARecords.end());
    }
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
