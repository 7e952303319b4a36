// The base of the effects that play once and recycle themselves: create one, place it, then play it.
// Every Create gives nothing when the pool has no such template.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/pools/spawn.h"

// Particles and beams live at the scene root, in world units, so that they do not scroll with the board. They go
// back to the pool with the effect at the latest.
class OneShotEffect : public Component {
protected:
    struct Burst {
        std::string_view particles;
        // From the end of the particles to the end of the effect.
        float linger = 0.8f;
        float scale = 1;
        // For the particles' object, unless empty.
        std::string_view name = {};
    };

    static constexpr std::string_view MAIN_ROUTINE = "CoStartAnimation";
    static constexpr WaitForSeconds PARTICLE_TIME{0.6f};

    // Runs the routine, and then recycles the effect.
    void Run(Routine routine, std::string_view routineName = MAIN_ROUTINE);
    Routine CoBurst(Burst burst);
    // For an effect whose own template is all there is to see.
    static Routine CoShow(float seconds);

    // At the scene root, where the effect is.
    Ref<GameObject> SpawnPart(std::string_view file);
    void RecycleParts();

    void OnDisable() override;

private:
    Routine CoRunAndRecycle(Routine routine);

    std::vector<Lease<GameObject>> mParts;
};
