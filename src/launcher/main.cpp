// bubble: the game.
#include <fmt/format.h>
#include <malloc.h>

#include "launcher/game.h"

int main(int argc, char** argv) {
    // Pictures and clips pass through blocks of megabytes. With a fixed threshold those go back to the system when
    // they are freed, instead of leaving holes in the heap.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    try {
        LaunchOptions options{.engine = {.window = true,
                                         .audio = true,
                                         .frameSeconds = 0,
                                         .title = "Bubble Puzzle",
                                         .package = ProgramDir() / "base.apk"}};
        const CommandLine commandLine{.program = "bubble", .description = "A bubble-shooter puzzle game."};
        if (!commandLine.Parse({argv + 1, argv + argc}, options)) return EXIT_SUCCESS;
        if (options.engine.dataDir.empty()) options.engine.dataDir = DefaultDataDir();
        Game(std::move(options)).Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "bubble: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
