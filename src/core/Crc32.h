#pragma once
// CRC-32 (the checksum of zip and of our side files), computed by libgcrypt.
#include <atomic>
#include <cstddef>
#include <cstdint>

uint32_t Crc32Of(const char* ABytes, size_t ASize);
// The same in slices, giving up (false) as soon as AStop is set: for checks that run on a
// thread and must end when their data goes away.
bool StoppableCrc32Of(const char* ABytes, size_t ASize, const std::atomic<bool>& AStop, uint32_t& ACrc);
// The same over the file open as AFd, read from the start with pread into a buffer of its own
// (so the bytes pass through the page cache without becoming this process's resident
// memory, as reading a mapping would make them): false when AStop is set (null: never) or a
// read fails or ends before ASize bytes.
bool StoppableCrc32OfFile(int AFd, uint64_t ASize, const std::atomic<bool>* AStop, uint32_t& ACrc);
