// How the creatures take over an object that may still be moving.
#pragma once

#include "ui/animation/twirla_extension.h"

// Brings the object to rest, and gives an empty sequence with its id, which the next motion completes in turn.
inline Sequence BeginMotion(Ref<GameObject> object) {
    const std::string id = TwirlaExtension::IdOf(object);
    Tweens::Complete(id);
    Tweens::Kill(object->transform());
    const Sequence motion = Tweens::MakeSequence();
    motion.SetId(id).SetTarget(object);
    return motion;
}
