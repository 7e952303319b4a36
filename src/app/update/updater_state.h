// The small Lua state in which the update script runs, with the table `r5aux`. It shares nothing with the game's own
// state, which does not exist yet. docs/updates.md describes it for the script's author.
//
// A faulty update must not cost the player the game, so the state is fenced: each call into the script may run for
// a budget of time and the state may hold a cap of memory, past which the call fails as a script's error does; the
// game's close is heard while a call runs; and the script has no way to end or leave the process. A call held inside
// one C function, where the hook never runs, is ended from another thread: the game ends, and the update files that
// the scripts come from are first put aside, so that the next start is the game as it is.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct lua_State;

class UpdaterState {
public:
    // What the script asks for next. It stops with a number of its own, and has failed with an answer of any other
    // kind.
    enum class Verdict { Run, Retry, StartGame, Stop, Failed };

    static constexpr std::size_t MEMORY_CAP = std::size_t{32} << 20;
    static constexpr std::chrono::milliseconds CALL_BUDGET{3000};

    // The budget may be shorter, for tests.
    explicit UpdaterState(std::chrono::milliseconds budget = CALL_BUDGET);
    ~UpdaterState();
    UpdaterState(const UpdaterState&) = delete;
    UpdaterState& operator=(const UpdaterState&) = delete;

    // Begins an attempt: runs the extra script, and compiles the update script as the first step. False on a failure,
    // which it logs, as it does every error of the scripts.
    bool Load(const std::optional<std::string>& extraScript, const std::string& updateScript);
    // Runs the step that is due: the script itself, or the function that it has answered with. False on a failure.
    bool RunStep();
    // Asks the script's `onDownloadFinished`.
    Verdict Ask();

    void DialogButtonClick(const std::string& functionName);
    // The files of the update folder that the scripts come from, which a call that cannot be stopped puts aside.
    void SetUpdateFiles(std::vector<std::string> files);

    struct Fence;
    class Watchdog;

private:
    bool Compile(const std::string& script, const std::string& name);
    // A protected call within the budget; its status.
    int Call(int arguments, int results, int handler);
    // Logs a failed call and tells whether it was one that no answer of the script can mend.
    bool Overrun(int status);
    Verdict ReadAnswer() const;

    // Outlives the state, whose allocator and hook it serves.
    std::unique_ptr<Fence> mFence;
    std::unique_ptr<lua_State, void (*)(lua_State*)> mState;
    std::unique_ptr<Watchdog> mWatchdog;
};
