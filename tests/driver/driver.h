// Runs one scenario, a Lua script, as a coroutine of the game's own state. docs/scenarios.md says what it may do.
#pragma once

#include <filesystem>

#include "driver/log_recorder.h"
#include "launcher/game.h"
#include "lua_core/lua_value.h"
#include "platform/host/host.h"

// Read once, since it may be a pipe.
struct ScenarioFile {
    explicit ScenarioFile(const std::filesystem::path& file);

    std::string name;
    std::string source;
};

class Driver {
public:
    explicit Driver(LaunchOptions options);

    // True when the scenario returned and every logged error was expected. It prints what went wrong.
    bool Run(const ScenarioFile& scenario);

private:
    void Play(const ScenarioFile& scenario);
    void Observe();
    void RegisterDrive();
    void CollectErrors(const std::string& where);
    bool IsExpected(const std::string& error) const;

    struct LoggedError {
        std::string text;
        // The scenario's traceback at the time.
        std::string where;
    };

    LaunchOptions mOptions;
    LogRecorder mLog;
    std::vector<LoggedError> mErrors;
    std::vector<std::string> mExpectedErrors;
    // Each is the event's name and then its arguments.
    std::vector<LuaArgs> mEvents;
    std::vector<int> mSounds;
    std::vector<Host::Call> mHostCalls;
};
