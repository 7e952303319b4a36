/*
 * Replaces the global operator new, so that what this thread requests through it raises a
 * thread-local count; AllocationCounter reports the difference between its construction and
 * destruction.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::uint64_t gAllocations = 0;
}

void* operator new(std::size_t size) {
    ++gAllocations;
    // malloc(0) may return null, which would be taken for exhausted memory here.
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

AllocationCounter::AllocationCounter(benchmark::State& state) : mState(state), mBefore(gAllocations) {}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(gAllocations - mBefore);
    mState.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}
