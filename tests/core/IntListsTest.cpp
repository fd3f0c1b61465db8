/*
 * Checks the growing integer lists TIntList, TSIntList and TSOIntList, the last often through
 * TObjectList, which pairs a value with an object pointer. Tests typically fill a list with Fill,
 * act on it and read it back whole with Contents or Values, so a disturbed neighbour shows as well
 * as a wrong result. Where equal values make positions ambiguous, the attached pointers tell them
 * apart. Sort is held to one exact order of equal keys, by a hand-traced case and by comparison
 * with ReferenceSort. Tests build their own lists, so they can run in any order.
 */
#include "core/IntLists.h"
#include "core/ObjectList.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace {

// Reads through Count and operator[] alone, so the copy shows what a caller sees and no spare
// capacity.
std::vector<int32_t> Contents(const TIntList& AList)
{
    std::vector<int32_t> Result;
    for (int I = 0; I < AList.Count(); ++I)
        Result.push_back(AList[I]);
    return Result;
}

std::vector<int32_t> Values(const TSOIntList& AList)
{
    std::vector<int32_t> Result;
    for (int I = 0; I < AList.Count(); ++I)
        Result.push_back(AList[I]);
    return Result;
}

// Goes through Add for each value, so a list with Sorted set places them itself while an unsorted
// one keeps the given order.
template <typename TList>
void Fill(TList& AList, std::initializer_list<int32_t> AValues)
{
    for (int32_t V : AValues)
        AList.Add(V);
}

// The expected growth of an empty list filled one element at a time.
const std::vector<int> ExpectedCapacities = {4, 8, 12, 28, 44, 60, 76, 95, 118};

template <typename TList>
std::vector<int> CapacitySteps()
{
    TList List;
    std::vector<int> Steps;
    // The starting capacity is a baseline and is not recorded: a new list that already had room
    // for 4 would lack that first step in the result.
    int Last = List.Capacity();
    for (int I = 0; I < 100; ++I) {
        List.Add(I);
        if (List.Capacity() != Last) {
            Last = List.Capacity();
            Steps.push_back(Last);
        }
    }
    return Steps;
}

// The expected steps fit +4 up to 12, +16 up to 76, then a quarter of the capacity rounded down:
// 76 + 19 = 95 and 95 + 23 = 118. A hundred elements fit in 118, so no further step follows.
TEST(IntListsTest, CapacityGrowsInTheListSteps)
{
    EXPECT_EQ(CapacitySteps<TIntList>(), ExpectedCapacities);
    EXPECT_EQ(CapacitySteps<TSIntList>(), ExpectedCapacities);
    EXPECT_EQ(CapacitySteps<TSOIntList>(), ExpectedCapacities);
}

TEST(IntListsTest, FindReportsLeftmostOrInsertionPoint)
{
    struct TCase {
        int32_t Value;
        bool Found;
        int Index;
    };
    // Indexes refer to 3, 5, 5, 8. A found value gives its leftmost position, so 5 gives 1; a
    // missing one gives the place where it would keep the order, so 6 gives 3 and 9 gives 4, which
    // equals Count.
    const TCase Cases[] = {{5, true, 1}, {6, false, 3}, {2, false, 0}, {3, true, 0}, {8, true, 3}, {9, false, 4}};
    TSIntList List;
    List.SetSorted(true);
    Fill(List, {8, 5, 3, 5});
    TSOIntList Pairs;
    Pairs.SetSorted(true);
    Fill(Pairs, {5, 8, 5, 3});
    ASSERT_EQ(Contents(List), (std::vector<int32_t>{3, 5, 5, 8}));
    ASSERT_EQ(Values(Pairs), (std::vector<int32_t>{3, 5, 5, 8}));
    for (const TCase& C : Cases) {
        // No valid result is -7, so an index that Find left unwritten fails the check, also when
        // the value is missing.
        int Index = -7;
        EXPECT_EQ(List.Find(C.Value, Index), C.Found) << C.Value;
        EXPECT_EQ(Index, C.Index) << C.Value;
        Index = -7;
        EXPECT_EQ(Pairs.Find(C.Value, Index), C.Found) << C.Value;
        EXPECT_EQ(Index, C.Index) << C.Value;
    }
}

TEST(IntListsTest, SortedAddInsertsBeforeEqualValues)
{
    TObjectList<int, TSOIntList> Pairs;
    Pairs.SetSorted(true);
    // Only the addresses of A and B matter; they mark which of the two equal fives is which.
    int A = 0, B = 0;
    Pairs.AddObject(3, nullptr);
    Pairs.AddObject(5, &A);
    Pairs.AddObject(8, nullptr);
    // The newcomer takes index 1, the leftmost place for 5, and pushes the older pair to index 2.
    // Equal values therefore stand in reverse order of their adding.
    EXPECT_EQ(Pairs.AddObject(5, &B), 1);
    EXPECT_EQ(Pairs.Objects(1), &B);
    EXPECT_EQ(Pairs.Objects(2), &A);

    TSIntList List;
    List.SetSorted(true);
    Fill(List, {3, 5, 5, 8});
    EXPECT_EQ(List.Add(5), 1);
    EXPECT_EQ(Contents(List), (std::vector<int32_t>{3, 5, 5, 5, 8}));
}

TEST(IntListsTest, IndexOfFindsFirstOccurrence)
{
    TIntList Plain;
    Fill(Plain, {4, 7, 4, 7});
    EXPECT_EQ(Plain.IndexOf(7), 1);
    EXPECT_EQ(Plain.IndexOf(9), -1);

    // Seven equal values: a binary search that stops at its first hit would land in the middle.
    TSIntList Sorted;
    // With eight elements the first probe of a plain halving search is index 3, already a 5, while
    // the right answer is 1.
    Sorted.SetSorted(true);
    Fill(Sorted, {1, 5, 5, 5, 5, 5, 5, 5});
    EXPECT_EQ(Sorted.IndexOf(5), 1);
    EXPECT_EQ(Sorted.IndexOf(4), -1);

    TSOIntList Pairs;
    Fill(Pairs, {9, 2, 9});
    EXPECT_EQ(Pairs.IndexOf(9), 0);
    // Turning Sorted on reorders what is already there: 9, 2, 9 becomes 2, 9, 9, so the first 9
    // moves from index 0 to 1.
    Pairs.SetSorted(true);
    EXPECT_EQ(Pairs.IndexOf(9), 1);
}

// The two calls differ in what they return: Extract gives the value it took out, Remove the index
// it stood at, and both give -1 when the value is missing.
TEST(IntListsTest, RemoveAndExtract)
{
    TIntList Plain;
    Fill(Plain, {0, 6, 0});
    EXPECT_EQ(Plain.Extract(42), -1);
    EXPECT_EQ(Plain.Extract(0), 0);
    EXPECT_EQ(Contents(Plain), (std::vector<int32_t>{6, 0}));
    EXPECT_EQ(Plain.Remove(0), 1);
    EXPECT_EQ(Plain.Remove(0), -1);

    TSIntList Sorted;
    Sorted.SetSorted(true);
    Fill(Sorted, {2, 9, 4});
    EXPECT_EQ(Sorted.Extract(5), -1);
    // The list is now 2, 4, 9, so the value 9 cannot be mistaken for its index, 2.
    EXPECT_EQ(Sorted.Extract(9), 9);
    EXPECT_EQ(Sorted.Remove(4), 1);
    EXPECT_EQ(Contents(Sorted), (std::vector<int32_t>{2}));

    TSOIntList Pairs;
    Fill(Pairs, {1, 2});
    EXPECT_EQ(Pairs.Extract(3), -1);
    EXPECT_EQ(Pairs.Extract(2), 2);
    EXPECT_EQ(Pairs.Count(), 1);
}

TEST(IntListsTest, SetCountPadsWithZerosAndTruncates)
{
    TIntList List;
    Fill(List, {7, 8, 9});
    List.SetCount(5);
    EXPECT_EQ(Contents(List), (std::vector<int32_t>{7, 8, 9, 0, 0}));
    List.SetCount(1);
    EXPECT_EQ(Contents(List), (std::vector<int32_t>{7}));
    // Shrinking and growing again must not bring back old values.
    List.SetCount(3);
    EXPECT_EQ(Contents(List), (std::vector<int32_t>{7, 0, 0}));

    TObjectList<int, TSOIntList> Pairs;
    int X = 0;
    // A real pointer in the first pair makes sure that the null in the padded one is not simply
    // what all pairs hold.
    Pairs.AddObject(4, &X);
    Pairs.SetCount(2);
    EXPECT_EQ(Pairs.Values(1), 0);
    EXPECT_EQ(Pairs.Objects(1), nullptr);
}

TEST(IntListsTest, ClearReleasesCapacity)
{
    TIntList List;
    Fill(List, {1, 2, 3, 4, 5});
    List.Clear();
    EXPECT_EQ(List.Count(), 0);
    EXPECT_EQ(List.Capacity(), 0);
    // Growth after Clear starts again from the first step, 4, not from the capacity the list had
    // before.
    List.Expand();
    EXPECT_EQ(List.Capacity(), 4);
}

TEST(IntListsTest, MoveAndExchange)
{
    TIntList List;
    Fill(List, {1, 2, 3});
    // The target index counts in the list after the element has been taken out, so moving 0 to 2
    // puts the 1 last. Moving 2 to 0 undoes it.
    List.Move(0, 2);
    EXPECT_EQ(Contents(List), (std::vector<int32_t>{2, 3, 1}));
    List.Move(2, 0);
    EXPECT_EQ(Contents(List), (std::vector<int32_t>{1, 2, 3}));
    List.Exchange(0, 2);
    EXPECT_EQ(Contents(List), (std::vector<int32_t>{3, 2, 1}));

    TObjectList<int, TSOIntList> Pairs;
    int A = 0, B = 0;
    Pairs.AddObject(1, &A);
    Pairs.AddObject(2, &B);
    // Value and object must travel together; a list that swapped only the values would leave &A at
    // index 0.
    Pairs.Exchange(0, 1);
    EXPECT_EQ(Pairs.Values(0), 2);
    EXPECT_EQ(Pairs.Objects(0), &B);
    Pairs.Move(0, 1);
    EXPECT_EQ(Pairs.Objects(1), &B);
}

TEST(IntListsTest, ErrorsNameTheValueAndLeaveTheListUnchanged)
{
    struct TCase {
        const char* Name;
        std::function<void(TIntList&)> Call;
        const char* Message;
    };
    // The list holds three elements, so 3 is the first bad index for Delete, Items and Move, but
    // Insert accepts 3 as appending and fails from 4. When both indexes of Exchange are bad, the
    // first is named. The expected texts put MaxListSize at 134217727.
    const TCase Cases[] = {
        {"Delete(Count)", [](TIntList& L) { L.Delete(3); }, "List index out of bounds (3)"},
        {"Delete(-1)", [](TIntList& L) { L.Delete(-1); }, "List index out of bounds (-1)"},
        {"Items", [](TIntList& L) { (void)L.Items(3); }, "List index out of bounds (3)"},
        {"SetItem", [](TIntList& L) { L.SetItem(-2, 1); }, "List index out of bounds (-2)"},
        {"Insert past end", [](TIntList& L) { L.Insert(4, 1); }, "List index out of bounds (4)"},
        {"Exchange first bad", [](TIntList& L) { L.Exchange(9, 7); }, "List index out of bounds (9)"},
        {"Exchange second bad", [](TIntList& L) { L.Exchange(0, 7); }, "List index out of bounds (7)"},
        {"Move to bad", [](TIntList& L) { L.Move(0, 3); }, "List index out of bounds (3)"},
        {"Move from bad", [](TIntList& L) { L.Move(5, 1); }, "List index out of bounds (5)"},
        {"Capacity below count", [](TIntList& L) { L.SetCapacity(2); }, "List capacity out of bounds (2)"},
        {"Capacity too large", [](TIntList& L) { L.SetCapacity(MaxListSize + 1); },
         "List capacity out of bounds (134217728)"},
        {"Count negative", [](TIntList& L) { L.SetCount(-1); }, "List count out of bounds (-1)"},
        {"Count too large", [](TIntList& L) { L.SetCount(MaxListSize + 1); }, "List count out of bounds (134217728)"},
    };
    for (const TCase& C : Cases) {
        TIntList List;
        Fill(List, {10, 20, 30});
        // The capacity is compared too, so a refused call must check its argument before it
        // reallocates anything.
        const int Capacity = List.Capacity();
        try {
            C.Call(List);
            ADD_FAILURE() << C.Name << ": no error";
        } catch (const EListError& E) {
            EXPECT_EQ(E.Message(), QString::fromLatin1(C.Message)) << C.Name;
        }
        EXPECT_EQ(Contents(List), (std::vector<int32_t>{10, 20, 30})) << C.Name;
        EXPECT_EQ(List.Capacity(), Capacity) << C.Name;
    }
}

TEST(IntListsTest, FirstAndLastOfEmptyListsRaise)
{
    TIntList List;
    EXPECT_THROW(List.First(), EListError);
    EXPECT_THROW(List.Last(), EListError);
    TSOIntList Pairs;
    EXPECT_THROW(Pairs.First(), EListError);
    EXPECT_THROW(Pairs.IntObject(0), EListError);
    Fill(Pairs, {4, 6});
    EXPECT_EQ(Pairs.First(), 4);
    EXPECT_EQ(Pairs.Last(), 6);
    // Index 2 equals Count here, the first position past the end.
    EXPECT_THROW(Pairs.Delete(2), EListError);
    EXPECT_EQ(Pairs.Count(), 2);
}

// The quicksort's order of equal keys is visible through the objects; traced by hand:
// pivot 1 swaps positions 0 and 3, then pivot 2 swaps positions 2 and 3.
TEST(IntListsTest, SortPlacesEqualKeysInTheQuicksortOrder)
{
    // The objects are letters, so the final order reads as a string. A stable sort would give
    // "bdac"; the expected "dbac" comes from the first swap, which carries d in front of b.
    TObjectList<char, TSOIntList> Pairs;
    char A = 'a', B = 'b', C = 'c', D = 'd';
    Pairs.AddObject(2, &A);
    Pairs.AddObject(1, &B);
    Pairs.AddObject(2, &C);
    Pairs.AddObject(1, &D);
    Pairs.Sort();
    std::string Order;
    for (int I = 0; I < Pairs.Count(); ++I)
        Order += *Pairs.Objects(I);
    EXPECT_EQ(Order, "dbac");
    EXPECT_EQ(Values(Pairs), (std::vector<int32_t>{1, 1, 2, 2}));
}

// The quicksort written out literally (recursion on the left part, loop on the right).
void ReferenceSort(std::vector<std::pair<int32_t, int>>& AList, int L, int R)
{
    int I;
    do {
        I = L;
        int J = R;
        // Copied, not referenced, because the swaps below may move another element into the
        // pivot's place.
        const int32_t Pivot = AList[(L + R) / 2].first;
        do {
            while (AList[I].first < Pivot)
                ++I;
            while (AList[J].first > Pivot)
                --J;
            if (I <= J) {
                std::swap(AList[I], AList[J]);
                ++I;
                --J;
            }
        } while (I <= J);
        if (L < J)
            ReferenceSort(AList, L, J);
        L = I;
    } while (I < R);
}

TEST(IntListsTest, SortMatchesTheLiteralQuicksortOnManyDuplicates)
{
    // A fixed seed gives the same sequence on each run, so a reported round and index can be
    // reproduced.
    std::mt19937 Random(12345);
    for (int Round = 0; Round < 20; ++Round) {
        // At least 1, since ReferenceSort needs a non-empty range.
        const int N = 1 + static_cast<int>(Random() % 3000);
        std::vector<std::pair<int32_t, int>> Reference;
        TObjectList<int, TSOIntList> Pairs;
        // Sized in full beforehand, because the list keeps addresses of its elements and a growing
        // vector would move them.
        std::vector<int> Tags(N);
        for (int I = 0; I < N; ++I) {
            // The cast comes before the subtraction, since the generator's type is unsigned and
            // would wrap below zero. Only 40 values, -20 to 19, occur, so long lists are full of
            // duplicates.
            const int32_t V = static_cast<int32_t>(Random() % 40) - 20;
            Tags[I] = I;
            Reference.emplace_back(V, I);
            Pairs.AddObject(V, &Tags[I]);
        }
        ReferenceSort(Reference, 0, N - 1);
        Pairs.Sort();
        for (int I = 0; I < N; ++I) {
            ASSERT_EQ(Pairs.Values(I), Reference[I].first) << "round " << Round << " index " << I;
            ASSERT_EQ(*Pairs.Objects(I), Reference[I].second) << "round " << Round << " index " << I;
        }
    }
}

TEST(IntListsTest, SortWithComparisonAndSortedProperty)
{
    TIntList Plain;
    Fill(Plain, {3, -1, 7, 3, 0});
    // Returns a negative number when A is to come first, so larger values lead and the order is
    // descending.
    Plain.Sort([](int32_t A, int32_t B) { return A > B ? -1 : (A < B ? 1 : 0); });
    EXPECT_EQ(Contents(Plain), (std::vector<int32_t>{7, 3, 3, 0, -1}));
    EXPECT_THROW(Plain.Sort(nullptr), EListError);

    TSIntList List;
    Fill(List, {5, -4, 2});
    List.SetSorted(true);
    EXPECT_EQ(Contents(List), (std::vector<int32_t>{-4, 2, 5}));
    // Switching the property off leaves the order alone; it only makes Add append again, so the 1
    // lands behind the 5.
    List.SetSorted(false);
    List.Add(1);
    EXPECT_EQ(Contents(List), (std::vector<int32_t>{-4, 2, 5, 1}));
    // Setting the current value does nothing, so the list stays unsorted.
    List.SetSorted(false);
    EXPECT_EQ(List.Last(), 1);

    TSIntList Empty;
    // An empty range has -1 as its last index, which Sort must cope with before it reads a pivot.
    Empty.Sort();
    EXPECT_EQ(Empty.Count(), 0);
}

TEST(IntListsTest, CopyIsIndependent)
{
    TIntList Original;
    Fill(Original, {1, 2});
    TIntList Copy(Original);
    // Overwriting an element comes before adding one: if both lists shared a buffer, the 9 would
    // show in Original.
    Copy.SetItem(0, 9);
    Copy.Add(3);
    EXPECT_EQ(Contents(Original), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Contents(Copy), (std::vector<int32_t>{9, 2, 3}));
    Original = Copy;
    EXPECT_EQ(Contents(Original), (std::vector<int32_t>{9, 2, 3}));
}

}  // namespace
