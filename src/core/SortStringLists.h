#pragma once
// Sorted string lists with exact UTF-16 code-unit order, independent of locale: a list of
// strings, each with a slot holding a small integer (AddInt, IntObject) or, through
// TObjectList (core/ObjectList.h), a typed object pointer; optional sorted mode with binary
// search, and a duplicates policy.
#include "core/Errors.h"

#include <QString>
#include <cstdint>
#include <vector>

enum class TDuplicates { Ignore, Accept, Error };

class TSortStringList {
public:
    using TKey = QString;

    TSortStringList() = default;
    virtual ~TSortStringList() = default;

    // Sorted: inserts at the place Find reports (duplicates by policy: Ignore returns the
    // existing index, Error raises EListError "String list does not allow duplicates").
    // Unsorted: appends. Returns the index of the entry.
    int Add(const QString& AString) { return AddSlot(AString, nullptr); }
    int AddInt(const QString& AString, intptr_t AValue) { return AddSlot(AString, reinterpret_cast<void*>(AValue)); }
    // Insert and SetString keep the order only on unsorted lists; on a sorted list they
    // raise EListError "Operation not allowed on sorted list".
    void Insert(int AIndex, const QString& AString) { InsertSlot(AIndex, AString, nullptr); }
    void Delete(int AIndex);
    void Clear();
    // Binary search (sorted lists): index of the first entry not less than AString;
    // true when an equal entry exists.
    bool Find(const QString& AString, int& AIndex) const;
    // Sorted: Find; unsorted: linear search with CompareStrings. -1 when absent.
    int IndexOf(const QString& AString) const;
    void Sort();
    bool Sorted() const { return FSorted; }
    void SetSorted(bool AValue);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates AValue) { FDuplicates = AValue; }

    int Count() const { return static_cast<int>(FItems.size()); }
    const QString& Strings(int AIndex) const;
    void SetString(int AIndex, const QString& AString);
    intptr_t IntObject(int AIndex) const { return reinterpret_cast<intptr_t>(Slot(AIndex)); }
    void SetIntObject(int AIndex, intptr_t AValue) { SetSlot(AIndex, reinterpret_cast<void*>(AValue)); }
    void Reserve(int ACount) { FItems.reserve(ACount); }

    virtual int CompareStrings(const QString& AS1, const QString& AS2) const = 0;
    int CustomCompareStrings(const QString& AS1, const QString& AS2) const { return CompareStrings(AS1, AS2); }

protected:
    // The untyped slot, for AddInt/IntObject and for TObjectList.
    int AddSlot(const QString& AString, void* ASlot);
    void InsertSlot(int AIndex, const QString& AString, void* ASlot);
    void* Slot(int AIndex) const;
    void SetSlot(int AIndex, void* ASlot);

    void CheckIndex(int AIndex) const;
    struct TItem {
        QString FString;
        void* FSlot;
    };
    std::vector<TItem> FItems;
    bool FSorted = false;
    TDuplicates FDuplicates = TDuplicates::Ignore;
};

class TSimpleSortStringList : public TSortStringList {
public:
    int CompareStrings(const QString& AS1, const QString& AS2) const override;
};

class TSynonymSortStringList : public TSortStringList {
public:
    int CompareStrings(const QString& AS1, const QString& AS2) const override;
    int CharCutOffCount() const { return FCharCutOffCount; }
    void SetCharCutOffCount(int AValue) { FCharCutOffCount = AValue; }
    // Key comparisons made on this list, by its own compare and by searches that read its
    // entries (NoteComparison), so tests can bound the work of loading a synonym file.
    uint64_t Comparisons() const { return FComparisons; }
    void NoteComparison() const { ++FComparisons; }

private:
    int32_t FCharCutOffCount = 0;
    mutable uint64_t FComparisons = 0;
};
