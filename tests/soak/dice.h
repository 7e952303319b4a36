// The soak's own random choices, apart from the game's.
#pragma once

#include <iterator>

#include "platform/engine/core/random.h"

class Dice {
public:
    explicit Dice(int seed) : mSequence(~static_cast<std::uint64_t>(seed)) {}

    // Both ends are included.
    int Between(int low, int high) { return mSequence.Range(low, high + 1); }
    float Between(float low, float high) { return mSequence.Range(low, high); }
    bool OneIn(int count) { return mSequence.Range(0, count) == 0; }
    auto Pick(const auto& choices) { return std::data(choices)[Between(1, static_cast<int>(std::size(choices))) - 1]; }

private:
    RandomSequence mSequence;
};
