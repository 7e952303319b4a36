// The commonest effects: the pop of a bubble, and the celebration of a cleared level.
#pragma once

#include "ui/effects/bursts/one_shot_effect.h"

class MatchAnimationHandler final : public OneShotEffect {
public:
    // What Play takes for a bubble without a colour.
    static constexpr int NO_COLOR = 7;

    static Ref<MatchAnimationHandler> Create(Ref<GameObject> parent);

    // Dust for the codes below NO_COLOR, a splash for the others.
    void Play(int color);
    void PlayCloudEffect();
    void PlayWoodEffect();
    void PlayStoneEffect();
};

class ClearAnimationHandler final : public OneShotEffect {
public:
    static Ref<ClearAnimationHandler> Create(Ref<GameObject> parent);

    void PlayHappyPop();
};
