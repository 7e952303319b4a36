// Process-wide state that lasts as long as the engine.
#pragma once

#include <optional>

#include "platform/engine/system/engine.h"

// The one T: made on first use, and destroyed when the engine ends.
template <class T>
T& EngineState() {
    static std::optional<T> state;
    if (!state) {
        Engine::Get().AtShutdown([] { state.reset(); });
        state.emplace();
    }
    return *state;
}
