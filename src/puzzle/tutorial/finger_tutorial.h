// The overlay that shows a tutorial step. Closing raises "ZANDROVE_FINGER_CLOSE", and leaves it to the scripts to
// hide the overlay. Its object must be active when a step starts:
//
//     (this)
//       kFullScreen      a VexilLazyTexture with a collider: darkens the screen, and closes the step when tapped
//       circleMask       put over the button that the step is about
//       finger
//       kWindowSmall
//         TUTO           a VexilLazyTexture: "DRAG-AIM", "BOUNCE-WALL", "TAP-SWITCH" or "TAP-ITEM", localised
#pragma once

#include <functional>
#include <span>

#include "platform/engine/scene.h"
#include "puzzle/puzzle_states.h"
#include "puzzle/tutorial/tutorial_data.h"

class VexilLazyTexture;

class FingerTutorial final : public Component {
public:
    using Callback = std::function<void(const TutorialData::Tutorial&, ShooterState)>;

    // Shows mTutorial. The finger points at the first target, and the mask opens over the second.
    void SetData(std::span<const Ref<GameObject>> targets, Callback callback);
    // Calls back at most once for each step.
    void CloseFingerTuto();
    void StopFinger();

    Ref<GameObject> kFullScreen;
    Ref<GameObject> kWindowSmall;

    // Set both before SetData; they are handed to the callback.
    TutorialData::Tutorial mTutorial;
    ShooterState mShooterState = ShooterState::None;

private:
    void Awake() override;
    void Update() override;
    void OnClickClose();
    Vector3 WorldPointToLocal(Vector3 point) const;
    void ShowWindow();
    void ShowMask(Ref<GameObject> target);
    void ShowFinger(Vector3 position);
    void StartFinger();
    void AnimateGuide();
    void AnimateGuide2();
    // There and back, around mTutorialPosition.
    void Sweep(Vector2 from, Vector2 middle, Vector2 to, float seconds);

    Ref<VexilLazyTexture> mTutoText;
    Ref<VexilLazyTexture> mFullscreen;
    Ref<GameObject> finger;
    Ref<GameObject> mCircle;
    Vector3 mTutorialPosition;
    // The sweeping finger steers the puzzle's aim.
    bool mIsGuide = false;
    bool mIsCloseable = false;
    Callback mPopupCallback;
};
