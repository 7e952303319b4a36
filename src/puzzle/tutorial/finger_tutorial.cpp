/*
 * Plays one tutorial step over the board: it opens the picture window, darkens the screen around a
 * target and moves a finger. SetData works from the step already stored in mTutorial and chooses
 * the finger's motion by its arrow type. While the finger sweeps, Update hands its position to the
 * puzzle every frame, so the aim follows it. Closing stops the finger and the aim first, then
 * calls back, and raises the event last.
 */
#include "puzzle/tutorial/finger_tutorial.h"

#include "assets/textures/vexil_lazy_texture.h"
#include "data/localization.h"
#include "foundation/log/debug_util.h"
#include "platform/tween/tween.h"
#include "puzzle/bubble_puzzle.h"
#include "ui/w4ui_prefs.h"
#include "widgets/events/ui_event_listener.h"

namespace {

// The pulse and the sweep share this id, so one Kill stops whichever is running.
constexpr const char* FINGER_TWEEN = "StartFingerAnimation";
// Almost invisible but above zero: about 2 on a scale of 255.
constexpr float CLEAR_ALPHA = 0.008f;
constexpr float MASK_ALPHA = 192.0f / 255;
constexpr float FINGER_Z = -12;

// Steps come with differing numbers of targets, so a missing one reads as null.
Ref<GameObject> TargetAt(std::span<const Ref<GameObject>> targets, std::size_t index) {
    return index < targets.size() ? targets[index] : nullptr;
}

}  // namespace

REGISTER_TYPE(FingerTutorial, Component, "FingerTutorial") {
    type.Field("kFullScreen", &FingerTutorial::kFullScreen).Field("kWindowSmall", &FingerTutorial::kWindowSmall);
}

void FingerTutorial::Awake() {
    mCircle = W4UIPrefs::GO_FindCall_X(gameObject(), "circleMask");
    mTutoText = W4UIPrefs::FindCall_LazySprite(kWindowSmall, "TUTO");
    if (kWindowSmall) kWindowSmall->SetActive(false);
    finger = W4UIPrefs::GO_FindCall_X(gameObject(), "finger");
    if (finger) finger->SetActive(false);
    if (!kFullScreen) return;
    mFullscreen = kFullScreen->GetComponent<VexilLazyTexture>();
    mFullscreen->SetAlpha(CLEAR_ALPHA);
    UIEventListener::Get(kFullScreen)->onClick = [self = Ref(this)](Ref<GameObject>) { self->OnClickClose(); };
}

void FingerTutorial::Update() {
    // Takes the finger's world position, since the path itself is laid out in local coordinates.
    if (const auto puzzle = BubblePuzzle::main(); mIsGuide && puzzle) {
        puzzle->TutorialGuide(finger->transform()->position());
    }
}

void FingerTutorial::SetData(std::span<const Ref<GameObject>> targets, Callback callback) {
    // Cleared first, or a pointing step that follows a sweep would go on steering the aim. Sweep
    // sets it again when needed.
    mIsGuide = false;
    if (const auto puzzle = BubblePuzzle::main()) puzzle->DirectionActive(false);
    if (mTutorial.popupType == "Small") ShowWindow();

    // Without a first target the finger works around the overlay's own origin.
    mTutorialPosition = Vector3(0);
    if (const auto target = TargetAt(targets, 0)) {
        mTutorialPosition = {Vector2(WorldPointToLocal(target->transform()->position())), FINGER_Z};
    }
    // The mask needs both the step's flag and a second target; otherwise the screen goes back to
    // nearly clear.
    ShowMask(mTutorial.mIsMask ? TargetAt(targets, 1) : nullptr);
    mPopupCallback = std::move(callback);
    mIsCloseable = mTutorial.closeable;

    if (!mTutorial.mIsFinger) {
        StopFinger();
    } else if (mTutorial.arrowType == "guide") {
        AnimateGuide();
    } else if (mTutorial.arrowType == "guide2") {
        AnimateGuide2();
    } else {
        StartFinger();
    }
}

void FingerTutorial::ShowWindow() {
    kWindowSmall->SetActive(true);
    mTutoText->SetFileUri(MBLocalization::MakeLangAssetUri(mTutorial.message));
    mTutoText->MakePixelPerfect();
    kWindowSmall->transform()->SetLocalPosition({0, mTutorial.mPosY, 0});
}

void FingerTutorial::ShowMask(Ref<GameObject> target) {
    mCircle->SetActive(static_cast<bool>(target));
    mFullscreen->SetAlpha(target ? MASK_ALPHA : CLEAR_ALPHA);
    if (!target) return;
    mCircle->transform()->SetLocalPosition(WorldPointToLocal(target->transform()->position()));
    FWDebugUtil::Log("Tutorial Use mask");
}

Vector3 FingerTutorial::WorldPointToLocal(Vector3 point) const {
    return {Vector2(transform()->InverseTransformPoint(point)), 0};
}

void FingerTutorial::ShowFinger(Vector3 position) {
    Tweens::Kill(FINGER_TWEEN);
    finger->SetActive(true);
    // A pulse that was cut short leaves the finger somewhere between 0.8 and full size, so the
    // scale is reset.
    finger->transform()->SetLocalScale(Vector3(1));
    finger->transform()->SetLocalPosition(position);
}

void FingerTutorial::StopFinger() {
    Tweens::Kill(FINGER_TWEEN);
    finger->SetActive(false);
}

void FingerTutorial::StartFinger() {
    ShowFinger(mTutorialPosition);
    // Half a second down to 0.8 and half a second back, so one pulse lasts a second.
    Tweens::Scale(finger->transform(), Vector3(0.8f), 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::ENDLESS, LoopType::Yoyo)
        .SetId(FINGER_TWEEN);
}

// A shallow arc above the target, from one bubble to its left to one bubble to its right, peaking
// 10 units higher in the middle.
void FingerTutorial::AnimateGuide() {
    const float size = BubblesFooter::PixelSizeF;
    Sweep({-size, 120}, {0, 130}, {size, 120}, 6);
}

// A straight line down past the target, from two bubbles above it to two below.
void FingerTutorial::AnimateGuide2() {
    const float size = BubblesFooter::PixelSizeF;
    Sweep({0, 2 * size}, {0, 0}, {0, -2 * size}, 4);
}

void FingerTutorial::Sweep(Vector2 from, Vector2 middle, Vector2 to, float seconds) {
    const auto at = [this](Vector2 offset) { return mTutorialPosition + Vector3(offset, 0); };
    mIsGuide = true;
    ShowFinger(at(from));
    // The path ends where it began, so the endless loop restarts without a jump. The seconds cover
    // the way there and back.
    const std::array path{at(from), at(middle), at(to), at(middle), at(from)};
    Tweens::LocalPath(finger->transform(), path, seconds).SetLoops(Tween::ENDLESS).SetId(FINGER_TWEEN);
}

void FingerTutorial::OnClickClose() {
    // Only taps are held back by this flag; a direct call to CloseFingerTuto closes any step.
    if (mIsCloseable) CloseFingerTuto();
}

void FingerTutorial::CloseFingerTuto() {
    StopFinger();
    const bool wasGuiding = std::exchange(mIsGuide, false);
    if (const auto puzzle = BubblePuzzle::main()) {
        if (wasGuiding) puzzle->DirectionActive(false);
        puzzle->CloseTutorial();
    }
    // The callback may show the next step, and so replace both itself and the step.
    const TutorialData::Tutorial closed = mTutorial;
    // The member is emptied before the call. A second close then finds nothing to call, and a
    // callback set by the next step is not wiped out.
    if (const Callback callback = std::exchange(mPopupCallback, {})) callback(closed, mShooterState);
    EventBus::Raise("ZANDROVE_FINGER_CLOSE");
}
