// A boxing glove that punches a creature, and the stars that circle over it while it is stunned.
#pragma once

#include "ui/effects/bursts/one_shot_effect.h"

class UISprite;
class UISpriteAnimation;

class BoxingCrashHandler final : public OneShotEffect {
public:
    static Ref<BoxingCrashHandler> CreateBoxingShock(Ref<GameObject> parent);
    static Ref<BoxingCrashHandler> CreateStunShock(Ref<GameObject> parent);

    // Between world points.
    void PlayBoxingShock(Vector3 from, Vector3 to);
    // Goes on until its owner recycles it.
    void PlayStunShock();

private:
    void Awake() override;
    Routine CoStartBoxingShock(Vector3 from, Vector3 to);
    void PlayFrames(std::string_view prefix, bool loop);

    Ref<UISpriteAnimation> mAnimCtrl;
    Ref<UISprite> mBalloon;
    Ref<UISprite> mTrail;
    Ref<UISprite> mExpo;
};
