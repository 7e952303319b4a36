// The engine's own log, and the boundary at which a failing hook or callback is caught.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

// May be used from any thread.
class EngineLog {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text) noexcept;
    static void Warning(std::string_view text) noexcept { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) noexcept { Write(LogLevel::Error, text); }
    static void Exception(std::string_view where, const std::exception& failure) noexcept;
    // A line of information that only a sink, or a console that shows notes, is given.
    static void Note(std::string_view text) noexcept;
    static void ShowNotes(bool show) noexcept;

    // Lines go to the sink instead of the console; an empty one restores the console. Returns the former sink.
    static Sink SetSink(Sink sink);
};

// Runs the call and logs its failure instead of passing it on. False when it failed.
template <class Call>
bool Guarded(std::string_view where, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& failure) {
        EngineLog::Exception(where, failure);
        return false;
    }
}
