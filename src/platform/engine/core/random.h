// The seedable random generator. Its numbers are the same on every machine.
#pragma once

#include <cstdint>

class RandomSequence {
public:
    explicit RandomSequence(std::uint64_t seed = 0) : mState(seed) {}

    // Excludes the top; equal ends give that number, and reversed ends exclude the second.
    int Range(int low, int high);
    // Includes both ends.
    float Range(float low, float high);

private:
    std::uint32_t Next();

    std::uint64_t mState;
};

// The game's own sequence.
class Random {
public:
    static void Seed(int seed) { sSequence = RandomSequence(static_cast<std::uint32_t>(seed)); }
    static int Range(int low, int high) { return sSequence.Range(low, high); }
    static float Range(float low, float high) { return sSequence.Range(low, high); }

private:
    static inline RandomSequence sSequence;
};
