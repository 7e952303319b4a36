/*
 * Measures loading a level into the level editor, together with the frame that follows. The whole
 * game is started in edit mode and run until the editor's scene and its empty board exist, and
 * only then is the made-up level put in place and loaded repeatedly.
 */
#include <benchmark/benchmark.h>

#include "board/model/bubble_global.h"
#include "editor/bubble_creator_scene.h"
#include "launcher/game.h"
#include "support/paths.h"

namespace {

BubbleData::LevelPtr FullRows(int rows) {
    const auto level = std::make_shared<BubbleData::LEVEL>();
    for (int y = 0; y < rows; ++y) {
        // The width is asked for row by row, as rows may differ in it. The colour depends on the
        // column alone.
        for (int x = 0; x < Coordinate().CellsInRow(y); ++x)
            level->bubbles.push_back({x, y, x % BubbleColor::ColorMax});
    }
    return level;
}

// With its 950 markers, and the frame that first shows them. Goal: at most 16 ms.
void LoadLevelIntoEditor(benchmark::State& state) {
    // Declared before the game, so that the directory is removed only after the game is gone.
    const TempDir dataDir;
    // Put back after the loop, so that a change of directory during the run does not reach later
    // benchmarks.
    const auto workingDir = std::filesystem::current_path();
    Game game({.engine = {.dataDir = dataDir.path(), .package = BuildDir() / "base.apk"}, .edit = true, .seed = 1});
    game.RunToFirstScreen();
    while (!BubbleCreatorScene::main() || !GameObject::Find("EmptyBoard")) game.RunFrame();
    BubbleGlobal::SetPackage("BENCH", {FullRows(static_cast<int>(state.range(0)))});
    for (auto _ : state) {
        BubbleCreatorScene::main()->OnClickLoadLevelDraw(1);
        game.RunFrame();
    }
    std::filesystem::current_path(workingDir);
}
BENCHMARK(LoadLevelIntoEditor)->ArgName("rows")->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
