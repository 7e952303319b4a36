// Two arrows, the children "arrow1" and "arrow2", that turn for ever and light up every few seconds.
#pragma once

#include "platform/tween/tween.h"

class VexilLazyTexture;

class ChangeShineHandler final : public Component {
public:
    // The next shine follows in a second.
    void StartAnimation();
    // Fades the arrows out and keeps them so.
    void StopAnimation();
    void StartShine();
    void StopShine();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    Sequence RestartSequence();
    void FadeArrows(const Sequence& sequence, float time, float alpha);

    std::array<Ref<VexilLazyTexture>, 2> kArrows;
    Tween mTurn;
    float mTime = 0;
    bool mIsAnimation = false;
};
