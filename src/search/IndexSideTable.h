#pragma once
// The tables kept beside an index file (the posting table "<index>.pst", the word positions
// "<index>.wps") start with a stamp: a magic word and the identity (size, times, inode) of the
// index file they were derived from. A table whose stamp does not match is stale or foreign
// and is built again, never trusted.
#include "core/Errors.h"
#include "core/MappedFile.h"

#include <QFileInfo>
#include <QString>
#include <cstdint>
#include <cstring>
#include <memory>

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
