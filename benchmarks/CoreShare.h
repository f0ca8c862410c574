#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace pellux::bench
{
// Runs `processOneSecond` once per benchmark iteration and reports "core_percent": the share of
// one core that one second of audio costs (100 means just real time).
template <typename Work>
void measureCoreShare (benchmark::State& state, Work&& processOneSecond)
{
    double seconds = 0.0;

    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        processOneSecond();
        seconds += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    }

    state.counters["core_percent"] = 100.0 * seconds / (double) state.iterations();
}
} // namespace pellux::bench
