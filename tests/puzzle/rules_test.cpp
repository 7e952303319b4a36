/*
 * Checks four small rules of the puzzle without running the engine: combo bonuses, the dealing of
 * colors, the distance of a point from a line, and the reflection of shots at walls. The combo
 * record and the dealer carry state from call to call, so the order of calls within their tests is
 * part of what is tested.
 */
#include <gtest/gtest.h>

#include "puzzle/match/match_search.h"
#include "puzzle/shooter/color_dealer.h"
#include "puzzle/shooter/shot_walls.h"
#include "puzzle/turn/combo_pop_score.h"

namespace {

ColorList Colors(std::initializer_list<int> colors) {
    ColorList list;
    for (const int color : colors) list.Add(color);
    return list;
}

TEST(ComboPopScore, CombosGrowToTheirCapsAndEndWithAMiss) {
    struct Turn {
        int popScore, dropScore, popBonus, dropBonus;
    };
    ComboPopScore record;
    // Pop bonuses rise by 10 up to 70, drop bonuses from 80 to 120. A turn without a drop earns no
    // drop bonus but keeps the combo, as the fourth turn shows with 120. A turn without a pop ends
    // both, even though it has a drop score.
    for (const Turn turn : {Turn{10, 20, 0, 0}, Turn{10, 20, 10, 80}, Turn{10, 0, 20, 0}, Turn{10, 20, 30, 120},
                            Turn{10, 20, 40, 120}, Turn{10, 0, 50, 0}, Turn{10, 0, 60, 0}, Turn{10, 0, 70, 0},
                            Turn{10, 0, 70, 0}, Turn{0, 20, 0, 0}, Turn{10, 20, 0, 0}, Turn{10, 20, 10, 80}}) {
        record.popScore = turn.popScore;
        record.dropScore = turn.dropScore;
        EXPECT_EQ(record.AdvancePopCombo(), turn.popBonus);
        EXPECT_EQ(record.AdvanceDropCombo(), turn.dropBonus);
    }
}

TEST(ColorDealer, PrescribedColorsComeFirstAndTheAvoidedOneLast) {
    ColorDealer dealer({2, 2});
    // Color 2 is dealt although it is no candidate and is also the one to avoid, because
    // prescribed colors go before both rules.
    EXPECT_EQ(dealer.Deal(Colors({1, 3}), 2), 2);
    EXPECT_EQ(dealer.Deal(Colors({1, 3}), 2), 2);
    // These deals are random, so a single one could avoid 1 by luck.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(dealer.Deal(Colors({1, 3}), 1), 3);
    EXPECT_EQ(dealer.Deal(Colors({1}), 1), 1);
    EXPECT_EQ(dealer.Deal({}), 0);
}

TEST(ColorDealer, AColorDrawnTwiceRunningGivesWayToAnother) {
    ColorDealer dealer;
    // The list is taken by value, so removing from it leaves the caller's colors alone. Drawing
    // from a single candidate, as below, forces the color and so builds the run on purpose.
    const auto offered = [&](ColorList candidates) {
        dealer.RemoveRepeated(candidates);
        return std::vector(candidates.begin(), candidates.end());
    };
    dealer.Draw(Colors({4}));
    EXPECT_EQ(offered(Colors({4, 5})), (std::vector{4, 5}));
    dealer.Draw(Colors({4}));
    EXPECT_EQ(offered(Colors({4, 5, 4})), std::vector{5});
    EXPECT_EQ(offered(Colors({4})), std::vector{4});
    dealer.Draw(Colors({5}));
    EXPECT_EQ(offered(Colors({4, 5})), (std::vector{4, 5}));
}

TEST(CalcDistance, APointOnTheLineIsAtNoDistanceWhateverTheRounding) {
    const Vector3 origin{0, -431.7f, 0};
    for (int degrees = 10; degrees <= 170; ++degrees) {
        const Vector3 along{std::cos(ToFloat(degrees) * DEG_TO_RAD), std::sin(ToFloat(degrees) * DEG_TO_RAD), 0};
        const Vector3 ahead = origin + 400.0f * along, onLine = origin + 777.0f * along;
        // A comparison with NaN fails too, which is what the root of a product rounded slightly
        // below 0 would give.
        EXPECT_NEAR(CalcDistance(origin, ahead, onLine), 0, 0.01) << degrees;
        EXPECT_NEAR(CalcDistance(origin, ahead, onLine + 30.0f * Vector3(-along.y, along.x, 0)), 30, 0.01) << degrees;
    }
}

TEST(ShotWalls, AShotLeavingAWallIsNotReflectedAgain) {
    const ShotWalls walls(-328, 328, -500, 500);
    // The next float above 328 stands for a shot that rounding left a hair outside the wall it has
    // just hit. It moves inwards, so this must not count as another hit.
    const Vector3 justBeyond{std::nextafter(328.0f, 400.0f), 10, 0};
    EXPECT_FALSE(walls.Hit(justBeyond, {300, 20, 0}));
    // From 320 to 336 the wall at 328 is reached halfway, where y is 4.
    EXPECT_EQ(walls.Hit({320, 0, 0}, {336, 8, 0}), Vector3(328, 4, 0));
}

}  // namespace
