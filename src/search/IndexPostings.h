#pragma once
// Postings of an index image: for each word ID, the records (fragments) and the units
// (sentences or paragraphs) that hold it, in image order, and the offset of every record and
// unit. A word's postings are stored compactly: per record the step from the last record
// index, per unit the step from the end of the last unit header in its record (from the
// record's header for the first), both variable-length coded, with a skip entry every 64
// records for walks that jump ahead. Built in one walk of a checked image, or opened from the table
// saved beside the index file ("<index file>.pst"), whose header names the index file's
// size, modification and change times and inode: a table that does not belong to the file
// as it is now is rebuilt, never read. The saved table's parts are checked against their
// checksums (IndexSideTable.h): the record lists when it is opened, a word's lists when they
// are first read; a word whose lists are damaged reads as absent and counts in Damaged(),
// and the search then rebuilds the table and evaluates that package again
// (RebuildDamagedPostings).
//
// Offsets read from a saved table are not trusted: readers check every offset against the
// image before they read at it (UnitAt, RecordAt).
#include "search/IndexSideTable.h"
#include "text/IndexFiles.h"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class TUserInterface;

class TIndexPostings {
public:
    // Walks the (checked) image once; null when the image is too large for 32-bit offsets or
    // holds word IDs beyond the range postings are built for.
    static std::shared_ptr<const TIndexPostings> Build(const TIndexImage& AImage);
    // The table saved beside AImage's file, when it belongs to that file as it is now and
    // its word IDs and libraries lie within ALimits (null: not checked); else null.
    static std::shared_ptr<const TIndexPostings> OpenSaved(const TIndexImage& AImage, const TIndexLimits* ALimits);
    // Saves the table beside AImage's file through the checked file writer; false when there
    // is nothing to save, EFileError with the system's reason when it cannot be written.
    bool Save(const TIndexImage& AImage) const;
    static QString TableFileName(const QString& AIndexFileName);

    // The offsets (int32 index of the LibId) of the records that hold any of AWordIds,
    // ascending and without repeats. AWordIds: ascending, repeats allowed.
    void RecordsWithAnyOf(const int32_t* AWordIds, int ACount, std::vector<uint32_t>& ARecords) const;
    // The same for units: offsets of their unit numbers.
    void UnitsWithAnyOf(const int32_t* AWordIds, int ACount, std::vector<uint32_t>& AUnits) const;
    // UnitsWithAnyOf for the units at offsets AFrom <= offset < ATo only (one record's units):
    // found by binary search in each word's list, so its cost does not grow with the image.
    void UnitsWithAnyOfIn(const int32_t* AWordIds, int ACount, uint32_t AFrom, uint32_t ATo,
                          std::vector<uint32_t>& AUnits) const;
    // The offsets of the units that hold every word of AWordIds (one word a term; repeats
    // allowed), ascending: the words' records are intersected first, jumping by the skip
    // entries, and only the units of the records that hold them all are decoded.
    void UnitsWithAll(const int32_t* AWordIds, int ACount, std::vector<uint32_t>& AUnits) const;
    // The offsets of the records with a unit that holds every word of AAll and none of ANone,
    // ascending; found as UnitsWithAll finds its units.
    void RecordsWithUnitOf(const int32_t* AAll, int AAllCount, const int32_t* ANone, int ANoneCount,
                           std::vector<uint32_t>& ARecords) const;
    // The offset of the record that holds the unit at AUnitOffset.
    uint32_t RecordOf(uint32_t AUnitOffset) const;
    // RecordOf for unit offsets that mostly ascend: each look-up gallops forward from the
    // last record found (and starts over when an offset goes back).
    class TRecordWalk {
    public:
        explicit TRecordWalk(const TIndexPostings& APostings)
            : FStarts(APostings.FRecordStarts), FIds(APostings.FRecordIds)
        {
        }
        uint32_t RecordOf(uint32_t AUnitOffset);
        // LibId and FragId of the record the last RecordOf found, from the table (the image
        // is not touched); false when the unit lies before the first record.
        bool RecordIds(int32_t& ALibId, int32_t& AFragId) const;
        // Where the record the last RecordOf found ends: the next record's offset, or AImageEnd
        // for the last record.
        uint32_t RecordEnd(uint32_t AImageEnd) const { return FAt + 1 < FStarts.size() ? FStarts[FAt + 1] : AImageEnd; }

    private:
        std::span<const uint32_t> FStarts;
        std::span<const uint32_t> FIds;
        size_t FAt = 0;  // index of the last record found
        bool FFound = false;
    };
    // LibId and FragId of the record at ARecordOffset, read from the table (the image is not
    // touched); false when no record starts there.
    bool RecordIds(uint32_t ARecordOffset, int32_t& ALibId, int32_t& AFragId) const;
    // The same for ascending record offsets in one forward walk: (LibId, FragId) of each
    // offset that starts a record, in order; the others are skipped.
    void RecordIdsOf(const std::vector<uint32_t>& ARecordOffsets, std::vector<std::pair<int32_t, int32_t>>& AIds) const;
    // The offset of the first record of fragment (ALibId, AFragId), or -1.
    int64_t FindRecord(const TIndexImage& AImage, int32_t ALibId, int32_t AFragId) const;
    // Whether the table came from a saved file.
    bool Saved() const { return static_cast<bool>(FFile); }
    // Pages of a saved table lost since it was opened because its file was cut.
    int Faults() const;
    // Chunks of a saved table found damaged so far (their words read as absent).
    int Damaged() const;

    TIndexPostings();
    ~TIndexPostings();

    // A walk over one word's postings in image order: its records, and in each record the
    // units that hold it. Reads the table's streams (delta and variable-length coded) and
    // checks every value against the table's bounds: a damaged stream ends the walk.
    class TCursor {
    public:
        TCursor() = default;
        // AUnits: the units will be walked too (their stream is checked as well).
        TCursor(const TIndexPostings& APostings, int32_t AWordId, bool AUnits);
        // Moves to the next record that holds the word (the units of the current one left
        // unread are skipped); false at the end.
        bool NextRecord();
        // The index (in image order) of the current record.
        uint32_t Record() const { return FRecord; }
        // The offset of the next unit of the current record that holds the word; false after
        // the record's last.
        bool NextUnit(uint32_t& AUnit);
        // Reads past the units of the current record not read yet; how many they were.
        uint32_t SkipUnits()
        {
            uint32_t Count = 0;
            for (uint32_t Unit = 0; NextUnit(Unit);)
                ++Count;
            return Count;
        }
        // Reads past the units of the current record not read yet without their offsets
        // (each unit's value says in the lowest bit of its first byte whether another
        // follows); how many they were.
        uint32_t PassUnits()
        {
            if (!FUnitsLeft)
                return 0;
            uint32_t Count = 0;
            if (!PassFlaggedList(FU, FUEnd, Count))
                FU = FUEnd;
            FUnitsLeft = false;
            return Count;
        }
        // Moves to the first record whose index is >= ARecord, from the current one (which
        // stays when it is one), jumping by the skip list when the target lies ahead; false
        // at the end. Only for a cursor standing on a record (NextRecord found one).
        bool SeekRecord(uint32_t ARecord)
        {
            if (FRecord >= ARecord)
                return true;
            if (ARecord - FRecord > SkipStep / 4)
                SkipTowards(ARecord);
            do {
                PassUnits();
                if (!NextRecord())
                    return false;
            } while (FRecord < ARecord);
            return true;
        }
        // The bytes of the word's record list: how rare the word is, for ordering walks.
        size_t RecordBytes() const { return static_cast<size_t>(FREnd - FR); }
        // Jumps ahead by the word's skip list to a record posting from which the first one
        // whose record index is >= ARecord can be reached by NextRecord; the skip entry used
        // (an index in the table's skip list, which the positions table shares), or -1 when
        // the cursor stays where it is.
        int64_t SkipTowards(uint32_t ARecord);
        // The same towards the record that holds the unit at AUnitOffset.
        int64_t SkipTowardsUnit(uint32_t AUnitOffset);
        // Where the current record ends (its next record's offset).
        uint32_t RecordEnd() const { return FRecordEnd; }

    private:
        friend class TIndexPostings;
        // SkipTowards for the target that ABaseNotAfter(record index) says a record does not lie after.
        template <typename TBaseNotAfter>
        int64_t Jump(TBaseNotAfter ABaseNotAfter);
        const TIndexPostings* FTable = nullptr;
        const uint8_t* FR = nullptr;     // record stream: record index minus the base
        const uint8_t* FREnd = nullptr;
        const uint8_t* FU = nullptr;     // unit stream: (half the step in offset << 1) | more units follow
        const uint8_t* FUEnd = nullptr;
        uint32_t FSkipFrom = 0;          // the word's skip entries
        uint32_t FSkipTo = 0;
        uint32_t FPosting = 0;           // record postings read so far
        uint32_t FBase = 0;              // the lowest record index the next posting can have
        uint32_t FRecord = 0;
        uint32_t FNextUnit = 0;          // the lowest offset the next unit can have
        uint32_t FRecordEnd = 0;         // where the current record ends
        bool FUnitsLeft = false;         // units of the current record not read yet
        bool FUnits = false;
    };
    // Record postings between two skip entries of a word.
    static constexpr uint32_t SkipStep = 64;

    // Number of records of the image.
    uint32_t RecordCount() const { return static_cast<uint32_t>(FRecordStarts.size()); }
    // The offset of the record with index ARecord (in image order), and where it ends.
    uint32_t RecordOffset(uint32_t ARecord) const { return FRecordStarts[ARecord]; }
    uint32_t RecordEndOf(uint32_t ARecord) const
    {
        return ARecord + 1 < FRecordStarts.size() ? FRecordStarts[ARecord + 1] : FHeader.ImageEnd;
    }
    // The index of the record that holds the unit at AUnitOffset.
    uint32_t RecordIndexOf(uint32_t AUnitOffset) const;
    // The same for offsets that mostly ascend: galloping forward from record AFrom.
    uint32_t RecordIndexFrom(uint32_t AUnitOffset, uint32_t AFrom) const;
    // Skip entries of the table (the positions table keeps one stream offset for each).
    uint32_t SkipCount() const { return static_cast<uint32_t>(FSkips.size() / 3); }
    uint32_t SkipStart(int32_t AWordId) const;
    uint32_t WordSlots() const { return static_cast<uint32_t>(FWordRecordStart.size() - 1); }

private:
    struct TTableHeader {
        TSideTableStamp Stamp;
        uint32_t MaxWordId;
        uint32_t LibCount;
        uint32_t RecordCount;
        uint32_t ImageEnd;  // the image's size in int32 values: where its last record ends
        uint32_t WordSlots;
        uint32_t SkipCount;
        uint32_t RecordStreamBytes;
        uint32_t UnitStreamBytes;
    };
    bool Attach(const uint8_t* ABody, size_t ABytes, const TTableHeader& AHeader);
    // Offsets of the records (AUnits: units) holding word AId, appended in ascending order.
    void AppendOffsets(int32_t AId, bool AUnits, std::vector<uint32_t>& AOut) const;
    void AnyOf(const int32_t* AWordIds, int ACount, bool AUnits, std::vector<uint32_t>& AResult) const;
    // Calls AOnRecord(record index, its units) for every record that has a unit holding every
    // word of AAll and none of ANone, in image order; without AUnits only the records are
    // asked for (an empty list is passed), and a record's units are read only as far as it
    // takes to decide it.
    template <typename TOnRecord>
    void CommonUnits(const int32_t* AAll, int AAllCount, const int32_t* ANone, int ANoneCount, bool AUnits,
                     TOnRecord AOnRecord) const;
    static void MergeGroups(std::vector<uint32_t>& AResult, std::vector<size_t>& ARunStarts);

    std::vector<uint32_t> FBody;             // built tables: the body of the saved layout
    std::unique_ptr<TSideTableFile> FFile;   // saved tables: the mapped file
    TTableHeader FHeader{};                  // the counts of the body
    uint32_t FMaxWordId = 0;
    std::span<const uint32_t> FLibIds;       // the LibIds of the records, ascending, distinct
    std::span<const uint32_t> FRecordStarts; // offset of every record, ascending
    std::span<const uint32_t> FRecordKeys;   // (LibId, FragId, offset) per record, ascending
    std::span<const uint32_t> FRecordIds;    // (LibId, FragId) per record, in image order
    std::span<const uint32_t> FWordRecordStart;  // per word: first byte in FRecordStream; one extra
    std::span<const uint32_t> FWordUnitStart;    // per word: first byte in FUnitStream; one extra
    std::span<const uint32_t> FWordSkipStart;    // per word: first skip entry; one extra
    std::span<const uint32_t> FSkips;        // (base, record stream byte, unit stream byte) per entry
    std::span<const uint8_t> FRecordStream;
    std::span<const uint8_t> FUnitStream;
};

inline bool TIndexPostings::TCursor::NextRecord()
{
    uint32_t Unit = 0;
    while (FUnitsLeft && NextUnit(Unit)) {
    }
    if (FR >= FREnd)
        return false;
    uint32_t Step = 0;
    if (*FR < 0x80)
        Step = *FR++;
    else if (!ReadVarint(FR, FREnd, Step))
        Step = UINT32_MAX;
    // The end, or a record index beyond the image's records (a damaged stream): the walk ends.
    if (uint64_t(FBase) + Step >= FTable->RecordCount()) {
        FR = FREnd;
        return false;
    }
    FRecord = FBase + Step;
    FBase = FRecord + 1;
    FUnitsLeft = FUnits;
    FNextUnit = FTable->FRecordStarts[FRecord] + 3;
    FRecordEnd = FTable->RecordEndOf(FRecord);
    ++FPosting;
    return true;
}

inline bool TIndexPostings::TCursor::NextUnit(uint32_t& AUnit)
{
    if (!FUnitsLeft)
        return false;
    uint32_t Value = 0;
    if (FU < FUEnd && *FU < 0x80)
        Value = *FU++;
    else if (!ReadVarint(FU, FUEnd, Value))
        Value = UINT32_MAX;
    // The unit's header (number and count) lies inside its record (a damaged stream ends the
    // walk).
    const uint32_t Unit = FNextUnit + 2 * (Value >> 1);
    if (uint64_t(FNextUnit) + 2 * uint64_t(Value >> 1) + 2 > FRecordEnd) {
        FUnitsLeft = false;
        FR = FREnd;
        FU = FUEnd;
        return false;
    }
    AUnit = Unit;
    FNextUnit = Unit + 2;
    FUnitsLeft = (Value & 1) != 0;
    return true;
}

// The postings of AImage: the ones registered for it by LoadSearchIndexImage, else built on
// first request; kept as long as the image is loaded. Safe to call from several threads.
std::shared_ptr<const TIndexPostings> PostingsOf(const TIndexImageRef& AImage);
// When the postings kept for AImage found damage in their saved table: builds them again
// from the image, keeps them in place of the damaged ones and saves them over the damaged
// file (when it can be written); true when it did.
bool RebuildDamagedPostings(const TIndexImageRef& AImage);

// The search's loading of an index image: maps the file (AMap; else reads it), and opens its
// saved postings table when it belongs to the file; otherwise checks every record against
// ALimits and the stored checksum, builds the postings and saves them for the next process
// (AUnsaved, when given, receives the writer's error when they cannot be saved). A missing
// file shows "Index file "<path>" does not exist.", a damaged one the error naming it;
// nothing is stored then and false is returned.
bool LoadSearchIndexImage(std::vector<TIndexImageRef>& AImages, int AMMId, const QString& AFileName,
                          const TIndexLimits& ALimits, TUserInterface& AUI, bool AMap = true,
                          QString* AUnsaved = nullptr);

// Builds both side tables of the index file AIndexFileName (just written and checked by its
// writer) and saves them beside it, as the indexer does after writing the file; raises
// EFileError naming the file when it cannot be read or a table cannot be written.
void WriteSideTables(const QString& AIndexFileName);

// Checked readers of an image at an offset from postings: the unit (its number; count and
// pairs follow) or record at AOffset, or null when it does not lie inside the image.
inline const int32_t* UnitAt(const TIndexImage& AImage, uint32_t AOffset)
{
    const qsizetype Count = AImage.IntCount();
    if (qsizetype(AOffset) + 2 > Count)
        return nullptr;
    const int32_t* Unit = AImage.Data() + AOffset;
    return Unit[1] >= 0 && Unit[1] <= (Count - AOffset - 2) / 2 ? Unit : nullptr;
}
inline const int32_t* RecordAt(const TIndexImage& AImage, uint32_t AOffset)
{
    const qsizetype Count = AImage.IntCount();
    if (qsizetype(AOffset) + 3 > Count)
        return nullptr;
    const int32_t* Record = AImage.Data() + AOffset;
    return Record[2] >= 12 && Record[2] / 4 <= Count - AOffset ? Record : nullptr;
}
