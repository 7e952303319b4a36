// How the game is to be started, and the command line that says so.
#pragma once

#include <functional>
#include <optional>

#include "foundation/services.h"

namespace CLI {
class App;
}

// As it stands: no display, no sound, and frames of exactly 1/60 s.
struct LaunchOptions {
    // Its `package` and `dataDir` must be given.
    EngineOptions engine;
    // Both override single keys of the package's settings, the JSON text last.
    std::filesystem::path settingsFile;
    std::string settingsText;
    // By default the first scene's own.
    std::optional<AppRoot::GameChoose> start;
    bool edit = false;
    // By default the tick count.
    std::optional<int> seed;
    bool log = false;
    // The program ends after that many.
    std::optional<int> frames;
};

struct CommandLine {
    // Reads the arguments, without the program's name, over the options; of two values the later one holds.
    // False when it has answered --help or --version instead. Throws, with one line, for a bad one.
    bool Parse(std::vector<std::string> arguments, LaunchOptions& options) const;

    std::string program;
    std::string description;
    // For a program that has further options.
    std::function<void(CLI::App&)> addOptions;
};

// The folder of the running program.
std::filesystem::path ProgramDir();
// "bubble-puzzle" in the user's folder for application data. Throws when the environment names none.
std::filesystem::path DefaultDataDir();
