#pragma once
// Sentence and paragraph index files of a package and their images in memory.
// File layout (little-endian int32): a sequence of fragment records LibId, FragId,
// RecordLength (bytes, these 12 included), then units UnitNumber, PairCount, PairCount x
// (WordId, Position), pairs sorted by WordId. An image is the whole file followed by one
// int32 -1 where the next LibId would stand.
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TPackageCatalog;
class TUserInterface;

// "mmsindex.idx" / "mmpindex.idx" for package 1, "mmsindex<N>.idx" / "mmpindex<N>.idx" for
// package N, in the application folder.
QString SentenceIndexFileName(const QString& AAppPath, int AMMId);
QString ParagraphIndexFileName(const QString& AAppPath, int AMMId);

// One loaded index file, checked on loading so that readers may walk it by the stored
// lengths without bound checks: every record's RecordLength is >= 12, a multiple of 4 and
// inside the file; every unit's header and pairs lie inside its record.
class TIndexImage {
public:
    // Reads and checks the file; raises EFileError naming the file when it cannot be read
    // or is damaged.
    static std::shared_ptr<TIndexImage> LoadFromFile(const QString& AFileName);
    // The same check on bytes already in memory (AFileName names them in errors).
    static std::shared_ptr<TIndexImage> FromBytes(const QByteArray& ABytes, const QString& AFileName);

    // The int32 values of the file followed by the -1 end mark.
    const int32_t* Data() const { return FData.data(); }
    // Number of int32 values of the file (the end mark not counted).
    qsizetype IntCount() const { return static_cast<qsizetype>(FData.size()) - 1; }
    const QString& FileName() const { return FFileName; }

private:
    TIndexImage() = default;
    void Check() const;
    std::vector<int32_t> FData;
    QString FFileName;
};

using TIndexImageRef = std::shared_ptr<TIndexImage>;

// Loads AFileName into AImages[AMMId - 1] (the list padded with empty entries). A missing
// file shows "Index file "<path>" does not exist.", a damaged one an error naming the file;
// nothing is stored then and false is returned.
bool LoadIndexImage(std::vector<TIndexImageRef>& AImages, int AMMId, const QString& AFileName, TUserInterface& AUI);
// The package's sentence (paragraph) image into the catalog's GlobalSMemoryList
// (GlobalPMemoryList).
bool LoadSentenceIndex(TPackageCatalog& ACatalog, const QString& AAppPath, TUserInterface& AUI, int AMMId);
bool LoadParagraphIndex(TPackageCatalog& ACatalog, const QString& AAppPath, TUserInterface& AUI, int AMMId);
