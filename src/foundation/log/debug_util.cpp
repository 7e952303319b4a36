#include "foundation/log/debug_util.h"

#include <mutex>
#include <utility>

#include "foundation/diagnostics/tcp_client.h"
#include "foundation/log/log_tool.h"

namespace {

std::mutex gObserverLock;
FWDebugUtil::Observer gObserver;

LogLevel ConsoleLevel(LOG_TYPE type) {
    switch (type) {
        case LOG_TYPE::Warning:
        case LOG_TYPE::VerboseWarning: return LogLevel::Warning;
        case LOG_TYPE::Error:
        case LOG_TYPE::VerboseError: return LogLevel::Error;
        default: return LogLevel::Info;
    }
}

void TellObserver(LOG_TYPE type, std::string_view text) {
    const std::scoped_lock lock(gObserverLock);
    if (gObserver) gObserver(type, text);
}

}  // namespace

std::string_view LogTypeName(LOG_TYPE type) {
    constexpr std::array NAMES{"None", "Note", "Warning", "Error", "Verbose", "VerboseWarning", "VerboseError"};
    return NAMES.at(static_cast<std::size_t>(type));
}

void FWDebugUtil::Exception(const std::exception& e, std::string_view title) {
    if (title.empty()) return LogError(e.what());
    LogError("{0}\n{1}", title, e);
}

void FWDebugUtil::Write(LOG_TYPE type, std::string_view msg, std::span<const FormatArg> args) {
    if (!args.empty()) return Write(type, FormatList(msg, args));
    const LogLevel level = ConsoleLevel(type);
    if (EnableLog) return EngineLog::Write(level, msg);

    if (level == LogLevel::Error) {
        LogTool::WriteUnforwarded(level, msg);
    } else {
        TellObserver(type, msg);
    }
    GM_TOOL::TcpClient::fprintf(type, msg);
}

FWDebugUtil::Observer FWDebugUtil::SetQuietObserver(Observer observer) {
    const std::scoped_lock lock(gObserverLock);
    return std::exchange(gObserver, std::move(observer));
}
