/*
 * Runs an effect's routine and then gives the effect back to the pool. Parts spawned on the way
 * are kept in mParts, and go back when the routine says so or when the effect is disabled,
 * whichever comes first.
 */
#include "ui/effects/bursts/one_shot_effect.h"

#include "foundation/coroutine_tool.h"

REGISTER_TYPE(OneShotEffect, Component, "OneShotEffect") {}

void OneShotEffect::Run(Routine routine, std::string_view routineName) {
    CoroutineToolX::X_StartBoostCoroutine(this, std::string(routineName), CoRunAndRecycle(std::move(routine)));
}

Routine OneShotEffect::CoRunAndRecycle(Routine routine) {
    co_await routine;
    GreenRecycle(gameObject());
}

// Lasts 0.6 + 0.8 = 1.4 seconds by default, or the linger alone if no particles could be spawned.
// The burst is held by value, but its string views must outlive the routine, as literals do.
Routine OneShotEffect::CoBurst(Burst burst) {
    if (const Ref<GameObject> particles = SpawnPart(burst.particles)) {
        if (!burst.name.empty()) particles->SetName(std::string(burst.name));
        // Set every time, since a pooled object may still have the scale of its last burst.
        particles->transform()->SetLocalScale(Vector3(burst.scale));
        co_await PARTICLE_TIME;
        RecycleParts();
    }
    co_await WaitForSeconds{burst.linger};
}

Routine OneShotEffect::CoShow(float seconds) {
    co_await WaitForSeconds{seconds};
}

Ref<GameObject> OneShotEffect::SpawnPart(std::string_view file) {
    const Ref<GameObject> part = SpawnGameObject(nullptr, file, transform()->position());
    if (part) mParts.emplace_back(part);
    return part;
}

void OneShotEffect::RecycleParts() {
    for (const auto& part : mParts) GreenRecycle(part);
    // Emptied so that the later call from OnDisable does not give a part back twice.
    mParts.clear();
}

void OneShotEffect::OnDisable() {
    RecycleParts();
}
