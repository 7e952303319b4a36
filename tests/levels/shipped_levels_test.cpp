/*
 * Checks the shipped level package against its drawings on disk, the announced bubbles and the
 * rules for a starting board. One test gathers the first level of each kind of bubble and compares
 * it with the bubble announced for that number; the other starts every level in turn and inspects
 * the board. Level numbers run from 1 here, while a level's own num runs from 0.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <set>

#include "board/model/bubble_global.h"
#include "board/model/bubble_tables.h"
#include "bot/puzzle_player.h"
#include "support/paths.h"

namespace {

using namespace BubbleType;

// Shares a map with the bubble types, so its value must differ from each of them.
constexpr int TWO_COLORS = -2;

// The shipped drawings, one level each. The content build passes over names that begin with "_" or "." and notes.
int DrawingCount() {
    const auto folder = SourceDir() / "content/bubble-package/novice_package.levels";
    return static_cast<int>(std::ranges::count_if(std::filesystem::directory_iterator(folder), [](const auto& entry) {
        const std::string name = entry.path().filename().string();
        return !name.starts_with('_') && !name.starts_with('.') && entry.path().extension() != ".md";
    }));
}

// A bubble of two colours is a kind of its own, and a booster lies on the board in a bubble.
int KindOf(const BubbleData::Bubble& bubble) {
    switch (bubble.t) {
        // Random stays Normal even if IsTwoColor accepts it.
        case Normal: return BubbleColor::IsTwoColor(bubble.c) && bubble.c != BubbleColor::Random ? TWO_COLORS : Normal;
        case BombShot: return BombBubble;
        case RocketShot: return RocketBubble;
        case RainbowShot: return RainbowBubble;
        default: return bubble.t;
    }
}

TEST(ShippedLevels, BringEachBubbleWhereTheMapAnnouncesItAndLeaveNoneOut) {
    const PuzzlePlayer player;
    // The check of announcements runs only up to GetCount(), so it would not notice a drawing that
    // never reached the package.
    ASSERT_EQ(BubbleGlobal::mPackage.GetCount(), DrawingCount());
    std::map<int, int> firstLevel;
    for (const auto& level : BubbleGlobal::GetLevels()) {
        for (const auto* layer : {&level->bubbles, &level->covers, &level->creators}) {
            // emplace keeps an entry that is already there, so the levels must come in ascending
            // order for the earliest to be remembered. A level with num 0 is recorded as 1.
            for (const auto& bubble : *layer) firstLevel.emplace(KindOf(bubble), level->num + 1);
        }
    }

    for (int number = 1; number <= BubbleGlobal::mPackage.GetCount(); ++number) {
        const BubbleData::Bubble novelty = BubbleSprite::GetBubble(number);
        // A kind found in no level reads as 0 here, which no number from 1 up can equal.
        if (novelty.t != None) EXPECT_EQ(firstLevel[KindOf(novelty)], number);
    }
    for (const int type : {IceCube,      Copy,        Morph,        GoldenKey, Cloud,    Wood,       GoldCoin,
                           LargeBalloon, Leaves,      GhostOn,      GhostOff,  Wing,     SilverKey,  RotaryWheel,
                           AwakeSpike,   SleepySpike, WaterBalloon, Paint,     WaterFog, BeeCreator, LadybirdCreator,
                           Worm,         TreeDemon,   Owl,          Firefly,   Snake,    Spider})
        EXPECT_TRUE(firstLevel.contains(type)) << "type " << type;
}

TEST(ShippedLevels, StartWithNothingLooseAndWithRisingStarScores) {
    PuzzlePlayer player;
    std::set<bool> parities;
    for (int number = 1; number <= BubbleGlobal::mPackage.GetCount(); ++number) {
        SCOPED_TRACE(number);
        player.Play(number);
        BubbleList loose;
        player.puzzle().grid->GetUnLinkBubble(loose, 0);
        EXPECT_EQ(loose.Count(), 0);
        const std::vector<int>& stars = player.puzzle().mCurrentLevel->boardCondition.starScore;
        // The next line reads three entries, so any other size has to end the test.
        ASSERT_EQ(stars.size(), 3);
        EXPECT_TRUE(0 < stars[0] && stars[0] < stars[1] && stars[1] < stars[2]);
        parities.insert(BubblesFooter::coordinate.mIsEven);
    }
    // Two members means that both values of mIsEven occurred among the levels.
    EXPECT_EQ(parities.size(), 2);
}

}  // namespace
