#include "search/IndexPositions.h"

#include "core/Errors.h"
#include "search/IndexSideTable.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Word IDs of a word list stay far below this; an image with larger IDs gets no table.
constexpr int32_t MaxPositionWordId = 1 << 24;

// Saved table: this header, the seal and chunk checksums (IndexSideTable.h), then the body:
// uint32 values WordStart[W + 1], SkipBytes[S], then the stream (bytes), padded to 4 bytes.
// W and S must be those of the posting table, and RecordCount its records: a table is
// aligned with the postings of one image.
constexpr char PositionsMagic[8] = {'L', 'X', 'W', 'P', 'O', 'S', 'T', '2'};

}  // namespace

struct TIndexPositions::THeader {
    TSideTableStamp Stamp;
    uint32_t WordSlots;
    uint32_t SkipCount;
    uint32_t StreamBytes;
    uint32_t RecordCount;
};
static_assert(sizeof(TSideTableStamp) + 16 == 56);

TIndexPositions::TIndexPositions() = default;
TIndexPositions::~TIndexPositions() = default;

int TIndexPositions::Faults() const
{
    return (FFile ? FFile->Faults() : 0) + (FPostings ? FPostings->Faults() : 0);
}

int TIndexPositions::Damaged() const
{
    return (FFile ? FFile->Damaged() : 0) + (FPostings ? FPostings->Damaged() : 0);
}

QString TIndexPositions::TableFileName(const QString& AIndexFileName)
{
    return AIndexFileName + QStringLiteral(".wps");
}

bool TIndexPositions::Attach(const uint8_t* ABody, size_t ABytes, uint32_t AWordSlots, uint32_t ASkipCount,
                             uint32_t AStreamBytes)
{
    const uint64_t Words = uint64_t(AWordSlots) + 1 + ASkipCount;
    if (AWordSlots != FPostings->WordSlots() || ASkipCount != FPostings->SkipCount() ||
        ((4 * Words + AStreamBytes + 3) & ~uint64_t(3)) != ABytes)
        return false;
    // The starts and skip offsets are checked now; a word's stream when its walk starts.
    if (FFile && !FFile->Verify(ABody, size_t(4 * Words)))
        return false;
    const auto* Values = reinterpret_cast<const uint32_t*>(ABody);
    FWordStart = std::span<const uint32_t>(Values, size_t(AWordSlots) + 1);
    FSkipBytes = std::span<const uint32_t>(Values + AWordSlots + 1, ASkipCount);
    FStream = std::span<const uint8_t>(ABody + 4 * Words, AStreamBytes);
    if (FWordStart.front() != 0 || FWordStart.back() != AStreamBytes)
        return false;
    for (size_t I = 1; I < FWordStart.size(); ++I)
        if (FWordStart[I] < FWordStart[I - 1])
            return false;
    return true;
}

std::shared_ptr<const TIndexPositions> TIndexPositions::Build(const TIndexImageRef& AImage,
                                                              std::shared_ptr<const TIndexPostings> APostings)
{
    if (!APostings || !AImage)
        return nullptr;
    // Per word: its stream, the stream's byte at each skip entry, and the state of its last
    // unit. Units and records are counted as the posting table counts them.
    struct TWord {
        std::vector<uint8_t> Stream;
        std::vector<uint32_t> Skips;
        uint32_t Postings = 0, LastRecord = 0, LastUnit = 0, Previous = 0, Pending = 0;
        bool HasPending = false;
        void Flush(bool AMore)
        {
            if (HasPending)
                AppendVarint(Stream, (uint64_t(Pending) << 1) | (AMore ? 1u : 0u));
            HasPending = false;
        }
    };
    std::vector<TWord> WordList;
    bool Valid = true;
    VisitImageUnits(
        *AImage, [](const int32_t*, uint32_t) {},
        [&](int32_t AId, int32_t APosition, uint32_t ARecord, uint32_t, uint32_t AUnit) {
            if (AId < 0 || AId >= MaxPositionWordId)
                return Valid = false;
            if (size_t(AId) >= WordList.size())
                WordList.resize(size_t(AId) + 1);
            TWord& Word = WordList[size_t(AId)];
            if (Word.LastUnit != AUnit + 1) {
                Word.Flush(false);
                if (Word.LastRecord != ARecord + 1) {
                    if (Word.Postings % TIndexPostings::SkipStep == 0)
                        Word.Skips.push_back(static_cast<uint32_t>(Word.Stream.size()));
                    ++Word.Postings;
                    Word.LastRecord = ARecord + 1;
                }
                Word.LastUnit = AUnit + 1;
                Word.Previous = 0;
            } else {
                Word.Flush(true);
            }
            Word.Pending = static_cast<uint32_t>(APosition) - Word.Previous;
            Word.Previous = static_cast<uint32_t>(APosition);
            Word.HasPending = true;
            return true;
        });
    if (!Valid)
        return nullptr;
    WordList.resize(std::max<size_t>(WordList.size(), APostings->WordSlots()));
    uint64_t StreamBytes = 0;
    for (TWord& Word : WordList) {
        Word.Flush(false);
        StreamBytes += Word.Stream.size();
    }
    if (StreamBytes >= UINT32_MAX || WordList.size() != APostings->WordSlots())
        return nullptr;
    std::vector<uint32_t> Body{0};
    std::vector<uint32_t> SkipBytes;
    for (const TWord& Word : WordList) {
        for (const uint32_t Skip : Word.Skips)
            SkipBytes.push_back(Body.back() + Skip);
        Body.push_back(Body.back() + static_cast<uint32_t>(Word.Stream.size()));
    }
    if (SkipBytes.size() != APostings->SkipCount())
        return nullptr;
    Body.insert(Body.end(), SkipBytes.begin(), SkipBytes.end());
    const size_t ValueWords = Body.size();
    Body.resize(ValueWords + size_t((StreamBytes + 3) / 4), 0);
    auto* Bytes = reinterpret_cast<uint8_t*>(Body.data() + ValueWords);
    for (const TWord& Word : WordList)
        Bytes = std::copy(Word.Stream.begin(), Word.Stream.end(), Bytes);
    auto Table = std::make_shared<TIndexPositions>();
    Table->FBody = std::move(Body);
    Table->FPostings = std::move(APostings);
    Table->FImage = AImage;
    if (!Table->Attach(reinterpret_cast<const uint8_t*>(Table->FBody.data()), Table->FBody.size() * 4,
                       static_cast<uint32_t>(WordList.size()), static_cast<uint32_t>(SkipBytes.size()),
                       static_cast<uint32_t>(StreamBytes)))
        return nullptr;
    return Table;
}

bool TIndexPositions::Save(const TIndexImage& AImage) const
{
    const TFileIdentity& Identity = AImage.Identity();
    if (Identity.Size < 0 || FBody.empty())
        return false;
    THeader Header;
    std::memset(&Header, 0, sizeof Header);
    Header.Stamp = MakeSideTableStamp(PositionsMagic, Identity);
    Header.WordSlots = static_cast<uint32_t>(FWordStart.size() - 1);
    Header.SkipCount = static_cast<uint32_t>(FSkipBytes.size());
    Header.StreamBytes = static_cast<uint32_t>(FStream.size());
    Header.RecordCount = FPostings->RecordCount();
    WriteSideTable(TableFileName(AImage.FileName()), &Header, sizeof Header, reinterpret_cast<const char*>(FBody.data()),
                   FBody.size() * sizeof(uint32_t));
    return true;
}

std::shared_ptr<const TIndexPositions> TIndexPositions::OpenSaved(const TIndexImageRef& AImage,
                                                                  std::shared_ptr<const TIndexPostings> APostings)
{
    if (!APostings || !AImage)
        return nullptr;
    THeader Header;
    std::unique_ptr<TSideTableFile> Mapped = OpenSideTable(TableFileName(AImage->FileName()), PositionsMagic, AImage->Identity(), Header);
    if (!Mapped || Header.RecordCount != APostings->RecordCount())
        return nullptr;
    auto Table = std::make_shared<TIndexPositions>();
    Table->FFile = std::move(Mapped);
    Table->FPostings = std::move(APostings);
    Table->FImage = AImage;
    const TSideTableFile& File = *Table->FFile;
    if (!Table->Attach(reinterpret_cast<const uint8_t*>(File.Body()), File.BodyBytes(), Header.WordSlots,
                       Header.SkipCount, Header.StreamBytes))
        return nullptr;
    return Table;
}

TIndexPositions::TWordWalk::TWordWalk(const TIndexPositions& ATable, int32_t AWordId)
    : FTable(&ATable), FCursor(*ATable.FPostings, AWordId, true)
{
    FEnded = true;
    if (AWordId < 0 || static_cast<size_t>(AWordId) + 1 >= ATable.FWordStart.size())
        return;
    const uint32_t From = ATable.FWordStart[static_cast<size_t>(AWordId)];
    const uint32_t To = ATable.FWordStart[static_cast<size_t>(AWordId) + 1];
    // The word's positions of a saved table are checked against their checksums before the
    // walk reads them: damaged ones give the word no units (counted in Damaged()).
    if (const TSideTableFile* File = ATable.FFile.get(); File && !File->Verify(ATable.FStream.data() + From, To - From))
        return;
    FP = ATable.FStream.data() + From;
    FPEnd = ATable.FStream.data() + To;
    FEnded = false;
}

bool TIndexPositions::TWordWalk::SkipPositions(uint32_t AUnits)
{
    while (AUnits > 0) {
        // Most units hold the word once, early in the unit: one byte whose follow bit and
        // high bit are clear. Up to eight such units are passed at once.
        if (FPEnd - FP >= 8) {
            uint64_t Bytes;
            std::memcpy(&Bytes, FP, 8);
            const uint32_t Take = std::min<uint32_t>(AUnits, 8);
            const uint64_t Mask = Take == 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * Take)) - 1;
            if ((Bytes & Mask & 0x8181818181818181u) == 0) {
                FP += Take;
                AUnits -= Take;
                continue;
            }
        }
        uint32_t Values = 0;
        if (!PassFlaggedList(FP, FPEnd, Values)) {
            FEnded = true;  // a stream that does not match the postings: the walk ends
            return false;
        }
        --AUnits;
    }
    return true;
}

bool TIndexPositions::TWordWalk::Land(uint32_t AUnitOffset)
{
    FUnitOffset = AUnitOffset;
    FRecordOffset = FTable->FPostings->RecordOffset(FCursor.Record());
    FOn = true;
    FDecoded = false;
    return true;
}

void TIndexPositions::TWordWalk::Decode() const
{
    FDecoded = true;
    FPositions.clear();
    uint32_t Position = 0;
    for (uint64_t Value = 1; (Value & 1) != 0;) {
        if (!ReadVarint(FP, FPEnd, Value)) {
            FEnded = true;  // a stream that does not match the postings: the walk ends
            FPositions.clear();
            return;
        }
        Position += static_cast<uint32_t>(Value >> 1);
        FPositions.push_back(Position);
    }
}

uint32_t TIndexPositions::TWordWalk::Shift() const
{
    const TIndexImageRef Image = FTable ? FTable->FImage.lock() : nullptr;
    const int32_t* Record = Image ? RecordAt(*Image, FRecordOffset) : nullptr;
    if (!Record || !FOn)
        return 0;
    // The unit headers from the record's first to this unit's, each checked as it is read.
    const int32_t* Data = Image->Data();
    const int32_t* End = Record + Record[2] / 4;
    uint32_t Pairs = 0;
    for (const int32_t* Unit = Record + 3; End - Unit >= 2 && Unit[1] >= 0 && Unit[1] <= (End - Unit - 2) / 2;
         Unit += 2 + 2 * Unit[1]) {
        if (Unit - Data >= qsizetype(FUnitOffset))
            return Unit - Data == qsizetype(FUnitOffset) ? Pairs : 0;
        Pairs += static_cast<uint32_t>(Unit[1]);
    }
    return 0;
}

bool TIndexPositions::TWordWalk::SeekTo(uint32_t AUnitOffset)
{
    if (!FTable || FEnded)
        return false;
    if (FOn && FUnitOffset >= AUnitOffset)
        return true;
    // The positions of the unit it stood on, unless they were read.
    if (FOn && !FDecoded && !SkipPositions())
        return false;
    FOn = false;
    // A record well ahead: jump towards it by the skip entries, both streams alike.
    const TIndexPostings& Postings = *FTable->FPostings;
    constexpr uint32_t Near = TIndexPostings::SkipStep / 4;
    if (FCursor.RecordEnd() <= AUnitOffset &&
        (FCursor.Record() + Near >= Postings.RecordCount() || Postings.RecordOffset(FCursor.Record() + Near) <= AUnitOffset)) {
        const int64_t Skip = FCursor.SkipTowardsUnit(AUnitOffset);
        if (Skip >= 0) {
            const uint32_t Byte = FTable->FSkipBytes[static_cast<size_t>(Skip)];
            if (Byte > FTable->FStream.size() || FTable->FStream.data() + Byte < FP ||
                FTable->FStream.data() + Byte > FPEnd) {
                FEnded = true;
                return false;
            }
            FP = FTable->FStream.data() + Byte;
        }
    }
    // Records that end before the unit are passed over without their units' offsets.
    uint32_t Unit = 0;
    for (;;) {
        if (FCursor.RecordEnd() > AUnitOffset) {
            while (FCursor.NextUnit(Unit)) {
                if (Unit >= AUnitOffset)
                    return Land(Unit);
                if (!SkipPositions())
                    return false;
            }
        } else {
            if (!SkipPositions(FCursor.PassUnits()))
                return false;
        }
        if (!FCursor.NextRecord()) {
            FEnded = true;
            return false;
        }
    }
}

namespace {

TSideTableCache<TIndexPositions>& PositionsCache()
{
    static TSideTableCache<TIndexPositions> Cache;
    return Cache;
}

// Saves a built table; false when it cannot be written (a folder we may not write to, a
// full disk: every process then builds it; the writer left no part of it behind).
bool TrySave(const TIndexPositions& ATable, const TIndexImage& AImage)
{
    try {
        return ATable.Save(AImage);
    } catch (const EFileError&) {
        return false;
    }
}

std::shared_ptr<const TIndexPositions> OpenOrBuild(const TIndexImageRef& AImage, const std::shared_ptr<const TIndexPostings>& APostings)
{
    std::shared_ptr<const TIndexPositions> Table = TIndexPositions::OpenSaved(AImage, APostings);
    if (!Table) {
        Table = TIndexPositions::Build(AImage, APostings);
        // Once saved, the table is read from its mapped file: its pages are then shared
        // through the file cache instead of held privately.
        if (Table && TrySave(*Table, *AImage))
            if (std::shared_ptr<const TIndexPositions> Saved = TIndexPositions::OpenSaved(AImage, APostings))
                Table = std::move(Saved);
    }
    return Table;
}

}  // namespace

std::shared_ptr<const TIndexPositions> PositionsOf(const TIndexImageRef& AImage)
{
    const std::shared_ptr<const TIndexPostings> Postings = PostingsOf(AImage);
    std::shared_ptr<const TIndexPositions> Table =
        PositionsCache().Get(AImage, [&](const TIndexImage&) { return OpenOrBuild(AImage, Postings); });
    // The posting table was built again since (it was damaged): so is this table's alignment.
    if (Table && Table->Postings() != Postings) {
        Table = OpenOrBuild(AImage, Postings);
        PositionsCache().Put(AImage, Table);
    }
    return Table;
}

bool RebuildDamagedPositions(const TIndexImageRef& AImage)
{
    const std::shared_ptr<const TIndexPositions> Kept = PositionsOf(AImage);
    if (!Kept || Kept->Damaged() == 0)
        return false;
    std::shared_ptr<const TIndexPositions> Built = TIndexPositions::Build(AImage, PostingsOf(AImage));
    if (Built)
        TrySave(*Built, *AImage);
    PositionsCache().Put(AImage, std::move(Built));
    return true;
}
