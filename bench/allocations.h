// Counts heap allocations, for the benchmarks whose goal is that there are none.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

// Reports the calling thread's allocations during its life as the counter "allocations", per iteration.
// Make it right before the benchmark's loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

private:
    benchmark::State& mState;
    std::uint64_t mBefore;
};
