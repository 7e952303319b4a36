// bubble-bot: plays the shipped levels and prints how they went. docs/levels.md explains the table.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <numeric>
#include <random>

#include "board/model/bubble_global.h"
#include "bot/puzzle_player.h"
#include "bot/strategy.h"
#include "platform/pack/files.h"

namespace {

constexpr int ALL_STARS = 3;
constexpr int GLANCE_FRAMES = 30;
// Used for the heading and for each level's row, so both have to pass eight values in the same
// order.
constexpr const char* ROW = "{:>5}  {:<20}{:>6}{:>7}{:>14}{:>23}{:>9}  {}\n";

struct Options {
    // Numbers count from 1; an empty list stands for all levels.
    std::vector<int> levels;
    int games = 5;
    int seed = 1;
    int extraMoves = 0;
    float shake = 0;
    std::string pictures;
};

// The default values describe a lost game.
struct Outcome {
    bool won = false;
    int shots = 0;
    int score = 0;
    int stars = 0;
};

BubbleData::Levels ShippedLevels() {
    // Not used directly: starting the game is what loads the levels. The result is built before
    // the player is destroyed at the end of the function.
    const PuzzlePlayer player;
    return BubbleGlobal::GetLevels();
}

// Since the last question.
bool HasRaised(PuzzlePlayer& player, std::string_view name) {
    // Taking the events empties the list, so a question about one name also discards the others.
    // Compares only the beginning, as arguments may follow the name.
    return std::ranges::any_of(player.TakeEvents(),
                               [name](const std::string& event) { return event.starts_with(name); });
}

// Taps tutorials away until a shot can be fired and nothing flies. False once the level is decided.
bool AwaitTurn(PuzzlePlayer& player) {
    // Does more than look: it taps a tutorial away and returns false, so that the wait goes on and
    // the board is examined again.
    const auto isReady = [&player] {
        if (HasRaised(player, "ZANDROVE_INIT_TUTORIAL")) {
            player.RunFrames(GLANCE_FRAMES);
            player.Tap(player.puzzle().grid->TopSticker);
            return false;
        }
        BubbleList bubbles;
        player.puzzle().grid->GetRemainBubbles(bubbles, 0);
        return !player.puzzle().GetIsGamePending() &&
               std::ranges::none_of(bubbles, [](const auto& bubble) { return bubble->GetIsFly(); });
    };
    // Before the game has started there is no turn whose end could be awaited.
    if (player.puzzle().GetIsGameStart()) player.AwaitTurnEnd();
    player.RunUntil(isReady, "a still board");
    player.AwaitShooter();
    // The waits also end when the level is won or lost, so this has to be asked again.
    return !player.IsDecided();
}

void TakeShot(PuzzlePlayer& player, Shot shot) {
    if (shot.swap) {
        player.Swap();
        // The shooter is not ready while the two bubbles change places.
        player.AwaitShooter();
    }
    // A wheel may have won the level meanwhile.
    if (!player.Shoot(shot.degrees) && !player.puzzle().IsClear(false)) throw std::runtime_error("a shot was refused");
}

void SavePicture(const Options& options, const std::string& name) {
    if (options.pictures.empty()) return;
    ReplaceFile(fmt::format("{}/{}.png", options.pictures, name), Engine::Get().CaptureScreen().EncodePng(false));
}

Outcome Play(int level, int seed, const Options& options) {
    // A new game for each play, so nothing carries over and a seed can be repeated on its own.
    PuzzlePlayer player(seed);
    BubblePuzzle& puzzle = player.puzzle();
    // Until the scene has faded in.
    player.RunFrames(2 * GLANCE_FRAMES);
    player.Load(level, {.index = level});
    puzzle.remainCount += options.extraMoves;
    Strategy strategy;
    // Apart from the game's own generator, which deals the colours.
    std::mt19937 hand(static_cast<unsigned>(seed));
    // A shake of 2 turns each shot by up to two degrees to either side; with 0 the aim stays
    // exact.
    std::uniform_real_distribution aimError(-options.shake, options.shake);
    while (AwaitTurn(player)) {
        if (seed == options.seed && puzzle.moveCount == 0) SavePicture(options, fmt::format("{:02}", level));
        const Shot shot = strategy.Choose(puzzle);
        TakeShot(player, {shot.degrees + aimError(hand), shot.swap});
    }
    // The loop ends only on a decided level, so what is not a win here is a loss.
    if (puzzle.mIsGameState != GAME_STATE::FINAL) {
        SavePicture(options, fmt::format("lost-{:02}-{}", level, seed));
        return {};
    }
    // The score and stars are read only after the win has been announced.
    player.RunUntil([&] { return HasRaised(player, "ZANDROVE_PUZZLE_CLEARED"); }, "the win");
    return {true, puzzle.moveCount, puzzle.mComboScore.score, puzzle.mComboScore.star};
}

// The least, the median and the most.
std::string Spread(std::vector<Outcome> wins, int Outcome::* field, int width) {
    if (wins.empty()) return "";
    std::ranges::sort(wins, {}, field);
    // With an even number of wins the median is the upper of the middle two: 10, 20, 30 and 40
    // print as 10 30 40. Argument 0 is the column width for the other three.
    return fmt::format("{1:{0}} {2:{0}} {3:{0}}", width, wins.front().*field, wins[wins.size() / 2].*field,
                       wins.back().*field);
}

// A level passes when most games are won, and one of them with all stars.
bool Judge(const BubbleData::LEVEL& level, const Options& options) {
    std::vector<Outcome> wins;
    std::string fault;
    for (int seed = options.seed; seed < options.seed + options.games; ++seed) {
        try {
            // Levels are stored from 0 but played and printed from 1.
            if (const Outcome outcome = Play(level.num + 1, seed, options); outcome.won) wins.push_back(outcome);
        } catch (const std::exception& failure) {
            // A failure ends just this game. The remaining seeds are still played, and the last
            // failure is the one reported.
            fault = fmt::format("seed {}: {}", seed, failure.what());
        }
    }
    const auto perfect = std::ranges::count(wins, ALL_STARS, &Outcome::stars);
    // Exactly half is not enough: 2 of 4 gives 4 <= 4 and fails, 3 of 5 gives 6 > 5 and passes.
    if (fault.empty() && 2 * std::ssize(wins) <= options.games) fault = "too few wins";
    if (fault.empty() && perfect == 0) fault = "never three stars";
    fmt::print(fmt::runtime(ROW), level.num + 1, level.key, level.boardCondition.moveCount,
               fmt::format("{}/{}", wins.size(), options.games), Spread(wins, &Outcome::shots, 3),
               Spread(wins, &Outcome::score, 6), perfect, fault.empty() ? "" : "FAILED: " + fault);
    // Shows each row as soon as its level is done, also when the output goes to a pipe.
    std::fflush(stdout);
    return fault.empty();
}

// Takes a copy of the options, because the list of levels may be filled in here.
bool JudgeAll(Options options) {
    const BubbleData::Levels levels = ShippedLevels();
    if (options.levels.empty()) {
        options.levels.resize(levels.size());
        std::iota(options.levels.begin(), options.levels.end(), 1);
    }
    if (!options.pictures.empty()) std::filesystem::create_directories(options.pictures);
    fmt::print(fmt::runtime(ROW), "level", "name", "moves", "won", "shots", "score", "3 stars", "");
    bool passed = true;
    for (const int number : options.levels) {
        // Only the upper end is checked; the command line already refuses numbers below 1.
        if (number > std::ssize(levels)) throw std::runtime_error(fmt::format("there is no level {}", number));
        // No short circuit: the later levels are judged even after one has failed.
        passed &= Judge(*levels[static_cast<std::size_t>(number - 1)], options);
    }
    return passed;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays the game's levels, without a display, and prints how they went.", "bubble-bot");
    app.add_option("LEVEL", options.levels, "By default all")->check(CLI::PositiveNumber);
    app.add_option("--games", options.games, "Of each level")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--seed", options.seed, "Of each level's first game; the others count on")->capture_default_str();
    app.add_option("--extra-moves", options.extraMoves, "To learn what a new level needs")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--shake", options.shake, "Misses the aim by up to so many degrees")->check(CLI::Range(0, 10));
    app.add_option("--pictures", options.pictures, "For each level's opening and each loss")->type_name("FOLDER");
    // Returns from main by itself after a parsing error or a request for help.
    CLI11_PARSE(app, argc, argv);
    try {
        // The exit code tells a calling script whether every level passed.
        return JudgeAll(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "bubble-bot: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
