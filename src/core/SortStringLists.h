#pragma once
// Sorted string lists with exact UTF-16 code-unit order, independent of locale: a list of
// strings, each with an object pointer (or a small integer stored in its place), optional
// sorted mode with binary search, and a duplicates policy.
#include "core/Errors.h"

#include <QString>
#include <cstdint>
#include <vector>

enum class TDuplicates { Ignore, Accept, Error };

class TSortStringList {
public:
    TSortStringList() = default;
    virtual ~TSortStringList() = default;

    // Sorted: inserts at the place Find reports (duplicates by policy: Ignore returns the
    // existing index, Error raises EListError "String list does not allow duplicates").
    // Unsorted: appends. Returns the index of the entry.
    int Add(const QString& AString) { return AddObject(AString, nullptr); }
    int AddObject(const QString& AString, void* AObject);
    int AddInt(const QString& AString, intptr_t AValue) { return AddObject(AString, reinterpret_cast<void*>(AValue)); }
    // Insert and SetString keep the order only on unsorted lists; on a sorted list they
    // raise EListError "Operation not allowed on sorted list".
    void Insert(int AIndex, const QString& AString, void* AObject = nullptr);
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
    void* Objects(int AIndex) const;
    void SetObject(int AIndex, void* AObject);
    intptr_t IntObject(int AIndex) const { return reinterpret_cast<intptr_t>(Objects(AIndex)); }
    void SetIntObject(int AIndex, intptr_t AValue) { SetObject(AIndex, reinterpret_cast<void*>(AValue)); }
    void Reserve(int ACount) { FItems.reserve(ACount); }

    virtual int CompareStrings(const QString& AS1, const QString& AS2) const = 0;
    int CustomCompareStrings(const QString& AS1, const QString& AS2) const { return CompareStrings(AS1, AS2); }

protected:
    void CheckIndex(int AIndex) const;
    struct TItem {
        QString FString;
        void* FObject;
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
