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
    // The end of the values is added as a last start, so each run ends where the next begins.
    // Three runs at 0, 4, 9 over 12 values become 0, 4, 9, 12, then 0, 9, 12, then 0, 12, and two
    // entries mean that one run is left.
    ARunStarts.push_back(AValues.size());
    while (ARunStarts.size() > 2) {
        Merged.resize(AValues.size());
        NextStarts.clear();
        for (size_t R = 0; R + 1 < ARunStarts.size(); R += 2) {
            const size_t Begin = ARunStarts[R];
            const size_t Middle = ARunStarts[R + 1];
            // An odd run at the end has no partner. It is merged with an empty range, which copies
            // it to Merged; without that the swap below would lose it.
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

bool Ascending(std::span<const uint32_t> AValues, bool AStrict)
{
    for (size_t I = 1; I < AValues.size(); ++I)
        if (AValues[I] < AValues[I - 1] || (AStrict && AValues[I] == AValues[I - 1]))
            return false;
    return true;
}

// A start list: begins at 0, ascends and ends at AEnd.
bool StartList(std::span<const uint32_t> AStarts, uint64_t AEnd)
{
    return !AStarts.empty() && AStarts.front() == 0 && AStarts.back() == AEnd && Ascending(AStarts, false);
}

}  // namespace

// Saved table: this header, the seal and chunk checksums (IndexSideTable.h), then the body:
// uint32 values LibIds[L], RecordStarts[R], the records by key: R triples (LibId, FragId,
// offset) in ascending order, (LibId, FragId)[R] in image order, WordRecordStart[W + 1],
// WordUnitStart[W + 1], WordSkipStart[W + 1], Skips[3 S]; then the record stream and the
// unit stream (bytes), padded to 4 bytes.
//
// A word's record stream holds, per record that holds the word, its index minus the base
// (0 at first, then the last record's index + 1); its unit stream, per unit of such a record,
// ((offset - lowest offset) / 2) << 1, | 1 when another unit of the same record follows (the
// lowest offset: just after the record's header in a new record, else just after the last
// unit's header; units begin at even distances from both). Skip entry K of a word names the
// base and both streams' bytes before its record posting K * SkipStep.
constexpr char TableMagic[8] = {'L', 'X', 'P', 'O', 'S', 'T', 'G', '3'};
static_assert(sizeof(TSideTableStamp) + 32 == 72);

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

bool TIndexPostings::Attach(const uint8_t* ABody, size_t ABytes, const TTableHeader& AHeader)
{
    const uint64_t L = AHeader.LibCount, R = AHeader.RecordCount, W = AHeader.WordSlots, S = AHeader.SkipCount;
    const uint64_t Words = L + R + 5 * R + 3 * (W + 1) + 3 * S;
    const uint64_t Streams = uint64_t(AHeader.RecordStreamBytes) + AHeader.UnitStreamBytes;
    if (W == 0 || ((4 * Words + Streams + 3) & ~uint64_t(3)) != ABytes)
        return false;
    const uint32_t* P = reinterpret_cast<const uint32_t*>(ABody);
    auto Take = [&P](uint64_t ACount) {
        std::span<const uint32_t> Span(P, size_t(ACount));
        P += ACount;
        return Span;
    };
    // The values are all read at once (checked below, or by every search): their checksums
    // are compared now, the streams' when a word's postings are first read.
    if (FFile && !FFile->Verify(ABody, size_t(4 * Words)))
        return false;
    FLibIds = Take(L);
    FRecordStarts = Take(R);
    FRecordKeys = Take(3 * R);
    FRecordIds = Take(2 * R);
    FWordRecordStart = Take(W + 1);
    FWordUnitStart = Take(W + 1);
    FWordSkipStart = Take(W + 1);
    FSkips = Take(3 * S);
    const uint8_t* Streams8 = ABody + 4 * Words;
    FRecordStream = std::span<const uint8_t>(Streams8, AHeader.RecordStreamBytes);
    FUnitStream = std::span<const uint8_t>(Streams8 + AHeader.RecordStreamBytes, AHeader.UnitStreamBytes);
    return StartList(FWordRecordStart, AHeader.RecordStreamBytes) && StartList(FWordUnitStart, AHeader.UnitStreamBytes) &&
           StartList(FWordSkipStart, S) && Ascending(FLibIds, true) && Ascending(FRecordStarts, true) &&
           (FRecordStarts.empty() || (FRecordStarts.front() == 0 && uint64_t(FRecordStarts.back()) + 3 <= AHeader.ImageEnd));
}

std::shared_ptr<const TIndexPostings> TIndexPostings::Build(const TIndexImage& AImage)
{
    if (AImage.IntCount() >= std::numeric_limits<int32_t>::max())
        return nullptr;
    std::vector<uint32_t> RecordStarts, LibIds, RecordIds;
    std::vector<std::array<uint32_t, 3>> Keys;
    // Per word: its streams, skip entries and the state of its last posting.
    struct TWord {
        std::vector<uint8_t> Records, Units;
        std::vector<uint32_t> Skips;  // (base, record byte, unit byte), local to the word
        uint32_t Postings = 0, Base = 0, LastRecord = 0, LastUnit = 0, NextUnit = 0, Pending = 0;
        bool HasPending = false;
        void Flush(bool AMore)
        {
            if (HasPending)
                AppendVarint(Units, (Pending << 1) | (AMore ? 1u : 0u));
            HasPending = false;
        }
    };
    std::vector<TWord> WordList;
    bool Valid = true;
    VisitImageUnits(
        AImage,
        [&](const int32_t* ARecord, uint32_t AOffset) {
            RecordStarts.push_back(AOffset);
            Keys.push_back({static_cast<uint32_t>(ARecord[0]), static_cast<uint32_t>(ARecord[1]), AOffset});
            RecordIds.push_back(static_cast<uint32_t>(ARecord[0]));
            RecordIds.push_back(static_cast<uint32_t>(ARecord[1]));
            if (LibIds.empty() || LibIds.back() != static_cast<uint32_t>(ARecord[0]))
                LibIds.push_back(static_cast<uint32_t>(ARecord[0]));
        },
        [&](int32_t AId, int32_t, uint32_t ARecord, uint32_t ARecordOffset, uint32_t AUnit) {
            if (AId < 0 || AId >= MaxPostingWordId)
                return Valid = false;
            if (size_t(AId) >= WordList.size())
                WordList.resize(size_t(AId) + 1);
            TWord& Word = WordList[size_t(AId)];
            if (Word.LastUnit == AUnit + 1)
                return true;
            Word.LastUnit = AUnit + 1;
            if (Word.LastRecord != ARecord + 1) {
                Word.Flush(false);
                if (Word.Postings % SkipStep == 0)
                    Word.Skips.insert(Word.Skips.end(), {Word.Base, uint32_t(Word.Records.size()), uint32_t(Word.Units.size())});
                AppendVarint(Word.Records, ARecord - Word.Base);
                Word.Base = ARecord + 1;
                Word.LastRecord = ARecord + 1;
                Word.NextUnit = ARecordOffset + 3;
                ++Word.Postings;
            } else {
                Word.Flush(true);
            }
            Word.Pending = (AUnit - Word.NextUnit) / 2;
            Word.HasPending = true;
            Word.NextUnit = AUnit + 2;
            return true;
        });
    if (!Valid)
        return nullptr;
    std::sort(Keys.begin(), Keys.end(), [](const auto& A, const auto& B) {
        return std::tuple(int32_t(A[0]), int32_t(A[1]), A[2]) < std::tuple(int32_t(B[0]), int32_t(B[1]), B[2]);
    });
    std::sort(LibIds.begin(), LibIds.end());
    LibIds.erase(std::unique(LibIds.begin(), LibIds.end()), LibIds.end());
    if (WordList.empty())
        WordList.resize(1);
    uint64_t RecordBytes = 0, UnitBytes = 0, SkipTotal = 0;
    for (TWord& Word : WordList) {
        Word.Flush(false);
        RecordBytes += Word.Records.size();
        UnitBytes += Word.Units.size();
        SkipTotal += Word.Skips.size() / 3;
    }
    if (RecordBytes >= UINT32_MAX || UnitBytes >= UINT32_MAX)
        return nullptr;
    TTableHeader Header{};
    Header.MaxWordId = static_cast<uint32_t>(WordList.size() - 1);
    Header.LibCount = static_cast<uint32_t>(LibIds.size());
    Header.RecordCount = static_cast<uint32_t>(RecordStarts.size());
    Header.ImageEnd = static_cast<uint32_t>(AImage.IntCount());
    Header.WordSlots = static_cast<uint32_t>(WordList.size());
    Header.SkipCount = static_cast<uint32_t>(SkipTotal);
    Header.RecordStreamBytes = static_cast<uint32_t>(RecordBytes);
    Header.UnitStreamBytes = static_cast<uint32_t>(UnitBytes);
    std::vector<uint32_t> Body;
    auto Put = [&Body](const std::vector<uint32_t>& AValues) { Body.insert(Body.end(), AValues.begin(), AValues.end()); };
    Put(LibIds);
    Put(RecordStarts);
    for (const auto& Key : Keys)
        Body.insert(Body.end(), Key.begin(), Key.end());
    Put(RecordIds);
    std::vector<uint32_t> RecordStart{0}, UnitStart{0}, SkipStart{0}, Skips;
    for (const TWord& Word : WordList) {
        for (size_t K = 0; K < Word.Skips.size(); K += 3)
            Skips.insert(Skips.end(), {Word.Skips[K], RecordStart.back() + Word.Skips[K + 1], UnitStart.back() + Word.Skips[K + 2]});
        RecordStart.push_back(RecordStart.back() + static_cast<uint32_t>(Word.Records.size()));
        UnitStart.push_back(UnitStart.back() + static_cast<uint32_t>(Word.Units.size()));
        SkipStart.push_back(static_cast<uint32_t>(Skips.size() / 3));
    }
    Put(RecordStart);
    Put(UnitStart);
    Put(SkipStart);
    Put(Skips);
    const size_t ValueWords = Body.size();
    Body.resize(ValueWords + size_t((RecordBytes + UnitBytes + 3) / 4), 0);
    auto* Bytes = reinterpret_cast<uint8_t*>(Body.data() + ValueWords);
    for (const TWord& Word : WordList)
        Bytes = std::copy(Word.Records.begin(), Word.Records.end(), Bytes);
    for (const TWord& Word : WordList)
        Bytes = std::copy(Word.Units.begin(), Word.Units.end(), Bytes);
    auto Postings = std::make_shared<TIndexPostings>();
    Postings->FBody = std::move(Body);
    Postings->FMaxWordId = Header.MaxWordId;
    if (!Postings->Attach(reinterpret_cast<const uint8_t*>(Postings->FBody.data()), Postings->FBody.size() * 4, Header))
        return nullptr;
    Postings->FHeader = Header;
    return Postings;
}

bool TIndexPostings::Save(const TIndexImage& AImage) const
{
    const TFileIdentity& Identity = AImage.Identity();
    if (Identity.Size < 0 || FBody.empty())
        return false;
    TTableHeader Header = FHeader;
    Header.Stamp = MakeSideTableStamp(TableMagic, Identity);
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
    if (!Postings->Attach(reinterpret_cast<const uint8_t*>(File.Body()), File.BodyBytes(), Header))
        return nullptr;
    Postings->FMaxWordId = Header.MaxWordId;
    Postings->FHeader = Header;
    if (qsizetype(Header.ImageEnd) != AImage.IntCount())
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

TIndexPostings::TCursor::TCursor(const TIndexPostings& APostings, int32_t AWordId, bool AUnits)
    : FTable(&APostings), FUnits(AUnits)
{
    const TIndexPostings& T = APostings;
    if (AWordId < 0 || size_t(AWordId) + 1 >= T.FWordRecordStart.size())
        return;
    const auto Id = size_t(AWordId);
    const uint32_t RB = T.FWordRecordStart[Id], RE = T.FWordRecordStart[Id + 1];
    const uint32_t UB = T.FWordUnitStart[Id], UE = T.FWordUnitStart[Id + 1];
    // The start lists ascend to the streams' ends (checked at opening).
    const TSideTableFile* File = T.FFile.get();
    if (File && (!File->Verify(T.FRecordStream.data() + RB, RE - RB) || (AUnits && !File->Verify(T.FUnitStream.data() + UB, UE - UB))))
        return;
    FR = T.FRecordStream.data() + RB;
    FREnd = T.FRecordStream.data() + RE;
    FU = T.FUnitStream.data() + UB;
    FUEnd = T.FUnitStream.data() + UE;
    FSkipFrom = T.FWordSkipStart[Id];
    FSkipTo = T.FWordSkipStart[Id + 1];
}

template <typename TBaseNotAfter>
int64_t TIndexPostings::TCursor::Jump(TBaseNotAfter ABaseNotAfter)
{
    if (!FTable || FSkipFrom >= FSkipTo)
        return -1;
    const std::span<const uint32_t> Skips = FTable->FSkips;
    // The last entry whose base is not after the target (every record before its posting is),
    // searched in growing steps from the entry of the next posting: walks move forward.
    uint32_t From = FSkipFrom + FPosting / SkipStep;
    if (From >= FSkipTo || !ABaseNotAfter(Skips[3 * size_t(From)]))
        return -1;
    uint32_t To = From + 1;
    for (uint32_t Step = 1; To < FSkipTo && ABaseNotAfter(Skips[3 * size_t(To)]); Step *= 2) {
        From = To;
        To = Step < FSkipTo - To ? To + Step : FSkipTo;
    }
    while (To - From > 1) {
        const uint32_t Mid = From + (To - From) / 2;
        (ABaseNotAfter(Skips[3 * size_t(Mid)]) ? From : To) = Mid;
    }
    if (uint64_t(From - FSkipFrom) * SkipStep <= FPosting)
        return -1;
    const uint32_t RecordByte = Skips[3 * size_t(From) + 1];
    const uint32_t UnitByte = Skips[3 * size_t(From) + 2];
    const uint8_t* R = FTable->FRecordStream.data() + RecordByte;
    const uint8_t* U = FTable->FUnitStream.data() + UnitByte;
    // Entries of a damaged table that point outside the word's streams are not taken.
    if (RecordByte > FTable->FRecordStream.size() || UnitByte > FTable->FUnitStream.size() || R < FR || R > FREnd ||
        U < FU || U > FUEnd)
        return -1;
    FR = R;
    FU = U;
    FBase = Skips[3 * size_t(From)];
    FPosting = (From - FSkipFrom) * SkipStep;
    FUnitsLeft = false;
    return From;
}

int64_t TIndexPostings::TCursor::SkipTowards(uint32_t ARecord)
{
    return Jump([ARecord](uint32_t ABase) { return ABase <= ARecord; });
}

int64_t TIndexPostings::TCursor::SkipTowardsUnit(uint32_t AUnitOffset)
{
    if (!FTable)
        return -1;
    const std::span<const uint32_t> Starts = FTable->FRecordStarts;
    return Jump([&](uint32_t ABase) { return ABase < Starts.size() && Starts[ABase] <= AUnitOffset; });
}

uint32_t TIndexPostings::SkipStart(int32_t AWordId) const
{
    return AWordId >= 0 && size_t(AWordId) < FWordSkipStart.size() ? FWordSkipStart[size_t(AWordId)] : SkipCount();
}

uint32_t TIndexPostings::RecordIndexOf(uint32_t AUnitOffset) const
{
    const auto It = std::upper_bound(FRecordStarts.begin(), FRecordStarts.end(), AUnitOffset);
    return It == FRecordStarts.begin() ? 0 : static_cast<uint32_t>(It - FRecordStarts.begin() - 1);
}

uint32_t TIndexPostings::RecordIndexFrom(uint32_t AUnitOffset, uint32_t AFrom) const
{
    const size_t Count = FRecordStarts.size();
    if (AFrom >= Count || FRecordStarts[AFrom] > AUnitOffset)
        return RecordIndexOf(AUnitOffset);
    size_t From = AFrom, To = AFrom + 1;
    for (size_t Step = 1; To < Count && FRecordStarts[To] <= AUnitOffset; Step *= 2) {
        From = To;
        To = std::min(Count, To + Step);
    }
    // The last record starting at or before the offset lies in [From, To).
    const auto It = std::upper_bound(FRecordStarts.begin() + From, FRecordStarts.begin() + To, AUnitOffset);
    return static_cast<uint32_t>(It - FRecordStarts.begin() - 1);
}

void TIndexPostings::AppendOffsets(int32_t AId, bool AUnits, std::vector<uint32_t>& AOut) const
{
    // The cursor's steps with its state in locals: whole lists are decoded here.
    TCursor Cursor(*this, AId, AUnits);
    const uint8_t* R = Cursor.FR;
    const uint8_t* const REnd = Cursor.FREnd;
    const uint8_t* U = Cursor.FU;
    const uint8_t* const UEnd = Cursor.FUEnd;
    const uint32_t* Starts = FRecordStarts.data();
    const uint32_t Records = RecordCount();
    uint32_t Base = 0;
    auto Read = [](const uint8_t*& AAt, const uint8_t* AEnd, uint32_t& AValue) {
        if (AAt < AEnd && *AAt < 0x80) {
            AValue = *AAt++;
            return true;
        }
        return ReadVarint(AAt, AEnd, AValue);
    };
    uint32_t Step = 0;
    while (R < REnd && Read(R, REnd, Step) && Step < Records && Base < Records - Step) {
        const uint32_t Record = Base + Step;
        Base = Record + 1;
        if (!AUnits) {
            AOut.push_back(Starts[Record]);
            continue;
        }
        uint32_t Next = Starts[Record] + 3;
        const uint32_t End = Record + 1 < Records ? Starts[Record + 1] : FHeader.ImageEnd;
        for (uint32_t Value = 1; (Value & 1) != 0;) {
            // A unit header outside its record: a damaged stream, whose walk ends here.
            if (!Read(U, UEnd, Value) || Next >= End || End - Next < 2 || (Value >> 1) > (End - Next - 2) / 2)
                return;
            const uint32_t Unit = Next + 2 * (Value >> 1);
            AOut.push_back(Unit);
            Next = Unit + 2;
        }
    }
}

void TIndexPostings::AnyOf(const int32_t* AWordIds, int ACount, bool AUnits, std::vector<uint32_t>& AResult) const
{
    AResult.clear();
    std::vector<size_t> RunStarts;
    for (int I = 0; I < ACount; ++I) {
        const int32_t Id = AWordIds[I];
        if (I > 0 && AWordIds[I - 1] == Id)
            continue;
        const size_t Before = AResult.size();
        AppendOffsets(Id, AUnits, AResult);
        if (AResult.size() > Before)
            RunStarts.push_back(Before);
    }
    if (RunStarts.size() > 1)
        MergeGroups(AResult, RunStarts);
}

void TIndexPostings::MergeGroups(std::vector<uint32_t>& AResult, std::vector<size_t>& ARunStarts)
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
    AnyOf(AWordIds, ACount, false, ARecords);
}

void TIndexPostings::UnitsWithAnyOf(const int32_t* AWordIds, int ACount, std::vector<uint32_t>& AUnits) const
{
    AnyOf(AWordIds, ACount, true, AUnits);
}

void TIndexPostings::UnitsWithAnyOfIn(const int32_t* AWordIds, int ACount, uint32_t AFrom, uint32_t ATo,
                                      std::vector<uint32_t>& AUnits) const
{
    AUnits.clear();
    if (AFrom >= ATo || FRecordStarts.empty())
        return;
    const uint32_t FirstRecord = RecordIndexOf(AFrom);
    const uint32_t LastRecord = RecordIndexOf(ATo - 1);
    int Groups = 0;
    for (int I = 0; I < ACount; ++I) {
        const int32_t Id = AWordIds[I];
        if (I > 0 && AWordIds[I - 1] == Id)
            continue;
        TCursor Cursor(*this, Id, true);
        Cursor.SkipTowards(FirstRecord);
        const size_t Before = AUnits.size();
        uint32_t Unit = 0;
        while (Cursor.NextRecord() && Cursor.Record() <= LastRecord) {
            if (Cursor.Record() < FirstRecord)
                continue;
            while (Cursor.NextUnit(Unit))
                if (Unit >= AFrom && Unit < ATo)
                    AUnits.push_back(Unit);
        }
        Groups += AUnits.size() > Before ? 1 : 0;
    }
    if (Groups > 1) {
        std::sort(AUnits.begin(), AUnits.end());
        AUnits.erase(std::unique(AUnits.begin(), AUnits.end()), AUnits.end());
    }
}

template <typename TOnRecord>
void TIndexPostings::CommonUnits(const int32_t* AAll, int AAllCount, const int32_t* ANone, int ANoneCount,
                                 bool AUnits, TOnRecord AOnRecord) const
{
    if (AAllCount <= 0)
        return;
    std::vector<TCursor> All(static_cast<size_t>(AAllCount));
    std::vector<TCursor> None(static_cast<size_t>(std::max(ANoneCount, 0)));
    std::vector<char> NoneOn(None.size(), 0);
    for (size_t I = 0; I < All.size(); ++I)
        All[I] = TCursor(*this, AAll[I], true);
    // The rarest word leads: the others jump to its records by their skip entries.
    std::sort(All.begin(), All.end(),
              [](const TCursor& A, const TCursor& B) { return A.RecordBytes() < B.RecordBytes(); });
    for (TCursor& Word : All)
        if (!Word.NextRecord())
            return;
    for (size_t I = 0; I < None.size(); ++I) {
        None[I] = TCursor(*this, ANone[I], true);
        NoneOn[I] = None[I].NextRecord() ? 1 : 0;
    }
    std::vector<uint32_t> Common;
    uint32_t Target = All.front().Record();
    for (;;) {
        bool Agreed = true;
        for (TCursor& Word : All) {
            if (!Word.SeekRecord(Target))
                return;
            if (Word.Record() > Target) {
                Target = Word.Record();
                Agreed = false;
                break;
            }
        }
        if (!Agreed)
            continue;
        bool Negated = false;
        TCursor* OneNegated = nullptr;  // the negated word in the record when it is the only one
        for (size_t I = 0; I < None.size(); ++I) {
            if (NoneOn[I] && !None[I].SeekRecord(Target))
                NoneOn[I] = 0;
            if (NoneOn[I] && None[I].Record() == Target) {
                OneNegated = Negated ? nullptr : &None[I];
                Negated = true;
            }
        }
        Common.clear();
        if (All.size() == 1 && !Negated && !AUnits) {
            AOnRecord(Target, Common);  // the word's record has a unit with it
        } else if (All.size() == 2 && !Negated && !AUnits) {
            // Whether the two words share a unit: both lists read in step up to the first
            // unit in common (the rest is passed over by the next move).
            uint32_t A = 0, B = 0;
            bool More = All[0].NextUnit(A) && All[1].NextUnit(B);
            while (More && A != B)
                More = A < B ? All[0].NextUnit(A) : All[1].NextUnit(B);
            if (More)
                AOnRecord(Target, Common);
        } else if (All.size() == 1 && OneNegated && !AUnits) {
            // Whether the word has a unit without the negated one, read in step up to the
            // first such unit.
            uint32_t A = 0, B = 0;
            bool HasA = All[0].NextUnit(A);
            bool HasB = OneNegated->NextUnit(B);
            while (HasA && HasB && A >= B) {
                if (A == B)
                    HasA = All[0].NextUnit(A);
                HasB = OneNegated->NextUnit(B);
            }
            if (HasA)
                AOnRecord(Target, Common);
        } else {
            // The leading word's units, then those of the others kept, those of the negated
            // words dropped, each list decoded once in one pass over the kept ones.
            for (uint32_t Unit = 0; All.front().NextUnit(Unit);)
                Common.push_back(Unit);
            for (size_t W = 1; W < All.size() + None.size() && !Common.empty(); ++W) {
                const bool Keep = W < All.size();
                if (!Keep && !(NoneOn[W - All.size()] && None[W - All.size()].Record() == Target))
                    continue;
                TCursor& Word = Keep ? All[W] : None[W - All.size()];
                size_t Read = 0, Written = 0;
                for (uint32_t Unit = 0; Read < Common.size() && Word.NextUnit(Unit);) {
                    while (Read < Common.size() && Common[Read] < Unit)
                        if (!Keep)
                            Common[Written++] = Common[Read++];
                        else
                            ++Read;
                    if (Read < Common.size() && Common[Read] == Unit) {
                        if (Keep)
                            Common[Written++] = Common[Read];
                        ++Read;
                    }
                }
                if (!Keep)
                    while (Read < Common.size())
                        Common[Written++] = Common[Read++];
                Common.resize(Written);
            }
            if (!Common.empty())
                AOnRecord(Target, Common);
        }
        ++Target;
    }
}

void TIndexPostings::UnitsWithAll(const int32_t* AWordIds, int ACount, std::vector<uint32_t>& AUnits) const
{
    AUnits.clear();
    CommonUnits(AWordIds, ACount, nullptr, 0, true, [&](uint32_t, const std::vector<uint32_t>& AUnitsOfRecord) {
        AUnits.insert(AUnits.end(), AUnitsOfRecord.begin(), AUnitsOfRecord.end());
    });
}

void TIndexPostings::RecordsWithUnitOf(const int32_t* AAll, int AAllCount, const int32_t* ANone, int ANoneCount,
                                       std::vector<uint32_t>& ARecords) const
{
    ARecords.clear();
    CommonUnits(AAll, AAllCount, ANone, ANoneCount, false,
                [&](uint32_t ARecord, const std::vector<uint32_t>&) { ARecords.push_back(FRecordStarts[ARecord]); });
}

uint32_t TIndexPostings::RecordOf(uint32_t AUnitOffset) const
{
    // Finds the first record that starts after the unit and steps back one. With starts 0, 50, 120
    // the unit at 119 belongs to the record at 50. An empty table gives 0.
    const auto It = std::upper_bound(FRecordStarts.begin(), FRecordStarts.end(), AUnitOffset);
    return It == FRecordStarts.begin() ? 0 : *(It - 1);
}

// Does the work of TIndexPostings::RecordOf, but goes on from the last answer, so units asked in
// ascending order cost few steps. It also sets FFound and FAt, from which RecordIds reads the IDs.
uint32_t TIndexPostings::TRecordWalk::RecordOf(uint32_t AUnitOffset)
{
    const size_t Count = FStarts.size();
    FFound = false;
    if (Count == 0)
        return 0;
    // A unit before the current record starts the search over from the first record, so the order
    // of calls affects the speed and not the answer.
    if (FStarts[FAt] > AUnitOffset)
        FAt = 0;
    // The first record starting after the unit, searched in growing steps from FAt.
    size_t From = FAt;
    size_t To = FAt;
    size_t Step = 1;
    // With starts 0, 50, 120, 200, the walk at 50 and a unit at 130, indexes 1 and 2 are passed,
    // To is cut back to 4, and the search ends at 200. The record before it, at 120, is the
    // answer.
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

// Gives the IDs of the record found by the last RecordOf call. False, with both outputs left
// alone, when that call found none.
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
    // The offset must be the exact start of a record. An offset inside one gives false and leaves
    // the outputs as they were.
    const auto It = std::lower_bound(FRecordStarts.begin(), FRecordStarts.end(), ARecordOffset);
    if (It == FRecordStarts.end() || *It != ARecordOffset)
        return false;
    const auto Index = static_cast<size_t>(It - FRecordStarts.begin());
    ALibId = static_cast<int32_t>(FRecordIds[2 * Index]);
    AFragId = static_cast<int32_t>(FRecordIds[2 * Index + 1]);
    return true;
}

// ARecordOffsets must be ascending, because From never goes back. An offset that starts no record
// is left out, so AIds can be shorter than the input and the two cannot be paired by index. An
// offset given twice gives its IDs twice.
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
        // This offset lies behind the last record, and so do the later ones, as they are not
        // smaller.
        if (From == Count)
            break;
        if (FRecordStarts[From] == Offset)
            AIds.emplace_back(static_cast<int32_t>(FRecordIds[2 * From]), static_cast<int32_t>(FRecordIds[2 * From + 1]));
    }
}

// Returns the offset of the earliest record with this key, or -1. The result is 64 bits wide so
// that -1 stays apart from any 32-bit offset.
int64_t TIndexPostings::FindRecord(const TIndexImage& AImage, int32_t ALibId, int32_t AFragId) const
{
    // Binary search for the first triple with this key (ordered by LibId, FragId, offset).
    const std::tuple<int32_t, int32_t> Key(ALibId, AFragId);
    size_t From = 0;
    size_t To = FRecordKeys.size() / 3;
    while (From < To) {
        const size_t Mid = From + (To - From) / 2;
        // Moves past triples with a smaller key and keeps an equal one in range, so the search
        // ends at the first of equal keys.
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

// One cache in a function of its own, because LoadSearchIndexImage puts tables into it and
// PostingsOf takes them out.
TSideTableCache<TIndexPostings>& PostingsCache()
{
    static TSideTableCache<TIndexPostings> Cache;
    return Cache;
}

}  // namespace

// Builds the table from the image when the cache has none and does not look at the saved file.
// After LoadSearchIndexImage the table is normally there already.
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
    const std::shared_ptr<const TIndexPostings> Postings = TIndexPostings::Build(*Image);
    if (!Postings)
        return;  // an image beyond what the tables cover: searches walk its units
    Postings->Save(*Image);
    if (const std::shared_ptr<const TIndexPositions> Positions = TIndexPositions::Build(Image, Postings))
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
