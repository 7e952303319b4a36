/*
 * Simulates flat particles and turns them into quads. LateUpdate moves and ages the living ones,
 * removes the expired and then lets AdvanceEmission decide how many Emit adds, so a new particle
 * first moves in the following update. BuildQuads only reads that state. Play, Stop and Clear
 * reach the systems below the object through ForEachSystem, while Restart resets the emission
 * clock and leaves living particles alone.
 */
#include "platform/engine/draw/particle_system.h"

namespace {

float CurveAt(const std::vector<float>& curve, float share) {
    if (curve.empty()) return 1;
    // Scales the share to a position between samples. For the curve {0, 1, 0} and a share of 0.75
    // the place is 1.5, halfway between 1 and 0, so the result is 0.5. At a share of 1 the upper
    // index would run past the end, hence the min below.
    const float place = Clamp01(share) * ToFloat(curve.size() - 1);
    const auto before = ToInt<std::size_t>(place);
    return Lerp(curve[before], curve[std::min(before + 1, curve.size() - 1)], place - ToFloat(before));
}

Vector2 UnitAt(float degrees) {
    return {std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD)};
}

template <class Act>
void ForEachSystem(const Component& from, Act act) {
    from.gameObject()->ForEachInHierarchy(false, [&](const GameObject& object) {
        if (const auto system = object.GetComponent<ParticleSystem>()) act(*system);
    });
}

}  // namespace

REGISTER_TYPE(ParticleSystem, Renderer, "Kestrix.ParticleSystem") {
    using P = ParticleSystem;
    type.Field("playOnAwake", &P::playOnAwake).Field("loop", &P::loop).Field("duration", &P::duration);
    type.Field("startDelay", &P::startDelay).Field("burst", &P::burst).Field("rate", &P::rate);
    type.Field("maxParticles", &P::maxParticles).Field("lifetime", &P::lifetime).Field("speed", &P::speed);
    type.Field("direction", &P::direction).Field("radius", &P::radius).Field("box", &P::box).Field("size", &P::size);
    type.Field("rotation", &P::rotation).Field("spin", &P::spin).Field("startColor", &P::startColor);
    type.Field("palette", &P::palette).Field("gravity", &P::gravity).Field("drag", &P::drag);
    type.Field("sizeOverLife", &P::sizeOverLife).Field("alphaOverLife", &P::alphaOverLife).Field("aspect", &P::aspect);
    type.Field("alignToMotion", &P::alignToMotion).Field("worldSpace", &P::worldSpace);
    type.Field("mesh", &P::mesh).Field("shapeMesh", &P::shapeMesh);
}

void ParticleSystem::Play() {
    ForEachSystem(*this, [](ParticleSystem& system) {
        if (!system.mEmitting) system.Restart();
    });
}

void ParticleSystem::Stop() {
    ForEachSystem(*this, [](ParticleSystem& system) { system.mEmitting = false; });
}

void ParticleSystem::Clear() {
    ForEachSystem(*this, [](ParticleSystem& system) { system.mParticles.clear(); });
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnAwake) Restart();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    // Ends the run as well, so a system without playOnAwake stays empty after being enabled again
    // until Play is called.
    mEmitting = false;
    mParticles.clear();
}

// Nothing is emitted before the late update, so whoever has just spawned the system can still place and tint it.
void ParticleSystem::Restart() {
    mEmitting = true;
    mBurstDue = true;
    // The clock starts below zero and counts up through the delay; AdvanceEmission emits nothing
    // until it reaches zero.
    mRunTime = -startDelay;
    mOwed = 0;
}

void ParticleSystem::LateUpdate() {
    const float seconds = Time::deltaTime();
    // An exponential makes the loss independent of the frame rate: two steps of 0.05 seconds keep
    // the same share as one of 0.1, about 0.82 for a drag of 2.
    const float speedKept = std::exp(-drag * seconds);
    for (Particle& particle : mParticles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Removal comes before emission, so the dead free their places under maxParticles within the
    // same update.
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (mEmitting) AdvanceEmission(seconds);
}

void ParticleSystem::AdvanceEmission(float seconds) {
    mRunTime += seconds;
    if (mRunTime < 0) return;
    if (std::exchange(mBurstDue, false)) Emit(burst);
    // Carries the fraction from update to update. At a rate of 10 and steps of 0.04 seconds it
    // grows to 0.4, 0.8 and 1.2, then one particle is emitted and 0.2 remains. Particles that
    // maxParticles holds back are not owed later.
    mOwed += rate * seconds;
    Emit(ToInt(mOwed));
    mOwed -= std::trunc(mOwed);
    if (mRunTime < duration) return;
    // A looping system gets a new burst in its next update; any other stops emitting here while
    // its particles live on.
    mEmitting = mBurstDue = loop;
    // Zero rather than -startDelay, so the delay is not repeated between loops.
    mRunTime = 0;
}

void ParticleSystem::Emit(int count) {
    const auto pick = [this](Vector2 range) { return mRandom.Range(range.x, range.y); };
    for (; count > 0 && particleCount() < maxParticles; --count) {
        // One direction serves both the starting offset and the velocity, so with positive ranges
        // particles fly outwards from where they start.
        const Vector2 way = UnitAt(pick(direction));
        const Vector2 scatter{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})};
        const auto shade = static_cast<std::size_t>(mRandom.Range(0, static_cast<int>(palette.size())));
        // The braces evaluate their picks from top to bottom, so reordering them changes which
        // random number each property receives.
        mParticles.push_back({.position = way * pick(radius) + scatter * box,
                              .velocity = way * pick(speed),
                              .origin = transform()->position(),
                              .age = 0,
                              .lifetime = pick(lifetime),
                              .size = pick(size),
                              .rotation = pick(rotation),
                              .spin = pick(spin),
                              .color = palette.empty() ? startColor : startColor * palette[shade]});
    }
}

void ParticleSystem::BuildQuads() {
    const Matrix& toWorld = transform()->localToWorld();
    const auto inWorld = [&toWorld](Vector2 vector) { return MultiplyVector(toWorld, {vector, 0}); };
    for (const Particle& particle : mParticles) {
        const float share = particle.age / particle.lifetime;
        const float heading = alignToMotion ? std::atan2(particle.velocity.y, particle.velocity.x) * RAD_TO_DEG : 0;
        // Half the height as a vector along the particle's width; the aspect then stretches it,
        // and a quarter turn gives the other axis. With size 0.2, aspect 3, no rotation and no
        // curve, the two half axes are (0.3, 0) and (0, 0.1).
        const Vector2 half = UnitAt(heading + particle.rotation) * (particle.size * CurveAt(sizeOverLife, share) / 2);
        // Only the origin is frozen at birth. The object's present rotation and scale still act on
        // the offset and the axes through toWorld.
        const Vector3 origin = worldSpace ? particle.origin : transform()->position();
        AddQuad(origin + inWorld(particle.position), inWorld(half * aspect), inWorld({-half.y, half.x}),
                particle.color.WithAlpha(particle.color.a * CurveAt(alphaOverLife, share)));
    }
}
