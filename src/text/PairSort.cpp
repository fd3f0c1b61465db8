#include "text/PairSort.h"

#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

inline void SwapPairs(int32_t* APairs, int AI, int AJ)
{
    // Both halves of each pair at once.
    uint64_t PairI;
    uint64_t PairJ;
    std::memcpy(&PairI, APairs + 2 * AI, sizeof PairI);
    std::memcpy(&PairJ, APairs + 2 * AJ, sizeof PairJ);
    std::memcpy(APairs + 2 * AI, &PairJ, sizeof PairJ);
    std::memcpy(APairs + 2 * AJ, &PairI, sizeof PairI);
}

// One partition step over the pairs AL..AR; AI and AJ end where the scans end.
void Partition(int32_t* APairs, int AL, int AR, int& AI, int& AJ)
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
            SwapPairs(APairs, I, J);
            ++I;
            --J;
        }
    } while (I <= J);
    AI = I;
    AJ = J;
}

// The same step for at most 64 pairs, with the same swaps. Where each scan stops is known
// up front as one bit per pair, so a scan is a bit search instead of a branch per pair. A
// swap changes only the two pairs swapped: the one now at I stops a downward scan and the
// one now at J an upward scan. The pivot pair, and after a swap the pairs just swapped,
// stop the scans inside the range, so a search always finds a bit.
// Bit K of AStopUp: pair K has word ID >= APivot ("while below the pivot" stops there);
// of AStopDown: word ID <= APivot ("while above the pivot" stops there).
void StopMasks(const int32_t* APairs, int ACount, int32_t APivot, uint64_t& AStopUp, uint64_t& AStopDown)
{
    uint64_t StopUp = 0;
    uint64_t StopDown = 0;
    int K = 0;
#ifdef __SSE2__
    const __m128i Pivot = _mm_set1_epi32(APivot);
    for (; K + 4 <= ACount; K += 4) {
        // The word IDs of four pairs in one register.
        const __m128 Low = _mm_loadu_ps(reinterpret_cast<const float*>(APairs + 2 * K));
        const __m128 High = _mm_loadu_ps(reinterpret_cast<const float*>(APairs + 2 * K + 4));
        const __m128i Keys = _mm_castps_si128(_mm_shuffle_ps(Low, High, _MM_SHUFFLE(2, 0, 2, 0)));
        const auto Below = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmplt_epi32(Keys, Pivot))));
        const auto Above = static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(Keys, Pivot))));
        StopUp |= static_cast<uint64_t>(~Below & 15u) << K;
        StopDown |= static_cast<uint64_t>(~Above & 15u) << K;
    }
#endif
    for (; K < ACount; ++K) {
        StopUp |= static_cast<uint64_t>(APairs[2 * K] >= APivot) << K;
        StopDown |= static_cast<uint64_t>(APairs[2 * K] <= APivot) << K;
    }
    AStopUp = StopUp;
    AStopDown = StopDown;
}

// The same step for at most 64 pairs, with the same swaps. Where each scan stops is known
// up front as one bit per pair, so a scan is a bit search instead of a branch per pair. A
// swap changes only the two pairs swapped: the one now at I stops a downward scan and the
// one now at J an upward scan. The pivot pair, and after a swap the pairs just swapped,
// stop the scans inside the range, so a search always finds a bit.
void PartitionSmall(int32_t* APairs, int AL, int AR, int& AI, int& AJ)
{
    const int32_t Pivot = APairs[2 * ((AL + AR) / 2)];
    const int Count = AR - AL + 1;
    uint64_t StopUp;
    uint64_t StopDown;
    StopMasks(APairs + 2 * AL, Count, Pivot, StopUp, StopDown);
    constexpr uint64_t All = ~uint64_t(0);
    int I = 0;
    int J = Count - 1;
    do {
        I = std::countr_zero(StopUp & (All << I));
        J = 63 - std::countl_zero(StopDown & (All >> (63 - J)));
        if (I <= J) {
            SwapPairs(APairs, AL + I, AL + J);
            StopDown |= uint64_t(1) << I;
            StopUp |= uint64_t(1) << J;
            ++I;
            --J;
        }
    } while (I <= J);
    AI = AL + I;
    AJ = AL + J;
}

// The smaller part is sorted by recursion and the larger one by the loop, which bounds the
// stack without changing the result (the parts do not overlap).
void SortRange(int32_t* APairs, int AL, int AR)
{
    while (AR - AL >= 2) {
        int I;
        int J;
        if (AR - AL < 64)
            PartitionSmall(APairs, AL, AR, I, J);
        else
            Partition(APairs, AL, AR, I, J);
        if (J - AL < AR - I) {
            if (AL < J)
                SortRange(APairs, AL, J);
            AL = I;
        } else {
            if (I < AR)
                SortRange(APairs, I, AR);
            AR = J;
        }
    }
    // Two pairs: the step swaps them unless the second word ID is above the first.
    if (AR == AL + 1 && APairs[2 * AR] <= APairs[2 * AL])
        SwapPairs(APairs, AL, AR);
}

}  // namespace

void SortIndexPairs(int32_t* APairs, int ACount)
{
    if (ACount > 1)
        SortRange(APairs, 0, ACount - 1);
}
