/*
 * Weighs the wheel's prizes against a roll and works out the turn and easing that bring the wheel
 * to the picked segment.
 */
#include "lua_api/screens/lucky_spin_rules.h"

#include <algorithm>
#include <cmath>

int LuckySpinRules::TotalWeight() {
    int total = 0;
    for (const Prize& prize : PRIZES) total += prize.weight;
    return total;
}

int LuckySpinRules::SegmentOf(int roll) {
    int segment = 0;
    for (const Prize& prize : PRIZES) {
        roll -= prize.weight;
        if (roll < 0) break;
        ++segment;
    }
    return segment;
}

float LuckySpinRules::DegreesToTurn(float from, float to) {
    // From 10 to 350 the remainder is -20, so the turn is 700 degrees.
    const float shortest = std::remainder(to - from, 360.0f);
    return shortest + (shortest >= 0 ? 360.0f : 720.0f);
}

float LuckySpinRules::Progress(float t, float speedUp, float friction) {
    const float rest = 1 - speedUp;
    return speedUp + rest * (1 - std::pow(std::max(0.0f, 1 - (t - speedUp) / rest), friction));
}
