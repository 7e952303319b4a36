// bubble: the game.
#include <fmt/format.h>

#include "launcher/game.h"
#include "launcher/process_limits.h"

// The defaults are set first, the arguments are read over them, and the data folder is filled in
// last.
int main(int argc, char** argv) {
    try {
        // Before the engine is made, so that the heap settings hold for the threads that it
        // starts.
        PrepareProcessLimits();
        LaunchOptions options{.engine = {.window = true,
                                         .audio = true,
                                         .frameSeconds = 0,
                                         .title = "Bubble Puzzle",
                                         .package = ProgramDir() / "base.apk"}};
        const CommandLine commandLine{.program = "bubble", .description = "A bubble-shooter puzzle game."};
        if (!commandLine.Parse({argv + 1, argv + argc}, options)) return EXIT_SUCCESS;
        // Asked only when no folder was given, since it throws without a usable environment.
        if (options.engine.dataDir.empty()) options.engine.dataDir = DefaultDataDir();
        Game(std::move(options)).Run();
        return EXIT_SUCCESS;
    } catch (const std::bad_alloc&) {
        fmt::print(stderr, "bubble: there is not enough memory for the game\n");
        return EXIT_FAILURE;
    } catch (const std::system_error& failure) {
        // This is the code with which std::thread reports that the system refused a thread; other
        // system errors are printed without the prefix.
        const bool noThread = failure.code() == std::errc::resource_unavailable_try_again;
        fmt::print(stderr, "bubble: {}{}\n", noThread ? "the game could not start: no thread can be started: " : "",
                   failure.what());
        return EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "bubble: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
