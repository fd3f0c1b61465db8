/*
 * Checks the ordering of two string lists and what the list does with it. The simple list compares
 * by UTF-16 code unit, the synonym list after dropping a set number of characters from the end of
 * both strings. Sorting, Find, IndexOf and the duplicates policy all rest on that comparison, so
 * strings that differ in their dropped ends count as equal. The later tests cover insertion order
 * among equals and the operations a sorted list refuses.
 */
#include "core/SortStringLists.h"

#include "core/ObjectList.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList SortedContents(const TSortStringList& AList)
{
    QStringList Result;
    for (int I = 0; I < AList.Count(); ++I)
        Result << AList.Strings(I);
    return Result;
}

// Reduces a comparison result to -1, 0 or 1, since the tables fix its sign and not its size.
int Sign(int AValue)
{
    return (AValue > 0) - (AValue < 0);
}

TEST(SortStringListsTest, SimpleComparisonIsCodeUnitOrder)
{
    struct TCase {
        QString S1;
        QString S2;
        int Expected;
    };
    const TCase Cases[] = {
        {"a", "ab", -1},
        {"ab", "b", -1},
        {"Z", "a", -1},                       // no case folding
        {QStringLiteral("\u00e9"), "z", 1},   // é after z
        {QStringLiteral("\u017e"), QStringLiteral("\u00e9"), 1},
        {"", "a", -1},
        {"", "", 0},
        {"fever", "fever", 0},
        // A surrogate (0xD83D) sorts below U+FFFD by code unit, above it by code point.
        {QStringLiteral("\U0001F600"), QStringLiteral("\uFFFD"), -1},
    };
    TSimpleSortStringList List;
    for (const TCase& C : Cases) {
        EXPECT_EQ(Sign(List.CompareStrings(C.S1, C.S2)), C.Expected) << C.S1.toStdString() << " " << C.S2.toStdString();
        // The second comparison method gets the arguments swapped, so it must agree with the first
        // and also be antisymmetric.
        EXPECT_EQ(Sign(List.CustomCompareStrings(C.S2, C.S1)), -C.Expected) << C.S1.toStdString();
    }
}

TEST(SortStringListsTest, SynonymComparisonIgnoresTrailingCharacters)
{
    struct TCase {
        QString S1;
        QString S2;
        int Expected;
    };
    const TCase Cases[] = {
        {"fever01", "fever12", 0},
        {"fever01", "feverish01", -1},
        {"mind01", "mind99", 0},
        {"ab", "zz", 0},       // both reduce to nothing
        {"a", "zz", -1},       // reduced lengths -1 and 0
        {"", "a", -1},         // -2 and -1
        {"zz", "a01", -1},     // reduced length 0 sorts before every longer string
        {"b01", "a0199", 1},
    };
    TSynonymSortStringList List;
    // With two characters cut, "fever01" and "fever12" both become "fever" and are equal, while
    // "feverish01" becomes "feverish" and sorts after them.
    List.SetCharCutOffCount(2);
    for (const TCase& C : Cases)
        EXPECT_EQ(Sign(List.CompareStrings(C.S1, C.S2)), C.Expected) << C.S1.toStdString() << " " << C.S2.toStdString();

    // Without a cut the digits count again, and '0' sorts before '1'.
    List.SetCharCutOffCount(0);
    EXPECT_EQ(Sign(List.CompareStrings("fever01", "fever12")), -1);
}

TEST(SortStringListsTest, SortedAddFollowsTheDuplicatesPolicy)
{
    int First = 1, Second = 2;
    TObjectList<int, TSimpleSortStringList> Accept;
    Accept.SetSorted(true);
    Accept.SetDuplicates(TDuplicates::Accept);
    for (const char* S : {"cafe", "abc", "dog"})
        Accept.Add(QString::fromLatin1(S));
    // The list already holds "abc", "cafe" and "dog". First goes in at index 1, then Second takes
    // index 1 and pushes First to 2 and the plain "cafe" to 3.
    Accept.AddObject("cafe", &First);
    Accept.AddObject("cafe", &Second);
    EXPECT_EQ(SortedContents(Accept), (QStringList{"abc", "cafe", "cafe", "cafe", "dog"}));
    // A new equal string goes before the existing ones.
    EXPECT_EQ(Accept.Objects(1), &Second);

    TObjectList<int, TSimpleSortStringList> Ignore;
    Ignore.SetSorted(true);
    Ignore.SetDuplicates(TDuplicates::Ignore);
    EXPECT_EQ(Ignore.AddObject("cafe", &First), 0);
    // The ignored add returns the index of the existing entry, which keeps its own object.
    EXPECT_EQ(Ignore.AddObject("cafe", &Second), 0);
    EXPECT_EQ(Ignore.Count(), 1);
    EXPECT_EQ(Ignore.Objects(0), &First);

    TSimpleSortStringList Error;
    Error.SetSorted(true);
    Error.SetDuplicates(TDuplicates::Error);
    Error.Add("cafe");
    try {
        Error.Add("cafe");
        ADD_FAILURE() << "duplicate accepted";
    } catch (const EListError& E) {
        EXPECT_EQ(E.Message(), "String list does not allow duplicates");
    }
    // The refused string must not have been stored before the exception.
    EXPECT_EQ(Error.Count(), 1);
}

TEST(SortStringListsTest, FindAndIndexOfUseTheListComparison)
{
    TSimpleSortStringList List;
    List.SetDuplicates(TDuplicates::Accept);
    List.SetSorted(true);
    for (const char* S : {"b", "a", "b", "b", "b", "b", "c"})
        List.Add(QString::fromLatin1(S));
    // The sorted list is a, five times b, then c, so the first b is at index 1.
    int Index = -1;
    EXPECT_TRUE(List.Find("b", Index));
    EXPECT_EQ(Index, 1);
    EXPECT_EQ(List.IndexOf("b"), 1);
    EXPECT_FALSE(List.Find("bb", Index));
    // On a miss Find still sets Index, to the place where the string would go: "bb" belongs after
    // the last b at 5 and before c.
    EXPECT_EQ(Index, 6);
    EXPECT_EQ(List.IndexOf("B"), -1);

    TSynonymSortStringList Triggers;
    Triggers.SetCharCutOffCount(2);
    Triggers.SetDuplicates(TDuplicates::Accept);
    Triggers.Add("mind99");
    Triggers.Add("head01");
    EXPECT_EQ(Triggers.IndexOf("mind01"), 0);  // unsorted: linear search
    // Turning sorting on reorders the strings already present, so "mind99" moves from 0 to 1 and
    // the lookup changes to the sorted kind.
    Triggers.SetSorted(true);
    EXPECT_EQ(SortedContents(Triggers), (QStringList{"head01", "mind99"}));
    EXPECT_EQ(Triggers.IndexOf("mind01"), 1);
    // "min01" is cut to "min", which does not equal "mind"; a shared beginning is not enough.
    EXPECT_EQ(Triggers.IndexOf("min01"), -1);
}

TEST(SortStringListsTest, SortUsesCodeUnitsNotLocale)
{
    TSimpleSortStringList List;
    for (const QString& S : {QStringLiteral("\u017eaba"), QStringLiteral("zebra"), QStringLiteral("\u00e9t\u00e9"),
                             QStringLiteral("Zeal"), QStringLiteral(""), QStringLiteral("apple")})
        List.Add(S);
    EXPECT_EQ(SortedContents(List).first(), QStringLiteral("\u017eaba"));  // unsorted: order kept
    // Upper case Z comes before the lower case letters, and the accented letters come after z, in
    // the order of their code units.
    List.Sort();
    EXPECT_EQ(SortedContents(List), (QStringList{"", "Zeal", "apple", "zebra", QStringLiteral("\u00e9t\u00e9"),
                                           QStringLiteral("\u017eaba")}));
}

TEST(SortStringListsTest, IndexErrorsAndSortedRestrictions)
{
    TSimpleSortStringList List;
    List.Add("x");
    try {
        (void)List.Strings(1);
        ADD_FAILURE() << "no error";
    } catch (const EListError& E) {
        EXPECT_EQ(E.Message(), "List index out of bounds (1)");
    }
    EXPECT_THROW(List.IntObject(-1), EListError);
    EXPECT_THROW(List.Delete(1), EListError);
    // The list has one string, so position 2 lies beyond the end, while position 0 below is
    // accepted.
    EXPECT_THROW(List.Insert(2, "y"), EListError);
    List.Insert(0, "y");
    EXPECT_EQ(SortedContents(List), (QStringList{"y", "x"}));

    // Sorting turns y, x into x, y. From here on, placing or replacing a string by index could
    // break the order, so both calls throw and leave the list as it was.
    List.SetSorted(true);
    EXPECT_THROW(List.Insert(0, "a"), EListError);
    EXPECT_THROW(List.SetString(0, "z"), EListError);
    EXPECT_EQ(SortedContents(List), (QStringList{"x", "y"}));
    // The attached integer takes no part in the ordering, so it can still be changed in a sorted
    // list, and strings can still be deleted.
    List.SetIntObject(1, 42);
    EXPECT_EQ(List.IntObject(1), 42);
    List.Delete(0);
    EXPECT_EQ(SortedContents(List), (QStringList{"y"}));
}

}  // namespace
