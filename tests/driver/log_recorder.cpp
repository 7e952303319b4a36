/*
 * Takes the place of the engine's log sink and of the quiet observer while it lives, and sorts
 * what they receive into two lists under one lock. An error goes into both, so taking the lines
 * leaves the errors waiting.
 */
#include "driver/log_recorder.h"

#include <fmt/format.h>

#include <utility>

LogRecorder::LogRecorder(bool echo) : mEcho(echo) {
    // The former sink is kept but not called, so lines reach the console from here only with
    // mEcho.
    mFormerSink =
        EngineLog::SetSink([this](LogLevel level, std::string_view text) { Add(text, level == LogLevel::Error); });
    mFormerObserver = FWDebugUtil::SetQuietObserver([this](LOG_TYPE, std::string_view text) { Add(text, false); });
}

LogRecorder::~LogRecorder() {
    // Both callbacks hold `this`, so they are replaced before the lists and the lock are
    // destroyed.
    FWDebugUtil::SetQuietObserver(std::move(mFormerObserver));
    EngineLog::SetSink(std::move(mFormerSink));
}

std::vector<std::string> LogRecorder::TakeLines() {
    const std::scoped_lock lock(mLock);
    return std::exchange(mLines, {});
}

std::vector<std::string> LogRecorder::TakeErrors() {
    const std::scoped_lock lock(mLock);
    return std::exchange(mErrors, {});
}

void LogRecorder::Add(std::string_view text, bool isError) {
    const std::scoped_lock lock(mLock);
    if (mEcho) fmt::print(stderr, "{}{}\n", isError ? "error: " : "", text);
    mLines.emplace_back(text);
    if (isError) mErrors.emplace_back(text);
}
