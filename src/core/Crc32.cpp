/*
 * Computes CRC-32 checksums with libgcrypt, over memory in one call, over memory in slices, or
 * over an open file in blocks. The two sliced forms look at a stop flag between pieces, and they
 * set the result only when they return true. All three turn the library's four digest bytes into
 * one number the same way.
 */
#include "core/Crc32.h"

#include "core/GcryptInit.h"

#include <algorithm>
#include <cerrno>
#include <gcrypt.h>
#include <unistd.h>
#include <vector>

namespace {

uint32_t DigestValue(const unsigned char* ADigest)
{
    // The first digest byte is the highest: 12 34 56 78 (hex) becomes 0x12345678.
    return (uint32_t(ADigest[0]) << 24) | (uint32_t(ADigest[1]) << 16) | (uint32_t(ADigest[2]) << 8) | ADigest[3];
}

}  // namespace

uint32_t Crc32Of(const char* ABytes, size_t ASize)
{
    EnsureGcryptInitialised();
    unsigned char Digest[4] = {0, 0, 0, 0};
    gcry_md_hash_buffer(GCRY_MD_CRC32, Digest, ABytes, ASize);
    return DigestValue(Digest);
}

bool StoppableCrc32Of(const char* ABytes, size_t ASize, const std::atomic<bool>& AStop, uint32_t& ACrc)
{
    EnsureGcryptInitialised();
    gcry_md_hd_t Hash = nullptr;
    if (gcry_md_open(&Hash, GCRY_MD_CRC32, 0) != 0)
        return false;
    // Slices of 4 MiB bound the work done after a stop request; 10 MiB is hashed as 4, 4 and 2.
    constexpr size_t Slice = size_t(4) << 20;
    for (size_t At = 0; At < ASize; At += Slice) {
        if (AStop.load(std::memory_order_relaxed)) {
            gcry_md_close(Hash);
            return false;
        }
        gcry_md_write(Hash, ABytes + At, std::min(Slice, ASize - At));
    }
    ACrc = DigestValue(gcry_md_read(Hash, GCRY_MD_CRC32));
    gcry_md_close(Hash);
    return true;
}

bool StoppableCrc32OfFile(int AFd, uint64_t ASize, const std::atomic<bool>* AStop, uint32_t& ACrc)
{
    EnsureGcryptInitialised();
    gcry_md_hd_t Hash = nullptr;
    if (gcry_md_open(&Hash, GCRY_MD_CRC32, 0) != 0)
        return false;
    std::vector<char> Buffer(size_t(1) << 20);
    uint64_t At = 0;
    bool Done = true;
    while (At < ASize) {
        if (AStop && AStop->load(std::memory_order_relaxed)) {
            Done = false;
            break;
        }
        // pread takes its own offset and leaves the descriptor's file position alone. A short read
        // is fine, since At advances by the bytes received.
        const ssize_t Read =
            pread(AFd, Buffer.data(), static_cast<size_t>(std::min<uint64_t>(Buffer.size(), ASize - At)), static_cast<off_t>(At));
        if (Read < 0 && errno == EINTR)
            continue;
        // Zero means the file ended before ASize bytes, which counts as failure like a read error.
        if (Read <= 0) {
            Done = false;
            break;
        }
        gcry_md_write(Hash, Buffer.data(), static_cast<size_t>(Read));
        At += static_cast<uint64_t>(Read);
    }
    if (Done)
        ACrc = DigestValue(gcry_md_read(Hash, GCRY_MD_CRC32));
    gcry_md_close(Hash);
    return Done;
}
