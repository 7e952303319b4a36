// Endless idle motions, which start by themselves whenever their object is enabled.
#pragma once

#include <optional>

#include "platform/tween/tween.h"

// A jelly wobble: the width swells while the height dips, out of step.
class AnimatePudding final : public Component {
public:
    // Adds the component when the target has none, and wobbles from the rest scale.
    static void Do(Ref<GameObject> target);

    void StartAnimation();
    void StopAnimation();
    // Kills every tween of the transform and goes back to the rest scale.
    void ResetOriginal();
    void TweenScaleToOriginal();

    Vector2 kTargetScale{1.02f, 0.97f};
    float kDuration = 1.2f;
    bool playOnce = false;
    bool playNotRandom = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine CoAnimate();
    Tween ScaleAxis(int axis, float duration);

    // Unknown until the object has been active.
    std::optional<Vector3> originalScale;
};

// A scale pulse.
class AnimateScaleUpDown final : public Component {
public:
    void StartAnimation();
    // The scale stays where it is.
    void StopAnimation();

    Vector3 upScale{1.05f, 1.1f, 1};
    float p_duration = 0.48f;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ScaleUpAndDown();

    Tween mSequence;
    Vector3 orgScale{1};
};

// A bob away from the rest position and back.
class AnimateUpDown final : public Component {
public:
    // Takes the present position as the rest position: Stop an object that is already bobbing first.
    static Ref<AnimateUpDown> Create(Ref<GameObject> go, float duration, float delay, Vector3 yOffset);
    static void Stop(Ref<GameObject> go);

    // Both go back to the rest position.
    void StartAnimation();
    void StopAnimation();
    void ResetOrgPosition();

    Vector3 offset{0, 2, 0};
    float p_duration = 1;
    float p_delay = 0.5f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpDown();

    Tween mSequence;
    std::optional<Vector3> orgPosition;
};

// The slow hover of a goods icon.
class GameGoodsHandler final : public Component {
public:
    // Adds the component when the target has none, and hovers from the rest position.
    static void Do(Ref<GameObject> target);

    void ResetOriginal();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void CoDoAnimate();

    // Unknown until the object has been active.
    std::optional<Vector3> originPosition;
};
