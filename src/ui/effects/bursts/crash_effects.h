// What shows when a special bubble breaks.
#pragma once

#include "ui/effects/bursts/one_shot_effect.h"

class IceCubeCrashHandler final : public OneShotEffect {
public:
    static Ref<IceCubeCrashHandler> Create(Ref<GameObject> parent);

    void Play();
    // As large as the cube of that size code, 0 to 3; any other is as large as the smallest.
    void PlayStormEffect(int shape);
};

// Leaves.
class LadybugCrashHandler final : public OneShotEffect {
public:
    static Ref<LadybugCrashHandler> Create(Ref<GameObject> parent);

    void Play();
};

class WaterBombPangHandler final : public OneShotEffect {
public:
    static Ref<WaterBombPangHandler> Create(Ref<GameObject> parent);

    void Play();
    // The splash of a beaten creature.
    void PlayBloodFill();
};

// Two clouds of paint that fly along the row, one to each side.
class ColorBottleCrashHandler final : public OneShotEffect {
public:
    static Ref<ColorBottleCrashHandler> Create(Ref<GameObject> parent);

    // A code that is none of the seven colours leaves them untinted.
    void Play(int color);

private:
    Routine CoStartAnimation(int color);
};

// A bolt along the whole row.
class LightningCrashHandler final : public OneShotEffect {
public:
    static Ref<LightningCrashHandler> Create(Ref<GameObject> parent);

    void Play();

private:
    Routine CoStartAnimation();
};

// A bolt that reaches out from a world point to where the effect was placed.
class ColorMineCrashHandler final : public OneShotEffect {
public:
    static Ref<ColorMineCrashHandler> Create(Ref<GameObject> parent);

    // In world units a second.
    void Play(Vector3 from, float speed);

private:
    void OnDestroy() override;
    Routine CoStartAnimation(Vector3 from, float speed);
};

// The templates of the next three are in world units: move them to the scene root, at unit scale.
class CopyCrackerHandler final : public OneShotEffect {
public:
    static Ref<CopyCrackerHandler> Create(Ref<GameObject> parent);

    void Play();
};

class BurningBigHandler final : public OneShotEffect {
public:
    static Ref<BurningBigHandler> Create(Ref<GameObject> parent);
    static Ref<BurningBigHandler> CreateBurningCat(Ref<GameObject> parent);

    void Play();
};

class BurningSmallHandler final : public OneShotEffect {
public:
    static Ref<BurningSmallHandler> Create(Ref<GameObject> parent);

    void Play();
};
