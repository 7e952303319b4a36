// What the creatures need to move an object, which may still be moving.
#pragma once

#include "board/widget/bubble_widget.h"
#include "ui/animation/twirla_extension.h"

// Where the widget rests, in the board's space.
inline Vector3 CellPosition(Ref<BubbleWidget> widget) {
    return BubblesFooter::coordinate.PuzzleToWorld(widget->GetIsPoint());
}

// Brings the object to rest, and gives an empty sequence with its id, which the next motion completes in turn.
inline Sequence BeginMotion(Ref<GameObject> object) {
    const std::string id = TwirlaExtension::IdOf(object);
    Tweens::Complete(id);
    Tweens::Kill(object->transform());
    const Sequence motion = Tweens::MakeSequence();
    motion.SetId(id).SetTarget(object);
    return motion;
}
