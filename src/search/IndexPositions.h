#pragma once
// Word positions of an index image, by word: for each word, in the order of its unit
// postings in the posting table (IndexPostings.h), the word's positions in that unit. NEAR
// between plain terms is decided from this table and the posting table without reading the
// candidate units in the image; only the number of pairs of a unit's earlier units in its
// record (the shift of whole-text positions) is read from the image's unit headers.
//
// A unit's positions are stored compactly: each as its step from the one before (from 0 for
// the first), variable-length coded, shifted left by one bit that says whether another
// follows. Beside each skip entry of the posting table the table keeps where its stream
// stands, so a walk jumps ahead as the posting table's does.
//
// Built in one walk of the image, or opened from the table saved beside the index file
// ("<index file>.wps"), whose header names the index file's size, modification and change
// times and inode: a table that does not belong to the file as it is now is rebuilt, never
// read. Its parts are checked against their checksums (IndexSideTable.h): the word starts
// and skip offsets when it is opened, a word's positions when its walk starts; a word whose
// data are damaged walks no unit and counts in Damaged(), and the search then rebuilds the
// table and evaluates that package again (RebuildDamagedPositions). The table never leads a
// reader into the image: its unit offsets are only compared with offsets of the posting
// table.
#include "search/IndexPostings.h"
#include "text/IndexFiles.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TSideTableFile;

class TIndexPositions {
public:
    // Walks the image once, beside APostings (the image's posting table); null when there
    // are no postings or the image holds word IDs beyond the range tables are built for.
    static std::shared_ptr<const TIndexPositions> Build(const TIndexImageRef& AImage,
                                                        std::shared_ptr<const TIndexPostings> APostings);
    // The table saved beside AImage's file when it belongs to the file as it is now and to
    // APostings, else null.
    static std::shared_ptr<const TIndexPositions> OpenSaved(const TIndexImageRef& AImage,
                                                            std::shared_ptr<const TIndexPostings> APostings);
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
        uint32_t Unit() const { return FUnitOffset; }
        // The pairs of the earlier units of its record (read from the image's unit headers:
        // 0 when the image is gone or they do not lead to the unit).
        uint32_t Shift() const;
        // The bytes of the word's record list: how rare the word is, for ordering walks.
        size_t RecordBytes() const { return FEnded ? 0 : FCursor.RecordBytes(); }
        // The word's positions in it, in image order (valid until the walk moves): decoded
        // when first asked for, so that a walk passing units it is not asked about only reads
        // past their positions. None when the stream is damaged there (the walk then ends).
        std::span<const uint32_t> Positions() const
        {
            if (!FDecoded)
                Decode();
            return FPositions;
        }

    private:
        // Reads past the positions of AUnits units; false when the stream is damaged.
        bool SkipPositions(uint32_t AUnits = 1);
        // Stands on the unit at AUnitOffset, just read from the cursor.
        bool Land(uint32_t AUnitOffset);
        void Decode() const;
        const TIndexPositions* FTable = nullptr;
        TIndexPostings::TCursor FCursor;
        mutable const uint8_t* FP = nullptr;  // the word's positions stream
        const uint8_t* FPEnd = nullptr;
        bool FOn = false;                // standing on a unit
        mutable bool FDecoded = false;   // its positions read into FPositions
        mutable bool FEnded = false;
        uint32_t FUnitOffset = 0;
        uint32_t FRecordOffset = 0;
        mutable std::vector<uint32_t> FPositions;
    };

    // The posting table the table is aligned with.
    const std::shared_ptr<const TIndexPostings>& Postings() const { return FPostings; }
    // Pages of a saved table lost since it was opened because its file was cut.
    int Faults() const;
    // Chunks found damaged so far in the saved table or in its posting table's (their words
    // walk no unit).
    int Damaged() const;

    TIndexPositions();
    ~TIndexPositions();

private:
    struct THeader;
    bool Attach(const uint8_t* ABody, size_t ABytes, uint32_t AWordSlots, uint32_t ASkipCount, uint32_t AStreamBytes);

    std::vector<uint32_t> FBody;         // built tables: the body of the saved layout
    std::unique_ptr<TSideTableFile> FFile;  // saved tables: the mapped file
    std::shared_ptr<const TIndexPostings> FPostings;
    std::weak_ptr<TIndexImage> FImage;      // for the shifts of whole-text positions
    std::span<const uint32_t> FWordStart;   // per word: first byte in FStream; one extra
    std::span<const uint32_t> FSkipBytes;   // per skip entry of the posting table: its byte in FStream
    std::span<const uint8_t> FStream;
};

// The positions table of AImage: opened from its saved file, else built and saved; kept as
// long as the image is loaded and aligned with the image's posting table (PostingsOf). Safe
// to call from several threads.
std::shared_ptr<const TIndexPositions> PositionsOf(const TIndexImageRef& AImage);
// When the table kept for AImage found damage (in its file or its posting table's): builds
// it again from the image beside the image's current posting table, keeps it in place of the
// damaged one and saves it (when it can be written); true when it did.
bool RebuildDamagedPositions(const TIndexImageRef& AImage);
