#include "search/IndexPostings.h"

#include "core/Errors.h"
#include "core/UserInterface.h"
#include "search/IndexPositions.h"
#include "search/IndexSideTable.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <bit>
#include <tuple>
#include <cstring>
#include <limits>

namespace {

// Ascending runs of AValues, run R from ARunStarts[R] to the next start (the last to the
// end), merged pass by pass, two runs at a time, to one ascending list (repeats kept).
void MergeRuns(std::vector<uint32_t>& AValues, std::vector<size_t>& ARunStarts)
{
    std::vector<uint32_t> Merged;
    std::vector<size_t> NextStarts;
    ARunStarts.push_back(AValues.size());
    while (ARunStarts.size() > 2) {
        Merged.resize(AValues.size());
        NextStarts.clear();
        for (size_t R = 0; R + 1 < ARunStarts.size(); R += 2) {
            const size_t Begin = ARunStarts[R];
            const size_t Middle = ARunStarts[R + 1];
            const size_t End = R + 2 < ARunStarts.size() ? ARunStarts[R + 2] : Middle;
            NextStarts.push_back(Begin);
            std::merge(AValues.begin() + Begin, AValues.begin() + Middle, AValues.begin() + Middle,
                       AValues.begin() + End, Merged.begin() + Begin);
        }
        NextStarts.push_back(AValues.size());
        AValues.swap(Merged);
        ARunStarts.swap(NextStarts);
    }
}

}  // namespace

namespace {

// Word IDs of a word list stay far below this; an image with larger IDs gets no postings.
constexpr int32_t MaxPostingWordId = 1 << 24;

// Saved table: this header, the seal and chunk checksums (IndexSideTable.h), then the body
// (uint32 values): LibIds[L], RecordStarts[R], UnitStart[W + 1], UnitOffsets[U],
// RecordStart[W + 1], RecordOffsets[RP], the records by key: R triples (LibId, FragId,
// offset) in ascending order, and (LibId, FragId)[R] in image order.
constexpr char TableMagic[8] = {'L', 'X', 'P', 'O', 'S', 'T', 'G', '3'};
struct TTableHeader {
    TSideTableStamp Stamp;
    uint32_t MaxWordId;
    uint32_t LibCount;
    uint32_t RecordCount;
    uint32_t WordSlots;
    uint32_t UnitPostings;
    uint32_t RecordPostings;
};
static_assert(sizeof(TTableHeader) == 64);

bool Ascending(std::span<const uint32_t> AValues, bool AStrict)
{
    for (size_t I = 1; I < AValues.size(); ++I)
        if (AValues[I] < AValues[I - 1] || (AStrict && AValues[I] == AValues[I - 1]))
            return false;
    return true;
}

}  // namespace

TIndexPostings::TIndexPostings() = default;
TIndexPostings::~TIndexPostings() = default;

int TIndexPostings::Faults() const
{
    return FFile ? FFile->Faults() : 0;
}

int TIndexPostings::Damaged() const
{
    return FFile ? FFile->Damaged() : 0;
}

QString TIndexPostings::TableFileName(const QString& AIndexFileName)
{
    return AIndexFileName + QStringLiteral(".pst");
}

bool TIndexPostings::Attach(const uint32_t* ABody, size_t AWords, uint32_t ALibCount, uint32_t ARecordCount,
                            uint32_t AWordSlots, uint32_t AUnitPostings, uint32_t ARecordPostings)
{
    const uint64_t Needed =
        uint64_t(ALibCount) + 6 * uint64_t(ARecordCount) + 2 * (uint64_t(AWordSlots) + 1) + AUnitPostings + ARecordPostings;
    if (Needed != AWords)
        return false;
    const uint32_t* P = ABody;
    auto Take = [&P](size_t ACount) {
        std::span<const uint32_t> Span(P, ACount);
        P += ACount;
        return Span;
    };
    FLibIds = Take(ALibCount);
    FRecordStarts = Take(ARecordCount);
    FUnits.Start = Take(size_t(AWordSlots) + 1);
    FUnits.Offsets = Take(AUnitPostings);
    FRecords.Start = Take(size_t(AWordSlots) + 1);
    FRecords.Offsets = Take(ARecordPostings);
    FRecordKeys = Take(3 * size_t(ARecordCount));
    FRecordIds = Take(2 * size_t(ARecordCount));
    if (FFile) {
        // All but the words' lists are read at once (checked below, or by every search):
        // their checksums are compared now; a word's lists when they are first read.
        for (const std::span<const uint32_t> Part : {FLibIds, FRecordStarts, FUnits.Start, FRecords.Start, FRecordKeys, FRecordIds})
            if (!FFile->Verify(Part.data(), Part.size_bytes()))
                return false;
        FUnits.File = FRecords.File = FFile.get();
    }
    for (const TLists* Lists : {&FUnits, &FRecords})
        if (Lists->Start.front() != 0 || Lists->Start.back() != Lists->Offsets.size() || !Ascending(Lists->Start, false))
            return false;
    return Ascending(FLibIds, true) && Ascending(FRecordStarts, true) &&
           (FRecordStarts.empty() || FRecordStarts.front() == 0);
}

std::shared_ptr<const TIndexPostings> TIndexPostings::Build(const TIndexImage& AImage)
{
    if (AImage.IntCount() >= std::numeric_limits<int32_t>::max())
        return nullptr;
    // First walk: the records, their libraries, and per word the number of records and of
    // units holding it. A last-seen offset + 1 per word counts each record and unit once.
    std::vector<uint32_t> RecordStarts, LibIds;
    std::vector<std::array<uint32_t, 3>> Keys;
    std::vector<uint32_t> RecordCounts, UnitCounts, LastRecord, LastUnit;
    {
        const int32_t* Data = AImage.Data();
        const int32_t* DataEnd = Data + AImage.IntCount();
        for (const int32_t* Record = Data;
             DataEnd - Record >= 3 && Record[2] >= 12 && Record[2] / 4 <= DataEnd - Record; Record += Record[2] / 4) {
            RecordStarts.push_back(static_cast<uint32_t>(Record - Data));
            Keys.push_back({static_cast<uint32_t>(Record[0]), static_cast<uint32_t>(Record[1]), RecordStarts.back()});
            if (LibIds.empty() || LibIds.back() != static_cast<uint32_t>(Record[0]))
                LibIds.push_back(static_cast<uint32_t>(Record[0]));
        }
        std::sort(Keys.begin(), Keys.end(), [](const auto& A, const auto& B) {
            return std::tuple(int32_t(A[0]), int32_t(A[1]), A[2]) < std::tuple(int32_t(B[0]), int32_t(B[1]), B[2]);
        });
        std::sort(LibIds.begin(), LibIds.end());
        LibIds.erase(std::unique(LibIds.begin(), LibIds.end()), LibIds.end());
    }
    bool Valid = true;
    VisitImagePairs(AImage, [&](int32_t AId, int32_t, uint32_t ARecord, uint32_t AUnit, uint32_t) {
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
    const size_t Slots = RecordCounts.size();
    uint64_t UnitTotal = 0, RecordTotal = 0;
    for (size_t Id = 0; Id < Slots; ++Id) {
        UnitTotal += UnitCounts[Id];
        RecordTotal += RecordCounts[Id];
    }
    auto Postings = std::make_shared<TIndexPostings>();
    Postings->FMaxWordId = Slots > 0 ? static_cast<uint32_t>(Slots - 1) : 0;
    std::vector<uint32_t>& Body = Postings->FBody;
    Body.resize(LibIds.size() + 6 * RecordStarts.size() + 2 * (Slots + 1) + UnitTotal + RecordTotal);
    // Lay out the body, then fill the start tables and each word's groups in image order.
    uint32_t* P = Body.data();
    P = std::copy(LibIds.begin(), LibIds.end(), P);
    P = std::copy(RecordStarts.begin(), RecordStarts.end(), P);
    uint32_t* UnitStart = P;
    P += Slots + 1;
    uint32_t* UnitOffsets = P;
    P += UnitTotal;
    uint32_t* RecordStart = P;
    P += Slots + 1;
    uint32_t* RecordOffsets = P;
    P += RecordTotal;
    for (const auto& Key : Keys)
        P = std::copy(Key.begin(), Key.end(), P);
    for (const uint32_t Start : RecordStarts) {
        *P++ = static_cast<uint32_t>(AImage.Data()[Start]);
        *P++ = static_cast<uint32_t>(AImage.Data()[Start + 1]);
    }
    UnitStart[0] = RecordStart[0] = 0;
    for (size_t Id = 0; Id < Slots; ++Id) {
        UnitStart[Id + 1] = UnitStart[Id] + UnitCounts[Id];
        RecordStart[Id + 1] = RecordStart[Id] + RecordCounts[Id];
    }
    std::copy(UnitStart, UnitStart + Slots, UnitCounts.begin());      // next free slot per word
    std::copy(RecordStart, RecordStart + Slots, RecordCounts.begin());
    std::fill(LastRecord.begin(), LastRecord.end(), 0);
    std::fill(LastUnit.begin(), LastUnit.end(), 0);
    VisitImagePairs(AImage, [&](int32_t AId, int32_t, uint32_t ARecord, uint32_t AUnit, uint32_t) {
        const auto Id = static_cast<size_t>(AId);
        if (LastRecord[Id] != ARecord + 1) {
            LastRecord[Id] = ARecord + 1;
            RecordOffsets[RecordCounts[Id]++] = ARecord;
        }
        if (LastUnit[Id] != AUnit + 1) {
            LastUnit[Id] = AUnit + 1;
            UnitOffsets[UnitCounts[Id]++] = AUnit;
        }
        return true;
    });
    if (!Postings->Attach(Body.data(), Body.size(), static_cast<uint32_t>(LibIds.size()),
                          static_cast<uint32_t>(RecordStarts.size()), static_cast<uint32_t>(Slots),
                          static_cast<uint32_t>(UnitTotal), static_cast<uint32_t>(RecordTotal)))
        return nullptr;
    return Postings;
}

bool TIndexPostings::Save(const TIndexImage& AImage) const
{
    const TFileIdentity& Identity = AImage.Identity();
    if (Identity.Size < 0 || FBody.empty())
        return false;
    TTableHeader Header;
    Header.Stamp = MakeSideTableStamp(TableMagic, Identity);
    Header.MaxWordId = FMaxWordId;
    Header.LibCount = static_cast<uint32_t>(FLibIds.size());
    Header.RecordCount = static_cast<uint32_t>(FRecordStarts.size());
    Header.WordSlots = static_cast<uint32_t>(FUnits.Start.size() - 1);
    Header.UnitPostings = static_cast<uint32_t>(FUnits.Offsets.size());
    Header.RecordPostings = static_cast<uint32_t>(FRecords.Offsets.size());
    WriteSideTable(TableFileName(AImage.FileName()), &Header, sizeof Header, reinterpret_cast<const char*>(FBody.data()),
                   FBody.size() * sizeof(uint32_t));
    return true;
}

std::shared_ptr<const TIndexPostings> TIndexPostings::OpenSaved(const TIndexImage& AImage, const TIndexLimits* ALimits)
{
    TTableHeader Header;
    std::unique_ptr<TSideTableFile> Mapped = OpenSideTable(TableFileName(AImage.FileName()), TableMagic, AImage.Identity(), Header);
    if (!Mapped)
        return nullptr;
    auto Postings = std::make_shared<TIndexPostings>();
    Postings->FFile = std::move(Mapped);
    const TSideTableFile& File = *Postings->FFile;
    if (!Postings->Attach(reinterpret_cast<const uint32_t*>(File.Body()), File.BodyBytes() / 4, Header.LibCount,
                          Header.RecordCount, Header.WordSlots, Header.UnitPostings, Header.RecordPostings))
        return nullptr;
    Postings->FMaxWordId = Header.MaxWordId;
    if (!Postings->FRecordStarts.empty() && Postings->FRecordStarts.back() >= AImage.IntCount())
        return nullptr;
    // What the records were checked against when the table was saved must still hold.
    if (ALimits) {
        if (Header.MaxWordId > uint32_t(std::max(ALimits->MaxWordId, 0)) || Header.WordSlots != Header.MaxWordId + 1)
            return nullptr;
        for (const uint32_t LibId : Postings->FLibIds)
            if (LibId > uint32_t(INT32_MAX) || (ALimits->LibraryKnown && !ALimits->LibraryKnown(int32_t(LibId))))
                return nullptr;
    }
    return Postings;
}

std::span<const uint32_t> TIndexPostings::TLists::Of(int32_t AId) const
{
    if (AId < 0 || static_cast<size_t>(AId) + 1 >= Start.size() || Start[AId] >= Start[AId + 1] ||
        Start[AId + 1] > Offsets.size())
        return {};
    const std::span<const uint32_t> List = Offsets.subspan(Start[AId], Start[AId + 1] - Start[AId]);
    if (File && !File->Verify(List.data(), List.size_bytes()))
        return {};
    return List;
}

void TIndexPostings::TLists::AnyOf(const int32_t* AWordIds, int ACount, std::vector<uint32_t>& AResult) const
{
    AResult.clear();
    std::vector<size_t> RunStarts;
    for (int I = 0; I < ACount; ++I) {
        const int32_t Id = AWordIds[I];
        if (I > 0 && AWordIds[I - 1] == Id)
            continue;
        const std::span<const uint32_t> List = Of(Id);
        if (List.empty())
            continue;
        RunStarts.push_back(AResult.size());
        AResult.insert(AResult.end(), List.begin(), List.end());
    }
    if (RunStarts.size() > 1)
        MergeGroups(AResult, RunStarts);
}

void TIndexPostings::TLists::MergeGroups(std::vector<uint32_t>& AResult, std::vector<size_t>& ARunStarts)
{
    // Ascending groups of offsets (group G from ARunStarts[G]), one after the other, to one
    // ascending list without repeats. A bitmap over the offsets' range costs range / 64 words
    // to clear and scan, merging the groups in pairs n log(groups): many or long lists (a
    // prefix, a substring) take the bitmap.
    const uint32_t Max = *std::max_element(AResult.begin(), AResult.end());
    if (uint64_t(Max) / 64 >= AResult.size()) {
        MergeRuns(AResult, ARunStarts);
        AResult.erase(std::unique(AResult.begin(), AResult.end()), AResult.end());
        return;
    }
    std::vector<uint64_t> Bits(size_t(Max) / 64 + 1, 0);
    for (const uint32_t Offset : AResult)
        Bits[Offset >> 6] |= uint64_t(1) << (Offset & 63);
    AResult.clear();
    for (size_t Word = 0; Word < Bits.size(); ++Word)
        for (uint64_t Set = Bits[Word]; Set != 0; Set &= Set - 1)
            AResult.push_back(static_cast<uint32_t>(Word * 64 + static_cast<size_t>(std::countr_zero(Set))));
}

void TIndexPostings::RecordsWithAnyOf(const int32_t* AWordIds, int ACount, std::vector<uint32_t>& ARecords) const
{
    FRecords.AnyOf(AWordIds, ACount, ARecords);
}

void TIndexPostings::UnitsWithAnyOf(const int32_t* AWordIds, int ACount, std::vector<uint32_t>& AUnits) const
{
    FUnits.AnyOf(AWordIds, ACount, AUnits);
}

void TIndexPostings::UnitsWithAnyOfIn(const int32_t* AWordIds, int ACount, uint32_t AFrom, uint32_t ATo,
                                      std::vector<uint32_t>& AUnits) const
{
    AUnits.clear();
    int Groups = 0;
    for (int I = 0; I < ACount; ++I) {
        const int32_t Id = AWordIds[I];
        if (I > 0 && AWordIds[I - 1] == Id)
            continue;
        const std::span<const uint32_t> List = FUnits.Of(Id);
        const auto Begin = List.begin();
        const auto End = List.end();
        const auto First = std::lower_bound(Begin, End, AFrom);
        const auto Last = std::lower_bound(First, End, ATo);
        if (First == Last)
            continue;
        AUnits.insert(AUnits.end(), First, Last);
        ++Groups;
    }
    if (Groups > 1) {
        std::sort(AUnits.begin(), AUnits.end());
        AUnits.erase(std::unique(AUnits.begin(), AUnits.end()), AUnits.end());
    }
}

uint32_t TIndexPostings::RecordOf(uint32_t AUnitOffset) const
{
    const auto It = std::upper_bound(FRecordStarts.begin(), FRecordStarts.end(), AUnitOffset);
    return It == FRecordStarts.begin() ? 0 : *(It - 1);
}

uint32_t TIndexPostings::TRecordWalk::RecordOf(uint32_t AUnitOffset)
{
    const size_t Count = FStarts.size();
    FFound = false;
    if (Count == 0)
        return 0;
    if (FStarts[FAt] > AUnitOffset)
        FAt = 0;
    // The first record starting after the unit, searched in growing steps from FAt.
    size_t From = FAt;
    size_t To = FAt;
    size_t Step = 1;
    while (To < Count && FStarts[To] <= AUnitOffset) {
        From = To + 1;
        To += Step;
        Step *= 2;
    }
    To = std::min(To, Count);
    const size_t After = static_cast<size_t>(
        std::upper_bound(FStarts.begin() + From, FStarts.begin() + To, AUnitOffset) - FStarts.begin());
    FFound = After > 0;
    if (!FFound)
        return 0;
    FAt = After - 1;
    return FStarts[FAt];
}

bool TIndexPostings::TRecordWalk::RecordIds(int32_t& ALibId, int32_t& AFragId) const
{
    if (!FFound || 2 * FAt + 1 >= FIds.size())
        return false;
    ALibId = static_cast<int32_t>(FIds[2 * FAt]);
    AFragId = static_cast<int32_t>(FIds[2 * FAt + 1]);
    return true;
}

bool TIndexPostings::RecordIds(uint32_t ARecordOffset, int32_t& ALibId, int32_t& AFragId) const
{
    const auto It = std::lower_bound(FRecordStarts.begin(), FRecordStarts.end(), ARecordOffset);
    if (It == FRecordStarts.end() || *It != ARecordOffset)
        return false;
    const auto Index = static_cast<size_t>(It - FRecordStarts.begin());
    ALibId = static_cast<int32_t>(FRecordIds[2 * Index]);
    AFragId = static_cast<int32_t>(FRecordIds[2 * Index + 1]);
    return true;
}

void TIndexPostings::RecordIdsOf(const std::vector<uint32_t>& ARecordOffsets,
                                 std::vector<std::pair<int32_t, int32_t>>& AIds) const
{
    AIds.clear();
    AIds.reserve(ARecordOffsets.size());
    const size_t Count = FRecordStarts.size();
    size_t From = 0;
    for (const uint32_t Offset : ARecordOffsets) {
        // Galloping from the last position: hits are usually close together.
        size_t Step = 1;
        size_t To = From;
        while (To < Count && FRecordStarts[To] < Offset) {
            From = To + 1;
            To += Step;
            Step *= 2;
        }
        To = std::min(To, Count);
        From = static_cast<size_t>(std::lower_bound(FRecordStarts.begin() + From, FRecordStarts.begin() + To, Offset) -
                                   FRecordStarts.begin());
        if (From == Count)
            break;
        if (FRecordStarts[From] == Offset)
            AIds.emplace_back(static_cast<int32_t>(FRecordIds[2 * From]), static_cast<int32_t>(FRecordIds[2 * From + 1]));
    }
}

int64_t TIndexPostings::FindRecord(const TIndexImage& AImage, int32_t ALibId, int32_t AFragId) const
{
    // Binary search for the first triple with this key (ordered by LibId, FragId, offset).
    const std::tuple<int32_t, int32_t> Key(ALibId, AFragId);
    size_t From = 0;
    size_t To = FRecordKeys.size() / 3;
    while (From < To) {
        const size_t Mid = From + (To - From) / 2;
        if (std::tuple(int32_t(FRecordKeys[3 * Mid]), int32_t(FRecordKeys[3 * Mid + 1])) < Key)
            From = Mid + 1;
        else
            To = Mid;
    }
    if (From == FRecordKeys.size() / 3 || int32_t(FRecordKeys[3 * From]) != ALibId ||
        int32_t(FRecordKeys[3 * From + 1]) != AFragId)
        return -1;
    // The offset is checked against the record it names (a saved table is not trusted).
    const uint32_t Offset = FRecordKeys[3 * From + 2];
    const int32_t* Record = RecordAt(AImage, Offset);
    return Record && Record[0] == ALibId && Record[1] == AFragId ? int64_t(Offset) : -1;
}

namespace {

TSideTableCache<TIndexPostings>& PostingsCache()
{
    static TSideTableCache<TIndexPostings> Cache;
    return Cache;
}

}  // namespace

std::shared_ptr<const TIndexPostings> PostingsOf(const TIndexImageRef& AImage)
{
    return PostingsCache().Get(AImage, [](const TIndexImage& AImg) { return TIndexPostings::Build(AImg); });
}

bool RebuildDamagedPostings(const TIndexImageRef& AImage)
{
    const std::shared_ptr<const TIndexPostings> Kept = PostingsOf(AImage);
    if (!Kept || Kept->Damaged() == 0)
        return false;
    std::shared_ptr<const TIndexPostings> Built = TIndexPostings::Build(*AImage);
    if (Built) {
        try {
            Built->Save(*AImage);
        } catch (const EFileError&) {
            // The damaged file stays; the next process finds the damage again and rebuilds.
        }
    }
    PostingsCache().Put(AImage, std::move(Built));
    return true;
}

void WriteSideTables(const QString& AIndexFileName)
{
    const TIndexImageRef Image = TIndexImage::LoadFromFile(AIndexFileName);
    if (const std::shared_ptr<const TIndexPostings> Postings = TIndexPostings::Build(*Image))
        Postings->Save(*Image);
    if (const std::shared_ptr<const TIndexPositions> Positions = TIndexPositions::Build(*Image))
        Positions->Save(*Image);
}

bool LoadSearchIndexImage(std::vector<TIndexImageRef>& AImages, int AMMId, const QString& AFileName,
                          const TIndexLimits& ALimits, TUserInterface& AUI, bool AMap, QString* AUnsaved)
{
    std::shared_ptr<const TIndexPostings> Postings;
    const bool Loaded = LoadIndexImageWith(AImages, AMMId, AFileName, AUI, [&] {
        TIndexImageRef Image = TIndexImage::Open(AFileName, AMap);
        // A saved table is written only after the file passed every check, and names the
        // file as it was then: while the file is unchanged the checks need not be repeated.
        Postings = TIndexPostings::OpenSaved(*Image, &ALimits);
        if (Postings)
            Image->StartChecksumCheck();  // the saved table does not vouch for the bytes
        if (!Postings) {
            Image->Check(&ALimits);
            Image->CheckChecksum();
            Postings = TIndexPostings::Build(*Image);
            if (Postings) {
                try {
                    Postings->Save(*Image);
                } catch (const EFileError& E) {
                    // A full disk or a folder we cannot write to costs every process the
                    // build; the writer left no part of a table behind.
                    if (AUnsaved)
                        *AUnsaved = E.Message();
                }
            }
        }
        return Image;
    });
    if (Loaded) {
        PostingsCache().Put(AImages[static_cast<size_t>(AMMId) - 1], std::move(Postings));
    }
    return Loaded;
}
