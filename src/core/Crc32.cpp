/*
 * Both functions hash a byte range with libgcrypt's CRC-32 and turn its four digest bytes into one
 * number. The first hashes in a single call, the second in slices of 4 MB, looking at the stop
 * flag before each.
 */
#include "core/Crc32.h"

#include "core/GcryptInit.h"

#include <algorithm>
#include <gcrypt.h>

namespace {

// The first digest byte is the most significant: 12 34 56 78 (hex) gives 0x12345678.
uint32_t DigestValue(const unsigned char* ADigest)
{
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
    constexpr size_t Slice = size_t(4) << 20;
    for (size_t At = 0; At < ASize; At += Slice) {
        if (AStop.load(std::memory_order_relaxed)) {
            gcry_md_close(Hash);
            return false;
        }
        gcry_md_write(Hash, ABytes + At, std::min(Slice, ASize - At));
    }
    // The digest lies in memory owned by the handle, so it is read before the close. ACrc is set
    // only on success.
    ACrc = DigestValue(gcry_md_read(Hash, GCRY_MD_CRC32));
    gcry_md_close(Hash);
    return true;
}
