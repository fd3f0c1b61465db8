#pragma once
// Growable lists of 32-bit integers: TIntList (plain), TSIntList (optional sorted mode with
// binary search) and TSOIntList ((integer, object) pairs keyed on the integer). Index,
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
    void* FObject;  // not owned
};

class TSOIntList {
public:
    TSOIntList() = default;
    TSOIntList(const TSOIntList&) = delete;
    TSOIntList& operator=(const TSOIntList&) = delete;
    virtual ~TSOIntList();

    int Add(int32_t AValue) { return AddObject(AValue, nullptr); }
    int AddObject(int32_t AValue, void* AObject);
    void Insert(int AIndex, int32_t AValue, void* AObject);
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
    void* Objects(int AIndex) const;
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
    virtual void Grow();
    [[noreturn]] virtual void Error(const char* AMsg, int AData) const;
    void CheckIndex(int AIndex) const;
    TSOIntItem* FList = nullptr;
    int32_t FCount = 0;
    int32_t FCapacity = 0;
    bool FSorted = false;
};
