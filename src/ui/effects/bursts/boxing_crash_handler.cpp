/*
 * Plays two bursts whose templates share the same child names: a glove that punches from one point
 * to another, and a looping stun animation. Awake finds the sprites once, and both plays set up
 * their frames through PlayFrames. The punch goes through Run and is recycled when its routine
 * ends; the stun has no routine, and so no end of its own.
 */
#include "ui/effects/bursts/boxing_crash_handler.h"

#include "assets/audio/audio_source_mgr.h"
#include "assets/audio/sounds.h"
#include "foundation/coroutine_tool.h"
#include "ui/animation/twirla_extension.h"
#include "ui/w4ui_prefs.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/sprites/ui_sprite_animation.h"

namespace {

constexpr int FRAMES_PER_SECOND = 12;
constexpr float PUNCH_SECONDS = 0.1f;
constexpr float TRAIL_FADE_SECONDS = 0.2f;
constexpr float FLASH_FADE_SECONDS = 0.12f;

// Kills the sprite's running fade first, or that fade would overwrite the new alpha on its next
// step. A missing sprite is passed over.
void SetAlphaNow(Ref<UISprite> sprite, float alpha) {
    if (!sprite) return;
    Tweens::Kill(sprite);
    sprite->SetAlpha(alpha);
}

}  // namespace

REGISTER_TYPE(BoxingCrashHandler, OneShotEffect, "BoxingCrashHandler") {}

Ref<BoxingCrashHandler> BoxingCrashHandler::CreateBoxingShock(Ref<GameObject> parent) {
    return Spawn<BoxingCrashHandler>(parent, "addons/parvos/PS_Boxing");
}

Ref<BoxingCrashHandler> BoxingCrashHandler::CreateStunShock(Ref<GameObject> parent) {
    return Spawn<BoxingCrashHandler>(parent, "addons/parvos/PS_StunSleepy");
}

void BoxingCrashHandler::Awake() {
    mBalloon = W4UIPrefs::FindCall_sprite(gameObject(), "BBL");
    mAnimCtrl = W4UIPrefs::FindCall<UISpriteAnimation>(gameObject(), "BBL");
    mTrail = W4UIPrefs::FindCall_sprite(gameObject(), "BBL/trail");
    mExpo = W4UIPrefs::FindCall_sprite(gameObject(), "BBL/expo");
}

void BoxingCrashHandler::PlayBoxingShock(Vector3 from, Vector3 to) {
    Run(CoStartBoxingShock(from, to), "CoStartBoxingShock");
}

Routine BoxingCrashHandler::CoStartBoxingShock(Vector3 from, Vector3 to) {
    AudioSourceMgr::PlaySound(Sound::Punch);
    PlayFrames("boxing_", false);
    // A move left from an earlier use carries this same id. It has to go before the position is
    // set, or it would drag the glove off its new path.
    TwirlaExtension::TwirlaKill(gameObject());
    transform()->SetPosition(from);
    Tweens::Move(transform(), to, PUNCH_SECONDS).SetEase(Ease::InQuad).SetId(TwirlaExtension::IdOf(gameObject()));
    SetName("BoxingShock");
    SetAlphaNow(mExpo, 0);
    SetAlphaNow(mTrail, 1);
    if (mTrail) TwirlaExtension::DOFade(mTrail, 0, TRAIL_FADE_SECONDS);
    co_await CoroutineTool::waitForSeconds_0_12;

    if (mExpo) {
        SetAlphaNow(mExpo, 1);
        co_await CoroutineTool::waitForSeconds_0_12;
        TwirlaExtension::DOFade(mExpo, 0, FLASH_FADE_SECONDS);
    }
    co_await CoroutineTool::waitForSeconds_0_42;
}

void BoxingCrashHandler::PlayStunShock() {
    SetAlphaNow(mBalloon, 1);
    PlayFrames("stun_", true);
}

// The reset comes last, so that the animation starts at the first frame of the new prefix.
void BoxingCrashHandler::PlayFrames(std::string_view prefix, bool loop) {
    if (!mAnimCtrl) return;
    mAnimCtrl->loop = loop;
    mAnimCtrl->framesPerSecond = FRAMES_PER_SECOND;
    mAnimCtrl->SetNamePrefix(prefix);
    mAnimCtrl->ResetToBeginning();
}
