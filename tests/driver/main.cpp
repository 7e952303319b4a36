// bubble-drive: runs a scenario against the whole game, without a display.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "driver/driver.h"
#include "driver/seal.h"
#include "support/paths.h"

namespace {

constexpr std::string_view OPTIONS_MARK = "-- options:";

std::vector<std::string> OptionsOf(const std::string& source) {
    if (!source.starts_with(OPTIONS_MARK)) return {};
    // "-- options: --host offline --sealed" gives "--host", "offline" and "--sealed". It splits at
    // white space alone and knows no quotes, so a value cannot contain a space.
    std::istringstream line(source.substr(0, source.find('\n')).substr(OPTIONS_MARK.size()));
    return {std::istream_iterator<std::string>(line), {}};
}

// A local time such as 2026-12-31T23:59:50.
Clock::Calendar CalendarTime(const std::string& text) {
    std::tm fields{};
    std::istringstream reading(text);
    reading >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S");
    // Lets mktime work out whether daylight saving time applies on that date; the 0 left by the
    // initializer would mean that it does not.
    fields.tm_isdst = -1;
    // The text has to be used up to its end, so "2026-12-31T23:59:50Z" is refused for its last
    // letter. A failure of mktime is also -1 and ends in the same error.
    const std::time_t time = reading.fail() || !reading.eof() ? -1 : std::mktime(&fields);
    if (time == -1)
        throw CLI::ValidationError("--calendar", fmt::format(R"("{}" is no time such as 2026-12-31T23:59:50)", text));
    return Clock::Calendar(std::chrono::seconds(time));
}

void AddDriverOptions(CLI::App& app, LaunchOptions& options, std::string& scenario, bool& sealed) {
    app.add_option("SCENARIO", scenario, "The Lua script; a first line \"-- options: ...\" gives options")->required();
    app.add_flag_callback("--real-time", [&] { options.engine.frameSeconds = 0; }, "Follow the real clock");
    app.add_flag("--sealed", sealed, "Work in the data folder, and open no socket");
    // Replaces the whole settings text: "offline" gives {"host": "offline"}. The type names given
    // to these options only appear in the help and check nothing.
    const auto setHost = [&](const std::string& host) {
        options.settingsText = fmt::format(R"({{"host": "{}"}})", host);
    };
    app.add_option_function<std::string>("--host", setHost, "Overrides the setting \"host\"")
        ->type_name("offline|sandbox");
    const auto setCalendar = [&](const std::string& time) { options.engine.calendarStart = CalendarTime(time); };
    app.add_option_function<std::string>("--calendar", setCalendar, "Start the game's calendar at that local time")
        ->type_name("YYYY-MM-DDTHH:MM:SS");
    const auto setFixture = [&](const std::string& folder) {
        options.engine.package = ProgramDir() / fmt::format("scenarios-{}.apk", folder);
    };
    app.add_option_function<std::string>("--fixture", setFixture, "The package with tests/scenarios/FOLDER/content")
        ->type_name("FOLDER");
}

bool Drive(const std::vector<std::string>& arguments) {
    LaunchOptions options{.engine = {.package = ProgramDir() / "base.apk", .language = "en"}, .seed = 1};
    std::string scenario;
    bool sealed = false;
    const CommandLine commandLine{
        "bubble-drive",
        "Runs a scenario against the game, without a display, once the boot loader and any update "
        "have ended and a screen is up.",
        [&](CLI::App& app) { AddDriverOptions(app, options, scenario, sealed); }};
    // When Parse returns false there is no scenario to run, and the program ends as a success.
    if (!commandLine.Parse(arguments, options)) return true;
    const ScenarioFile file(scenario);
    // The first parse was needed to learn which file holds the options. The second puts the file's
    // options ahead of the command line's and fills the same `options`, `scenario` and `sealed`.
    std::vector<std::string> all = OptionsOf(file.source);
    all.insert(all.end(), arguments.begin(), arguments.end());
    commandLine.Parse(all, options);

    // Only when it is used, since a run that is killed leaves it behind.
    std::optional<TempDir> temporary;
    // Declared outside the `if`, and so before the Driver, the folder lasts until the game that
    // works in it is gone.
    if (options.engine.dataDir.empty()) options.engine.dataDir = temporary.emplace().path();
    std::filesystem::create_directories(options.engine.dataDir / "res");
    // Comes once the data folder is settled and exists, and before the Driver is built.
    if (sealed) Seal(options);
    return Driver(options).Run(file);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // A scenario's own failure comes back as false, since Run catches it. The handler below is
        // for what goes wrong around it, such as a script that cannot be read.
        return Drive({argv + 1, argv + argc}) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "bubble-drive: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
