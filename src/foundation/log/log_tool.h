// Forwards what the engine itself logs to the diagnostics server, at the verbose levels.
#pragma once

#include <string_view>

#include "foundation/log/debug_util.h"

class LogTool {
public:
    // Both do nothing when it is already so.
    static void RegisterVerboseLogs();
    static void UnregisterVerboseLogs();

    // Writes a line that the server gets by another way to the console, without forwarding it.
    static void WriteUnforwarded(LogLevel level, std::string_view text);

private:
    static void LogHandler(LogLevel level, std::string_view condition, bool uncaught);
    static LOG_TYPE SystemLogType2GMLogType(LogLevel level);
    static std::string_view GetErrorPrefix(bool uncaught) { return uncaught ? "<UncaughtException>" : "<Error>"; }
};
