/*
 * Measures a whole start of the game up to its first screen, in wall-clock time, so that waiting
 * counts too.
 */
#include <benchmark/benchmark.h>

#include "launcher/game.h"
#include "support/paths.h"

namespace {

// Goal: at most 150 ms.
void StartToFirstScreen(benchmark::State& state) {
    const TempDir dataDir;
    for (auto _ : state) {
        // The game is made and destroyed within the loop, so its shutdown is timed as well.
        Game game({.engine = {.dataDir = dataDir.path(), .package = BuildDir() / "base.apk"}, .seed = 1});
        game.RunToFirstScreen();
    }
}
BENCHMARK(StartToFirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
