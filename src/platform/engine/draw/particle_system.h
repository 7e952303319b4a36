// A flat particle emitter that draws its own particles. Lengths and speeds are in the object's own units:
// world units at the scene root, widget units below a UI root.
#pragma once

#include <vector>

#include "platform/engine/assets/mesh.h"
#include "platform/engine/draw/renderer.h"

class ParticleSystem final : public Renderer {
public:
    // Each also acts on the systems of the object's descendants. Play does nothing to a system that is still
    // emitting; Stop ends the emission and lets the particles live out their time.
    void Play();
    void Stop();
    void Clear();

    bool isPlaying() const { return mEmitting || !mParticles.empty(); }
    int particleCount() const { return static_cast<int>(mParticles.size()); }

    // Emission. A run begins `startDelay` after Play with `burst` particles, and adds `rate` a second.
    bool playOnAwake = true;
    bool loop = false;
    float duration = 1;
    float startDelay = 0;
    int burst = 0;
    float rate = 0;
    int maxParticles = 200;

    // Birth. Each pair is the range [from, to] of a random choice; angles are degrees, anticlockwise from +x.
    Vector2 lifetime{1};
    Vector2 speed;
    Vector2 direction{0, 360};
    // How far from the origin a particle starts, along its direction.
    Vector2 radius;
    // The size of a box around the origin within which the start is scattered.
    Vector2 box;
    Vector2 size{0.1f};
    Vector2 rotation;
    // Degrees a second.
    Vector2 spin;
    Color startColor;
    // When not empty, each particle's colour is also multiplied by one of these.
    std::vector<Color> palette;

    // Life. The curves are factors spread evenly from birth to death; an empty one is 1.
    Vector2 gravity;
    // The rate at which speed is lost, per second.
    float drag = 0;
    std::vector<float> sizeOverLife;
    std::vector<float> alphaOverLife;
    // A particle's width over its height, and whether its width points the way it moves.
    float aspect = 1;
    bool alignToMotion = false;
    // Particles stay behind when the object moves.
    bool worldSpace = false;

    // Held for templates that bind them; particles are always flat.
    Hold<Mesh> mesh;
    Hold<Mesh> shapeMesh;

private:
    struct Particle {
        Vector2 position, velocity;
        Vector3 origin;
        float age, lifetime, size, rotation, spin;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void BuildQuads() override;
    void Restart();
    void AdvanceEmission(float seconds);
    void Emit(int count);

    std::vector<Particle> mParticles;
    // Its own sequence, so that the looks of an effect never change how a level plays.
    RandomSequence mRandom{static_cast<std::uint64_t>(GetInstanceID())};
    bool mEmitting = false;
    bool mBurstDue = false;
    float mRunTime = 0;
    float mOwed = 0;
};
