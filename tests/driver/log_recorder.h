// Collects what the game logs, from any thread, for as long as it lives.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "foundation/log/debug_util.h"

class LogRecorder {
public:
    // With `echo`, every line also goes to the console.
    explicit LogRecorder(bool echo);
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // Each gives what was logged since its own last call.
    std::vector<std::string> TakeLines();
    std::vector<std::string> TakeErrors();

private:
    void Add(std::string_view text, bool isError);

    bool mEcho;
    EngineLog::Sink mFormerSink;
    FWDebugUtil::Observer mFormerObserver;
    std::mutex mLock;
    std::vector<std::string> mLines;
    std::vector<std::string> mErrors;
};
