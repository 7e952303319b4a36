/*
 * Spins the object with an endless tween made on each enabling and killed on disabling, while the
 * shine cycle, bound once in Awake, lights its arrows.
 */
#include "ui/animation/change_shine_handler.h"

#include "assets/textures/vexil_lazy_texture.h"
#include "ui/w4ui_prefs.h"

namespace {

constexpr float HALF_TURN_SECONDS = 2;

}  // namespace

REGISTER_TYPE(ChangeShineHandler, Component, "ChangeShineHandler") {}

void ChangeShineHandler::Awake() {
    mCycle.Bind(this, {W4UIPrefs::FindCall_LazySprite(gameObject(), "arrow1"),
                       W4UIPrefs::FindCall_LazySprite(gameObject(), "arrow2")});
}

void ChangeShineHandler::OnEnable() {
    // Each loop adds another 180 degrees to the last, so a full turn takes 4 seconds.
    mTurn = Tweens::LocalRotate(transform(), {0, 0, 180}, HALF_TURN_SECONDS, RotateMode::Add)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::ENDLESS, LoopType::Incremental);
    mCycle.Reset();
}
