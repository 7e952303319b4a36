/*
 * Collects the particle systems once in Awake and passes each call on to all of them, so systems
 * added later are not reached.
 */
#include "ui/animation/flow_particle_handler.h"

#include "platform/engine/draw/particle_system.h"

REGISTER_TYPE(FlowParticleHandler, Component, "FlowParticleHandler") {}

void FlowParticleHandler::Awake() {
    mSystems = gameObject()->GetComponentsInChildren<ParticleSystem>();
    // The first system found speaks for all until SetLoop gives them one common value.
    mIsLoop = !mSystems.empty() && mSystems.front()->loop;
}

void FlowParticleHandler::SetLoop(bool isLoop) {
    if (mSystems.empty()) return;
    for (const auto& system : mSystems) {
        system->Clear();
        system->loop = isLoop;
    }
    mIsLoop = isLoop;
}

void FlowParticleHandler::Play() {
    for (const auto& system : mSystems) system->Play();
}

void FlowParticleHandler::Stop() {
    for (const auto& system : mSystems) system->Stop();
}
