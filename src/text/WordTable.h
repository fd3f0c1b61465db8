#pragma once
// The word table of capture mode: an open-addressing hash table from a word, given as
// UTF-16 code units, to its word ID and whether it is excluded. Looked up by pointer and
// length, so scanning a word never builds a string. Keys are compared unit by unit, exactly
// as the sorted word lists compare them.
#include <QStringView>
#include <cstdint>
#include <cstring>
#include <vector>

class TWordTable {
public:
    struct TEntry {
        int32_t WordID = 0;
        bool HasID = false;  // WordID holds the word's ID
        bool Excluded = false;
    };

    TWordTable();
    // Room for ACount words without growing.
    void Reserve(qsizetype ACount);
    // The entry of the word, nullptr when the table does not hold it.
    TEntry* Find(const char16_t* AWord, qsizetype ALength)
    {
        const TSlot& Slot = FSlots[SlotOf(AWord, ALength, HashOf(AWord, ALength))];
        return Slot.Word == Empty ? nullptr : &FWords[Slot.Word].Entry;
    }
    const TEntry* Find(QStringView AWord) const
    {
        const TSlot& Slot = FSlots[SlotOf(AWord.utf16(), AWord.size(), HashOf(AWord.utf16(), AWord.size()))];
        return Slot.Word == Empty ? nullptr : &FWords[Slot.Word].Entry;
    }
    // The entry of the word, added (no ID, not excluded) when the table does not hold it.
    TEntry& Get(const char16_t* AWord, qsizetype ALength);
    TEntry& Get(QStringView AWord) { return Get(AWord.utf16(), AWord.size()); }
    qsizetype Count() const { return FCount; }

private:
    static constexpr uint32_t Empty = UINT32_MAX;
    struct TSlot {
        uint32_t Hash = 0;
        uint32_t Word = Empty;  // index into FWords
    };
    struct TWord {
        size_t Offset;  // first code unit in FChars
        qsizetype Length;
        TEntry Entry;
    };

    // From the length and the first and last four code units (words are short; equal hashes
    // are told apart by comparing the words).
    static uint32_t HashOf(const char16_t* AWord, qsizetype ALength)
    {
        uint64_t Head = 0;
        uint64_t Tail = 0;
        if (ALength >= 4) {
            std::memcpy(&Head, AWord, sizeof Head);
            std::memcpy(&Tail, AWord + ALength - 4, sizeof Tail);
        } else if (ALength > 0) {
            std::memcpy(&Head, AWord, static_cast<size_t>(ALength) * sizeof(char16_t));
        }
        uint64_t Hash = (Head ^ static_cast<uint64_t>(ALength)) * 0x9E3779B97F4A7C15ull;
        Hash = (Hash ^ (Hash >> 29) ^ Tail) * 0xBF58476D1CE4E5B9ull;
        return static_cast<uint32_t>(Hash >> 32);
    }
    // The slot holding the word, or the empty slot where it belongs.
    size_t SlotOf(const char16_t* AWord, qsizetype ALength, uint32_t AHash) const
    {
        const size_t Mask = FSlots.size() - 1;
        for (size_t At = AHash & Mask;; At = (At + 1) & Mask) {
            const TSlot& Slot = FSlots[At];
            if (Slot.Word == Empty)
                return At;
            if (Slot.Hash != AHash)
                continue;
            const TWord& Word = FWords[Slot.Word];
            if (Word.Length != ALength)
                continue;
            const char16_t* Chars = FChars.data() + Word.Offset;
            qsizetype I = 0;
            while (I < ALength && Chars[I] == AWord[I])
                ++I;
            if (I == ALength)
                return At;
        }
    }
    void Rehash(size_t ASlotCount);

    std::vector<TSlot> FSlots;  // a power of two in size, at most half full
    std::vector<TWord> FWords;
    std::vector<char16_t> FChars;
    qsizetype FCount = 0;
};
