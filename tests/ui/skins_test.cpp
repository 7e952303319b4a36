/*
 * Checks bubble skins that animate by tweens, timed routines or an animator. Most tests create a
 * skin on the stage, start it and measure the seconds until a visible sign appears. Skins are
 * pooled, so several tests recycle one in mid-animation and check that nothing of its old state
 * comes back.
 */
#include "assets/textures/vexil_lazy_texture.h"
#include "effects_test.h"
#include "platform/engine/parts/animator.h"
#include "ui/effects/skins/spike_skins.h"
#include "widgets/sprites/ui_sprite.h"

namespace {

using Skins = EffectsTest;

TEST_F(Skins, IceCoversTheCellsOfItsShape) {
    struct Case {
        const char* texture;
        int shape;
        Vector2 size, offset;
    };
    const auto ice = IceCubeBubbleHandler::Create(mStage);
    for (const auto& c :
         {Case{"png/ICE-BIG-TRIANGLE-1", 1, {110, 103}, {0, -26}},
          Case{"png/ICE-BIG-DIAMOND-1", 2, {118, 157}, {30, 0}}, Case{"png/ICE-BIG-LARGE-1", 3, {157, 157}, {}},
          Case{"png/ICE-BIG-SINGLE-1", 0, {60, 60}, {}}, Case{"png/ICE-BIG-SINGLE-1", 4, {128, 128}, {}}}) {
        // One ice object serves all cases, so each call must also clear the last offset: the
        // diamond's 30, half a cell of 60, has to be gone for the large shape. Shape 4 gets 128 by
        // 128 and no offset.
        ice->SetSprite(c.texture, c.shape, 60, 52.5f);
        EXPECT_THAT(Vector2(ice->mIceCube->width(), ice->mIceCube->height()), IsAt(c.size)) << c.shape;
        EXPECT_THAT(ice->mIceCube->transform()->localPosition(), IsAt(c.offset)) << c.shape;
    }
}

TEST_F(Skins, CloudWobblesUntilItIsRecycled) {
    const auto cloud = CloudBubbleHandler::Create(mStage);
    cloud->Play();
    // A second Play must not add a second tween; the count below stays at one.
    cloud->Play();
    EXPECT_LT(SecondsUntil([&] { return cloud->mCloudSprite->transform()->localScale().y < 0.93f; }), 1.7);
    RunSeconds(1);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    GreenRecycle(cloud->gameObject());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Skins, MineGlowsAgainAfterARecycleInMidGlowButNotOnceStopped) {
    const auto mine = ColorMineHandler::Create(mStage);
    const auto glows = [&] { return mine->mGlow->alpha() > 0.99f; };
    EXPECT_LT(SecondsUntil(glows), 3.1);
    GreenRecycle(mine->gameObject());
    // The pool hands back the same object, so mine and the glows lambda still refer to the live
    // skin. It must start dark and wait out a new pause.
    ASSERT_EQ(ColorMineHandler::Create(mStage), mine);
    EXPECT_EQ(mine->mGlow->alpha(), 0);
    EXPECT_LT(SecondsUntil(glows), 3.1);

    mine->StopAnimation();
    // Gives a glow that is under way time to fade. After that, ten seconds means that none was
    // seen.
    RunSeconds(1);
    EXPECT_EQ(SecondsUntil([&] { return mine->mGlow->alpha() > 0.01f; }), 10);
}

// The pause is tested before the frame's time is added to it, so the glow begins in the frame after the one in which
// the count passes a second, and its tween first moves in the frame after that.
TEST_F(Skins, MineGlowsTwoFramesAfterItsPauseHasPassed) {
    const auto mine = ColorMineHandler::Create(mStage);
    mine->StopAnimation();
    RunSeconds(2);
    mine->StartAnimation();
    // The increment runs after the body, so it adds the time of the frame just run. The loop ends
    // right after the frame in which the count passes one second.
    for (float counted = 0; counted <= 1; counted += Time::deltaTime()) RunFrames();
    RunFrames();
    EXPECT_EQ(mine->mGlow->alpha(), 0);
    RunFrames();
    EXPECT_GT(mine->mGlow->alpha(), 0);
}

TEST_F(Skins, SpikesBlinkAndComeBackWithOpenEyes) {
    const auto pink = SpikePinkHandler::Create(mStage);
    const auto lid = Child(pink->gameObject(), "blink-L")->gameObject();
    pink->Play();
    EXPECT_LT(SecondsUntil([&] { return lid->activeSelf(); }), 3.1);
    EXPECT_NEAR(SecondsUntil([&] { return !lid->activeSelf(); }), 0.42, SLACK);
    // Waits for the next blink so that the recycle happens with the lid closed.
    SecondsUntil([&] { return lid->activeSelf(); });
    GreenRecycle(pink->gameObject());
    // The result is not needed: the pool gives back the same object, and lid still points into it.
    SpikePinkHandler::Create(mStage);
    EXPECT_FALSE(lid->activeSelf());

    const auto sleepy = SpikeSleepyHandler::Create(mStage);
    const auto eyes = W4UIPrefs::FindCall_sprite(sleepy->gameObject(), "blink");
    sleepy->Play();
    EXPECT_LT(SecondsUntil([&] { return eyes->spriteName() == "eye_03"; }), 3.5);
    sleepy->StopAnimation();
    EXPECT_FALSE(eyes->gameObject()->activeSelf());
    // Playing after a stop must show the eyes again and begin from the first picture, not from
    // eye_03.
    sleepy->Play();
    RunSeconds(0.5);
    EXPECT_EQ(eyes->spriteName(), "eye_01");
}

TEST_F(Skins, CopyGlintsAgainAndAgain) {
    const auto copy = CopyBubbleHandler::Create(mStage);
    copy->Play();
    for (int glint = 0; glint < 3; ++glint) {
        EXPECT_LT(SecondsUntil([&] { return copy->mShine->spriteName() == "shine_04"; }), 6.1);
        // Moves past shine_04, or the next round would find the same glint and end at once.
        RunSeconds(0.5);
    }
}

TEST_F(Skins, WingsFollowTheFlySwitch) {
    const auto animator = WingBalloonHandler::CreateWing(mStage)->GetComponent<Animator>();
    animator->Play("wingIdle");
    for (const bool fly : {true, false}) {
        animator->SetBool("fly", fly);
        RunFrames(2);
        // With fly on, the animator must have left wingIdle; with it off, it must be back there
        // within two frames.
        EXPECT_EQ(animator->currentState() != "wingIdle", fly);
    }
}

}  // namespace
