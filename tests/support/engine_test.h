// A fixture with a running engine: no display, frames of 1/60 s, a data folder of its own, and a log that
// fails the test on an error that nobody asked about.
#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene.h"
#include "platform/engine/system/engine.h"
#include "support/paths.h"

// ctest runs the tests named "...InAWindow" on a virtual display of their own; a test program run whole where there is
// no display skips them.
bool HasDisplay();
#define SKIP_WITHOUT_A_DISPLAY() \
    if (!HasDisplay()) GTEST_SKIP() << "there is no display"

class EngineTest : public testing::Test {
protected:
    explicit EngineTest(EngineOptions options = {});
    ~EngineTest() override;

    // Ends the engine and starts another; without a data folder in the options, on the same one.
    void Restart(EngineOptions options = {});
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    // The errors, or all lines, logged since the last call.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeLog();

    void WriteData(const std::filesystem::path& name, std::string_view bytes = "") const {
        WriteFile(mDataDir / name, bytes);
    }

    TempDir mDataDir;
    std::optional<Engine> mEngine;

private:
    std::mutex mLogLock;
    std::vector<std::string> mErrors;
    std::vector<std::string> mLog;
};
