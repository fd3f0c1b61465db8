/*
 * Keeps strings with their slots in one vector, ordered by the virtual CompareStrings that the
 * subclasses supply. In sorted mode Find locates both existing entries and insertion places, so
 * adding and looking up depend on the vector staying in CompareStrings order. That is why
 * inserting at a chosen index and replacing a string are refused while the list is sorted, whereas
 * deleting and changing slots are allowed.
 */
#include "core/SortStringLists.h"

#include <algorithm>

namespace {

// Code-unit comparison of the first ALen1 / ALen2 units of two strings (lengths may be
// zero or negative: nothing is compared then, and the lengths decide).
int CompareUnits(const QString& AS1, int ALen1, const QString& AS2, int ALen2)
{
    const int N = std::min(ALen1, ALen2);
    const char16_t* P1 = reinterpret_cast<const char16_t*>(AS1.constData());
    const char16_t* P2 = reinterpret_cast<const char16_t*>(AS2.constData());
    for (int I = 0; I < N; ++I) {
        if (P1[I] < P2[I])
            return -1;
        if (P1[I] > P2[I])
            return 1;
    }
    // The shared part is equal, so the shorter string comes first: "ab" sorts before "abc".
    if (ALen1 < ALen2)
        return -1;
    return ALen1 > ALen2 ? 1 : 0;
}

}  // namespace

int TSimpleSortStringList::CompareStrings(const QString& AS1, const QString& AS2) const
{
    return CompareUnits(AS1, static_cast<int>(AS1.size()), AS2, static_cast<int>(AS2.size()));
}

int TSynonymSortStringList::CompareStrings(const QString& AS1, const QString& AS2) const
{
    ++FComparisons;
    // The last FCharCutOffCount units of both strings are left out. With a cut-off of 2, "abcd"
    // and "abxy" both compare as "ab" and count as equal.
    return CompareUnits(AS1, static_cast<int>(AS1.size()) - FCharCutOffCount, AS2,
                        static_cast<int>(AS2.size()) - FCharCutOffCount);
}

void TSortStringList::CheckIndex(int AIndex) const
{
    if (AIndex < 0 || AIndex >= Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(AIndex));
}

int TSortStringList::AddSlot(const QString& AString, void* ASlot)
{
    int Index = Count();
    // Find sets Index even when it finds nothing: adding "b" to "a", "c" gives 1. An unsorted list
    // skips the search and keeps Count(), the end.
    if (FSorted && Find(AString, Index)) {
        // The existing entry keeps its own slot; ASlot is not stored.
        if (FDuplicates == TDuplicates::Ignore)
            return Index;
        if (FDuplicates == TDuplicates::Error)
            throw EListError(QStringLiteral("String list does not allow duplicates"));
    }
    // With Accept, a new duplicate lands before the equal entries already there, since Find
    // reports the first of them.
    FItems.insert(FItems.begin() + Index, TItem{AString, ASlot});
    return Index;
}

void TSortStringList::InsertSlot(int AIndex, const QString& AString, void* ASlot)
{
    if (FSorted)
        throw EListError(QStringLiteral("Operation not allowed on sorted list"));
    // An index equal to Count() is valid and appends.
    if (AIndex < 0 || AIndex > Count())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(AIndex));
    FItems.insert(FItems.begin() + AIndex, TItem{AString, ASlot});
}

void TSortStringList::Delete(int AIndex)
{
    CheckIndex(AIndex);
    FItems.erase(FItems.begin() + AIndex);
}

void TSortStringList::Clear()
{
    FItems.clear();
    FItems.shrink_to_fit();
}

bool TSortStringList::Find(const QString& AString, int& AIndex) const
{
    bool Found = false;
    int L = 0;
    int H = Count() - 1;
    while (L <= H) {
        const int I = static_cast<int>(static_cast<unsigned>(L + H) >> 1);
        const int C = CompareStrings(FItems[I].FString, AString);
        if (C < 0)
            L = I + 1;
        else {
            // An equal entry does not end the search; it continues to the left for the first one.
            // For "b" in "a", "b", "b", "b" it tests 1, then 0, and ends with L = 1.
            H = I - 1;
            if (C == 0)
                Found = true;
        }
    }
    AIndex = L;
    return Found;
}

int TSortStringList::IndexOf(const QString& AString) const
{
    if (FSorted) {
        int Index;
        return Find(AString, Index) ? Index : -1;
    }
    for (int I = 0; I < Count(); ++I)
        if (CompareStrings(FItems[I].FString, AString) == 0)
            return I;
    return -1;
}

void TSortStringList::Sort()
{
    // A list loaded in order (the word list's sorted copy) needs one pass, not a sort.
    if (std::is_sorted(FItems.begin(), FItems.end(), [this](const TItem& A, const TItem& B) {
            return CompareStrings(A.FString, B.FString) < 0;
        }))
        return;
    // The stable sort keeps entries that compare equal in their previous order.
    std::stable_sort(FItems.begin(), FItems.end(), [this](const TItem& A, const TItem& B) {
        return CompareStrings(A.FString, B.FString) < 0;
    });
}

void TSortStringList::SetSorted(bool AValue)
{
    if (AValue == FSorted)
        return;
    // Sorting comes before the flag is set, so binary search never meets unsorted items.
    // Duplicates already present stay, whatever the policy; turning the mode off leaves the order
    // as it is.
    if (AValue)
        Sort();
    FSorted = AValue;
}

const QString& TSortStringList::Strings(int AIndex) const
{
    CheckIndex(AIndex);
    return FItems[AIndex].FString;
}

void TSortStringList::SetString(int AIndex, const QString& AString)
{
    if (FSorted)
        throw EListError(QStringLiteral("Operation not allowed on sorted list"));
    CheckIndex(AIndex);
    FItems[AIndex].FString = AString;
}

void* TSortStringList::Slot(int AIndex) const
{
    CheckIndex(AIndex);
    return FItems[AIndex].FSlot;
}

void TSortStringList::SetSlot(int AIndex, void* ASlot)
{
    // Allowed on sorted lists too, because slots play no part in the order.
    CheckIndex(AIndex);
    FItems[AIndex].FSlot = ASlot;
}
