#include "core/EditDistance.h"

#include <algorithm>
#include <cstdint>
#include <vector>

// Optimal string alignment distance over UTF-16 code units, with three rolling rows.
int DamerauLevenshteinDistance(const QString& AS1, const QString& AS2)
{
    const qsizetype Longest = std::max(AS1.size(), AS2.size());
    return DamerauLevenshteinDistanceAtMost(AS1, AS2, static_cast<int>(std::min<qsizetype>(Longest, INT32_MAX - 1)));
}

int DamerauLevenshteinDistanceAtMost(const QString& AS1, const QString& AS2, int ALimit)
{
    const QString& Long = AS1.size() >= AS2.size() ? AS1 : AS2;
    const QString& Short = AS1.size() >= AS2.size() ? AS2 : AS1;
    const int Over = ALimit + 1;
    if (ALimit < 0 || Long.size() - Short.size() > ALimit)
        return Over;
    qsizetype Prefix = 0;
    while (Prefix < Short.size() && Long.at(Prefix) == Short.at(Prefix))
        ++Prefix;
    const QChar* L = Long.constData() + Prefix;
    const QChar* S = Short.constData() + Prefix;
    const int N = static_cast<int>(Long.size() - Prefix);
    const int M = static_cast<int>(Short.size() - Prefix);
    if (M == 0)
        return N <= ALimit ? N : Over;

    // Three rows, kept between calls (word-list scans call this once per word).
    thread_local std::vector<int> Rows;
    Rows.resize(3 * static_cast<size_t>(M + 1));
    int* Current = Rows.data();
    int* Previous = Current + (M + 1);
    int* BeforePrevious = Previous + (M + 1);
    for (int K = 0; K <= M; ++K)
        Previous[K] = K;
    // A row's values are at least the smaller minimum of the two rows before it, so once two
    // rows in a row exceed the limit, so does the distance.
    int PreviousMin = 0;
    for (int J = 1; J <= N; ++J) {
        Current[0] = J;
        int RowMin = J;
        for (int K = 1; K <= M; ++K) {
            const int Cost = L[J - 1] == S[K - 1] ? 0 : 1;
            int Value = std::min({Current[K - 1] + 1, Previous[K] + 1, Previous[K - 1] + Cost});
            if (J > 1 && K > 1 && L[J - 1] == S[K - 2] && L[J - 2] == S[K - 1])
                Value = std::min(Value, BeforePrevious[K - 2] + Cost);
            Current[K] = Value;
            RowMin = std::min(RowMin, Value);
        }
        if (RowMin > ALimit && PreviousMin > ALimit)
            return Over;
        PreviousMin = RowMin;
        std::swap(BeforePrevious, Previous);
        std::swap(Previous, Current);
    }
    return Previous[M] <= ALimit ? Previous[M] : Over;
}
