/*
 * Plays the game's effects and checks that they show, end on time and give their pooled objects
 * back. A table lists each effect with its duration and the extra objects it takes from the pool,
 * and one parameterized test puts every entry through a play, a cut and a replay. The remaining
 * tests cover what the table cannot express, such as placement, tint, callbacks and scripts.
 * Nearly all of them read the pool through the list of objects still handed out, so anything left
 * out by an earlier step would spoil the next check.
 */
#include "effects_test.h"

#include "assets/textures/vexil_lazy_texture.h"
#include "platform/engine/draw/particle_system.h"
#include "ui/animation/beam.h"
#include "ui/effects/bursts/boxing_crash_handler.h"
#include "ui/effects/bursts/crash_effects.h"
#include "ui/effects/bursts/match_effects.h"
#include "ui/effects/popups/coin_route.h"
#include "ui/effects/popups/fly_in.h"
#include "ui/effects/popups/popups.h"
#include "ui/effects/skins/skins.h"

namespace {

using testing::UnorderedElementsAreArray;
using Routes = Qfx7_CoinRouteeHandler;

// Off the centre on both axes, so an effect that stays at the origin fails the position checks.
constexpr Vector3 PLACE{0.2f, 0.3f, 0};

struct EffectCase {
    const char* name;
    // Creates the effect under the parent, puts it at PLACE and plays it.
    std::function<Ref<GameObject>(Ref<GameObject>)> play;
    // From the play until every pooled object is back.
    double seconds;
    // Pooled objects handed out besides the effect itself, one entry per object: a name used by
    // two objects stands here twice.
    std::vector<std::string> parts = {};
};

// GoogleTest also builds the test's name from this output, so the names must be unique and made of
// letters, digits and underscores.
void PrintTo(const EffectCase& effect, std::ostream* out) {
    *out << effect.name;
}

// Everything is captured by value, because the returned function outlives this call and is run
// several times. The position is set before the play, since an effect may take its starting point
// from it.
template <class T, class Play, class... Arguments>
auto Played(Ref<T> (*create)(Ref<GameObject>), Play play, Arguments... arguments) {
    return [=](Ref<GameObject> parent) {
        const Ref<T> effect = create(parent);
        effect->transform()->SetPosition(PLACE);
        std::invoke(play, *effect, arguments...);
        return effect->gameObject();
    };
}

// Ignores the stage it is given and creates the effect without a parent.
auto AtRoot(auto play) {
    return [=](Ref<GameObject>) { return play(nullptr); };
}

// The shape is a template argument so that the lambda captures nothing; only then does the plus
// sign turn it into the plain function pointer that the helper above takes.
template <auto CREATE, int SHAPE>
auto Banner() {
    return Played(+[](Ref<GameObject> parent) { return CREATE(parent, SHAPE); }, &Qfx7_COMPLIMENT::Play);
}

std::vector<EffectCase> AllEffects() {
    using Match = MatchAnimationHandler;
    using Ice = IceCubeCrashHandler;
    using Water = WaterBombPangHandler;
    using Bottle = ColorBottleCrashHandler;
    using Mine = ColorMineCrashHandler;
    using Big = BurningBigHandler;
    using Boxing = BoxingCrashHandler;
    using Item = ItemBubbleHandler;
    using Word = Qfx7_COMPLIMENT;
    return {
        {"LastColor", Played(Match::Create, &Match::Play, 6), 1.4, {"DustExplosion"}},
        {"NoColor", Played(Match::Create, &Match::Play, 7), 1.4, {"BubbleExplosion"}},
        {"Cloud", Played(Match::Create, &Match::PlayCloudEffect), 1.4, {"CloudExplosion"}},
        {"Wood", Played(Match::Create, &Match::PlayWoodEffect), 1.4, {"WoodExplosion"}},
        {"Stone", Played(Match::Create, &Match::PlayStoneEffect), 1.4, {"StoneExplosion"}},
        {"Ice", Played(Ice::Create, &Ice::Play), 1.4, {"IceCubeExplosion"}},
        {"Storm", Played(Ice::Create, &Ice::PlayStormEffect, 3), 1.4, {"StormExplosion"}},
        {"Leaves", Played(LadybugCrashHandler::Create, &LadybugCrashHandler::Play), 0.8, {"LeavesExplosion"}},
        {"Water", Played(Water::Create, &Water::Play), 1.4, {"BubbleExplosion"}},
        {"Blood", Played(Water::Create, &Water::PlayBloodFill), 1.4, {"BloodExplosion"}},
        {"Bottle", Played(Bottle::Create, &Bottle::Play, 0), 2, {"DustColorBottle", "DustColorBottle"}},
        {"Lightning", Played(LightningCrashHandler::Create, &LightningCrashHandler::Play), 0.8, {"LightningTrail"}},
        {"Mine", AtRoot(Played(Mine::Create, &Mine::Play, Vector3(-0.2f, 0, 0), 2.0f)), 0.6, {"LightningMine"}},
        {"Copy", AtRoot(Played(CopyCrackerHandler::Create, &CopyCrackerHandler::Play)), 0.8},
        {"SmallFire", AtRoot(Played(BurningSmallHandler::Create, &BurningSmallHandler::Play)), 0.42},
        {"BigFire", AtRoot(Played(Big::Create, &Big::Play)), 0.42},
        {"BeatenCreature", AtRoot(Played(Big::CreateBurningCat, &Big::Play)), 0.42},
        {"Boxing", Played(Boxing::CreateBoxingShock, &Boxing::PlayBoxingShock, Vector3(0.2f, 0.27f, 0), PLACE), 0.66},
        {"Rocket",
         Played(Item::CreateRocketShock, &Item::PlayRocketShock, Vector3(0, -0.9f, 0), Vector3(0, 1, 0), 2.0f), 0.8},
        {"Clear", Played(ClearAnimationHandler::Create, &ClearAnimationHandler::PlayHappyPop), 5},
        {"Score", Played(BubbleComboHandler::Create, &BubbleComboHandler::SetData, "250"), 0.9},
        {"Good", Banner<Word::Create, Word::Good>(), 1},
        {"Awesome", Banner<Word::Create, Word::Awesome>(), 1},
        {"TenMoves", Banner<Word::CreateMovesLeft, Word::TenMoves>(), 1},
    };
}

class EveryEffect : public EffectsTest, public testing::WithParamInterface<EffectCase> {};

TEST_P(EveryEffect, ShowsEndsAndReturnsToThePoolAlsoWhenCutShort) {
    const EffectCase& effect = GetParam();
    // The empty stage, for comparison with the picture taken during the second play.
    const std::string blank = mEngine->CaptureScreen().EncodePng();

    const Ref<GameObject> first = effect.play(mStage);
    RunSeconds(0.1);
    std::vector<std::string> expected = effect.parts;
    // The name is cut at the bracket, as the list of handed-out objects does it.
    expected.push_back(first->name().substr(0, first->name().find('(')));
    EXPECT_THAT(HandedOut(), UnorderedElementsAreArray(expected));
    // Cuts the first play short at 0.1 s. The replay must get the same object from the pool, and a
    // timer left from the first play would end it about 0.1 s too soon.
    GreenRecycle(first);

    // Nothing that is left of the first play may end the second early.
    ASSERT_EQ(effect.play(mStage), first);
    RunSeconds(0.15);
    EXPECT_TRUE(mEngine->CaptureScreen().EncodePng() != blank) << "nothing is drawn";
    // Counts the 0.15 s already run: an effect of 1.4 s has about 1.25 s left here.
    EXPECT_NEAR(0.15 + SecondsUntilAllAreBack(), effect.seconds, SLACK);

    // Recycled before a single frame has run, so the parts must find their way back without the
    // effect's usual end.
    GreenRecycle(effect.play(mStage));
    EXPECT_LT(SecondsUntilAllAreBack(), 0.3) << "only the mine's beam may finish its way";
}

INSTANTIATE_TEST_SUITE_P(Effects, EveryEffect, testing::ValuesIn(AllEffects()), testing::PrintToStringParamName());

using Effects = EffectsTest;

// Shapes 2 and 3 have scales of their own, and others fall back to 1. The 4 follows the 3, so a
// pooled storm that kept its earlier 1.8 would be noticed.
TEST_F(Effects, StormIsAsLargeAsItsCube) {
    for (const auto& [shape, scale] : {std::pair{2, 1.4f}, {3, 1.8f}, {4, 1.0f}, {-1, 1.0f}}) {
        const auto storm = Played(IceCubeCrashHandler::Create, &IceCubeCrashHandler::PlayStormEffect, shape)(mStage);
        // The particles are a root object of their own, the newest one, not a child of the stage.
        const Ref<Transform> particles = GameObject::Roots().back()->transform();
        EXPECT_THAT(particles->localScale(), At(scale, scale)) << shape;
        EXPECT_THAT(particles->position(), IsAt(Vector2(PLACE)));
        GreenRecycle(storm);
    }
}

TEST_F(Effects, PaintFliesToBothEndsOfTheRowAndKeepsNoEarlierTint) {
    // The untinted bottle comes second, so halves reused from the pool must have lost the first
    // one's colour.
    for (const auto& [color, tint] : {std::pair{1, Color32{68, 160, 56, 255}}, {-1, {255, 255, 255, 255}}}) {
        const auto bottle = Played(ColorBottleCrashHandler::Create, &ColorBottleCrashHandler::Play, color)(mStage);
        RunSeconds(0.65);
        std::vector<Vector3> ends;
        for (const auto& half : GameObject::Roots()) {
            const auto burst = W4UIPrefs::FindCall<ParticleSystem>(half, "Bubble/Burst");
            // Other roots, such as the stage, have no burst under that path.
            if (!burst) continue;
            EXPECT_EQ(burst->startColor.ToColor32(), tint);
            ends.push_back(half->transform()->position());
        }
        // The halves fly to x -1 and 1 whatever the bottle's own x is; only its height counts.
        EXPECT_THAT(ends, testing::UnorderedElementsAre(At(-1, PLACE.y), At(1, PLACE.y)));
        GreenRecycle(bottle);
    }
}

TEST_F(Effects, MineBeamLastsAsLongAsItsMove) {
    const auto play =
        Played(ColorMineCrashHandler::Create, &ColorMineCrashHandler::Play, PLACE - Vector3(1, 0, 0), 1.0f);
    play(nullptr);
    const auto beam = GameObject::Find("LightningMine")->GetComponent<Qfx7_LineBBParticle>();
    RunSeconds(0.95);
    // Shortly before the 1 s move ends, the mine itself is already back and only the beam is still
    // out.
    EXPECT_THAT(HandedOut(), ElementsAre("LightningMine"));
    EXPECT_THAT(beam->mEndPos, IsAt(Vector2(PLACE)));
    EXPECT_LT(SecondsUntilAllAreBack(), 0.1);

    // Destroying the mine right after its play must return the beam too, and without waiting for a
    // frame.
    DestroyImmediate(play(nullptr));
    EXPECT_THAT(HandedOut(), IsEmpty());
}

TEST_F(Effects, StunWaitsForItsOwner) {
    BoxingCrashHandler::CreateStunShock(mStage)->PlayStunShock();
    // The stun has no end of its own: it is still out after 3 s because nobody has recycled it.
    RunSeconds(3);
    EXPECT_THAT(HandedOut(), ElementsAre("PS_StunSleepy"));
}

TEST_F(Effects, ReplayedScoreRisesFromItsNewPlaceEvenWhileHidden) {
    const auto board = GameObject::Create("Board", mStage->transform());
    const auto score = BubbleComboHandler::Create(board);
    score->SetData("10");
    RunSeconds(0.7);
    score->transform()->SetPosition(PLACE);
    // Restarts the score in mid-rise. It must climb from the new place, not go on along the first
    // path.
    score->SetData("20");
    // Hiding the parent must not stop the clock: 0.8 s pass while hidden, and 0.1 s of the usual
    // 0.9 s remain.
    board->SetActive(false);
    RunSeconds(0.8);
    EXPECT_THAT(score->transform()->position(), At(PLACE.x, PLACE.y + 0.05f));
    EXPECT_NEAR(SecondsUntilAllAreBack(), 0.1, SLACK);
}

TEST_F(Effects, PrizeReportsOnceItIsBackAndItsStarsLinger) {
    std::vector<int> reported;
    const auto report = [&](int type) {
        reported.push_back(type);
        // By the time of the report the prize is back in the pool, so a callback may start another
        // one; only the star flow is still out.
        EXPECT_THAT(HandedOut(), ElementsAre("StarFlow"));
    };
    // A type of -1 shows no prize and never reports, which is why a single 13 is expected at the
    // end.
    Routes::AnimationCoin(mStage, -1, {}, PLACE, 0.8f, 6, report);
    Routes::AnimationCoin(mStage, Routes::Coin, {}, PLACE, 0.8f, 13, report);
    Routes::AnimationStarFlow({}, PLACE, 0.8f);
    const Ref<GameObject> stars = GameObject::Roots().back();

    EXPECT_NEAR(SecondsUntil([&] { return !reported.empty(); }), 0.8, SLACK);
    EXPECT_THAT(stars->transform()->position(), IsAt(Vector2(PLACE)));
    RunSeconds(1.5);
    // At about 2.3 s the stars have stopped playing but are still handed out, and they go back
    // roughly 0.5 s later.
    EXPECT_FALSE(stars->GetComponentInChildren<ParticleSystem>()->isPlaying());
    EXPECT_NEAR(SecondsUntilAllAreBack(), 0.5, SLACK);
    EXPECT_THAT(reported, ElementsAre(13));
}

TEST_F(Effects, GainedStarsLandInTheirSlots) {
    const auto result = Show(R"({
        "components": {"StarEffectHandler": {"kStar1": "1", "kStar2": "2", "kStar3": "3"}},
        "children": [{"name": "1", "position": [-128, 64, 0], "components": {"VexilLazyTexture": {}}},
                     {"name": "2", "components": {"VexilLazyTexture": {}}},
                     {"name": "3", "components": {"VexilLazyTexture": {}}}]})");
    const auto stars = result->GetComponent<StarEffectHandler>();
    const auto slot = [&](const char* name) { return W4UIPrefs::FindCall_LazySprite(result, name)->fileUri(); };
    // No stars gained means that nothing is taken from the pool.
    stars->Play(0);
    EXPECT_THAT(HandedOut(), IsEmpty());

    stars->Play(2);
    RunSeconds(0.15);
    // The newest star stands on the first slot: the numbers agree at 640 pixels to a unit, as -128
    // / 640 = -0.2 and 64 / 640 = 0.1. The second slot stays empty until its own star has landed.
    EXPECT_THAT(GameObject::Roots().back()->transform()->position(), At(-0.2f, 0.1f));
    EXPECT_EQ(slot("2"), "");
    EXPECT_NEAR(0.15 + SecondsUntilAllAreBack(), 0.84, SLACK);
    EXPECT_EQ(slot("2"), "addons/textures/BIGSTAR-01");
    EXPECT_EQ(slot("3"), "");

    stars->Play(3);
    // Closing the result in mid-flight returns the stars at once, with no frame in between.
    result->SetActive(false);
    EXPECT_THAT(HandedOut(), IsEmpty());
}

TEST_F(Effects, RabbitFliesInAfterTheLayoutAndAgainForAScript) {
    BallAnimationHandler::Register();
    // No screen is open yet, and the script call must still pass without an error.
    EXPECT_EQ(Run("RABBIT.ShowRabbit()"), "");
    const auto screen = Show(R"({
        "components": {"BallAnimationHandler": {"kRabbit": "Rabbit", "Container": "Area"}},
        "children": [{"name": "Area", "components": {"StretchedSticker": {}}},
                     {"name": "Rabbit", "position": [30, 50, 0]}]})");
    const Ref<Transform> rabbit = Child(screen, "Rabbit");
    // The first pass is started by showing the screen, the second by the script call at the end of
    // the loop. That call has to hide the rabbit again, or the second wait would end at once
    // instead of after 0.6 s.
    for (int play = 0; play < 2; ++play) {
        EXPECT_NEAR(SecondsUntil([&] { return rabbit->gameObject()->activeSelf(); }), 0.6, SLACK);
        // It appears high above its place and drops to the position given in the layout within
        // 0.25 s.
        EXPECT_GT(rabbit->localPosition().y, 200);
        RunSeconds(0.25);
        EXPECT_THAT(rabbit->localPosition(), At(30, 50));
        EXPECT_THAT(rabbit->localScale(), At(1, 1));
        Run("RABBIT.ShowRabbit()");
    }
}

}  // namespace
