// Two arrows, the children "arrow1" and "arrow2", that turn for ever and light up every few seconds.
#pragma once

#include "ui/animation/shine_cycle.h"

class ChangeShineHandler final : public Component {
public:
    void StartAnimation() { mCycle.StartAnimation(); }
    void StopAnimation() { mCycle.StopAnimation(); }
    void StartShine() { mCycle.StartShine(); }
    void StopShine() { mCycle.StopShine(); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { mTurn.Kill(); }
    void Update() override { mCycle.Update(); }

    ShineCycle mCycle;
    Tween mTurn;
};
