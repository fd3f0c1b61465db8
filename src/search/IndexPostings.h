#pragma once
// Postings of an index image: for each word ID, the records (fragments) and the units
// (sentences or paragraphs) that hold it, as offsets into the image in image order. Built
// once per loaded image and kept while the image lives; the search reads them to visit only
// the records and units that can match.
#include "text/IndexFiles.h"

#include <cstdint>
#include <memory>
#include <vector>

class TIndexPostings {
public:
    // Walks the (checked) image once; null when the image is too large for 32-bit offsets or
    // holds word IDs beyond the range postings are built for.
    static std::shared_ptr<const TIndexPostings> Build(const TIndexImage& AImage);

    // The offsets (int32 index of the LibId) of the records that hold any of AWordIds,
    // ascending and without repeats. AWordIds: ascending, repeats allowed.
    void RecordsWithAnyOf(const int32_t* AWordIds, int ACount, std::vector<uint32_t>& ARecords) const;
    // The same for units: offsets of their unit numbers.
    void UnitsWithAnyOf(const int32_t* AWordIds, int ACount, std::vector<uint32_t>& AUnits) const;
    // The offset of the record that holds the unit at AUnitOffset.
    uint32_t RecordOf(uint32_t AUnitOffset) const;

private:
    struct TLists {
        std::vector<uint32_t> Start;    // per word ID: first index in Offsets; one extra at the end
        std::vector<uint32_t> Offsets;  // grouped by word ID, ascending in each group
        void AnyOf(const int32_t* AWordIds, int ACount, std::vector<uint32_t>& AResult) const;
    };
    TLists FRecords;
    TLists FUnits;
    std::vector<uint32_t> FRecordStarts;  // offset of every record, ascending
};

// The postings of AImage, built on first request and kept as long as the image is loaded.
std::shared_ptr<const TIndexPostings> PostingsOf(const TIndexImageRef& AImage);
