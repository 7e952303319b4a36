// The game that the fuzz targets run in, and what they share.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "fuzz/targets.h"
#include "launcher/game.h"
#include "lua_core/lua_value.h"
#include "support/paths.h"

// The whole game on its first screen, with a temporary data folder. It serves every input of a process.
class FuzzGame {
public:
    static constexpr std::string_view TARGET_OPTION = "--target=";
    // Long frames, for more play in a second.
    static constexpr int FRAMES_PER_SECOND = 15;

    // Throws unless the option names a target.
    explicit FuzzGame(std::string_view option);

    const FuzzTarget& target() const { return mTarget; }
    void Run(std::string_view input) const;

private:
    const FuzzTarget& mTarget;
    TempDir mDataDir;
    Game mGame;
};

// A promise that must hold whatever the input. A broken one ends the process, so that no boundary can catch it.
void Expect(bool holds, std::string_view promise);

// Runs a reader that may refuse its input with that exception. False when it did.
template <class Refusal = std::exception, class Read>
bool Accepts(Read read) {
    try {
        read();
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

// For a target that needs two texts: before and after the first form feed.
std::pair<std::string_view, std::string_view> SplitInput(std::string_view input);

// Writes a file of the data folder, and gives its path. One under "res/" stands in for the asset of that name.
std::string WriteData(const std::string& name, std::string_view bytes);

// Runs a chunk, which must not raise, with the arguments as `...`.
void RunScript(std::string_view chunk, const LuaArgs& arguments = {});

void RunFrames(int count);
