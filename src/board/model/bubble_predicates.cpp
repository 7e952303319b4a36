/*
 * Answers the questions that need more than a type code: the shape held in a bubble's colour
 * field, the cover over it, or the live widget. IsExposed is the gate that IsOvergoType and
 * IsReplaceableType share, so a cover other than a rope rules out both, whatever lies beneath. The
 * functions only read their arguments and keep no state.
 */
#include "board/model/bubble_predicates.h"

#include "board/widget/bubble_widget.h"

using namespace BubbleType;

namespace {

// A rope leaves what is under it within reach.
bool IsExposed(Ref<BubbleWidget> cover) {
    return !cover || BubblePredicates::IsCoverFixedType(cover);
}

}  // namespace

bool BubblePredicates::IsLargeGridBalloon(const BubbleData::Bubble& bubble) {
    if (bubble.t == IceCube) return bubble.c >= IceShape::Triangle && bubble.c <= IceShape::Large;
    if (bubble.t == Wood) return bubble.c >= WoodShape::Pair && bubble.c <= WoodShape::Large;
    return bubble.t == LargeBalloon;
}

bool BubblePredicates::IsCoverFixedType(Ref<BubbleWidget> cover) {
    return cover && cover->type() == Rope;
}

bool BubblePredicates::IsOvergoType(Ref<BubbleWidget> cover, const BubbleData::Bubble& bubble) {
    return IsExposed(cover) && IsOneOf(bubble.t, {GoldCoin, SilverKey, WaterBalloon});
}

bool BubblePredicates::IsReplaceableType(Ref<BubbleWidget> cover, const BubbleData::Bubble& bubble) {
    return IsExposed(cover) && IsOneOf(bubble.t, {Cloud, GhostOff, BombBubble, RocketBubble, RainbowBubble});
}

// A missing cover, or one other than these three, returns true before the bubble is read; with a
// wing, wheel or rope the bubble must be given. An ice cube at mBrokenState 2 keeps its rope, and
// at 0 lets it go.
bool BubblePredicates::IsDeleteCover(Ref<BubbleWidget> cover, Ref<BubbleWidget> bubble) {
    if (!cover || !IsOneOf(cover->type(), {Wing, RotaryWheel, Rope})) return true;
    switch (bubble->type()) {
        case Copy: return false;
        case Normal: return !BubbleColor::IsTwoColor(bubble->color());
        case IceCube: return bubble->mBrokenState <= 0;
        default: return true;
    }
}

bool BubblePredicates::IsTreeGrabType(Ref<BubbleWidget> bubble) {
    return static_cast<bool>(bubble->mBossAIObj);
}
