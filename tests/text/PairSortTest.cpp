// The order of index unit pairs: the fast sort against the quicksort written out plainly.
#include "text/PairSort.h"

#include <climits>
#include <random>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace {

// The quicksort of the index files as a plain recursive procedure.
void PlainQuicksort(std::vector<int32_t>& APairs, int AL, int AR)
{
    int I = AL;
    int J = AR;
    const int32_t Pivot = APairs[2 * ((AL + AR) / 2)];
    do {
        while (APairs[2 * I] < Pivot)
            ++I;
        while (APairs[2 * J] > Pivot)
            --J;
        if (I <= J) {
            std::swap(APairs[2 * I], APairs[2 * J]);
            std::swap(APairs[2 * I + 1], APairs[2 * J + 1]);
            ++I;
            --J;
        }
    } while (I <= J);
    if (AL < J)
        PlainQuicksort(APairs, AL, J);
    if (I < AR)
        PlainQuicksort(APairs, I, AR);
}

std::vector<int32_t> Pairs(const std::vector<int32_t>& AWordIDs)
{
    std::vector<int32_t> Result;
    for (size_t I = 0; I < AWordIDs.size(); ++I) {
        Result.push_back(AWordIDs[I]);
        Result.push_back(static_cast<int32_t>(I) + 1);
    }
    return Result;
}

}  // namespace

TEST(PairSort, EqualWordIDsEndInTheQuicksortOrder)
{
    const struct {
        std::vector<int32_t> WordIDs;
        std::vector<int32_t> Sorted;
    } Cases[] = {
        {{}, {}},
        {{5}, {5, 1}},
        {{3, 3}, {3, 2, 3, 1}},  // equal pairs are swapped
        {{2, 7}, {2, 1, 7, 2}},
        {{7, 2}, {2, 2, 7, 1}},
        {{4, 4, 4}, {4, 3, 4, 2, 4, 1}},
        {{1, 2, 1, 2}, {1, 3, 1, 1, 2, 4, 2, 2}},
    };
    for (const auto& Case : Cases) {
        std::vector<int32_t> Values = Pairs(Case.WordIDs);
        SortIndexPairs(Values.data(), static_cast<int>(Case.WordIDs.size()));
        EXPECT_EQ(Values, Case.Sorted) << Case.WordIDs.size() << " pairs";
    }
}

TEST(PairSort, AgreesWithThePlainQuicksort)
{
    // Units of every size around the 64-pair step boundary, few distinct word IDs (many
    // ties), many distinct ones, extreme values, and runs in either order.
    std::mt19937 Random(20261214);
    for (int Round = 0; Round < 20000; ++Round) {
        const int Count = Round % 10 == 0 ? static_cast<int>(Random() % 300) : static_cast<int>(Random() % 80);
        const int32_t Range = Round % 3 == 0 ? 3 : (Round % 3 == 1 ? 40 : 100000);
        std::vector<int32_t> WordIDs(static_cast<size_t>(Count));
        for (int I = 0; I < Count; ++I) {
            switch (Round % 7) {
            case 5: WordIDs[static_cast<size_t>(I)] = Round % 2 ? I : Count - I; break;
            case 6: WordIDs[static_cast<size_t>(I)] = Random() % 2 ? INT32_MIN : INT32_MAX; break;
            default: WordIDs[static_cast<size_t>(I)] = static_cast<int32_t>(Random() % static_cast<uint32_t>(Range)) - Range / 2;
            }
        }
        std::vector<int32_t> Expected = Pairs(WordIDs);
        if (Count > 1)
            PlainQuicksort(Expected, 0, Count - 1);
        std::vector<int32_t> Actual = Pairs(WordIDs);
        SortIndexPairs(Actual.data(), Count);
        ASSERT_EQ(Actual, Expected) << "round " << Round << ", " << Count << " pairs";
    }
}
