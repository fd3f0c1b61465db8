#include "search/IndexPositions.h"

#include "core/Errors.h"
#include "search/IndexSideTable.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Word IDs of a word list stay far below this; an image with larger IDs gets no table.
constexpr int32_t MaxPositionWordId = 1 << 24;

// Saved table: this header, the seal and chunk checksums (IndexSideTable.h), then the body
// (uint32 values): UnitStart[W + 1], UnitOffsets[U], UnitShifts[U], PositionStart[U + 1],
// Positions[P].
constexpr char PositionsMagic[8] = {'L', 'X', 'W', 'P', 'O', 'S', 'T', '2'};
struct TPositionsHeader {
    TSideTableStamp Stamp;
    uint32_t WordSlots;
    uint32_t UnitPostings;
    uint32_t Positions;
    uint32_t Reserved;
};
static_assert(sizeof(TPositionsHeader) == 56);

}  // namespace

TIndexPositions::TIndexPositions() = default;
TIndexPositions::~TIndexPositions() = default;

int TIndexPositions::Faults() const
{
    return FFile ? FFile->Faults() : 0;
}

int TIndexPositions::Damaged() const
{
    return FFile ? FFile->Damaged() : 0;
}

QString TIndexPositions::TableFileName(const QString& AIndexFileName)
{
    return AIndexFileName + QStringLiteral(".wps");
}

bool TIndexPositions::Attach(const uint32_t* ABody, size_t AWords, uint32_t AWordSlots, uint32_t AUnitPostings,
                             uint32_t APositions)
{
    const uint64_t Needed = uint64_t(AWordSlots) + 1 + 3 * uint64_t(AUnitPostings) + 1 + APositions;
    if (Needed != AWords)
        return false;
    const uint32_t* P = ABody;
    auto Take = [&P](size_t ACount) {
        std::span<const uint32_t> Span(P, ACount);
        P += ACount;
        return Span;
    };
    FUnitStart = Take(size_t(AWordSlots) + 1);
    FUnitOffsets = Take(AUnitPostings);
    FUnitShifts = Take(AUnitPostings);
    FPositionStart = Take(size_t(AUnitPostings) + 1);
    FPositions = Take(APositions);
    // Only the word starts and the ends of the position starts are looked at here: a walk
    // checks the entries it uses (TWordWalk, Positions), so a search reads the pages of its
    // own words only instead of the whole table at every start.
    if (FFile && (!FFile->Verify(FUnitStart.data(), FUnitStart.size_bytes()) ||
                  !FFile->Verify(&FPositionStart.front(), 4) || !FFile->Verify(&FPositionStart.back(), 4)))
        return false;
    return FUnitStart.front() == 0 && FUnitStart.back() == AUnitPostings && FPositionStart.front() == 0 &&
           FPositionStart.back() == APositions;
}

std::shared_ptr<const TIndexPositions> TIndexPositions::Build(const TIndexImage& AImage)
{
    if (AImage.IntCount() >= std::numeric_limits<int32_t>::max())
        return nullptr;
    // First walk: per word the number of units holding it and of its positions.
    std::vector<uint32_t> UnitCounts, PositionCounts, LastUnit;
    bool Valid = true;
    VisitImagePairs(AImage, [&](int32_t AId, int32_t, uint32_t, uint32_t AUnit, uint32_t) {
        if (AId < 0 || AId >= MaxPositionWordId)
            return Valid = false;
        const auto Id = static_cast<size_t>(AId);
        if (Id >= UnitCounts.size())
            for (auto* List : {&UnitCounts, &PositionCounts, &LastUnit})
                List->resize(Id + 1, 0);
        if (LastUnit[Id] != AUnit + 1) {
            LastUnit[Id] = AUnit + 1;
            ++UnitCounts[Id];
        }
        ++PositionCounts[Id];
        return true;
    });
    if (!Valid)
        return nullptr;
    const size_t Slots = UnitCounts.size();
    uint64_t UnitTotal = 0, PositionTotal = 0;
    for (size_t Id = 0; Id < Slots; ++Id) {
        UnitTotal += UnitCounts[Id];
        PositionTotal += PositionCounts[Id];
    }
    if (UnitTotal >= UINT32_MAX || PositionTotal >= UINT32_MAX)
        return nullptr;
    auto Table = std::make_shared<TIndexPositions>();
    std::vector<uint32_t>& Body = Table->FBody;
    Body.resize(Slots + 1 + 3 * UnitTotal + 1 + PositionTotal);
    uint32_t* UnitStart = Body.data();
    uint32_t* UnitOffsets = UnitStart + Slots + 1;
    uint32_t* UnitShifts = UnitOffsets + UnitTotal;
    uint32_t* PositionStart = UnitShifts + UnitTotal;
    uint32_t* Positions = PositionStart + UnitTotal + 1;
    // Per word: the next free unit slot and position slot.
    std::vector<uint32_t> PositionBase(Slots + 1, 0);
    UnitStart[0] = 0;
    for (size_t Id = 0; Id < Slots; ++Id) {
        UnitStart[Id + 1] = UnitStart[Id] + UnitCounts[Id];
        PositionBase[Id + 1] = PositionBase[Id] + PositionCounts[Id];
    }
    std::copy(UnitStart, UnitStart + Slots, UnitCounts.begin());
    std::copy(PositionBase.begin(), PositionBase.end() - 1, PositionCounts.begin());
    std::fill(LastUnit.begin(), LastUnit.end(), 0);
    VisitImagePairs(AImage, [&](int32_t AId, int32_t APosition, uint32_t, uint32_t AUnit, uint32_t AShift) {
        const auto Id = static_cast<size_t>(AId);
        if (LastUnit[Id] != AUnit + 1) {
            LastUnit[Id] = AUnit + 1;
            const uint32_t Slot = UnitCounts[Id]++;
            UnitOffsets[Slot] = AUnit;
            UnitShifts[Slot] = AShift;
            PositionStart[Slot] = PositionCounts[Id];
        }
        Positions[PositionCounts[Id]++] = static_cast<uint32_t>(APosition);
        return true;
    });
    PositionStart[UnitTotal] = static_cast<uint32_t>(PositionTotal);
    if (!Table->Attach(Body.data(), Body.size(), static_cast<uint32_t>(Slots), static_cast<uint32_t>(UnitTotal),
                       static_cast<uint32_t>(PositionTotal)))
        return nullptr;
    return Table;
}

bool TIndexPositions::Save(const TIndexImage& AImage) const
{
    const TFileIdentity& Identity = AImage.Identity();
    if (Identity.Size < 0 || FBody.empty())
        return false;
    TPositionsHeader Header;
    std::memset(&Header, 0, sizeof Header);
    Header.Stamp = MakeSideTableStamp(PositionsMagic, Identity);
    Header.WordSlots = static_cast<uint32_t>(FUnitStart.size() - 1);
    Header.UnitPostings = static_cast<uint32_t>(FUnitOffsets.size());
    Header.Positions = static_cast<uint32_t>(FPositions.size());
    WriteSideTable(TableFileName(AImage.FileName()), &Header, sizeof Header, reinterpret_cast<const char*>(FBody.data()),
                   FBody.size() * sizeof(uint32_t));
    return true;
}

std::shared_ptr<const TIndexPositions> TIndexPositions::OpenSaved(const TIndexImage& AImage)
{
    TPositionsHeader Header;
    std::unique_ptr<TSideTableFile> Mapped = OpenSideTable(TableFileName(AImage.FileName()), PositionsMagic, AImage.Identity(), Header);
    if (!Mapped)
        return nullptr;
    auto Table = std::make_shared<TIndexPositions>();
    Table->FFile = std::move(Mapped);
    const TSideTableFile& File = *Table->FFile;
    if (!Table->Attach(reinterpret_cast<const uint32_t*>(File.Body()), File.BodyBytes() / 4, Header.WordSlots,
                       Header.UnitPostings, Header.Positions))
        return nullptr;
    return Table;
}

TIndexPositions::TWordWalk::TWordWalk(const TIndexPositions& ATable, int32_t AWordId) : FTable(&ATable)
{
    if (AWordId >= 0 && static_cast<size_t>(AWordId) + 1 < ATable.FUnitStart.size()) {
        FAt = ATable.FUnitStart[static_cast<size_t>(AWordId)];
        FEnd = ATable.FUnitStart[static_cast<size_t>(AWordId) + 1];
        // A damaged start list gives the word no units rather than a walk outside the table.
        if (FAt > FEnd || FEnd > ATable.FUnitOffsets.size())
            FAt = FEnd = 0;
        // The word's entries of a saved table are checked against their checksums before
        // the walk reads them: damaged ones give the word no units (counted in Damaged()).
        if (const TSideTableFile* File = ATable.FFile.get(); File && FAt < FEnd) {
            const size_t Units = FEnd - FAt;
            bool Good = File->Verify(&ATable.FUnitOffsets[FAt], 4 * Units) && File->Verify(&ATable.FUnitShifts[FAt], 4 * Units) &&
                        File->Verify(&ATable.FPositionStart[FAt], 4 * (Units + 1));
            if (Good) {
                const uint32_t From = ATable.FPositionStart[FAt];
                const uint32_t To = ATable.FPositionStart[FEnd];
                Good = From > To || To > ATable.FPositions.size() || File->Verify(ATable.FPositions.data() + From, 4 * size_t(To - From));
            }
            if (!Good)
                FAt = FEnd = 0;
        }
    }
}

bool TIndexPositions::TWordWalk::SeekTo(uint32_t AUnitOffset)
{
    if (!FTable)
        return false;
    const std::span<const uint32_t> Offsets = FTable->FUnitOffsets;
    // Galloping forward from the current unit: candidates ascend.
    size_t From = FAt;
    size_t To = FAt;
    size_t Step = 1;
    while (To < FEnd && Offsets[To] < AUnitOffset) {
        From = To + 1;
        To += Step;
        Step *= 2;
    }
    To = std::min(To, FEnd);
    FAt = static_cast<size_t>(std::lower_bound(Offsets.begin() + From, Offsets.begin() + To, AUnitOffset) -
                              Offsets.begin());
    return FAt < FEnd;
}

std::span<const uint32_t> TIndexPositions::TWordWalk::Positions() const
{
    const uint32_t From = FTable->FPositionStart[FAt];
    const uint32_t To = FTable->FPositionStart[FAt + 1];
    return From <= To && To <= FTable->FPositions.size() ? FTable->FPositions.subspan(From, To - From)
                                                         : std::span<const uint32_t>();
}

namespace {

TSideTableCache<TIndexPositions>& PositionsCache()
{
    static TSideTableCache<TIndexPositions> Cache;
    return Cache;
}

// Saves a built table; false when it cannot be written (a folder we may not write to, a
// full disk: every process then builds it; the writer left no part of it behind).
bool TrySave(const TIndexPositions& ATable, const TIndexImage& AImage)
{
    try {
        return ATable.Save(AImage);
    } catch (const EFileError&) {
        return false;
    }
}

}  // namespace

std::shared_ptr<const TIndexPositions> PositionsOf(const TIndexImageRef& AImage)
{
    return PositionsCache().Get(AImage, [](const TIndexImage& AImg) {
        std::shared_ptr<const TIndexPositions> Table = TIndexPositions::OpenSaved(AImg);
        if (!Table) {
            Table = TIndexPositions::Build(AImg);
            // Once saved, the table is read from its mapped file: its pages are then shared
            // through the file cache instead of held privately.
            if (Table && TrySave(*Table, AImg))
                if (std::shared_ptr<const TIndexPositions> Saved = TIndexPositions::OpenSaved(AImg))
                    Table = std::move(Saved);
        }
        return Table;
    });
}

bool RebuildDamagedPositions(const TIndexImageRef& AImage)
{
    const std::shared_ptr<const TIndexPositions> Kept = PositionsOf(AImage);
    if (!Kept || Kept->Damaged() == 0)
        return false;
    std::shared_ptr<const TIndexPositions> Built = TIndexPositions::Build(*AImage);
    if (Built)
        TrySave(*Built, *AImage);
    PositionsCache().Put(AImage, std::move(Built));
    return true;
}
