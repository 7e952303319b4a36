/*
 * Measures the search for bubbles that hang loose, on boards of 10 to 1,000 rows. A board from the
 * game's own prefab is filled once and searched again and again, and the time is fitted against
 * the number of bubbles. Allocations and instructions are counted over the same loop.
 */
#include "allocations.h"
#include "board/grid/cross_board.h"
#include "instructions.h"
#include "support/asset_test.h"

namespace {

// Full rows, of which the last is cut loose by the matched row above it.
void FloatingSearch(benchmark::State& state) {
    EngineOptions options;
    options.package = BuildDir() / "base.apk";
    const Engine engine(options);
    StartAssetSystem();
    const auto board = SpawnGameObject(nullptr, "addons/parvos/CrossBoard")->GetComponentInChildren<CrossBoard>();
    const int rows = static_cast<int>(state.range(0));
    board->Init();
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < BubblesFooter::coordinate.CellsInRow(y); ++x) {
            const auto bubble = board->Create({.x = x}, {}, false, CrossBoard::BUBBLE_DEPTH, y);
            // With 10 rows, row 8 is matched and row 9 is the one cut loose.
            if (y == rows - 2) bubble->mBubbleState = BubbleState::Matched;
        }
    }
    const auto search = [&] {
        BubbleList falling;
        board->GetUnLinkBubble(falling, 0);
        benchmark::DoNotOptimize(falling.Count());
    };

    // One search goes ahead of the counters, so that anything allocated only the first time is not
    // charged to the loop.
    search();
    state.SetComplexityN(board->GetRemainCount());
    const AllocationCounter counter(state);
    const InstructionCounter instructions(state);
    for ([[maybe_unused]] auto _ : state) search();
}
BENCHMARK(FloatingSearch)->RangeMultiplier(10)->Range(10, 1000)->Complexity(benchmark::oN);

}  // namespace
