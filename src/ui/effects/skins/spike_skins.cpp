/*
 * Makes the spiked bubbles and the mascot blink at irregular intervals. Both skins draw their
 * pauses from the same list and play a blink through EyeAnimation, once per call. The pink one
 * shows its eyelids only for the blink, while the sleepy one keeps its blink sprite active and
 * takes that sprite's being hidden as the sign to stop. Starting again replaces the running
 * coroutine.
 */
#include "ui/effects/skins/spike_skins.h"

#include "assets/pools/spawn.h"
#include "foundation/coroutine_tool.h"
#include "ui/frames/w4ui_2d_parent.h"
#include "ui/w4ui_prefs.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/sprites/ui_sprite_animation.h"

namespace {

constexpr std::array BLINK_WAITS = {2.0f, 0.8f, 1.0f, 3.0f, 2.0f};
constexpr int BLINK_FRAMES_PER_SECOND = 8;
// Added to the depth of the body: a body at 10 has its eyes at 12 and its eyebrows at 14.
constexpr int EYE_DEPTH = 2;
constexpr int EYEBROW_DEPTH = 4;

void SetDepth(Ref<UISprite> sprite, int depth) {
    if (sprite) sprite->SetDepth(depth);
}

}  // namespace

REGISTER_TYPE(SpikeSkin, Skin, "SpikeSkin") {}

void SpikeSkin::Awake() {
    mSpike = W4UIPrefs::FindCall_sprite(gameObject(), BODY);
}

// Not looping makes it a single blink. The prefix picks the frames, so it is set before the
// animation goes back to the first one.
void SpikeSkin::EyeAnimation(Ref<UISpriteAnimation> eyeAnim, std::string_view prefix) {
    if (!eyeAnim) return;
    eyeAnim->loop = false;
    eyeAnim->framesPerSecond = BLINK_FRAMES_PER_SECOND;
    eyeAnim->SetNamePrefix(prefix);
    eyeAnim->ResetToBeginning();
}

WaitForSeconds SpikeSkin::PauseBetweenBlinks() {
    return RandomWait(BLINK_WAITS);
}

REGISTER_TYPE(SpikePinkHandler, SpikeSkin, "SpikePinkHandler") {}

Ref<SpikePinkHandler> SpikePinkHandler::Create(Ref<GameObject> parent) {
    return Spawn<SpikePinkHandler>(parent, "addons/parvos/SpikePink");
}

void SpikePinkHandler::Awake() {
    SpikeSkin::Awake();
    const auto find = [this](std::string_view path) { return W4UIPrefs::FindCall_sprite(gameObject(), path); };
    // The eyelids are children of the skin itself, the eyebrows of its body.
    mEyes = {find("blink-L"), find("blink-R")};
    mEyeBrows = {find("BBL/eyebrow-L"), find("BBL/eyebrow-R")};
}

// It may have been recycled in the middle of a blink.
void SpikePinkHandler::OnEnable() {
    ShowEyelids(false);
}

void SpikePinkHandler::SetSpriteDepth(int value) {
    SetDepth(mSpike, value);
    for (const auto& eye : mEyes) SetDepth(eye, value + EYE_DEPTH);
    for (const auto& eyebrow : mEyeBrows) SetDepth(eyebrow, value + EYEBROW_DEPTH);
}

void SpikePinkHandler::Play() {
    StopAllCoroutines();
    CoroutineToolX::X_StartBoostCoroutine(this, "CoStartAnimation", CoStartAnimation());
}

Routine SpikePinkHandler::CoStartAnimation() {
    while (true) {
        ShowEyelids(false);
        co_await PauseBetweenBlinks();
        ShowEyelids(true);
        // At 8 frames a second this leaves time for three whole frames and the start of a fourth
        // before the eyelids are hidden.
        co_await CoroutineTool::waitForSeconds_0_42;
    }
}

void SpikePinkHandler::ShowEyelids(bool show) {
    for (const auto& eye : mEyes) {
        if (!eye) continue;
        // The eyelid is activated before its animation is restarted.
        eye->gameObject()->SetActive(show);
        if (show) EyeAnimation(eye->GetComponent<UISpriteAnimation>(), "pinkSpike_");
    }
}

REGISTER_TYPE(SpikeSleepyHandler, SpikeSkin, "SpikeSleepyHandler") {
    type.Field("playOnAwake", &SpikeSleepyHandler::playOnAwake)
        .Field("ScaleOnAwake", &SpikeSleepyHandler::ScaleOnAwake);
}

Ref<SpikeSleepyHandler> SpikeSleepyHandler::Create(Ref<GameObject> parent) {
    return Spawn<SpikeSleepyHandler>(parent, "addons/parvos/SpikeSleepy");
}

void SpikeSleepyHandler::Awake() {
    SpikeSkin::Awake();
    mBlinkSprite = W4UIPrefs::FindCall_sprite(gameObject(), "blink");
    mSpikeAnim = W4UIPrefs::FindCall<UISpriteAnimation>(gameObject(), "blink");
    // Read once at waking, so a later change of zoomTree is not followed.
    if (ScaleOnAwake) transform()->SetLocalScale(Vector3(PortraitFit::zoomTree));
}

void SpikeSleepyHandler::OnEnable() {
    if (playOnAwake) PlayTwinkle();
}

void SpikeSleepyHandler::SetSleepyDepth(int value) {
    SetDepth(mSpike, value);
    SetDepth(mBlinkSprite, value + EYE_DEPTH);
}

void SpikeSleepyHandler::Play() {
    StartBlinking("eye_");
}

void SpikeSleepyHandler::PlayTwinkle() {
    StartBlinking("rabbit_");
}

void SpikeSleepyHandler::StopAnimation() {
    // The coroutine runs on this component, not on the child, so it ends only when it next looks
    // at activeSelf, after a pause of up to 3 s.
    if (mSpikeAnim) mSpikeAnim->gameObject()->SetActive(false);
}

void SpikeSleepyHandler::StartBlinking(std::string prefix) {
    if (!mSpikeAnim) return;
    mSpikeAnim->gameObject()->SetActive(true);
    // The first frame has the eyes open, wherever the last blink was cut off.
    EyeAnimation(mSpikeAnim, prefix);
    mSpikeAnim->Pause();
    // A run that StopAnimation has not yet brought to its end would otherwise find the child
    // active again and blink alongside the new one.
    StopAllCoroutines();
    CoroutineToolX::X_StartBoostCoroutine(this, "CoStartAnimation", CoStartAnimation(std::move(prefix)));
}

// The prefix is taken by value, since the coroutine outlives the call that started it.
// StartBlinking has made sure that mSpikeAnim is there.
Routine SpikeSleepyHandler::CoStartAnimation(std::string prefix) {
    co_await CoroutineTool::waitForSeconds_0_12;
    while (mSpikeAnim->gameObject()->activeSelf()) {
        co_await PauseBetweenBlinks();
        EyeAnimation(mSpikeAnim, prefix);
        // The next pause counts from about the start of the blink, not its end, so the shortest
        // one, 0.8 s, has room for six frames.
        co_await CoroutineTool::waitForEndOfFrame;
    }
}
