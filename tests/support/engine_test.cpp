/*
 * Runs an engine for a test and collects its log. Errors that the test has not taken by the end
 * make it fail, and a restart keeps the log.
 */
#include "support/engine_test.h"

#include <cstdlib>

bool HasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        // A variable that is set but empty does not count.
        if (const char* value = std::getenv(variable); value && *value) return true;
    }
    return false;
}

EngineTest::EngineTest(EngineOptions options) {
    // Set before the engine starts, so that its first messages are caught.
    EngineLog::SetSink([this](LogLevel level, std::string_view text) {
        const std::scoped_lock lock(mLogLock);
        mLog.emplace_back(text);
        if (level == LogLevel::Error) mErrors.emplace_back(text);
    });
    Restart(std::move(options));
}

EngineTest::~EngineTest() {
    // The engine ends while the sink still listens, so errors from its shutdown count.
    mEngine.reset();
    EngineLog::SetSink({});
    for (const std::string& error : mErrors) ADD_FAILURE() << "logged error: " << error;
}

void EngineTest::Restart(EngineOptions options) {
    if (options.dataDir.empty()) options.dataDir = mDataDir.path();
    mEngine.reset();
    mEngine.emplace(std::move(options));
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) mEngine->RunFrame();
}

void EngineTest::RunSeconds(double seconds) {
    // Assumes 60 frames a second: 0.25 s is 15 frames.
    RunFrames(RoundToInt(seconds * 60));
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::scoped_lock lock(mLogLock);
    return std::exchange(mErrors, {});
}

std::vector<std::string> EngineTest::TakeLog() {
    const std::scoped_lock lock(mLogLock);
    return std::exchange(mLog, {});
}
