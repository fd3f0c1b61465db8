#pragma once
// The clock of the peers of the search benchmark (FTS5 and Xapian), timed as bench_search
// times Lexora: the mean of at least 3 runs and one second, at most 50 runs.
#include <chrono>
#include <cstdlib>

namespace bench {

using TClock = std::chrono::steady_clock;

inline double Since(TClock::time_point AStart)
{
    return std::chrono::duration<double>(TClock::now() - AStart).count();
}

// A query is timed for at least this long: one second, or LEXORA_BENCH_MS (a quick trial run).
inline double MinSeconds()
{
    const char* Given = std::getenv("LEXORA_BENCH_MS");
    const int Ms = Given ? std::atoi(Given) : 0;
    return Ms > 0 ? Ms / 1000.0 : 1.0;
}

// The mean ms of ARun.
template <class TRun>
double MeanMs(TRun ARun)
{
    int Runs = 0;
    const auto Start = TClock::now();
    while (Runs < 3 || (Runs < 50 && Since(Start) < MinSeconds())) {
        ARun();
        ++Runs;
    }
    return Since(Start) * 1000.0 / Runs;
}

}  // namespace bench
