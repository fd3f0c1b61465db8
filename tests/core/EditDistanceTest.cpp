/*
 * Checks the edit distance between two words against known values, then compares the bounded form
 * with the full one over all pairs of a word list, in both orders.
 */
#include "core/EditDistance.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(EditDistanceTest, DamerauLevenshteinDistanceIsOptimalStringAlignment)
{
    // Swapped letters may not be edited again: "ca" to "ac" to "abc" would put a letter inside the
    // swapped pair, so the result is 3. In "xy" to "yxz" the added letter lies outside the pair,
    // giving 2.
    const struct {
        QString S1, S2;
        int Distance;
    } Cases[] = {
        {"headache", "headahce", 1},
        {"abc", "", 3},
        {"", "abc", 3},
        {"abc", "ab", 1},
        {"ca", "abc", 3},  // a true Damerau distance would be 2
        {"abc", "ca", 3},
        {"", "", 0},
        {"same", "same", 0},
        {"Abc", "abc", 1},
        {"ab", "ba", 1},
        {"abcd", "acbd", 1},
        {"kitten", "sitting", 3},
        {"prefixab", "prefixba", 1},
        {"xy", "yxz", 2},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(DamerauLevenshteinDistance(C.S1, C.S2), C.Distance)
            << C.S1.toStdString() << " / " << C.S2.toStdString();
}

// The bounded form agrees with the full distance wherever that is within the limit, and says
// "over" (limit + 1) everywhere else.
TEST(EditDistanceTest, BoundedDistanceAgreesWithTheFullOne)
{
    const QStringList Words = {"",          "a",        "ab",        "ba",       "abc",     "ca",
                               "headache",  "headahce", "haedache",  "heartache", "kitten", "sitting",
                               "ssitting",  "xy",       "yxz",       "abcdefgh", "badcfehg", "hgfedcba"};
    for (const QString& A : Words)
        for (const QString& B : Words) {
            const int Full = DamerauLevenshteinDistance(A, B);
            // No word is longer than 9 letters, so limit 9 is never exceeded, while limit 0 tells
            // equal words from different ones.
            for (int Limit = 0; Limit <= 9; ++Limit)
                EXPECT_EQ(DamerauLevenshteinDistanceAtMost(A, B, Limit), std::min(Full, Limit + 1))
                    << A.toStdString() << " / " << B.toStdString() << " limit " << Limit;
        }
}

}  // namespace
