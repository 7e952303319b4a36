#include <algorithm>
#include <ctime>

#include "allocations.h"
#include "board/model/bubble_global.h"
#include "bot/puzzle_player.h"
#include "platform/engine/system/application.h"

namespace {

// More rows than the screen shows, in five colours.
BubbleData::LEVEL FullBoard() {
    BubbleData::LEVEL level{.boardCondition = {.color = {0, 1, 2, 3, 4}, .starScore = {100, 1000, 5000}}};
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 10 - (y & 1); ++x) level.bubbles.push_back({x, y, BubbleColor::Random});
    }
    return level;
}

// Goals: at most 0.2 ms, no allocations, and at most 30 draw calls. It is the whole frame, with the mouse
// sweeping; the argument is the shot's type.
void AimingFrame(benchmark::State& state) {
    PuzzlePlayer player;
    player.Play(FullBoard());
    BubblePuzzle& puzzle = player.puzzle();
    if (state.range(0) != BubbleType::Normal) puzzle.CreateItemShooter(static_cast<int>(state.range(0)));
    player.AwaitShooter();

    constexpr int SWEEP_FRAMES = 200;
    const Vector2 middle = Vector2(Screen::width(), Screen::height()) * 0.5f;
    Input::PostMouseMove(middle);
    Input::PostMouseButton(0, true);
    int frame = 0;
    const auto sweep = [&] {
        const float turn = 360 * ToFloat(frame++ % SWEEP_FRAMES) / SWEEP_FRAMES;
        Input::PostMouseMove({middle.x * (1 + 0.9f * std::sin(turn * DEG_TO_RAD)), middle.y * 0.8f});
        Engine::Get().RunFrame();
    };
    while (frame < 2 * SWEEP_FRAMES) sweep();
    if (!puzzle.LastGuideDot()) return state.SkipWithError("the mouse does not aim");
    state.counters["draw calls"] = Engine::Get().CountDrawCalls();

    const AllocationCounter counter(state);
    for ([[maybe_unused]] auto _ : state) sweep();
}
BENCHMARK(AimingFrame)
    ->Arg(BubbleType::Normal)
    ->Arg(BubbleType::BombShot)
    ->Arg(BubbleType::RainbowShot)
    ->Arg(BubbleType::RocketShot)
    ->Unit(benchmark::kMicrosecond);

// Of this thread, so that a busy machine does not count against a frame.
double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Goals: at least 100 times real time, and 99.9 % of the frames within 2 ms. It plays each of the game's levels to
// its end with random shots; the frames that build a board count too.
void BotPlay(benchmark::State& state) {
    PuzzlePlayer player;
    std::vector<double> frames;
    player.aroundFrame = [&](const std::function<void()>& runFrame) {
        const double start = ProcessorMilliseconds();
        runFrame();
        frames.push_back(ProcessorMilliseconds() - start);
    };

    RandomSequence aims(1);
    const double start = Time::preciseTime();
    int played = 0;
    for ([[maybe_unused]] auto _ : state) {
        player.Play(played++ % BubbleGlobal::mPackage.GetCount() + 1);
        for (; !player.IsDecided(); player.AwaitShooter()) player.Shoot(aims.Range(20.0f, 160.0f));
    }
    std::ranges::sort(frames);
    state.counters["times real time"] = {Time::preciseTime() - start, benchmark::Counter::kIsRate};
    state.counters["median ms"] = frames[frames.size() / 2];
    state.counters["99.9 % ms"] = frames[frames.size() * 999 / 1000];
    state.counters["longest ms"] = frames.back();
}
BENCHMARK(BotPlay)->Iterations(64)->Unit(benchmark::kMillisecond);

}  // namespace
