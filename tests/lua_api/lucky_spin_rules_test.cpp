/*
 * Pins down the arithmetic of the wheel: the weighted choice of a segment, the turn that lands on
 * it and the easing of the motion.
 */
#include "lua_api/screens/lucky_spin_rules.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(LuckySpinRules, RollsFallOnTheSegmentsByWeight) {
    std::string segments;
    for (int roll = 0; roll < LuckySpinRules::TotalWeight(); ++roll) {
        segments += std::to_string(LuckySpinRules::SegmentOf(roll));
    }
    // Each digit is one roll, so a segment's weight is the length of its run: rolls 0 and 1 give
    // segment 0.
    EXPECT_EQ(segments, "00112222222333444444455555666777");
}

TEST(LuckySpinRules, TheWheelTurnsForwardOnceOrTwiceOntoItsSegment) {
    for (const float from : {0.0f, 0.5f, 45.0f, 135.0f, 180.0f, 225.0f, 359.5f, -90.0f}) {
        for (float to = 0; to < 360; to += LuckySpinRules::SEGMENT_DEGREES) {
            const float turn = LuckySpinRules::DegreesToTurn(from, to);
            // From 45 to 0 the turn is 675, as 45 + 675 = 720; from 0 to 0 it is a full 360, not
            // 0.
            EXPECT_TRUE(turn >= 360 && turn < 720) << from << " to " << to << ": " << turn;
            EXPECT_EQ(std::fmod(from + turn, 360.0f), to) << from;
        }
    }
}

TEST(LuckySpinRules, TheWheelSlowsDownToRest) {
    // 0.8351 is 1 - 0.5^2.6, rounded.
    EXPECT_NEAR(LuckySpinRules::Progress(0.5f, 0, 2.6f), 0.8351f, 1e-4f);
    EXPECT_FLOAT_EQ(LuckySpinRules::Progress(0.2f, 0.2f, 2.6f), 0.2f);
    EXPECT_FLOAT_EQ(LuckySpinRules::Progress(1, 0.2f, 2.6f), 1);
}
