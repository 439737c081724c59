#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

/// Per-frame timing shared by the frame benchmarks.
namespace FrameStats {

// The machine is shared: a frame that was preempted shows a long wall time though it did no
// more work, so the thread's CPU time is kept beside it.
inline double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

/// The count, mean, 99th percentile and worst of the microseconds, as counters named after `name`.
inline void Report(benchmark::State& state, const char* name, std::vector<double>& micros) {
    if (micros.empty()) return;
    double sum = 0;
    for (double m : micros) sum += m;
    std::sort(micros.begin(), micros.end());
    const std::string prefix(name);
    state.counters[prefix + "_frames"] = static_cast<double>(micros.size());
    state.counters[prefix + "_mean_us"] = sum / static_cast<double>(micros.size());
    state.counters[prefix + "_p99_us"] = micros[micros.size() * 99 / 100];
    state.counters[prefix + "_worst_us"] = micros.back();
}

}  // namespace FrameStats
