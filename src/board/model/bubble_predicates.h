// The classes into which the rules sort bubble types. The board and the puzzle both inherit them.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "board/model/bubble_codes.h"
#include "board/model/bubble_data.h"
#include "platform/engine/core/object.h"

class BubbleWidget;

class BubblePredicates {
public:
    static constexpr bool IsOneOf(int t, std::initializer_list<int> types) {
        return std::ranges::find(types, t) != types.end();
    }

    static constexpr bool IsNormalType(int t) { return t == BubbleType::Normal; }
    static constexpr bool IsIceCubeBubble(int t) { return t == BubbleType::IceCube; }
    static constexpr bool IsWoodBubble(int t) { return t == BubbleType::Wood; }
    static constexpr bool IsLargeBalloon(int t) { return t == BubbleType::LargeBalloon; }
    static constexpr bool IsLargeWormBubble(int t) { return t == BubbleType::Worm; }
    static constexpr bool IsLargeTreeBalloon(int t) { return t == BubbleType::TreeDemon; }
    static constexpr bool IsLargeOwlBubble(int t) { return t == BubbleType::Owl; }
    static constexpr bool IsLargeSnakeBubble(int t) { return t == BubbleType::Snake; }
    static constexpr bool IsLightningType(int t) { return t == BubbleType::Lightning; }
    static constexpr bool IsBombBubble(int t) { return t == BubbleType::BombShot; }
    static constexpr bool IsRainbowBubble(int t) { return t == BubbleType::RainbowShot; }
    static constexpr bool IsRocketBubble(int t) { return t == BubbleType::RocketShot; }
    static constexpr bool IsCreatureType(int t) { return t >= BubbleType::Cat && t <= BubbleType::Spider; }

    // Matches by its colour.
    static constexpr bool IsColorType(int t) {
        using namespace BubbleType;
        return IsOneOf(t, {Normal, Morph, Fusion, LargeBalloon, Wing, BeeCreator, LadybirdCreator, BalloonFiller, Event,
                           Paint, ColorClass});
    }
    // A filler, but not a creature's.
    static constexpr bool IsBoxingBubble(int t) {
        using namespace BubbleType;
        return IsOneOf(t, {BalloonFiller, WoodFiller, IceFiller});
    }
    static constexpr bool IsCoverType(int t) {
        using namespace BubbleType;
        return IsOneOf(t, {Rope, Leaves, RotaryWheel, WaterFog});
    }
    static constexpr bool IsCreatorType(int t) {
        using namespace BubbleType;
        return IsOneOf(t, {BeeCreator, LadybirdCreator});
    }
    // A level that has any is won when none is left.
    static constexpr bool IsGateKeeperType(int t) {
        using namespace BubbleType;
        return IsOneOf(t, {TreeDemon, Owl, Snake, GoldenKey});
    }
    static constexpr bool IsCoverableColorType(int t) {
        using namespace BubbleType;
        return IsOneOf(t, {Normal, Copy, Morph, Fusion});
    }
    // May be replaced by a creature's bubble.
    static constexpr bool IsReplacementType(int t) {
        using namespace BubbleType;
        return IsOneOf(t, {Normal, Copy, PinkSpike, Morph, Fusion, AwakeSpike, SleepySpike});
    }
    // A booster in the shooter.
    static constexpr bool IsItemBubble(int t) {
        using namespace BubbleType;
        return IsOneOf(t, {BombShot, RainbowShot, RocketShot});
    }
    static constexpr bool IsChargingBubble(int t) { return IsItemBubble(t); }
    // Flies to a counter when collected.
    static constexpr bool IsItemPlusBubble(int t) {
        using namespace BubbleType;
        return IsOneOf(t, {GoldCoin, SilverKey, BombBubble, RocketBubble, RainbowBubble});
    }
    // Fires an area when it pops.
    static constexpr bool IsSpecialBubble(int t) {
        using namespace BubbleType;
        return IsOneOf(t, {Lightning, BombShot, RainbowShot, RocketShot, ColorBottle, ColorMine, WaterBomb});
    }
    // Reacts when the parked shot merely touches it.
    static constexpr bool IsMatchableWithoutColor(int t) {
        using namespace BubbleType;
        return IsOneOf(
            t, {IceCube, Lightning, GoldenKey, BombShot, RainbowShot, Cloud, RocketShot, GoldCoin, Pinata, ColorBottle,
                ColorMine, WaterBomb, SilverKey, WaterBalloon, BombBubble, RocketBubble, RainbowBubble, IceFiller});
    }
    // Destroys a shot that lands beside it without a match.
    static constexpr bool IsAroundMatchBubble(int t) {
        using namespace BubbleType;
        return IsOneOf(t, {PinkSpike, Pinata, AwakeSpike});
    }
    // May be removed by something other than lightning, a bomb or a rocket.
    static constexpr bool IsDestroyType(int t) {
        using namespace BubbleType;
        if (t >= Normal && t <= LadybirdCreator) return !IsOneOf(t, {PinkSpike, Wood, GhostOff});
        return IsOneOf(t, {WaterBalloon, BombBubble, RocketBubble, RainbowBubble, BalloonFiller, IceFiller, Event,
                           Paint, WaterFog, ColorClass});
    }

    static constexpr bool IsBossAIBubble(const BubbleData::Bubble& info) { return IsCreatureType(info.t); }
    static constexpr bool IsItemAVE(const BubbleData::Bubble& bubble) {
        return IsRocketBubble(bubble.t) || IsBombBubble(bubble.t);
    }
    static constexpr bool IsWingBalloon(const BubbleData::Bubble& bubble) { return bubble.t == BubbleType::Wing; }
    static constexpr bool IsGhostType(const BubbleData::Bubble& bubble) {
        return IsOneOf(bubble.t, {BubbleType::GhostOn, BubbleType::GhostOff});
    }
    // An ice cube, wood block or balloon of several cells.
    static bool IsLargeGridBalloon(const BubbleData::Bubble& bubble);

    // A rope. In all of these the cover may be missing.
    static bool IsCoverFixedType(Ref<BubbleWidget> cover);
    // A shot passes over the bubble.
    static bool IsOvergoType(Ref<BubbleWidget> cover, const BubbleData::Bubble& bubble);
    // A parked shot may take the bubble's cell.
    static bool IsReplaceableType(Ref<BubbleWidget> cover, const BubbleData::Bubble& bubble);
    // The cover goes when the bubble under it pops.
    static bool IsDeleteCover(Ref<BubbleWidget> cover, Ref<BubbleWidget> bubble);
    // A creature has claimed the bubble.
    static bool IsTreeGrabType(Ref<BubbleWidget> bubble);
};
