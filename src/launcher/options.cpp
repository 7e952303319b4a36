#include "launcher/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "foundation/text/strings.h"
#include "platform/engine/assets/image.h"
#include "platform/engine/system/application.h"

namespace {

constexpr const char* DATA_FOLDER = "bubble-puzzle";

void SetSize(EngineOptions& engine, const std::string& size) {
    const std::vector<std::string> sides = SplitText(size, "x", 2);
    const int width = TryParseInt(sides.front()).value_or(0);
    const int height = sides.size() == 2 ? TryParseInt(sides.back()).value_or(0) : 0;
    if (std::min(width, height) < 1 || std::max(width, height) > Image::LARGEST_SIDE) {
        throw CLI::ValidationError("--size", fmt::format(R"("{}" is no size such as 720x1280)", size));
    }
    engine.screenWidth = width;
    engine.screenHeight = height;
}

void SetStart(LaunchOptions& options, const std::string& mode) {
    using enum AppRoot::GameChoose;
    const std::map<std::string, AppRoot::GameChoose> modes{
        {"develop", Develop}, {"updater", Updater}, {"browse", Browse}};
    if (!modes.contains(mode)) {
        throw CLI::ValidationError("--start", fmt::format(R"("{}" is none of develop, updater and browse)", mode));
    }
    options.start = modes.at(mode);
}

// An empty path would stand for the working folder, or for no path at all.
std::filesystem::path RequirePath(const char* option, const std::string& path) {
    if (path.empty()) throw CLI::ValidationError(option, "it must not be empty");
    return path;
}

// A code that names no language gives the locale's, and one line says so: the code could name a folder of texts.
void SetLanguage(const std::string& program, EngineOptions& engine, const std::string& code) {
    constexpr std::size_t SHOWN = 20;
    engine.language = code;
    if (Application::IsLanguageCode(code)) return;
    engine.language.clear();
    const std::string shown = code.size() > SHOWN ? code.substr(0, SHOWN) + "..." : code;
    // Quoted with its escapes, so that the code stays on the one line, whatever it holds.
    const std::string what = code.empty() ? std::string("it is empty") : fmt::format("{:?} is no language code", shown);
    fmt::print(stderr, "{}: --language: {}, so the locale's, {}, is used\n", program, what,
               Application::localeLanguage());
}

void SetFrames(LaunchOptions& options, int frames) {
    if (frames < 1) throw CLI::ValidationError("--frames", "it must be 1 or more");
    options.frames = frames;
}

template <class Value, class Store>
void Add(CLI::App& app, const char* name, const char* valueName, const char* help, Store store) {
    app.add_option_function<Value>(name, store, help)->type_name(valueName);
}

void AddGameOptions(CLI::App& app, const std::string& program, LaunchOptions& options) {
    using Text = std::string;
    Add<Text>(app, "--data-dir", "DIR", "Where saves and settings are kept",
              [&](const Text& folder) { options.engine.dataDir = RequirePath("--data-dir", folder); });
    Add<Text>(app, "--package", "FILE", "The installed package; by default base.apk beside the program",
              [&](const Text& file) { options.engine.package = RequirePath("--package", file); });
    Add<Text>(app, "--settings", "FILE", "A JSON file that overrides settings",
              [&](const Text& file) { options.settingsFile = file; });
    Add<Text>(app, "--start", "develop|updater|browse", "The start mode",
              [&](const Text& mode) { SetStart(options, mode); });
    app.add_flag_callback("--edit", [&] { options.edit = true; }, "Open the level editor");
    Add<Text>(app, "--language", "CODE", "The device's language, such as en or zh_CN; by default the locale's",
              [&](const Text& code) { SetLanguage(program, options.engine, code); });
    Add<Text>(app, "--size", "WxH", "The screen's size; by default 720x1280",
              [&](const Text& size) { SetSize(options.engine, size); });
    Add<int>(app, "--seed", "N", "The random seed", [&](int seed) { options.seed = seed; });
    app.add_flag_callback("--log", [&] { options.log = true; }, "Show the whole log on the console, not only errors");
    Add<int>(app, "--frames", "N", "Quit after that many frames", [&](int frames) { SetFrames(options, frames); });
}

// The parser reads "--name=" as a name without its value, which then takes the next argument: "--data-dir= --log"
// would make a folder "--log". What is meant is an empty value, which the option then judges.
std::vector<std::string> WithEmptyValues(const std::vector<std::string>& arguments) {
    std::vector<std::string> spelled;
    for (const std::string& argument : arguments) {
        const bool empty = argument.size() > 3 && argument.starts_with("--") && argument.ends_with('=');
        spelled.push_back(empty ? argument.substr(0, argument.size() - 1) : argument);
        if (empty) spelled.emplace_back();
    }
    return spelled;
}

}  // namespace

bool CommandLine::Parse(std::vector<std::string> arguments, LaunchOptions& options) const {
    CLI::App app(description, program);
    app.option_defaults()->take_last();
    app.set_version_flag("--version", program + " " BUBBLE_VERSION);
    AddGameOptions(app, program, options);
    if (addOptions) addOptions(app);
    try {
        arguments = WithEmptyValues(arguments);
        // The parser takes them from the back.
        std::ranges::reverse(arguments);
        app.parse(arguments);
        return true;
    } catch (const CLI::Success& answer) {
        app.exit(answer);
        return false;
    }
}

std::filesystem::path ProgramDir() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::filesystem::path DefaultDataDir() {
    // As the convention says, a relative path is ignored: it would follow the working folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && std::filesystem::path(data).is_absolute())
        return std::filesystem::path(data) / DATA_FOLDER;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: give --data-dir");
    return std::filesystem::path(home) / ".local/share" / DATA_FOLDER;
}
