/*
 * Each call to Range draws exactly one number, even when the ends are equal, so the number of
 * calls alone sets how far a sequence has moved.
 */
#include "platform/engine/core/random.h"

// SplitMix64: any seed is a good one.
std::uint32_t RandomSequence::Next() {
    std::uint64_t bits = mState += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

int RandomSequence::Range(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    const auto size = static_cast<std::uint64_t>(span < 0 ? -span : span);
    // Scales the draw to 0..size-1. Range(5, 2) has size 3; a draw of 2147483648 gives offset 1,
    // hence 4.
    const auto offset = static_cast<std::int64_t>(Next() * size >> 32);
    return static_cast<int>(span < 0 ? low - offset : low + offset);
}

float RandomSequence::Range(float low, float high) {
    const double share = Next() / double{UINT32_MAX};
    return static_cast<float>(low + (double{high} - low) * share);
}
