/*
 * Passes each line first to the tap's listener and then to the installed sink, or to stderr when
 * there is none. Write, Exception and Note meet in Deliver, which holds one lock while a line goes
 * out, so lines from several threads don't mix. The tap is told before that lock is taken, so its
 * listener can run on several threads at once.
 */
#include "platform/engine/core/log.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

#include "platform/engine/core/log_tap.h"

namespace {

struct LogState {
    // Recursive because a sink that logs comes back into Deliver on the thread that already holds
    // the lock.
    std::recursive_mutex lock;
    EngineLog::Sink sink;
    std::atomic<bool> showNotes = false;
};

// Never destroyed: static destructors and late threads still log.
LogState& State() {
    static auto* const state = new LogState;
    return *state;
}

void WriteToConsole(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

void Deliver(LogLevel level, std::string_view text, bool uncaught) {
    LogTap::Tell(level, text, uncaught);
    const std::scoped_lock lock(State().lock);
    if (!State().sink) return WriteToConsole(level, text);
    try {
        State().sink(level, text);
    } catch (const std::exception&) {
        WriteToConsole(level, text);
    }
}

}  // namespace

void EngineLog::Write(LogLevel level, std::string_view text) noexcept {
    Deliver(level, text, false);
}

void EngineLog::Note(std::string_view text) noexcept {
    // With notes off and no sink, the line is dropped before Deliver, so the tap doesn't hear it
    // either.
    bool heard = State().showNotes;
    if (!heard) {
        const std::scoped_lock lock(State().lock);
        heard = static_cast<bool>(State().sink);
    }
    if (heard) Deliver(LogLevel::Info, text, false);
}

void EngineLog::ShowNotes(bool show) noexcept {
    State().showNotes = show;
}

void EngineLog::Exception(std::string_view where, const std::exception& failure) noexcept {
    Deliver(LogLevel::Error, fmt::format("{}: {}", where, failure.what()), true);
}

EngineLog::Sink EngineLog::SetSink(Sink sink) {
    const std::scoped_lock lock(State().lock);
    return std::exchange(State().sink, std::move(sink));
}
