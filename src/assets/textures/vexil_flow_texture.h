// Sweeps a band of light across the VexilLazyTexture of its object, again and again.
#pragma once

#include "platform/engine/assets/material.h"
#include "platform/engine/scene.h"

class VexilFlowTexture final : public Component {
public:
    // Starts a sweep.
    void PlayOnceAgain();
    // Binds the widget's present texture to the light's material.
    void RetryTexture();

    // In texture coordinates: where the band starts, how far it moves in each drawn frame, and how far in all.
    float mUvStart = 0;
    float mUvSpeed = 0.008f;
    float mUvXMax = 0.5f;
    // The seconds between two sweeps.
    float mTimeInteval = 3;

private:
    static Hold<Material> CreateMaterial();
    void Awake() override;
    void UpdateMaterial(Ref<Material> material);

    Hold<Material> mCurMaterial;
    float mUvAdd = 0;
    bool mIsPlaying = false;
};
