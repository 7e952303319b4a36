/*
 * Runs the routines by which a bubble leaves the board and checks the score they report, the
 * sounds and events they cause and the objects they leave handed out. One table holds these
 * endings; its starters bring routines with different parameters to one signature, so the same
 * rows can be run to their end, cut short by clearing the board, or run without templates. Begin
 * starts a routine and collects what its callback gets, while sounds and events arrive through the
 * services of the fixture. Time has to pass in RunSeconds before most results can be read.
 */
#include "assets/audio/sounds.h"
#include "board_test.h"
#include "platform/tween/tween.h"
#include "ui/animation/flow_particle_handler.h"

namespace {

using namespace BubbleType;
using ReturnPoint = BubbleWidget::ReturnPoint;
using Start = std::function<Routine(BubbleWidget&, ReturnPoint)>;

// One row: the bubble to put, how its ending starts and what must come of it. Sounds and events
// are compared whole and in order, so the empty defaults mean that none may occur.
struct Ending {
    int type, color;
    Start start;
    int score;
    std::vector<int> sounds = {};
    std::vector<std::string> events = {};
};

std::vector<Ending> AllEndings() {
    // The state is set just before the routine is made, because the outcome depends on it: a
    // Normal bubble scores 10 both as Matched and as MineColor, but makes the Pop sound only as
    // Matched.
    const auto match = [](int state) -> Start {
        return [state](auto& bubble, auto done) {
            bubble.mBubbleState = state;
            return bubble.CoAnimationMatch(0, true, 0, done);
        };
    };
    // Takes a pointer to a member routine, so one adapter serves the routines that share this
    // parameter list. Those without the second number go through plain.
    const auto sounding = [](auto routine) -> Start {
        return [routine](auto& bubble, auto done) { return (bubble.*routine)(0, 1, true, done); };
    };
    const auto plain = [](auto routine) -> Start {
        return [routine](auto& bubble, auto done) { return (bubble.*routine)(0, true, done); };
    };
    const Start special = plain(&BubbleWidget::CoAnimationSpecialMatch);
    const Start collect = [](auto& bubble, auto done) { return bubble.CoAnimationOvergo(1, true, done); };
    // The vector is where the fall ends; ADropAfterTheLevelsEndScoresNothing finds the bubble
    // there.
    const Start drop = [](auto& bubble, auto done) { return bubble.CoAnimationDrop(0, 0.5f, {}, {9, -300, 0}, done); };
    const Start clear = [](auto& bubble, auto done) { return bubble.CoClearAnimation(9, -0.5f, 0.5f, done); };
    return {
        {Normal, 0, match(BubbleState::Matched), 10, {Sound::Pop}},
        {PinkSpike, 0, match(BubbleState::Matched), 0, {Sound::Balloon}},
        {Normal, 0, match(BubbleState::MineColor), 10},
        {Normal, 0, match(BubbleState::BombArea), 10},
        {Wood, 1, match(BubbleState::BombArea), 0},
        {Cloud, 0, sounding(&BubbleWidget::CoAnimationCloud), 50, {Sound::Pop}},
        {Leaves, 0, sounding(&BubbleWidget::CoAnimationLeaves), 0, {Sound::Leaves}},
        {IceCube, 0, sounding(&BubbleWidget::CoAnimationIceCube), 50, {Sound::Ice}},
        {Rope, 0, plain(&BubbleWidget::CoAnimationCoverMatch), 0},
        {BeeCreator, 0, plain(&BubbleWidget::CoAnimationEtc), 0},
        {Lightning, 0, special, 10, {Sound::Lightning}},
        {BombShot, 0, special, 0, {Sound::Bomb}},
        {RainbowShot, 0, special, 0, {Sound::Pop}},
        {ColorBottle, 0, special, 0, {Sound::Bottle}},
        {WaterBomb, 0, special, 10, {Sound::WaterBomb}},
        {WaterBalloon, 0, collect, 0, {Sound::Balloon}},
        {GoldenKey, 0, collect, 0, {Sound::Key}},
        {GoldCoin, 0, collect, 0, {Sound::Coin}, {"ZANDROVE_ADD_COINS"}},
        {SilverKey, 0, collect, 0, {Sound::Key}, {"ZANDROVE_ADD_SILVERKEY"}},
        {Copy, 0, drop, 50, {Sound::Drop}},
        {Wing, 0, drop, 0, {Sound::Drop}},
        {WoodFiller, 0, drop, 0},
        {Normal, 3, clear, 500, {614}},
        {RainbowShot, 0, clear, 2500, {614}},
    };
}

class Animations : public BoardTest {
protected:
    // Empties the recorders first, so that in a loop over many rows they hold only what the latest
    // ending did. mReported is not emptied and keeps its value until the next callback.
    void Begin(Ref<BubbleWidget> bubble, const Start& start) {
        mScores.clear();
        mSounds.clear();
        mEvents.clear();
        mBoard->StartCoroutine(start(*bubble, [this](Ref<BubbleWidget> reported, int score) {
            mReported = reported;
            mScores.push_back(score);
        }));
    }

    // Empty as well when the callback brings no bubble, which is how an ending reports that was
    // cut short.
    Ref<BubbleWidget> mReported;
    // Gets one entry for each callback, so comparing it with a single number also proves that the
    // ending reported exactly once.
    std::vector<int> mScores;
};

TEST_F(Animations, EveryEndingReportsOnceAndLeavesNothingBehind) {
    for (int i = 0; const Ending& ending : AllEndings()) {
        SCOPED_TRACE(i++);
        const auto bubble = Put({4, 4}, ending.type, ending.color);
        Begin(bubble, ending.start);
        // Has to outlast the slowest ending: a callback that came later would leave mScores empty
        // and fail the row.
        RunSeconds(3);
        EXPECT_THAT(mScores, ElementsAre(ending.score));
        EXPECT_TRUE(mReported == bubble);
        EXPECT_EQ(mSounds, ending.sounds);
        EXPECT_EQ(mEvents, ending.events);
        // Takes the board's own bubbles away, so that whatever is still counted afterwards was
        // left behind by the ending.
        mBoard->Init();
        EXPECT_EQ(CountHandedOut(), 0);
    }
}

// Widgets are pooled, so a routine can outlive its bubble and wake up when the widget already
// shows another one. Such a routine must still report once, with score 0 and no bubble, and must
// not touch the position, visibility or alpha of the new bubble.
TEST_F(Animations, AnEndingLeavesTheWidgetsNextOwnerAlone) {
    for (int i = 0; const Ending& ending : AllEndings()) {
        SCOPED_TRACE(i++);
        const auto bubble = Put({4, 4}, ending.type, ending.color);
        Begin(bubble, ending.start);
        mBoard->Init();
        // An assertion and not an expectation, since the checks below mean nothing unless the pool
        // has handed out the very same widget again.
        ASSERT_TRUE(Put({1, 1}) == bubble);
        RunSeconds(2);
        EXPECT_THAT(mScores, ElementsAre(0));
        EXPECT_FALSE(mReported);
        EXPECT_EQ(bubble->transform()->localPosition(), BubblesFooter::coordinate.PuzzleToWorld({1, 1}));
        EXPECT_TRUE(bubble->mBubbleSprite->isActiveAndEnabled() && bubble->mBubbleSprite->alpha() == 1);
        mBoard->Init();
    }
}

// A hit either pops the bubble or just changes its colour. The first two rows show that code 25
// holds the colours 1 and 5: matching 1 leaves 5, and matching 5 leaves 1. The area states of the
// water bomb and the lightning pop the bubble whole, so its code stays 25, and the bottle repaints
// it with matchedColor, which is 3.
TEST_F(Animations, AHitMayOnlyChangeTheColourEvenWhenTheHitterIsGone) {
    struct Case {
        int code, hitType, state, matchColor, left;
        bool stays;
    };
    const Case cases[] = {
        {25, Normal, BubbleState::Matched, 1, 5, true},
        {25, RainbowShot, BubbleState::Matched, 5, 1, true},
        {25, WaterBomb, BubbleState::WaterBombArea, 5, 25, false},
        {25, Lightning, BubbleState::LightningArea, 5, 25, false},
        {0, ColorBottle, BubbleState::BottleArea, 0, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hitType);
        mBoard->Init();
        const auto cat = BoardCreature::Of(Put({0, 0}, Cat)).As<TestCreature>();
        const auto bubble = Put({4, 4}, Normal, c.code);
        const auto hitter = Put({5, 4}, c.hitType);
        bubble->mHitBubble = hitter;
        bubble->mBubbleState = c.state;
        bubble->matchedColor = 3;
        bubble->mBossAIObj = cat;
        // Reset puts back only the hits of a TestCreature, so claims from an earlier use of a
        // pooled creature would otherwise be counted here.
        cat->poppedClaims.clear();
        // The hitter goes back to the pool and Wood takes its cell before the routine starts, so
        // the outcome has to follow from the state and colours set above and not from what the
        // hitter has become.
        GreenRecycle(hitter->gameObject());
        Put({5, 4}, Wood);

        mBoard->StartCoroutine(bubble->CoAnimationMatch(0, true, c.matchColor, {}));
        RunSeconds(0.2);
        EXPECT_EQ(bubble->color(), c.left);
        EXPECT_EQ(bubble->GetIsStay(), c.stays);
        // The creature is told of a bubble that pops, but not of one that stays with another
        // colour.
        EXPECT_EQ(cat->poppedClaims.size(), c.stays ? 0u : 1u);
    }
}

// The claim must show scale 2, the end of the tween, and not a value on the way there. The routine
// therefore has to finish the tween that carries the bubble's id before it tells the creature. No
// time passes between start and check, so both belong to the routine's first step.
TEST_F(Animations, ACreatureHearsOfAPopOnlyOnceTheBubbleIsAtRest) {
    const auto cat = BoardCreature::Of(Put({0, 0}, Cat)).As<TestCreature>();
    const auto bubble = Put({4, 4});
    bubble->mBossAIObj = cat;
    Tweens::Scale(bubble->transform(), Vector3(2), 1).SetId(bubble->GameObjectUniqueIDStr());
    mBoard->StartCoroutine(bubble->CoAnimationMatch(0, false, 0, {}));
    EXPECT_THAT(cat->poppedClaims, ElementsAre(Vector3(2)));
}

TEST_F(Animations, TheBurstDependsOnTheBubbleAndOnWhatHitIt) {
    // A null burst means that nothing at all may be shown, not even MatchAnimation. The same
    // Normal bubble of colour 2 bursts as dust with a sound when a Normal bubble hit it, but as a
    // silent cloud after a RocketShot.
    struct Case {
        int type, color, hitType;
        const char* burst;
        std::vector<int> sounds = {};
    };
    const Case cases[] = {
        {Normal, 2, Normal, "DustExplosion", {Sound::Pop}},
        {Cloud, 0, Normal, "CloudExplosion", {Sound::Pop}},
        {Normal, 25, Lightning, "DustExplosion"},
        {PinkSpike, 0, Lightning, "BubbleExplosion"},
        {Cloud, 0, WaterBomb, "CloudExplosion"},
        {Normal, 2, RocketShot, "CloudExplosion"},
        {Wood, WoodShape::Stone, RocketShot, "StoneExplosion"},
        {WoodFiller, WoodShape::Pair, RocketShot, "WoodExplosion"},
        {Normal, 2, ColorBottle, nullptr},
    };
    for (const Case& c : cases) {
        // The row number comes from the address of c, so c has to be a reference into the table
        // and not a copy.
        SCOPED_TRACE(&c - cases);
        const auto bubble = Put({4, 4}, c.type, c.color);
        bubble->mHitBubble = Put({5, 4}, c.hitType);
        Begin(bubble, [](auto& popped, auto done) { return popped.CoAnimationMatch(0, false, 2, done); });
        RunSeconds(0.2);
        // Both bubbles leave here, so that the exact comparison below sees only the effects.
        mBoard->Init();
        const auto shown = c.burst ? std::vector<std::string>{"MatchAnimation", c.burst} : std::vector<std::string>{};
        EXPECT_THAT(HandedOut(), testing::UnorderedElementsAreArray(shown));
        EXPECT_EQ(mSounds, c.sounds);
        // Gives the effects time to go back to the pool; they would otherwise be counted in the
        // next row.
        RunSeconds(1.5);
    }
}

TEST_F(Animations, ABottleSpillsPaintOnlyWhenAPlainBubbleHitItInThisLife) {
    // The pass with a hitter comes first, so that the second can get a widget that had one in its
    // previous life. A hitter remembered from then would show the crash instead of WaterBombPang.
    for (const bool hit : {true, false}) {
        const auto bottle = Put({4, 4}, ColorBottle);
        if (hit) bottle->mHitBubble = BubbleWidget::Create(mStage);
        mBoard->StartCoroutine(bottle->CoAnimationSpecialMatch(0, false, {}));
        RunSeconds(0.2);
        EXPECT_THAT(HandedOut(), testing::Contains(hit ? "ColorBottleCrash" : "WaterBombPang"));
        mBoard->Init();
    }
}

TEST_F(Animations, CollectedBoostersAreAnnouncedWhenTheyArrive) {
    for (int x = 0; const int type : {BombBubble, RocketBubble, RainbowBubble}) {
        mBoard->StartCoroutine(Put({x++, 0}, type)->CoAnimationOvergo(0, false, {}));
        // Spaces the starts, so that the boosters arrive one after another and the order of the
        // events is fixed.
        RunSeconds(0.1);
    }
    EXPECT_THAT(HandedOut(), testing::IsSupersetOf({"BombShape", "RocketShape", "RainbowShape"}));
    // After about 0.3 seconds the shapes are in flight, and an event at this point would come
    // before the arrival.
    EXPECT_THAT(mEvents, IsEmpty());
    RunSeconds(1);
    EXPECT_THAT(mEvents, ElementsAre("ZANDROVE_ADDITEM_BOMB", "ZANDROVE_ADDITEM_ROCKET", "ZANDROVE_ADDITEM_RAINBOW"));
    EXPECT_THAT(mSounds, IsEmpty());
}

// A package whose only template is the widget's.
class MissingTemplates : public AssetTest {
protected:
    // Derives from AssetTest directly, so there is no CrossBoard here and the routines have to run
    // on the AppRoot.
    MissingTemplates() : AssetTest("board-alone.apk") {}
};

// A caller that waits for the callback would hang if an ending gave up on a missing effect, so
// each routine has to get through to its report.
TEST_F(MissingTemplates, EveryEndingStillReports) {
    int reports = 0;
    for (const Ending& ending : AllEndings()) {
        const auto bubble = BubbleWidget::Create(nullptr);
        bubble->SetData(BubbleData::Share({0, 0, ending.color, ending.type}), BubbleState::Idle, 0);
        AppRoot::instance()->StartCoroutine(ending.start(*bubble, [&](Ref<BubbleWidget>, int) { ++reports; }));
    }
    RunSeconds(2);
    EXPECT_EQ(reports, std::ssize(AllEndings()));
    TakeErrors();
}

TEST_F(Animations, ADropAfterTheLevelsEndScoresNothing) {
    // Is what IsInPlay returns to the game. The fall itself still runs to its end; only the score
    // becomes 0.
    mInPlay = false;
    Begin(Put({4, 4}), [](auto& bubble, auto done) { return bubble.CoAnimationDrop(0, 0.1f, {}, {9, -300, 0}, done); });
    RunSeconds(1);
    EXPECT_THAT(mScores, ElementsAre(0));
    EXPECT_EQ(mReported->transform()->localPosition(), Vector3(9, -300, 0));
}

TEST_F(Animations, BubblesChangeBetweenTurns) {
    const auto morph = Put({0, 0}, Morph);
    const auto ghost = Put({1, 0}, GhostOn);
    const auto spike = Put({2, 0}, SleepySpike);
    const auto wing = Put({3, 0}, Wing);
    mBoard->StartCoroutine(morph->CoChangeMorphBubble(0, BubbleColor::Pink));
    mBoard->StartCoroutine(Put({0, 0}, BeeCreator)->CoAnimationMoveCreator(0.1f));
    // Called directly and not handed to StartCoroutine, unlike the routines around it.
    ghost->CoChangeGhostBubble();
    spike->CoChangeSpikeBubble();
    // The flight ends at the cell in mBubbleInfo and not at the last point of its path: x is still
    // 3 from Put and y becomes 3 here, so the wing comes to rest at 3, 3.
    wing->mBubbleInfo->y = 3;
    wing->mBubbleState = BubbleState::Flying;
    mBoard->StartCoroutine(wing->CoFly({{0, -50, 0}}));
    RunSeconds(1);

    EXPECT_EQ(morph->mBubbleInSpr->spriteName(), "BBL-PINK");
    EXPECT_EQ(morph->mBubbleInSpr->transform()->localScale(), Vector3(1));
    EXPECT_EQ(std::tuple(morph->color(), ghost->type(), spike->type()),
              std::tuple(BubbleColor::Pink, GhostOff, AwakeSpike));
    EXPECT_FLOAT_EQ(ghost->mBubbleSprite->alpha(), BubbleWidget::FADED_GHOST_ALPHA);
    EXPECT_TRUE(wing->GetIsStay());
    EXPECT_EQ(wing->transform()->localPosition(), BubblesFooter::coordinate.PuzzleToWorld({3, 3}));
}

TEST_F(Animations, FlowParticlesLoopOnlyOnTheScreen) {
    for (const int row : {0, 5}) {
        const auto bubble = Put({4, row}, WaterBomb);
        bubble->CoChangeFlowParticle(true);
        EXPECT_EQ(bubble->ChildAs<FlowParticleHandler>()->isLoop(), row == 0);
    }
}

}  // namespace
