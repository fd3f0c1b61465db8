#pragma once
// Word positions of an index image, by word: for each word ID the units (sentences or
// paragraphs) that hold it, in image order, and for each such unit the word's positions in
// it and the number of pairs of the earlier units of its record (the shift of whole-text
// positions). NEAR between plain terms is decided from this table without reading the
// candidate units in the image.
//
// Built in one walk of the image, or opened from the table saved beside the index file
// ("<index file>.wps"), whose header names the index file's size, modification and change
// times and inode: a table that does not belong to the file as it is now is rebuilt, never
// read. Its parts are checked against their checksums (IndexSideTable.h): the word starts
// when it is opened, a word's units and positions when its walk starts; a word whose data
// are damaged walks no unit and counts in Damaged(), and the search then rebuilds the table
// and evaluates that package again (RebuildDamagedPositions). The table never leads a reader
// into the image: its unit offsets are only compared with offsets of the posting table.
#include "text/IndexFiles.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TSideTableFile;

class TIndexPositions {
public:
    // Walks the image once; null when it is too large for 32-bit offsets or holds word IDs
    // beyond the range tables are built for.
    static std::shared_ptr<const TIndexPositions> Build(const TIndexImage& AImage);
    // The table saved beside AImage's file when it belongs to the file as it is now, else null.
    static std::shared_ptr<const TIndexPositions> OpenSaved(const TIndexImage& AImage);
    // Saves the table beside AImage's file through the checked writer; false when there is
    // nothing to save, EFileError naming the file and the reason when it cannot be written.
    bool Save(const TIndexImage& AImage) const;
    static QString TableFileName(const QString& AIndexFileName);

    // A walk over the units of one word in ascending offsets.
    class TWordWalk {
    public:
        TWordWalk() = default;
        TWordWalk(const TIndexPositions& ATable, int32_t AWordId);
        // Moves to the first unit of the word at or after AUnitOffset; false when none is left.
        bool SeekTo(uint32_t AUnitOffset);
        // The unit the walk stands on (after a successful SeekTo).
        uint32_t Unit() const { return FTable->FUnitOffsets[FAt]; }
        uint32_t Shift() const { return FTable->FUnitShifts[FAt]; }
        std::span<const uint32_t> Positions() const;

    private:
        const TIndexPositions* FTable = nullptr;
        size_t FAt = 0;
        size_t FEnd = 0;
    };

    // Pages of a saved table lost since it was opened because its file was cut.
    int Faults() const;
    // Chunks of a saved table found damaged so far (their words walk no unit).
    int Damaged() const;

    TIndexPositions();
    ~TIndexPositions();

private:
    bool Attach(const uint32_t* ABody, size_t AWords, uint32_t AWordSlots, uint32_t AUnitPostings, uint32_t APositions);

    std::vector<uint32_t> FBody;         // built tables: the body of the saved layout
    std::unique_ptr<TSideTableFile> FFile;  // saved tables: the mapped file
    std::span<const uint32_t> FUnitStart;    // per word ID: first index in FUnitOffsets; one extra
    std::span<const uint32_t> FUnitOffsets;  // per word, ascending
    std::span<const uint32_t> FUnitShifts;   // per unit posting: pairs of the earlier units of the record
    std::span<const uint32_t> FPositionStart;  // per unit posting: first index in FPositions; one extra
    std::span<const uint32_t> FPositions;
};

// The positions table of AImage: opened from its saved file, else built and saved; kept as
// long as the image is loaded. Safe to call from several threads.
std::shared_ptr<const TIndexPositions> PositionsOf(const TIndexImageRef& AImage);
// When the table kept for AImage found damage in its saved file: builds it again from the
// image, keeps it in place of the damaged one and saves it over the damaged file (when it
// can be written); true when it did.
bool RebuildDamagedPositions(const TIndexImageRef& AImage);
