// The three boosters that a player can own.
#pragma once

#include <algorithm>
#include <array>

#include "board/model/bubble_codes.h"
#include "board/model/bubble_global.h"

struct Booster {
    // Null for a type that is no booster.
    static const Booster* OfType(int type);

    bool IsUnlocked(int levelIndex) const { return levelIndex >= tutorialLevel; }
    // On the level that teaches it, a booster is free.
    bool IsTaughtNow() const { return BubbleGlobal::LevelIndex == tutorialLevel; }

    int type;
    int tutorialLevel;
    // What the scripts know it by as a reward.
    int itemId;
    const int* stock;
};

inline constexpr Booster BOMB_BOOSTER{BubbleType::BombShot, 27, 21001, &BubbleGlobal::BombItemCount};
inline constexpr Booster ROCKET_BOOSTER{BubbleType::RocketShot, 37, 21002, &BubbleGlobal::RocketItemCount};
inline constexpr Booster RAINBOW_BOOSTER{BubbleType::RainbowShot, 17, 21003, &BubbleGlobal::RainbowItemCount};
inline constexpr std::array BOOSTERS{RAINBOW_BOOSTER, BOMB_BOOSTER, ROCKET_BOOSTER};

inline const Booster* Booster::OfType(int type) {
    const auto* found = std::ranges::find(BOOSTERS, type, &Booster::type);
    return found == BOOSTERS.end() ? nullptr : found;
}
