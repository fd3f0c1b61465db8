#pragma once
// Postings of an index image: for each word ID, the records (fragments) whose units hold it,
// as offsets into the image in image order. Built once per loaded image and kept while the
// image lives; the search reads them to visit only the records that can match.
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
    // Number of records that hold AWordId.
    uint32_t RecordCount(int32_t AWordId) const;

private:
    std::vector<uint32_t> FStart;    // per word ID: first index in FRecords; one extra at the end
    std::vector<uint32_t> FRecords;  // record offsets grouped by word ID, ascending in each group
};

// The postings of AImage, built on first request and kept as long as the image is loaded.
std::shared_ptr<const TIndexPostings> PostingsOf(const TIndexImageRef& AImage);
