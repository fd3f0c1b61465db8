#pragma once
// The spelling suggestion of the peers of the search benchmark (FTS5 and Xapian): the closest
// term of an index's vocabulary, held in memory, by the same bounded edit distance as the
// engine's suggestion rule. Header-only, so each peer program stays one file beside it.
#include <algorithm>
#include <string>
#include <vector>

namespace bench {

// Damerau-Levenshtein distance (optimal string alignment, unit costs) over UTF-32 letters,
// bounded as the engine's suggestion bounds it: the distance when it is at most ALimit, else
// ALimit + 1, leaving as soon as two rows in a row exceed the limit.
inline int DistanceAtMost(const std::u32string& A, const std::u32string& B, int ALimit)
{
    const std::u32string& Row = A.size() >= B.size() ? A : B;
    const std::u32string& Col = A.size() >= B.size() ? B : A;
    const int Over = ALimit + 1;
    if (ALimit < 0 || Row.size() - Col.size() > static_cast<size_t>(ALimit))
        return Over;
    size_t Skip = 0;
    while (Skip < Col.size() && Row[Skip] == Col[Skip])
        ++Skip;
    const size_t M = Col.size() - Skip, N = Row.size() - Skip;
    if (M == 0)
        return static_cast<int>(N) <= ALimit ? static_cast<int>(N) : Over;
    thread_local std::vector<int> Two, Prev, Cur;
    Two.assign(M + 1, 0);
    Prev.resize(M + 1);
    Cur.resize(M + 1);
    for (size_t K = 0; K <= M; ++K)
        Prev[K] = static_cast<int>(K);
    int PreviousMin = 0;
    for (size_t J = 1; J <= N; ++J) {
        Cur[0] = static_cast<int>(J);
        int RowMin = Cur[0];
        for (size_t K = 1; K <= M; ++K) {
            const int Cost = Row[Skip + J - 1] == Col[Skip + K - 1] ? 0 : 1;
            Cur[K] = std::min({Cur[K - 1] + 1, Prev[K] + 1, Prev[K - 1] + Cost});
            if (J > 1 && K > 1 && Row[Skip + J - 1] == Col[Skip + K - 2] && Row[Skip + J - 2] == Col[Skip + K - 1])
                Cur[K] = std::min(Cur[K], Two[K - 2] + Cost);
            RowMin = std::min(RowMin, Cur[K]);
        }
        if (RowMin > ALimit && PreviousMin > ALimit)
            return Over;
        PreviousMin = RowMin;
        std::swap(Two, Prev);
        std::swap(Prev, Cur);
    }
    return Prev[M] <= ALimit ? Prev[M] : Over;
}

inline std::u32string Utf32(const std::string& AText)
{
    std::u32string Out;
    for (size_t I = 0; I < AText.size();) {
        const auto C = static_cast<unsigned char>(AText[I]);
        const int Length = C < 0x80 ? 1 : C < 0xE0 ? 2 : C < 0xF0 ? 3 : 4;
        char32_t Code = Length == 1 ? C : C & (0x7F >> Length);
        for (int K = 1; K < Length && I + static_cast<size_t>(K) < AText.size(); ++K)
            Code = (Code << 6) | (static_cast<unsigned char>(AText[I + static_cast<size_t>(K)]) & 0x3F);
        Out.push_back(Code);
        I += static_cast<size_t>(Length);
    }
    return Out;
}

// An index's vocabulary with instance counts, as an expert keeps it for spelling suggestions.
struct TVocabulary {
    std::vector<std::string> Terms;
    std::vector<std::u32string> Letters;
    std::vector<long long> Counts;

    void Add(std::string ATerm, long long ACount)
    {
        Letters.push_back(Utf32(ATerm));
        Terms.push_back(std::move(ATerm));
        Counts.push_back(ACount);
    }
    // The closest term starting with the same letter (distance below 5), the more frequent
    // on equal distance; empty when none.
    std::string Suggest(const std::string& AWord) const
    {
        const std::u32string Word = Utf32(AWord);
        int Best = 5;
        long long BestCount = -1;
        size_t BestIndex = Terms.size();
        for (size_t I = 0; I < Terms.size(); ++I) {
            // Only distances up to the best so far can change the choice.
            const int D = DistanceAtMost(Word, Letters[I], Best);
            if (D < Best && !Letters[I].empty() && !Word.empty() && Letters[I][0] == Word[0]) {
                Best = D;
                BestCount = Counts[I];
                BestIndex = I;
            } else if (BestIndex < Terms.size() && D == Best && Counts[I] > BestCount) {
                BestCount = Counts[I];
                BestIndex = I;
            }
        }
        return BestIndex < Terms.size() ? Terms[BestIndex] : std::string();
    }
};

}  // namespace bench
