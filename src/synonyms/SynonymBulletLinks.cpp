/*
 * Combines the per-line bullet lists that a trigger shares with the other triggers of those lines
 * into one ascending list. ForEach takes this path unless the trigger has exactly one line, whose
 * list is already in order and free of duplicates.
 */
#include "synonyms/SynonymBulletLinks.h"

#include <algorithm>

std::vector<TSynonymBulletLink> TSynonymBulletLinks::Merged() const
{
    struct TEntry {
        TSynonymBulletLink Link;
        size_t Line;
    };
    std::vector<TEntry> Entries;
    size_t Total = 0;
    for (const auto& Line : FLines)
        Total += Line->size();
    Entries.reserve(Total);
    for (size_t L = 0; L < FLines.size(); ++L)
        for (const TSynonymBulletLink& Link : *FLines[L])
            Entries.push_back({Link, L});
    std::sort(Entries.begin(), Entries.end(), [](const TEntry& A, const TEntry& B) {
        return A.Link.BulletIndex != B.Link.BulletIndex ? A.Link.BulletIndex < B.Link.BulletIndex : A.Line < B.Line;
    });
    std::vector<TSynonymBulletLink> Result;
    Result.reserve(Entries.size());
    for (const TEntry& Entry : Entries)
        if (Result.empty() || Result.back().BulletIndex != Entry.Link.BulletIndex)
            Result.push_back(Entry.Link);
    return Result;
}

std::vector<TSynonymBulletLink> TSynonymBulletLinks::ToVector() const
{
    std::vector<TSynonymBulletLink> Result;
    ForEach([&](const TSynonymBulletLink& ALink) { Result.push_back(ALink); });
    return Result;
}
