#pragma once
// Sentence and paragraph index files of a package and their images in memory.
// File layout (little-endian int32): a sequence of fragment records LibId, FragId,
// RecordLength (bytes, these 12 included), then units UnitNumber, PairCount, PairCount x
// (WordId, Position), pairs sorted by WordId. An image is the whole file followed by one
// int32 -1 where the next LibId would stand.
//
// Beside each index file the indexer stores its checksum ("<index file>.crc": size and
// CRC-32 of the file as written), so that a file changed or damaged afterwards is found
// when it is loaded.
#include "core/MappedFile.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <vector>

class TUserInterface;

// "mmsindex.idx" / "mmpindex.idx" for package 1, "mmsindex<N>.idx" / "mmpindex<N>.idx" for
// package N, in the application folder.
QString SentenceIndexFileName(const QString& AAppPath, int AMMId);
QString ParagraphIndexFileName(const QString& AAppPath, int AMMId);
QString IndexChecksumFileName(const QString& AIndexFileName);

// What the records of a package's index may refer to.
struct TIndexLimits {
    int32_t MaxWordId = INT32_MAX;  // word IDs run from 1 to this (the word list's size)
    // Whether a LibId names a library of the package; null: every LibId >= 0 does.
    std::function<bool(int32_t ALibId)> LibraryKnown;
};

// One loaded index file. Images made by LoadFromFile and FromBytes are checked, so readers
// may walk them by the stored lengths: every record's RecordLength is >= 12, a multiple of
// 4 and inside the file; every unit's header and pairs lie inside its record. A mapped
// image may still lose pages when its file is truncated underneath (they read as zeros,
// counted by Faults()), so walkers of mapped images also stop at a record length below 12.
class TIndexImage {
public:
    // Maps and checks the file (structure only); raises EFileError naming the file when it
    // cannot be read or is damaged.
    static std::shared_ptr<TIndexImage> LoadFromFile(const QString& AFileName);
    // The same check on bytes already in memory (AFileName names them in errors).
    static std::shared_ptr<TIndexImage> FromBytes(const QByteArray& ABytes, const QString& AFileName);
    // The file mapped read-only (AMap) or read into memory, not checked yet.
    static std::shared_ptr<TIndexImage> Open(const QString& AFileName, bool AMap);
    ~TIndexImage();

    // The int32 values of the file followed by the -1 end mark.
    const int32_t* Data() const { return FData; }
    // Number of int32 values of the file (the end mark not counted).
    qsizetype IntCount() const { return FCount; }
    const QString& FileName() const { return FFileName; }
    // The mapping (null for an image read into memory).
    const TMappedFile* MappedFile() const { return FMapped.get(); }
    // The file as it was when opened (empty for images made from bytes).
    const TFileIdentity& Identity() const { return FIdentity; }
    // Pages of a mapped image lost since it was loaded because its file was cut.
    int Faults() const;

    // Raises the damaged-index error naming the file unless every record and unit lies
    // inside the image and, with ALimits, every LibId names a library, every FragId is >= 0,
    // every word ID lies in 1..MaxWordId and every position is >= 1.
    void Check(const TIndexLimits* ALimits = nullptr) const;
    // Raises the damaged-index error unless the image's size and CRC-32 equal those stored
    // in its checksum file. An index without a checksum file (written before checksums
    // were kept) passes.
    void CheckChecksum() const;
    // CRC-32 (ISO 3309) of the file's bytes.
    uint32_t Crc32() const;

    // Runs CheckChecksum on a thread of its own, for an image taken into use without it (its
    // saved posting table vouched for the structure, but not for bit rot that leaves the
    // file's size and times alone). Its verdict is taken by TakeChecksumFailure. The thread
    // runs at the lowest priority and gives up when the image goes (nobody could take the
    // verdict then).
    void StartChecksumCheck();
    // The damaged-index message of a background check that found a mismatch, once; empty
    // while the check runs (unless AWait) or when it passed or none was started.
    QString TakeChecksumFailure(bool AWait = false);

private:
    TIndexImage() = default;
    // CheckChecksum, giving up without a verdict once *AStop is set (null: never).
    void CheckChecksumUnless(const std::atomic<bool>* AStop) const;
    // CRC-32 of a mapped image's file read with pread into a small buffer, so the check does
    // not make the whole image resident; false for an image read into memory, a file that is
    // no longer the one mapped, or a check stopped by *AStop.
    bool MappedFileCrc32(const std::atomic<bool>* AStop, uint32_t& ACrc) const;
    const int32_t* FData = nullptr;
    qsizetype FCount = 0;
    std::vector<int32_t> FOwned;
    std::unique_ptr<TMappedFile> FMapped;
    QString FFileName;
    TFileIdentity FIdentity;
    std::atomic<bool> FStopCheck{false};  // set when the image goes
    std::future<QString> FChecksumCheck;  // waited for when the image goes (after FStopCheck)
};

using TIndexImageRef = std::shared_ptr<TIndexImage>;

// Writes the checksum file of an index file that has just been written; raises EFileError
// naming the file on failure.
void StoreIndexChecksum(const QString& AIndexFileName);
// The checksum files of both index files of package AMMId (the indexer's commit step).
void StoreIndexChecksums(const QString& AAppPath, int AMMId);

// "Index file "<path>" is damaged: <why>."
[[noreturn]] void RaiseDamagedIndex(const QString& AFileName, const QString& AWhy);

// Loads AFileName into AImages[AMMId - 1] (the list padded with empty entries). A missing
// file shows "Index file "<path>" does not exist.", a damaged one an error naming the file;
// nothing is stored then and false is returned. With ALimits the records' contents and the
// checksum are checked too.
bool LoadIndexImage(std::vector<TIndexImageRef>& AImages, int AMMId, const QString& AFileName, TUserInterface& AUI,
                    const TIndexLimits* ALimits = nullptr);
// The same with the opening and checking done by AOpen (which raises EMMError naming the file
// when it is damaged, or std::bad_alloc).
bool LoadIndexImageWith(std::vector<TIndexImageRef>& AImages, int AMMId, const QString& AFileName, TUserInterface& AUI,
                        const std::function<TIndexImageRef()>& AOpen);
