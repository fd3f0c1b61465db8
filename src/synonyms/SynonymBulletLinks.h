#pragma once
// The bullets a trigger leads to. Every trigger of a line is linked to every bullet of that
// line, so the links are kept once per line and shared by the line's triggers: a line with n
// triggers and n bullets costs n links, not n * n.
#include <cstdint>
#include <memory>
#include <vector>

struct TAdvMMSynonymBullet;

struct TSynonymBulletLink {
    int32_t BulletIndex = 0;                      // index in BulletList
    TAdvMMSynonymBullet* FollowBullet = nullptr;  // the bullet when its fragment had follow definitions
};

// The links of one line: each bullet of the line once, ascending BulletList index; of two
// fragments with the same bullet the first one decides whether it is followed.
using TSynonymLineLinks = std::vector<TSynonymBulletLink>;

class TSynonymBulletLinks {
public:
    // Adds the links of one more line (lines in file order). A line added twice in a row
    // counts once.
    void AddLine(std::shared_ptr<const TSynonymLineLinks> ALine)
    {
        if (FLines.empty() || FLines.back() != ALine)
            FLines.push_back(std::move(ALine));
    }

    // Calls AVisit(const TSynonymBulletLink&) for every linked bullet once, ascending
    // BulletList index; the first line that links a bullet decides whether it is followed.
    template <class TVisit>
    void ForEach(TVisit&& AVisit) const
    {
        if (FLines.size() == 1) {
            for (const TSynonymBulletLink& Link : *FLines.front())
                AVisit(Link);
            return;
        }
        for (const TSynonymBulletLink& Link : Merged())
            AVisit(Link);
    }

    // The links as one list, in the order ForEach visits them.
    std::vector<TSynonymBulletLink> ToVector() const;
    int LineCount() const { return static_cast<int>(FLines.size()); }
    bool IsEmpty() const { return FLines.empty(); }

private:
    std::vector<TSynonymBulletLink> Merged() const;
    std::vector<std::shared_ptr<const TSynonymLineLinks>> FLines;
};
