// bubble-soak: plays random levels until something breaks. See docs/soak.md.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>

#include "soak/soak.h"

namespace {

void Report(const SoakResult& result) {
    std::vector<double> megabytes;
    // Divides by 1048576, so 52428800 bytes print as 50.0.
    for (const std::size_t bytes : result.heap) megabytes.push_back(static_cast<double>(bytes) / (1 << 20));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    fmt::print("{} shots on {} levels ({} won, {} lost) in {:.0f} s of game time, digest {:x}\n", result.shots,
               result.levels, result.wins, result.losses, result.gameSeconds, result.digest);
    // On Linux ru_maxrss counts KiB, so dividing by 1024 gives MiB. It is the peak of the whole
    // process, not of one level.
    fmt::print("heap in MiB: {:.1f}; peak resident {} MiB\n", fmt::join(megabytes, " "), usage.ru_maxrss / 1024);
}

}  // namespace

int main(int argc, char** argv) {
    SoakOptions options;
    bool twice = false;
    CLI::App app("Plays random levels until something breaks.", "bubble-soak");
    app.add_option("--seed", options.seed, "Decides everything that happens")->capture_default_str();
    app.add_option("--shots", options.shots, "Ends with the level in which so many are reached")->capture_default_str();
    app.add_flag("--creatures", options.creatures, "Puts creatures on the boards");
    app.add_flag("--trace", options.trace, "Prints what the player does, and the board after each turn");
    app.add_flag("--twice", twice, "Plays again, and fails unless the events and the boards are the same");
    // The macro returns from main by itself after --help or a bad option, so nothing below runs
    // then.
    CLI11_PARSE(app, argc, argv);

    try {
        const SoakResult result = Soak(options);
        // Reported before the second play, so that its memory does not enter the peak.
        Report(result);
        // Without --twice the second play is skipped. With it only the digests are compared, as
        // they cover both events and boards.
        if (twice && Soak(options).digest != result.digest)
            throw std::runtime_error("the same seed played differently");
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        // Pushes out the buffered trace first, so that it comes before the fault where both
        // streams share a terminal.
        std::fflush(stdout);
        fmt::print(stderr, "bubble-soak: {}\n", fault.what());
        return EXIT_FAILURE;
    }
}
