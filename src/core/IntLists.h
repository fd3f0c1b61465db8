#pragma once
// Growable lists of 32-bit integers: TIntList (plain), TSIntList (optional sorted mode with
// binary search) and TSOIntList ((integer, slot) pairs keyed on the integer; the slot holds a
// small integer or, through TObjectList in core/ObjectList.h, a typed object). Index,
// count and capacity failures raise EListError; the list is unchanged when one is raised.
#include "core/Errors.h"

#include <cstdint>

constexpr int MaxListSize = 0x7FFFFFF;  // 134,217,727

class TIntList {
public:
    using TCompare = int (*)(int32_t, int32_t);
    TIntList() = default;
    TIntList(const TIntList& AOther);
    TIntList& operator=(const TIntList& AOther);
    virtual ~TIntList();

    int Add(int32_t AValue);
    void Insert(int AIndex, int32_t AValue);
    void Delete(int AIndex);
    virtual void Clear();
    void Exchange(int AIndex1, int AIndex2);
    void Move(int ACurIndex, int ANewIndex);
    int IndexOf(int32_t AValue) const;
    int Remove(int32_t AValue);
    int32_t Extract(int32_t AValue);
    int32_t First() const;
    int32_t Last() const;
    TIntList& Expand();
    int32_t Items(int AIndex) const;
    void SetItem(int AIndex, int32_t AValue);
    int32_t operator[](int AIndex) const { return Items(AIndex); }
    int Count() const { return FCount; }
    void SetCount(int ANewCount);
    int Capacity() const { return FCapacity; }
    void SetCapacity(int ANewCapacity);
    void Sort(TCompare ACompare);
    // Direct read access to the elements 0..Count-1 (for hot loops).
    const int32_t* Data() const { return FList; }

protected:
    virtual void Grow();
    [[noreturn]] virtual void Error(const char* AMsg, int AData) const;
    void CheckIndex(int AIndex) const;
    int32_t* FList = nullptr;
    int32_t FCount = 0;
    int32_t FCapacity = 0;
};

class TSIntList : public TIntList {
public:
    int Add(int32_t AValue);
    int IndexOf(int32_t AValue) const;
    int Remove(int32_t AValue);
    int32_t Extract(int32_t AValue);
    // Leftmost element not less than AValue; true when an equal element exists.
    virtual bool Find(int32_t AValue, int& AIndex) const;
    void Sort();
    bool Sorted() const { return FSorted; }
    void SetSorted(bool AValue);

protected:
    bool FSorted = false;
};

struct TSOIntItem {
    int32_t FValue;
    void* FSlot;  // an integer or an object pointer (not owned)
};

class TSOIntList {
public:
    using TKey = int32_t;

    TSOIntList() = default;
    TSOIntList(const TSOIntList&) = delete;
    TSOIntList& operator=(const TSOIntList&) = delete;
    virtual ~TSOIntList();

    int Add(int32_t AValue) { return AddSlot(AValue, nullptr); }
    // The slot as a small integer; TObjectList (core/ObjectList.h) keeps typed objects in it.
    int AddInt(int32_t AValue, intptr_t AInt) { return AddSlot(AValue, reinterpret_cast<void*>(AInt)); }
    void Insert(int AIndex, int32_t AValue) { InsertSlot(AIndex, AValue, nullptr); }
    void Delete(int AIndex);
    virtual void Clear();
    void Exchange(int AIndex1, int AIndex2);
    void Move(int ACurIndex, int ANewIndex);
    int IndexOf(int32_t AValue) const;
    int Remove(int32_t AValue);
    int32_t Extract(int32_t AValue);
    int32_t First() const;
    int32_t Last() const;
    TSOIntList& Expand();
    int32_t Values(int AIndex) const;
    intptr_t IntObject(int AIndex) const { return reinterpret_cast<intptr_t>(Slot(AIndex)); }
    int32_t operator[](int AIndex) const { return Values(AIndex); }
    int Count() const { return FCount; }
    void SetCount(int ANewCount);
    int Capacity() const { return FCapacity; }
    void SetCapacity(int ANewCapacity);
    virtual bool Find(int32_t AValue, int& AIndex) const;
    void Sort();
    bool Sorted() const { return FSorted; }
    void SetSorted(bool AValue);

protected:
    int AddSlot(int32_t AValue, void* ASlot);
    void InsertSlot(int AIndex, int32_t AValue, void* ASlot);
    void* Slot(int AIndex) const;

    virtual void Grow();
    [[noreturn]] virtual void Error(const char* AMsg, int AData) const;
    void CheckIndex(int AIndex) const;
    TSOIntItem* FList = nullptr;
    int32_t FCount = 0;
    int32_t FCapacity = 0;
    bool FSorted = false;
};
