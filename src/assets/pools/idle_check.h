// The slow walk with which the pools look for what has lain unused.
#pragma once

#include <optional>

#include "assets/scenes/scene_load.h"

namespace IdleCheck {

inline constexpr WaitForSeconds FIRST_WAIT{30};

// Takes one step a frame through a pool, then rests. A step gives the index to go on from, or nothing at the end.
// The walk is cut short while assets are unsafe.
template <class Step>
Routine CoVisit(Step step) {
    constexpr WaitForSeconds REST{10};
    for (std::optional<std::size_t> index = 0; !SceneLoad::IsAssetUnsafe();) {
        index = step(*index);
        if (!index) break;
        co_await NextFrame{};
    }
    co_await REST;
}

}  // namespace IdleCheck
