// What a test can see of the pool.
#pragma once

#include <string>
#include <vector>

#include "assets/pools/prefab_manager.h"
#include "assets/pools/spawn.h"

// The names of the pooled objects that are not back in the pool.
inline std::vector<std::string> HandedOut(bool includeInactive = true) {
    std::vector<std::string> names;
    for (const auto& root : GameObject::Roots()) {
        for (const auto& pooled : root->GetComponentsInChildren<PrefabDestroyer>(includeInactive)) {
            if (Lease(pooled)) names.push_back(pooled->name().substr(0, pooled->name().find('(')));
        }
    }
    return names;
}
