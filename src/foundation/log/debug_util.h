// The log facade. A line goes to the console when EnableLog is set and to the diagnostics server otherwise;
// an error always reaches the console.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <span>
#include <string_view>

#include "foundation/text/format.h"
#include "platform/engine/core/log.h"

enum class LOG_TYPE { None, Note, Warning, Error, Verbose, VerboseWarning, VerboseError };

std::string_view LogTypeName(LOG_TYPE type);

// May be used from any thread. A message is a composite format only when it has arguments.
// A bad format or a line too long to send throws, so destructors, handlers and threads log through TryLog.
class FWDebugUtil {
public:
    using Observer = std::function<void(LOG_TYPE, std::string_view)>;

    static inline std::atomic<bool> EnableLog = false;

    template <class... Arguments>
    static void Log(std::string_view msg, const Arguments&... args) {
        Write(LOG_TYPE::Note, msg, Pack(args...));
    }
    template <class... Arguments>
    static void LogNote(std::string_view msg, const Arguments&... args) {
        Write(LOG_TYPE::Note, msg, Pack(args...));
    }
    template <class... Arguments>
    static void LogWarning(std::string_view msg, const Arguments&... args) {
        Write(LOG_TYPE::Warning, msg, Pack(args...));
    }
    template <class... Arguments>
    static void LogError(std::string_view msg, const Arguments&... args) {
        Write(LOG_TYPE::Error, msg, Pack(args...));
    }
    static void Exception(const std::exception& e, std::string_view title = {});

    template <class... Arguments>
    static void TryLog(LOG_TYPE type, std::string_view msg, const Arguments&... args) noexcept {
        Guarded("log", [&] { Write(type, msg, Pack(args...)); });
    }

    static void Write(LOG_TYPE type, std::string_view msg, std::span<const FormatArg> args = {});

    // The observer is given the lines that are kept from the console, so that it and the sink of EngineLog
    // together see every line exactly once. It runs under a lock and must not log. Returns the former one.
    static Observer SetQuietObserver(Observer observer);

private:
    template <class... Arguments>
    static std::array<FormatArg, sizeof...(Arguments)> Pack(const Arguments&... args) {
        return {FormatArg(args)...};
    }
};
