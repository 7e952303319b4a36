// The seedable random generators. Their numbers are the same on every machine.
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

// The game's own sequence, and beside it the scripts' and the looks'. One seed starts all three. The game's sequence
// deals the shots and makes every other choice of play; what the scripts draw, and the chance in how things look,
// move and sound, leave it alone, so that no screen, effect or sound can change what the board deals.
class Random {
public:
    static void Seed(int seed) {
        sSequence = RandomSequence(static_cast<std::uint32_t>(seed));
        sLooks = RandomSequence(LOOKS_STREAM | static_cast<std::uint32_t>(seed));
        SeedScripts(seed);
    }
    static int Range(int low, int high) { return sSequence.Range(low, high); }
    static float Range(float low, float high) { return sSequence.Range(low, high); }

    // The scripts' sequence: math.random, and the scrambling of the files that they save.
    static RandomSequence& Scripts() { return sScripts; }
    static void SeedScripts(int seed) { sScripts = RandomSequence(SCRIPTS_STREAM | static_cast<std::uint32_t>(seed)); }

    // The looks' sequence: blinks, wobbles, shakes, scattered flights and falls, sheet frames, the sound picked from
    // several, the word of praise.
    static RandomSequence& Looks() { return sLooks; }

private:
    // Set the other sequences apart from the game's, which starts from the bare seed.
    static constexpr std::uint64_t SCRIPTS_STREAM = 0x5C21'7A1E'0000'0000;
    static constexpr std::uint64_t LOOKS_STREAM = 0x1005'C0DE'0000'0000;

    static inline RandomSequence sSequence;
    static inline RandomSequence sScripts{SCRIPTS_STREAM};
    static inline RandomSequence sLooks{LOOKS_STREAM};
};
