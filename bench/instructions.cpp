/*
 * Switches callgrind's collection on for the counter's lifetime, and adds the loop's iterations to
 * a total for the process.
 */
#include "instructions.h"

#include <valgrind/callgrind.h>

#include <cstdint>

namespace {
std::uint64_t gCounted = 0;
}

InstructionCounter::InstructionCounter(benchmark::State& state) : mState(state) {
    // A toggle only flips the state, so two counters must not overlap: the second would switch
    // collection off.
    CALLGRIND_TOGGLE_COLLECT;
}

InstructionCounter::~InstructionCounter() {
    CALLGRIND_TOGGLE_COLLECT;
    gCounted += static_cast<std::uint64_t>(mState.iterations());
    if (RUNNING_ON_VALGRIND) mState.counters["counted iterations"] = static_cast<double>(gCounted);
}
