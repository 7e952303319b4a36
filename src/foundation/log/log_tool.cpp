#include "foundation/log/log_tool.h"

#include <utility>

#include "foundation/diagnostics/tcp_client.h"
#include "platform/engine/core/log_tap.h"

namespace {

thread_local bool gMuted = false;

}  // namespace

void LogTool::RegisterVerboseLogs() {
    LogTap::SetListener(&LogHandler);
}

void LogTool::UnregisterVerboseLogs() {
    LogTap::SetListener(nullptr);
}

void LogTool::WriteUnforwarded(LogLevel level, std::string_view text) {
    const bool wasMuted = std::exchange(gMuted, true);
    EngineLog::Write(level, text);
    gMuted = wasMuted;
}

void LogTool::LogHandler(LogLevel level, std::string_view condition, bool uncaught) {
    if (gMuted) return;
    const LOG_TYPE type = SystemLogType2GMLogType(level);
    try {
        // The server expects a stack after an error; the engine records none.
        GM_TOOL::TcpClient::fprintf(type, level == LogLevel::Error
                                              ? Format("{0}: {1}\nStackTrack:\n", GetErrorPrefix(uncaught), condition)
                                              : std::string(condition));
    } catch (const std::exception& failure) {
        WriteUnforwarded(LogLevel::Warning, failure.what());
    }
}

LOG_TYPE LogTool::SystemLogType2GMLogType(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return LOG_TYPE::Verbose;
        case LogLevel::Warning: return LOG_TYPE::VerboseWarning;
        case LogLevel::Error: return LOG_TYPE::VerboseError;
    }
    return LOG_TYPE::Note;
}
