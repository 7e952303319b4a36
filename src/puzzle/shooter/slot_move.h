// The move of a bubble from one slot of the shooter to another.
#pragma once

#include "board/widget/bubble_widget.h"
#include "platform/tween/tween.h"

inline constexpr int SHOOTER_DEPTH = 2;

struct SlotMove {
    Ref<BubbleWidget> bubble;
    Ref<GameObject> from;
    Ref<GameObject> to;
    // How far the middle of the way lies off the straight line, in world units.
    Vector2 bend;
    float scale;

    void AddTo(Sequence sequence) const;
    // Plays it under the bubble's tween id, after completing what ran there.
    void Play(Tween::Callback done) const;
};
