/*
 * Writes a side table with its checksums and opens it again with the cost of checking spread out.
 * WriteSideTable takes a CRC of each body chunk, then one seal CRC that also covers the list of
 * chunk CRCs. Open checks sizes, stamp and seal but leaves the body unread; Verify later compares
 * the chunks a caller is about to use, against CRCs the seal has already vouched for. Verify may
 * run in several threads at once, which share one atomic state per chunk.
 */
#include "search/IndexSideTable.h"

#include "core/Crc32.h"
#include "core/FileWriter.h"
#include "core/GcryptInit.h"

#include <gcrypt.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace {

uint64_t ChunkCount(uint64_t ABodyBytes)
{
    // Rounds up: 4096 bytes make 1 chunk, 4097 make 2, an empty body none.
    return (ABodyBytes + TSideTableFile::ChunkBytes - 1) / TSideTableFile::ChunkBytes;
}

// CRC-32 of the header, the seal's first fields and the chunk CRCs, as one run of bytes.
uint32_t SealCrc(const char* AHeader, size_t AHeaderSize, const TSideTableSeal& ASeal, const uint32_t* AChunkCrcs,
                 size_t AChunks)
{
    EnsureGcryptInitialised();
    gcry_md_hd_t Hash = nullptr;
    if (gcry_md_open(&Hash, GCRY_MD_CRC32, 0) != 0)
        throw EMMError(QCoreApplication::translate("IndexSideTable", "The checksum library could not be started."));
    gcry_md_write(Hash, AHeader, AHeaderSize);
    // Stops before Crc, so the writer can call this while that field is still unset and Open gets
    // the same value with it filled in.
    gcry_md_write(Hash, &ASeal, offsetof(TSideTableSeal, Crc));
    gcry_md_write(Hash, AChunkCrcs, AChunks * sizeof(uint32_t));
    const unsigned char* Digest = gcry_md_read(Hash, GCRY_MD_CRC32);
    const uint32_t Crc = (uint32_t(Digest[0]) << 24) | (uint32_t(Digest[1]) << 16) | (uint32_t(Digest[2]) << 8) | Digest[3];
    gcry_md_close(Hash);
    return Crc;
}

}  // namespace

TSideTableFile::~TSideTableFile() = default;

std::unique_ptr<TSideTableFile> TSideTableFile::Open(const QString& AFileName, const char (&AMagic)[8],
                                                     const TFileIdentity& AIdentity, void* AHeader, size_t AHeaderSize)
{
    if (AIdentity.Size < 0 || !QFileInfo::exists(AFileName))
        return nullptr;
    std::unique_ptr<TSideTableFile> Table(new TSideTableFile());
    try {
        Table->FFile = TMappedFile::Open(AFileName);
    } catch (const EMMError&) {
        // A file that cannot be mapped is treated like a missing one.
        return nullptr;
    }
    const TMappedFile& File = *Table->FFile;
    const uint64_t Size = static_cast<uint64_t>(File.Size());
    if (Size < AHeaderSize + sizeof(TSideTableSeal))
        return nullptr;
    // AHeader is overwritten before the checks below, so its contents count only when a table is
    // returned.
    std::memcpy(AHeader, File.Bytes(), AHeaderSize);
    TSideTableStamp Stamp;
    std::memcpy(&Stamp, File.Bytes(), sizeof Stamp);
    if (std::memcmp(Stamp.Magic, AMagic, 8) != 0 || Stamp.IndexSize != AIdentity.Size ||
        Stamp.IndexModifiedNs != AIdentity.ModifiedNs || Stamp.IndexChangedNs != AIdentity.ChangedNs ||
        Stamp.IndexInode != AIdentity.Inode)
        return nullptr;
    TSideTableSeal Seal;
    std::memcpy(&Seal, File.Bytes() + AHeaderSize, sizeof Seal);
    const uint64_t Prefix = AHeaderSize + sizeof Seal;
    // The seal is not yet verified here; bounding BodyBytes by the file size keeps the sum below
    // from wrapping round.
    if (Seal.ChunkBytes != ChunkBytes || Seal.BodyBytes % 4 != 0 || Seal.BodyBytes > Size)
        return nullptr;
    const uint64_t Chunks = ChunkCount(Seal.BodyBytes);
    // Must come before SealCrc, which reads Chunks CRCs from the mapping. With a 72-byte header
    // and a 5000-byte body: 72 + 16 + 2 * 4 + 5000 = 5096 bytes exactly.
    if (Prefix + 4 * Chunks + Seal.BodyBytes != Size)
        return nullptr;
    Table->FChunkCrcs = reinterpret_cast<const uint32_t*>(File.Bytes() + Prefix);
    if (SealCrc(File.Bytes(), AHeaderSize, Seal, Table->FChunkCrcs, Chunks) != Seal.Crc)
        return nullptr;
    // Points into the mapping owned by FFile, so body pointers are valid only while this table
    // lives.
    Table->FBody = File.Bytes() + Prefix + 4 * Chunks;
    Table->FBodyBytes = Seal.BodyBytes;
    // make_unique zeroes the array, which marks every chunk as unchecked.
    Table->FChunkState = std::make_unique<std::atomic<uint8_t>[]>(Chunks);
    return Table;
}

bool TSideTableFile::Verify(const void* AFrom, size_t ABytes) const
{
    const char* From = static_cast<const char*>(AFrom);
    // Compares ABytes with the room left instead of adding it to From, so a huge length cannot
    // overflow.
    if (From < FBody || From > FBody + FBodyBytes || ABytes > size_t(FBody + FBodyBytes - From))
        return false;
    // Without this, an empty range at the body's start would make ABytes - 1 wrap round below.
    if (ABytes == 0)
        return true;
    const size_t First = size_t(From - FBody) / ChunkBytes;
    // 100 bytes from offset 4090 end at 4189, so chunks 0 and 1 are checked.
    const size_t Last = (size_t(From - FBody) + ABytes - 1) / ChunkBytes;
    bool Good = true;
    for (size_t Chunk = First; Chunk <= Last; ++Chunk) {
        std::atomic<uint8_t>& State = FChunkState[Chunk];
        const uint8_t Known = State.load(std::memory_order_acquire);
        if (Known == 1)
            continue;
        if (Known == 0) {
            const size_t Start = Chunk * ChunkBytes;
            const size_t Length = std::min<size_t>(ChunkBytes, FBodyBytes - Start);
            const bool Matches = Crc32Of(FBody + Start, Length) == FChunkCrcs[Chunk];
            uint8_t Expected = 0;
            // Threads may compute the same CRC at once; only the one whose exchange succeeds
            // records the result, so a damaged chunk is counted once.
            if (State.compare_exchange_strong(Expected, Matches ? 1 : 2) && !Matches)
                FDamaged.fetch_add(1, std::memory_order_relaxed);
            if (State.load(std::memory_order_acquire) == 1)
                continue;
        }
        // The loop goes on after a bad chunk, so the others in the range are still checked and
        // counted.
        Good = false;
    }
    return Good;
}

void WriteSideTable(const QString& AFileName, const void* AHeader, size_t AHeaderSize, const char* ABody,
                    size_t ABodyBytes)
{
    const uint64_t Chunks = ChunkCount(ABodyBytes);
    std::vector<uint32_t> ChunkCrcs(Chunks);
    for (uint64_t Chunk = 0; Chunk < Chunks; ++Chunk) {
        const size_t Start = size_t(Chunk) * TSideTableFile::ChunkBytes;
        ChunkCrcs[Chunk] = Crc32Of(ABody + Start, std::min<size_t>(TSideTableFile::ChunkBytes, ABodyBytes - Start));
    }
    TSideTableSeal Seal;
    Seal.BodyBytes = ABodyBytes;
    Seal.ChunkBytes = TSideTableFile::ChunkBytes;
    Seal.Crc = SealCrc(static_cast<const char*>(AHeader), AHeaderSize, Seal, ChunkCrcs.data(), ChunkCrcs.size());
    TFileWriter File(AFileName);
    File.Open();
    // Open computes its offsets from this order: header, seal, chunk CRCs, body.
    File.Write(static_cast<const char*>(AHeader), static_cast<qint64>(AHeaderSize));
    File.Write(reinterpret_cast<const char*>(&Seal), sizeof Seal);
    File.Write(reinterpret_cast<const char*>(ChunkCrcs.data()), static_cast<qint64>(ChunkCrcs.size() * sizeof(uint32_t)));
    File.Write(ABody, static_cast<qint64>(ABodyBytes));
    File.Commit();
}
