#pragma once
// The tables kept beside an index file (the posting table "<index>.pst", the word positions
// "<index>.wps") start with a stamp: a magic word and the identity (size, times, inode) of the
// index file they were derived from. A table whose stamp does not match is stale or foreign
// and is built again, never trusted.
#include "core/Errors.h"
#include "core/MappedFile.h"
#include "text/IndexFiles.h"

#include <QFileInfo>
#include <QString>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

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

// Maps the table AFileName when it exists and starts with a header THeader (whose first member
// is the stamp) stamped with AMagic and AIdentity, followed by a body of whole 32-bit words;
// AHeader receives the header. Null for a missing, short, foreign or stale table, and when the
// index file's identity is unknown.
template <typename THeader>
std::unique_ptr<TMappedFile> OpenSideTable(const QString& AFileName, const char (&AMagic)[8], const TFileIdentity& AIdentity,
                                           THeader& AHeader)
{
    if (AIdentity.Size < 0 || !QFileInfo::exists(AFileName))
        return nullptr;
    std::unique_ptr<TMappedFile> File;
    try {
        File = TMappedFile::Open(AFileName);
    } catch (const EMMError&) {
        return nullptr;
    }
    if (File->Size() < qint64(sizeof(THeader)) || (File->Size() - qint64(sizeof(THeader))) % 4 != 0)
        return nullptr;
    std::memcpy(&AHeader, File->Bytes(), sizeof AHeader);
    const TSideTableStamp& Stamp = AHeader.Stamp;
    if (std::memcmp(Stamp.Magic, AMagic, 8) != 0 || Stamp.IndexSize != AIdentity.Size ||
        Stamp.IndexModifiedNs != AIdentity.ModifiedNs || Stamp.IndexChangedNs != AIdentity.ChangedNs ||
        Stamp.IndexInode != AIdentity.Inode)
        return nullptr;
    return File;
}

// Calls AVisit(word ID, position, record offset, unit offset, shift) for every pair of the
// image in image order, where the shift is the number of pairs in the record's earlier units;
// stops when AVisit returns false and at the first record or unit that does not fit (a mapped
// image that lost pages). Both side tables are derived from this one walk.
template <typename TVisit>
void VisitImagePairs(const TIndexImage& AImage, TVisit AVisit)
{
    const int32_t* Data = AImage.Data();
    const int32_t* DataEnd = Data + AImage.IntCount();
    for (const int32_t* Record = Data; DataEnd - Record >= 3 && Record[2] >= 12 && Record[2] / 4 <= DataEnd - Record;
         Record += Record[2] / 4) {
        const auto RecordOffset = static_cast<uint32_t>(Record - Data);
        const int32_t* End = Record + Record[2] / 4;
        uint32_t Shift = 0;
        for (const int32_t* Unit = Record + 3; End - Unit >= 2 && Unit[1] >= 0 && Unit[1] <= (End - Unit - 2) / 2;
             Unit += 2 + 2 * Unit[1]) {
            const auto UnitOffset = static_cast<uint32_t>(Unit - Data);
            for (int32_t I = 0; I < Unit[1]; ++I)
                if (!AVisit(Unit[2 + 2 * I], Unit[3 + 2 * I], RecordOffset, UnitOffset, Shift))
                    return;
            Shift += static_cast<uint32_t>(Unit[1]);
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
