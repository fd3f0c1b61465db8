/*
 * Growable arrays of 32-bit integers, plain or with a pointer beside each value, sharing one
 * growth rule, one quicksort and one binary search. Insertions make room through Grow() and
 * SetCapacity(), which move the block, so pointers into it do not outlive a change of capacity.
 * While FSorted is set, adding and looking up go through Find(), which relies on ascending order;
 * SetSorted() establishes that order before it sets the flag. Bad indexes, counts and capacities
 * raise EListError before the list is changed.
 */
#include "core/IntLists.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace {

const char* const SListIndexError = "List index out of bounds (%d)";
const char* const SListCapacityError = "List capacity out of bounds (%d)";
const char* const SListCountError = "List count out of bounds (%d)";

[[noreturn]] void RaiseListError(const char* AMsg, int AData)
{
    throw EListError(QString::fromLatin1(AMsg).replace(QLatin1String("%d"), QString::number(AData)));
}

// Growth step of the lists: a quarter above 64 elements, 16 above 8, else 4.
int32_t GrowDelta(int32_t ACapacity)
{
    // Growing step by step from empty gives the capacities 4, 8, 12, 28, 44, 60, 76, 95: the last
    // step adds 76 / 4 = 19.
    if (ACapacity > 64)
        return ACapacity / 4;
    if (ACapacity > 8)
        return 16;
    return 4;
}

// Elements are moved as raw bytes, so T must be a type that allows this, like an integer or a
// plain value and pointer pair.
template <typename T>
T* Reallocate(T* AList, int32_t ANewCapacity)
{
    // Handled apart because the result of realloc with size 0 differs between systems.
    if (ANewCapacity == 0) {
        std::free(AList);
        return nullptr;
    }
    // When this fails the old block stays valid, and since the caller assigns FList only on
    // return, the list is unchanged.
    void* NewList = std::realloc(AList, static_cast<size_t>(ANewCapacity) * sizeof(T));
    if (!NewList)
        throw std::bad_alloc();
    return static_cast<T*>(NewList);
}

// Hoare quicksort with the middle element's value as pivot. The order in which equal keys
// end up is part of the index file format, so the partitioning must stay exactly this one.
// The smaller side is sorted by recursion and the larger one by the loop, which bounds the
// stack depth without changing any partition. ALess(a, p) / AGreater(a, p) compare an
// element with the pivot; the scans stay inside L..R even for an inconsistent comparison.
template <typename T, typename TLess, typename TGreater>
void QuickSort(T* AList, int32_t L, int32_t R, TLess ALess, TGreater AGreater)
{
    while (L < R) {
        int32_t I = L;
        int32_t J = R;
        const T Pivot = AList[static_cast<uint32_t>(L + R) >> 1];
        do {
            while (I < R && ALess(AList[I], Pivot))
                ++I;
            while (J > L && AGreater(AList[J], Pivot))
                --J;
            if (I <= J) {
                std::swap(AList[I], AList[J]);
                ++I;
                --J;
            }
        } while (I <= J);
        // Sub-ranges L..J and I..R are independent: sorting them in either order gives
        // the same result.
        if (J - L < R - I) {
            if (L < J)
                QuickSort(AList, L, J, ALess, AGreater);
            L = I;
        } else {
            if (I < R)
                QuickSort(AList, I, R, ALess, AGreater);
            R = J;
        }
    }
}

// Leftmost element not less than AValue; true when one equals it.
template <typename T, typename TKey>
bool BinaryFind(const T* AList, int32_t ACount, int32_t AValue, TKey AKey, int& AIndex)
{
    // A match does not end the search; it goes on to the left to reach the first of several equal
    // values. In 2, 5, 5, 9 a search for 5 gives index 1 and true, and one for 6 gives index 3 and
    // false, the place where 6 belongs. The elements must be in ascending order.
    bool Found = false;
    int32_t L = 0;
    int32_t H = ACount - 1;
    while (L <= H) {
        const int32_t I = static_cast<int32_t>(static_cast<uint32_t>(L + H) >> 1);
        const int32_t V = AKey(AList[I]);
        if (V < AValue)
            L = I + 1;
        else {
            H = I - 1;
            if (V == AValue)
                Found = true;
        }
    }
    AIndex = L;
    return Found;
}

}  // namespace

// ---------------------------------------------------------------- TIntList

TIntList::TIntList(const TIntList& AOther)
{
    *this = AOther;
}

TIntList& TIntList::operator=(const TIntList& AOther)
{
    if (this == &AOther)
        return *this;
    // The new block is filled before the old one is freed, so running out of memory leaves this
    // list as it was. The capacity is copied along with the count.
    int32_t* NewList = nullptr;
    if (AOther.FCapacity > 0) {
        NewList = static_cast<int32_t*>(std::malloc(static_cast<size_t>(AOther.FCapacity) * sizeof(int32_t)));
        if (!NewList)
            throw std::bad_alloc();
        if (AOther.FCount > 0)
            std::memcpy(NewList, AOther.FList, static_cast<size_t>(AOther.FCount) * sizeof(int32_t));
    }
    std::free(FList);
    FList = NewList;
    FCount = AOther.FCount;
    FCapacity = AOther.FCapacity;
    return *this;
}

TIntList::~TIntList()
{
    TIntList::Clear();
}

void TIntList::Error(const char* AMsg, int AData) const
{
    RaiseListError(AMsg, AData);
}

void TIntList::CheckIndex(int AIndex) const
{
    if (AIndex < 0 || AIndex >= FCount)
        Error(SListIndexError, AIndex);
}

void TIntList::Grow()
{
    SetCapacity(FCapacity + GrowDelta(FCapacity));
}

int TIntList::Add(int32_t AValue)
{
    if (FCount == FCapacity)
        Grow();
    FList[FCount] = AValue;
    return FCount++;
}

void TIntList::Insert(int AIndex, int32_t AValue)
{
    // An index equal to the count is allowed and appends.
    if (AIndex < 0 || AIndex > FCount)
        Error(SListIndexError, AIndex);
    if (FCount == FCapacity)
        Grow();
    // The source and target ranges overlap, which memmove allows and memcpy does not.
    if (AIndex < FCount)
        std::memmove(FList + AIndex + 1, FList + AIndex, static_cast<size_t>(FCount - AIndex) * sizeof(int32_t));
    FList[AIndex] = AValue;
    ++FCount;
}

// The capacity stays, so the freed place is reused by the next insertion.
void TIntList::Delete(int AIndex)
{
    CheckIndex(AIndex);
    --FCount;
    if (AIndex < FCount)
        std::memmove(FList + AIndex, FList + AIndex + 1, static_cast<size_t>(FCount - AIndex) * sizeof(int32_t));
}

void TIntList::Clear()
{
    // The count must drop first, because SetCapacity() refuses a capacity below the count;
    // capacity 0 then frees the block.
    SetCount(0);
    SetCapacity(0);
}

void TIntList::Exchange(int AIndex1, int AIndex2)
{
    CheckIndex(AIndex1);
    CheckIndex(AIndex2);
    std::swap(FList[AIndex1], FList[AIndex2]);
}

// ANewIndex is the item's final position, counted after its removal: moving index 0 to 2 in 10,
// 20, 30 gives 20, 30, 10. Both indexes are checked before the removal, so a bad one does not lose
// the item. Equal indexes return unchecked.
void TIntList::Move(int ACurIndex, int ANewIndex)
{
    if (ACurIndex == ANewIndex)
        return;
    CheckIndex(ANewIndex);
    const int32_t Item = Items(ACurIndex);
    Delete(ACurIndex);
    Insert(ANewIndex, Item);
}

int TIntList::IndexOf(int32_t AValue) const
{
    for (int32_t I = 0; I < FCount; ++I)
        if (FList[I] == AValue)
            return I;
    return -1;
}

int TIntList::Remove(int32_t AValue)
{
    const int Index = IndexOf(AValue);
    if (Index >= 0)
        Delete(Index);
    return Index;
}

// Removes the first match. A result of -1 can mean a missing value or a stored -1.
int32_t TIntList::Extract(int32_t AValue)
{
    return Remove(AValue) >= 0 ? AValue : -1;
}

int32_t TIntList::First() const
{
    return Items(0);
}

int32_t TIntList::Last() const
{
    // On an empty list this asks for index -1 and raises the index error.
    return Items(FCount - 1);
}

// Makes sure at least one more element fits without another allocation.
TIntList& TIntList::Expand()
{
    if (FCount == FCapacity)
        Grow();
    return *this;
}

int32_t TIntList::Items(int AIndex) const
{
    CheckIndex(AIndex);
    return FList[AIndex];
}

void TIntList::SetItem(int AIndex, int32_t AValue)
{
    CheckIndex(AIndex);
    FList[AIndex] = AValue;
}

// New elements are zero, and the capacity grows to just the count asked for. A smaller count cuts
// off the end but keeps the memory.
void TIntList::SetCount(int ANewCount)
{
    if (ANewCount < 0 || ANewCount > MaxListSize)
        Error(SListCountError, ANewCount);
    if (ANewCount > FCapacity)
        SetCapacity(ANewCount);
    if (ANewCount > FCount)
        std::memset(FList + FCount, 0, static_cast<size_t>(ANewCount - FCount) * sizeof(int32_t));
    FCount = ANewCount;
}

void TIntList::SetCapacity(int ANewCapacity)
{
    // Elements are not cut off silently: the count has to be reduced before the capacity can go
    // below it.
    if (ANewCapacity < FCount || ANewCapacity > MaxListSize)
        Error(SListCapacityError, ANewCapacity);
    if (ANewCapacity != FCapacity) {
        FList = Reallocate(FList, ANewCapacity);
        FCapacity = ANewCapacity;
    }
}

// ACompare returns a negative number, zero or a positive one, like strcmp. A null function is
// refused even when there is nothing to sort.
void TIntList::Sort(TCompare ACompare)
{
    if (!ACompare)
        throw EListError(QStringLiteral("List sort needs a comparison function"));
    if (FCount > 1)
        QuickSort(FList, 0, FCount - 1,
                  [ACompare](int32_t A, int32_t P) { return ACompare(A, P) < 0; },
                  [ACompare](int32_t A, int32_t P) { return ACompare(A, P) > 0; });
}

// ---------------------------------------------------------------- TSIntList

int TSIntList::Add(int32_t AValue)
{
    if (!FSorted)
        return TIntList::Add(AValue);
    int Index;
    // The result is ignored because duplicates are accepted. A new value goes before its equals:
    // adding 5 to 2, 5, 5 returns index 1.
    Find(AValue, Index);
    Insert(Index, AValue);
    return Index;
}

int TSIntList::IndexOf(int32_t AValue) const
{
    if (!FSorted)
        return TIntList::IndexOf(AValue);
    int Index;
    // With duplicates this is the leftmost one, the same element a linear search would find.
    return Find(AValue, Index) ? Index : -1;
}

int TSIntList::Remove(int32_t AValue)
{
    const int Index = IndexOf(AValue);
    if (Index >= 0)
        Delete(Index);
    return Index;
}

int32_t TSIntList::Extract(int32_t AValue)
{
    return Remove(AValue) >= 0 ? AValue : -1;
}

// Does not look at FSorted: the caller must know that the values are in ascending order, or the
// result means nothing.
bool TSIntList::Find(int32_t AValue, int& AIndex) const
{
    return BinaryFind(FList, FCount, AValue, [](int32_t V) { return V; }, AIndex);
}

// Orders the values once but leaves FSorted as it is, so later additions to an unsorted list still
// go to the end.
void TSIntList::Sort()
{
    if (FCount > 1)
        QuickSort(FList, 0, FCount - 1, [](int32_t A, int32_t P) { return A < P; },
                  [](int32_t A, int32_t P) { return A > P; });
}

void TSIntList::SetSorted(bool AValue)
{
    if (AValue == FSorted)
        return;
    // Sorting comes before the flag is set, since lookups use binary search from then on.
    // Switching the flag off keeps the present order.
    if (AValue)
        Sort();
    FSorted = AValue;
}

// ---------------------------------------------------------------- TSOIntList

TSOIntList::~TSOIntList()
{
    TSOIntList::Clear();
}

void TSOIntList::Error(const char* AMsg, int AData) const
{
    RaiseListError(AMsg, AData);
}

void TSOIntList::CheckIndex(int AIndex) const
{
    if (AIndex < 0 || AIndex >= FCount)
        Error(SListIndexError, AIndex);
}

void TSOIntList::Grow()
{
    SetCapacity(FCapacity + GrowDelta(FCapacity));
}

int TSOIntList::AddSlot(int32_t AValue, void* ASlot)
{
    // An unsorted list appends; in a sorted one Find() replaces this index with the leftmost place
    // for the value.
    int Index = FCount;
    if (FSorted)
        Find(AValue, Index);
    InsertSlot(Index, AValue, ASlot);
    return Index;
}

// Stores the pointer as given and does not compare AValue with its neighbours, so a caller who
// picks the index in a sorted list must keep the order.
void TSOIntList::InsertSlot(int AIndex, int32_t AValue, void* ASlot)
{
    if (AIndex < 0 || AIndex > FCount)
        Error(SListIndexError, AIndex);
    if (FCount == FCapacity)
        Grow();
    if (AIndex < FCount)
        std::memmove(FList + AIndex + 1, FList + AIndex, static_cast<size_t>(FCount - AIndex) * sizeof(TSOIntItem));
    FList[AIndex] = TSOIntItem{AValue, ASlot};
    ++FCount;
}

// Drops the value together with its pointer; the object behind the pointer is not freed here.
void TSOIntList::Delete(int AIndex)
{
    CheckIndex(AIndex);
    --FCount;
    if (AIndex < FCount)
        std::memmove(FList + AIndex, FList + AIndex + 1, static_cast<size_t>(FCount - AIndex) * sizeof(TSOIntItem));
}

void TSOIntList::Clear()
{
    SetCount(0);
    SetCapacity(0);
}

void TSOIntList::Exchange(int AIndex1, int AIndex2)
{
    CheckIndex(AIndex1);
    CheckIndex(AIndex2);
    std::swap(FList[AIndex1], FList[AIndex2]);
}

void TSOIntList::Move(int ACurIndex, int ANewIndex)
{
    if (ACurIndex == ANewIndex)
        return;
    CheckIndex(ANewIndex);
    // Needed because the item is read straight from FList below, without a checking accessor.
    CheckIndex(ACurIndex);
    const TSOIntItem Item = FList[ACurIndex];
    Delete(ACurIndex);
    InsertSlot(ANewIndex, Item.FValue, Item.FSlot);
}

int TSOIntList::IndexOf(int32_t AValue) const
{
    if (FSorted) {
        int Index;
        // The leftmost of several equal values, whichever pointer it carries.
        return Find(AValue, Index) ? Index : -1;
    }
    for (int32_t I = 0; I < FCount; ++I)
        if (FList[I].FValue == AValue)
            return I;
    return -1;
}

int TSOIntList::Remove(int32_t AValue)
{
    const int Index = IndexOf(AValue);
    if (Index >= 0)
        Delete(Index);
    return Index;
}

int32_t TSOIntList::Extract(int32_t AValue)
{
    return Remove(AValue) >= 0 ? AValue : -1;
}

int32_t TSOIntList::First() const
{
    // An empty list raises the index error here, as it does in Last().
    return Values(0);
}

int32_t TSOIntList::Last() const
{
    return Values(FCount - 1);
}

TSOIntList& TSOIntList::Expand()
{
    if (FCount == FCapacity)
        Grow();
    return *this;
}

int32_t TSOIntList::Values(int AIndex) const
{
    CheckIndex(AIndex);
    return FList[AIndex].FValue;
}

void* TSOIntList::Slot(int AIndex) const
{
    CheckIndex(AIndex);
    return FList[AIndex].FSlot;
}

void TSOIntList::SetCount(int ANewCount)
{
    if (ANewCount < 0 || ANewCount > MaxListSize)
        Error(SListCountError, ANewCount);
    if (ANewCount > FCapacity)
        SetCapacity(ANewCount);
    // Added elements get value 0 and a null pointer. In a sorted list they still land at the end,
    // wherever 0 would belong.
    for (int32_t I = FCount; I < ANewCount; ++I)
        FList[I] = TSOIntItem{0, nullptr};
    FCount = ANewCount;
}

void TSOIntList::SetCapacity(int ANewCapacity)
{
    if (ANewCapacity < FCount || ANewCapacity > MaxListSize)
        Error(SListCapacityError, ANewCapacity);
    if (ANewCapacity != FCapacity) {
        FList = Reallocate(FList, ANewCapacity);
        FCapacity = ANewCapacity;
    }
}

// Compares values only; the pointers play no part in the order.
bool TSOIntList::Find(int32_t AValue, int& AIndex) const
{
    return BinaryFind(FList, FCount, AValue, [](const TSOIntItem& AItem) { return AItem.FValue; }, AIndex);
}

// Pointers travel with their values, but equal values may change places: two items with the same
// value swap on each call.
void TSOIntList::Sort()
{
    if (FCount > 1)
        QuickSort(FList, 0, FCount - 1,
                  [](const TSOIntItem& A, const TSOIntItem& P) { return A.FValue < P.FValue; },
                  [](const TSOIntItem& A, const TSOIntItem& P) { return A.FValue > P.FValue; });
}

void TSOIntList::SetSorted(bool AValue)
{
    if (AValue == FSorted)
        return;
    // As in the plain list, existing items are put in order before binary search may be used on
    // them.
    if (AValue)
        Sort();
    FSorted = AValue;
}
