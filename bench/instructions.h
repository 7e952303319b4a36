// Counts the instructions of a benchmark's loop under callgrind, which counts the same on a busy machine as on a
// quiet one, for the figures that compare a large case with a small one. Outside callgrind it does nothing.
#pragma once

#include <benchmark/benchmark.h>

// Make it right before the benchmark's loop; bench/goals runs the program under
// `valgrind --tool=callgrind --collect-atstart=no`, one benchmark at a time, and divides the instructions collected
// by the counter "counted iterations": every iteration counted in the process so far, since the library runs a
// benchmark's loop more than once to find how many iterations it wants.
class InstructionCounter {
public:
    explicit InstructionCounter(benchmark::State& state);
    ~InstructionCounter();
    InstructionCounter(const InstructionCounter&) = delete;
    InstructionCounter& operator=(const InstructionCounter&) = delete;

private:
    benchmark::State& mState;
};
