// The small Lua state in which the update script runs, with the table `r5aux`. It shares nothing with the game's own
// state, which does not exist yet. docs/updates.md describes it for the script's author.
#pragma once

#include <memory>
#include <optional>
#include <string>

struct lua_State;

class UpdaterState {
public:
    // What the script asks for next. It stops with a number of its own, and has failed with an answer of any other
    // kind.
    enum class Verdict { Run, Retry, StartGame, Stop, Failed };

    UpdaterState();

    // Begins an attempt: runs the extra script, and compiles the update script as the first step. False on a failure,
    // which it logs, as it does every error of the scripts.
    bool Load(const std::optional<std::string>& extraScript, const std::string& updateScript);
    // Runs the step that is due: the script itself, or the function that it has answered with. False on a failure.
    bool RunStep();
    // Asks the script's `onDownloadFinished`.
    Verdict Ask();

    void DialogButtonClick(const std::string& functionName);

private:
    bool Compile(const std::string& script, const std::string& name);
    Verdict ReadAnswer() const;

    std::unique_ptr<lua_State, void (*)(lua_State*)> mState;
};
