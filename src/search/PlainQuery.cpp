/*
 * Resolves a plain query's matching records to ids, keeping hits from enabled libraries.
 */
#include "search/PlainQuery.h"

bool TPlainQueryWalk::Walk(const TPackageIndex& APackage, TFragmentHits& AHits)
{
    FQuery.Matches(*APackage.Postings, FWholeText, FRecords);
    APackage.Postings->RecordIdsOf(FRecords, FRecordIds);
    // Ids arrive as LibId, FragId; hits store FragId first.
    for (const auto& [LibId, FragId] : FRecordIds)
        if (APackage.Libraries.Enabled(LibId))
            AHits.emplace_back(FragId, LibId);
    return true;
}
