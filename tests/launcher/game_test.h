// A fixture that launches the whole game, as often as a test likes, on one data folder.
#pragma once

#include "foundation/log/debug_util.h"
#include "launcher/game.h"
#include "support/kept_value.h"
#include "support/lua_test.h"

class GameTest : public EngineTest {
protected:
    GameTest() { mEngine.reset(); }

    // By default on the game's own package.
    Game& Launch(LaunchOptions options = {.seed = 1}) {
        options.engine.dataDir = mDataDir.path();
        if (options.engine.package.empty()) options.engine.package = BuildDir() / "base.apk";
        return mGame.emplace(std::move(options));
    }

    // A game with the option --log turns the console on for the process.
    KeptValue<std::atomic<bool>> mLogOnConsole{FWDebugUtil::EnableLog};
    std::optional<Game> mGame;
};
