/*
 * Adds words to an open-addressing hash table and grows it. A slot holds a hash and an index into
 * FWords, whose items point into the shared buffer FChars, so growing moves slots but no words.
 */
#include "text/WordTable.h"

#include "core/Errors.h"

#include <QCoreApplication>
#include <limits>

TWordTable::TWordTable()
{
    FSlots.resize(64);
}

void TWordTable::Reserve(qsizetype ACount)
{
    size_t Needed = 64;
    // ACount 100 gives 64, 128, 256, a power of two as the masks require.
    while (Needed < 2 * static_cast<size_t>(ACount))
        Needed *= 2;
    if (Needed > FSlots.size())
        Rehash(Needed);
    FWords.reserve(static_cast<size_t>(ACount));
}

// The returned reference holds only until a later call adds a word, which may move FWords.
TWordTable::TEntry& TWordTable::Get(const char16_t* AWord, qsizetype ALength)
{
    const uint32_t Hash = HashOf(AWord, ALength);
    TSlot* Slot = &FSlots[SlotOf(AWord, ALength, Hash)];
    if (Slot->Word != Empty)
        return FWords[Slot->Word].Entry;
    if (FWords.size() >= std::numeric_limits<uint32_t>::max() - 1)
        throw EMMError(QCoreApplication::translate("TWordTable", "Too many words for the word table"));
    // With 64 slots the 33rd word triggers growth (66 > 64). The slot found before is then stale
    // and must be looked up again.
    if (2 * (FWords.size() + 1) > FSlots.size()) {
        Rehash(2 * FSlots.size());
        Slot = &FSlots[SlotOf(AWord, ALength, Hash)];
    }
    Slot->Hash = Hash;
    Slot->Word = static_cast<uint32_t>(FWords.size());
    FWords.push_back(TWord{FChars.size(), ALength, TEntry()});
    if (ALength > 0)
        FChars.insert(FChars.end(), AWord, AWord + ALength);
    ++FCount;
    return FWords.back().Entry;
}

void TWordTable::Rehash(size_t ASlotCount)
{
    std::vector<TSlot> Old(ASlotCount);
    Old.swap(FSlots);
    const size_t Mask = FSlots.size() - 1;
    for (const TSlot& Slot : Old) {
        if (Slot.Word == Empty)
            continue;
        size_t At = Slot.Hash & Mask;
        while (FSlots[At].Word != Empty)
            At = (At + 1) & Mask;
        FSlots[At] = Slot;
    }
}
