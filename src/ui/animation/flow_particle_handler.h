// One switch for all the particle systems in an object and its children.
#pragma once

#include <vector>

#include "platform/engine/scene.h"

class ParticleSystem;

class FlowParticleHandler final : public Component {
public:
    // Also clears the particles that were already emitted.
    void SetLoop(bool isLoop);
    bool isLoop() const { return mIsLoop; }
    void Play();
    void Stop();

private:
    void Awake() override;

    std::vector<Ref<ParticleSystem>> mSystems;
    bool mIsLoop = false;
};
