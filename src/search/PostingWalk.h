#pragma once
// One small interface for the ways a search finds a package's matching fragments: from the
// posting table alone (plain AND/OR/NOT, PlainQuery), from the positions table (NEAR chains,
// NearEvaluation), or by visiting the units that the postings name or every unit (UnitWalks).
// EvaluateSearch picks one per package and hands it what the package's index offers.
#include "search/MatchEvaluation.h"

#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

class TIndexPostings;
class TIndexPositions;

// The enabled flag per LibId of one package, asked once per library.
class TLibrarySwitch {
public:
    TLibrarySwitch(const TSearchIndex& AIndex, int AMMId) : FIndex(AIndex), FMMId(AMMId) {}
    bool Enabled(int32_t ALibId)
    {
        if (!FIndex.LibraryEnabled)
            return true;
        constexpr int32_t CachedLibIds = 1 << 20;
        if (ALibId < 0 || ALibId >= CachedLibIds)
            return FIndex.LibraryEnabled(FMMId, ALibId);
        if (static_cast<size_t>(ALibId) >= FStates.size())
            FStates.resize(static_cast<size_t>(ALibId) + 1, -1);
        int8_t& State = FStates[static_cast<size_t>(ALibId)];
        if (State < 0)
            State = FIndex.LibraryEnabled(FMMId, ALibId) ? 1 : 0;
        return State == 1;
    }

private:
    const TSearchIndex& FIndex;
    int FMMId;
    std::vector<int8_t> FStates;
};

// Whether the search was abandoned, looked at every 1024 steps.
class TAbandonCheck {
public:
    explicit TAbandonCheck(const std::atomic<bool>* AFlag) : FFlag(AFlag) {}
    bool operator()() { return FFlag && (++FSteps & 1023) == 0 && FFlag->load(std::memory_order_relaxed); }
    bool Now() const { return FFlag && FFlag->load(std::memory_order_relaxed); }

private:
    const std::atomic<bool>* FFlag;
    uint32_t FSteps = 0;
};

// One package's index as a walk reads it.
struct TPackageIndex {
    const TIndexImage& Image;
    const TIndexPostings* Postings;    // null without a posting table
    const TIndexPositions* Positions;  // null unless the query is decided from it
    TLibrarySwitch& Libraries;
    TAbandonCheck& Abandoned;
};

// (FragId, LibId) of a package's matching fragments, in image order.
using TFragmentHits = std::vector<std::pair<int32_t, int32_t>>;

class TPostingWalk {
public:
    virtual ~TPostingWalk() = default;
    // Appends the matching fragments of the package's enabled libraries, each once; false
    // when the search was abandoned meanwhile.
    virtual bool Walk(const TPackageIndex& APackage, TFragmentHits& AHits) = 0;
};

// The record that follows ARecord (the end when ARecord is the last), or null when the
// record does not fit in the image: a mapped image whose file was cut reads zeros.
inline const int32_t* RecordEndOf(const int32_t* ARecord, const int32_t* AImageEnd)
{
    if (AImageEnd - ARecord < 3 || ARecord[2] < 12 || ARecord[2] / 4 > AImageEnd - ARecord)
        return nullptr;
    return ARecord + ARecord[2] / 4;
}

// The unit that follows AUnit inside a record ending at ARecordEnd, or null when AUnit's
// pairs do not fit.
inline const int32_t* NextUnit(const int32_t* AUnit, const int32_t* ARecordEnd)
{
    const int32_t Count = AUnit[1];
    if (ARecordEnd - AUnit < 2 || Count < 0 || Count > (ARecordEnd - AUnit - 2) / 2)
        return nullptr;
    return AUnit + 2 + 2 * Count;
}
