// Scales its object while the pointer is over it or presses it.
//
//     "UIButtonScale": {"hover": [1, 1, 1], "pressed": [0.92, 0.92, 1], "duration": 0.08}     factors and seconds
#pragma once

#include <optional>

#include "widgets/events/ui_event_handler.h"

// The scale tweener: moves its object's local scale to a goal in unscaled time, then switches itself off.
class TweenScale final : public Component {
public:
    static Ref<TweenScale> Begin(Ref<GameObject> object, float duration, Vector3 to);

private:
    void Update() override;

    Vector3 mFrom{1};
    std::optional<Vector3> mTo;
    float mDuration = 0;
    float mElapsed = 0;
};

class UIButtonScale final : public Component, public UIEventHandler {
public:
    // The scale that the factors apply to and that the object returns to. Until it is set, it is the object's
    // scale when the pointer first meets it.
    void SetNormalScale(Vector3 scale) { mScale = scale; }

    Vector3 hover{1};
    Vector3 pressed{0.92f, 0.92f, 1};
    float duration = 0.08f;

private:
    void OnDisable() override;
    void OnHover(bool isOver) override { ScaleBy(isOver ? hover : Vector3(1)); }
    void OnPress(bool isPressed) override { ScaleBy(isPressed ? pressed : Vector3(1)); }
    void ScaleBy(Vector3 factor);

    std::optional<Vector3> mScale;
    Vector3 mFactor{1};
};
