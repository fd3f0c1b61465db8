#pragma once
// The tables kept beside an index file (the posting table "<index>.pst", the word positions
// "<index>.wps") start with a stamp: a magic word (which names the layout's version too) and
// the identity (size, times, inode) of the index file they were derived from. A table whose
// stamp does not match is stale or foreign and is built again, never trusted; one whose
// checksums do not match is damaged and is built again too.
#include "core/Errors.h"
#include "core/MappedFile.h"
#include "text/IndexFiles.h"


#include <QString>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

struct TSideTableStamp {
    char Magic[8];
    int64_t IndexSize;
    int64_t IndexModifiedNs;
    int64_t IndexChangedNs;
    uint64_t IndexInode;
};
static_assert(sizeof(TSideTableStamp) == 40);

inline TSideTableStamp MakeSideTableStamp(const char (&AMagic)[8], const TFileIdentity& AIdentity)
{
    TSideTableStamp Stamp;
    std::memcpy(Stamp.Magic, AMagic, 8);
    Stamp.IndexSize = AIdentity.Size;
    Stamp.IndexModifiedNs = AIdentity.ModifiedNs;
    Stamp.IndexChangedNs = AIdentity.ChangedNs;
    Stamp.IndexInode = AIdentity.Inode;
    return Stamp;
}

// A saved table is laid out as: its header (THeader, whose first member is the stamp), the
// seal, one CRC-32 per chunk of the body, then the body. The header, the seal and the chunk
// CRCs are checked when the table is opened; each chunk of the body when it is first read
// (Verify), so that opening costs no read of the whole table and a damaged chunk is never
// used.
struct TSideTableSeal {
    uint64_t BodyBytes;
    uint32_t ChunkBytes;
    uint32_t Crc;  // CRC-32 of the header, the seal's fields before this one and the chunk CRCs
};
static_assert(sizeof(TSideTableSeal) == 16);

class TSideTableFile {
public:
    static constexpr uint32_t ChunkBytes = 4096;

    // Maps AFileName when it exists, holds a header of AHeaderSize bytes stamped with AMagic
    // and AIdentity (copied to AHeader), a seal that matches the header and the chunk CRCs,
    // and a body of whole 32-bit words; else null (missing, cut, foreign, stale or damaged
    // outside the body), also when the index file's identity is unknown.
    static std::unique_ptr<TSideTableFile> Open(const QString& AFileName, const char (&AMagic)[8],
                                                const TFileIdentity& AIdentity, void* AHeader, size_t AHeaderSize);
    ~TSideTableFile();

    const char* Body() const { return FBody; }
    size_t BodyBytes() const { return FBodyBytes; }
    // Whether the body's bytes [AFrom, AFrom + ABytes) are as they were written: every chunk
    // they touch is compared with its CRC on its first use (later uses cost a flag). A chunk
    // that differs counts once in Damaged() and is never vouched for. A range outside the
    // body is refused.
    bool Verify(const void* AFrom, size_t ABytes) const;
    // Chunks found damaged so far.
    int Damaged() const { return FDamaged.load(std::memory_order_relaxed); }
    // Pages lost since the file was mapped because it was cut.
    int Faults() const { return FFile->Faults(); }

private:
    TSideTableFile() = default;
    std::unique_ptr<TMappedFile> FFile;
    const char* FBody = nullptr;
    size_t FBodyBytes = 0;
    const uint32_t* FChunkCrcs = nullptr;
    std::unique_ptr<std::atomic<uint8_t>[]> FChunkState;  // per chunk: 0 unchecked, 1 good, 2 damaged
    mutable std::atomic<int> FDamaged{0};
};

template <typename THeader>
std::unique_ptr<TSideTableFile> OpenSideTable(const QString& AFileName, const char (&AMagic)[8], const TFileIdentity& AIdentity,
                                              THeader& AHeader)
{
    static_assert(offsetof(THeader, Stamp) == 0 && sizeof(THeader) % 4 == 0);
    return TSideTableFile::Open(AFileName, AMagic, AIdentity, &AHeader, sizeof AHeader);
}

// Writes a table (AHeader, its seal and chunk CRCs, ABody) through the checked writer;
// raises EFileError naming the file when it cannot be written.
void WriteSideTable(const QString& AFileName, const void* AHeader, size_t AHeaderSize, const char* ABody,
                    size_t ABodyBytes);

// Unsigned LEB128: 7 bits a byte, low bits first, the high bit set on every byte but the last.
inline void AppendVarint(std::vector<uint8_t>& AOut, uint64_t AValue)
{
    while (AValue >= 0x80) {
        AOut.push_back(static_cast<uint8_t>(AValue | 0x80));
        AValue >>= 7;
    }
    AOut.push_back(static_cast<uint8_t>(AValue));
}
// Reads one value at AAt, which moves past it; false when it runs past AEnd or past the bits
// of TValue.
template <typename TValue>
bool ReadVarint(const uint8_t*& AAt, const uint8_t* AEnd, TValue& AValue)
{
    TValue Value = 0;
    for (unsigned Shift = 0; Shift < 8 * sizeof(TValue) && AAt < AEnd; Shift += 7) {
        const uint8_t Byte = *AAt++;
        Value |= TValue(Byte & 0x7f) << Shift;
        if ((Byte & 0x80) == 0) {
            AValue = Value;
            return true;
        }
    }
    return false;
}

// Reads past one list of values at AAt whose first bytes say in their lowest bit whether
// another value follows (the posting table's unit lists, a unit's positions), adding the
// number of values to AValues; false when it runs past AEnd. Eight bytes are looked at
// together: where values end (high bit clear), so where they start, and the first start
// without the follow bit.
inline bool PassFlaggedList(const uint8_t*& AAt, const uint8_t* AEnd, uint32_t& AValues)
{
    static_assert(std::endian::native == std::endian::little, "the eight bytes are read in memory order");
    constexpr uint64_t HighBits = 0x8080808080808080u;
    constexpr uint64_t LowBits = 0x0101010101010101u;
    const auto Below = [](int ABytes) { return ABytes == 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * ABytes)) - 1; };
    while (AEnd - AAt >= 8) {
        uint64_t Word;
        std::memcpy(&Word, AAt, 8);
        const uint64_t Ends = ~Word & HighBits;      // bit 7 of each value's last byte
        const uint64_t Starts = (Ends << 1) | 1;     // bit 0 of each value's first byte
        const uint64_t Last = Starts & ~Word & LowBits;  // first bytes without the follow bit
        if (Last != 0) {
            const int First = std::countr_zero(Last);
            const uint64_t EndsFrom = Ends >> First;
            if (EndsFrom == 0)
                break;  // the list's last value goes on past these bytes
            const int Bytes = (First + std::countr_zero(EndsFrom)) / 8 + 1;
            AValues += static_cast<uint32_t>(std::popcount(Starts & Below(Bytes)));
            AAt += Bytes;
            return true;
        }
        if (Ends == 0)
            break;
        // Every value here is followed by another: past the last one that ends here.
        const int Bytes = (63 - std::countl_zero(Ends)) / 8 + 1;
        AValues += static_cast<uint32_t>(std::popcount(Starts & Below(Bytes)));
        AAt += Bytes;
    }
    for (;;) {
        if (AAt >= AEnd)
            return false;
        const bool More = (*AAt & 1) != 0;
        while (AAt < AEnd && (*AAt & 0x80) != 0)
            ++AAt;
        if (AAt >= AEnd)
            return false;
        ++AAt;
        ++AValues;
        if (!More)
            return true;
    }
}

// Walks the image in image order: AOnRecord(record, offset) for every record and
// AOnPair(word ID, position, record index, record offset, unit offset) for every pair, where
// record indexes count from 0 in image order; stops when AOnPair returns false and at the
// first record or unit that does not fit (a mapped image that lost pages). Both side tables
// are derived from this one walk.
template <typename TOnRecord, typename TOnPair>
void VisitImageUnits(const TIndexImage& AImage, TOnRecord AOnRecord, TOnPair AOnPair)
{
    const int32_t* Data = AImage.Data();
    const int32_t* DataEnd = Data + AImage.IntCount();
    uint32_t RecordIndex = 0;
    for (const int32_t* Record = Data; DataEnd - Record >= 3 && Record[2] >= 12 && Record[2] / 4 <= DataEnd - Record;
         Record += Record[2] / 4, ++RecordIndex) {
        const auto RecordOffset = static_cast<uint32_t>(Record - Data);
        AOnRecord(Record, RecordOffset);
        const int32_t* End = Record + Record[2] / 4;
        for (const int32_t* Unit = Record + 3; End - Unit >= 2 && Unit[1] >= 0 && Unit[1] <= (End - Unit - 2) / 2;
             Unit += 2 + 2 * Unit[1]) {
            const auto UnitOffset = static_cast<uint32_t>(Unit - Data);
            for (int32_t I = 0; I < Unit[1]; ++I)
                if (!AOnPair(Unit[2 + 2 * I], Unit[3 + 2 * I], RecordIndex, RecordOffset, UnitOffset))
                    return;
        }
    }
}

// The side tables of the loaded images, one per image, shared by the searches and the live
// count's worker thread; entries of freed images are dropped on the next request.
template <typename TTable>
class TSideTableCache {
public:
    // The table of AImage: the one kept for it, else what AMake(image) returns (kept).
    template <typename TMake>
    std::shared_ptr<const TTable> Get(const TIndexImageRef& AImage, TMake AMake)
    {
        if (!AImage)
            return nullptr;
        const std::lock_guard<std::mutex> Guard(FLock);
        TEntry& Entry = Live(AImage);
        if (Entry.Image.lock() != AImage) {
            Entry.Image = AImage;
            Entry.Table = AMake(*AImage);
        }
        return Entry.Table;
    }
    // Keeps ATable as the table of AImage (one found while the image was loaded).
    void Put(const TIndexImageRef& AImage, std::shared_ptr<const TTable> ATable)
    {
        const std::lock_guard<std::mutex> Guard(FLock);
        TEntry& Entry = Live(AImage);
        Entry.Image = AImage;
        Entry.Table = std::move(ATable);
    }

private:
    struct TEntry {
        std::weak_ptr<TIndexImage> Image;
        std::shared_ptr<const TTable> Table;
    };
    TEntry& Live(const TIndexImageRef& AImage)
    {
        for (auto It = FEntries.begin(); It != FEntries.end();)
            It = It->second.Image.expired() ? FEntries.erase(It) : std::next(It);
        return FEntries[AImage.get()];
    }
    std::mutex FLock;
    std::map<const TIndexImage*, TEntry> FEntries;
};
