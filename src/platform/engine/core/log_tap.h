// Lets one listener hear the engine's log, whichever sink it goes to.
#pragma once

#include <atomic>
#include <string_view>

#include "platform/engine/core/log.h"

class LogTap {
public:
    // Runs on the thread that logs and must not throw. `uncaught` marks a failure caught at a boundary.
    using Listener = void (*)(LogLevel level, std::string_view text, bool uncaught);

    // Null removes it.
    static void SetListener(Listener listener) { sListener = listener; }
    static void Tell(LogLevel level, std::string_view text, bool uncaught) {
        if (const Listener listener = sListener) listener(level, text, uncaught);
    }

private:
    static inline std::atomic<Listener> sListener = nullptr;
};
