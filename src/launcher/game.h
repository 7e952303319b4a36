// The whole game, wired together, for the program, the scenario driver, tests and benchmarks alike:
//
//     Game game({.engine = {.dataDir = folder, .package = "base.apk"}, .seed = 1});
//     game.RunToFirstScreen();
//     game.RunFrame();
#pragma once

#include <memory>
#include <optional>

#include "launcher/data_folder_lock.h"
#include "launcher/options.h"

namespace Pack {
class Package;
}

class GameApp;

// There is one at a time; its end is the engine's.
class Game {
public:
    // Starts the engine and wakes the first scene. Throws, with one line, when the package, the settings or the data
    // folder cannot be used, when another copy has the data folder, or when no window opens.
    explicit Game(LaunchOptions options);

    // Throws once the start has failed; the log says why.
    void RunFrame();
    // Until the start is over and the scripts have their first screen up. Throws when that does not happen.
    void RunToFirstScreen();
    // Until the game quits, or for the number of frames in the options.
    void Run();

    Engine& engine() { return mEngine; }

private:
    void InstallSettings() const;
    void WakeFirstScene();
    // The boot loader, and any update before it, have done their work, and no scene is on its way.
    static bool IsStartOver();

    // Held for the game's life, so that every part of it reads the one package whose members were checked.
    std::shared_ptr<const Pack::Package> mPackage;
    // Made while the options are prepared, and let go only after the engine has written its last file.
    std::optional<DataFolderLock> mDataFolderLock;
    std::string mSettingsFromFile;
    LaunchOptions mOptions;
    Engine mEngine;
    Ref<GameApp> mApp;
    // As the last frame found it.
    bool mNothingToShow = false;
};
