/*
 * Runs tweens, popups, fades and sprite-sheet effects for chosen times and compares scale, colour,
 * position and callbacks with what they should be at that moment. Many tests start an animation
 * again, or stop it, while it is under way, because a value read in mid-flight could be mistaken
 * for the resting one. The sheet tests build their object inactive, set the component's fields and
 * only then activate it, while the others mostly show an object described in JSON.
 */
#include "assets/scenes/scene_load.h"
#include "platform/pack/files.h"
#include "ui/animation/beam.h"
#include "ui/animation/camera_fade.h"
#include "ui/animation/change_shine_handler.h"
#include "ui/animation/looping.h"
#include "ui/animation/twirla_extension.h"
#include "ui_test.h"

namespace {

using Animation = UiTest;
using Twirla = TwirlaExtension;

constexpr std::string_view WHITE_BOX =
    R"({"components": {"UITexture": {"texture": "white", "width": 50, "height": 50}}})";

// The second flash starts while the widget is still red, and the second pop while the scale is
// still 2. Ending at white and at 1 shows that neither takes the current value for the resting
// one. The first flash is replaced, so its callback is not called.
TEST_F(Animation, OverlappingPopsAndFlashesEndAtRest) {
    const auto go = Show(WHITE_BOX);
    const auto widget = go->GetComponent<UIWidget>();
    std::string calls;
    for (const char* name : {"first", "second"}) {
        Twirla::DOHittedColor(widget, {1, 0, 0, 1}, [&calls, name] { calls += name; });
        RunSeconds(0.25);
        EXPECT_EQ(widget->color().g, 0);
    }
    RunSeconds(0.3);
    EXPECT_EQ(calls, "second");
    EXPECT_EQ(widget->color(), Color::WHITE);

    for (int i = 0; i < 2; ++i) {
        Twirla::DOPopScale(go, 2);
        RunSeconds(0.25);
        // The second pop also peaks at 2, not at 2 times 2.
        EXPECT_THAT(go->transform()->localScale(), At(2, 2));
    }
    RunSeconds(0.3);
    EXPECT_THAT(go->transform()->localScale(), At(1, 1));
}

// The kill is addressed to the object, so its rotation stays where the shake has left it, near 5
// degrees. The width tween belongs to the widget and runs on to its end.
TEST_F(Animation, KillingAnObjectsTweensLeavesThoseOfItsWidget) {
    const auto go = Show(WHITE_BOX);
    const auto widget = go->GetComponent<UIWidget>();
    Twirla::DOShakePunch(go);
    RunSeconds(2.2 + 0.2);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 5, 0.5);
    Twirla::DOSpriteWidth(widget, 100.7f, 1);
    Twirla::TwirlaKill(go);
    RunSeconds(1.1);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 5, 0.5);
    // The width is cut to a whole number, not rounded: 100.7 gives 100.
    EXPECT_EQ(widget->width(), 100);
}

TEST_F(Animation, TheFadeCoversEverythingAndEveryFadeReportsItsEnd) {
    Show(WHITE_BOX);
    InstallScreenFade();
    int finished = 0;
    const auto fade = [&](float from, float to, float seconds, float delay) {
        Service<ScreenFade>::Get().StartAlphaFade(from, to, seconds, delay, [&] { ++finished; });
    };
    fade(0, 1, 0.3f, 0);
    // Without a template the callback comes at once, before any frame has run.
    EXPECT_EQ(finished, 1) << "there is no template yet";

    AppRoot::instance()->kFadePrefab = Template(ReadFile(SourceDir() / "content/resources/FadeOverlay.json"));
    fade(0, 1, 2, 0);
    // This fade takes over from the one above. Its starting alpha of 1 already holds during the
    // 0.2 s delay, so the screen is black at 0.1 s. At 0.7 s it is halfway, (0.7 - 0.2) / 1, and
    // the white box shows as about 128.
    fade(1, 0, 1, 0.2f);
    RunSeconds(0.1);
    EXPECT_EQ(CenterPixel().r, 0);
    RunSeconds(0.6);
    EXPECT_NEAR(CenterPixel().r, 128, 8);
    EXPECT_TRUE(CameraFade::IsCovering()) << "still dim";
    RunSeconds(1.5);
    EXPECT_EQ(CenterPixel().r, 255);
    EXPECT_FALSE(CameraFade::IsCovering());
    // One from the fade without a template and one from each of the two that overlapped.
    EXPECT_EQ(finished, 3);
}

// The window rests at scale 2, not 1. The second pop begins while the first has it above 2.1, yet
// must bring it back to 2, and only the second callback may arrive.
TEST_F(Animation, APopupThatPopsAgainCallsBackOnceAndEndsAtItsOwnScale) {
    const auto popup = Show(R"({"name": "Popup", "components": {"VexilPopupAnimation": {"mTarget": "Window"}},
                                "children": [{"name": "Window", "active": false, "scale": 2}]})");
    SetGlobal("popup", popup);
    ASSERT_EQ(Run(R"(VexilPopup.AnimateShowPopup(popup, function() Probe.Note(popup, "first") end))"), "");
    RunSeconds(0.1);
    EXPECT_GT(Child(popup, "Window")->localScale().x, 2.1f);
    ASSERT_EQ(Run(R"(VexilPopup.AnimateShowPopup(popup, function() Probe.Note(popup, "second") end, 700))"), "");
    RunSeconds(0.3);
    EXPECT_THAT(Child(popup, "Window")->localScale(), At(2, 2));
    EXPECT_THAT(TakeNotes(), ElementsAre("Popup(Clone): second"));
}

TEST_F(Animation, APuddingStopsForGoodAlsoBeforeItsHeightHasBegun) {
    const auto go = Show(R"({"components": {"AnimatePudding": {"kTargetScale": [2, 0.5], "playNotRandom": true}}})");
    const auto pudding = go->GetComponent<AnimatePudding>();
    RunFrames(2);
    pudding->StopAnimation();
    RunSeconds(0.5);
    // Compared exactly: a height tween that started after the stop would already have changed the
    // scale.
    EXPECT_EQ(go->transform()->localScale(), Vector3(1));

    // Played once, the pudding is squashed to its target height after 0.7 s and has returned to 1
    // at 1.7 s, with no further round.
    pudding->playOnce = true;
    pudding->StartAnimation();
    RunSeconds(0.7);
    EXPECT_NEAR(go->transform()->localScale().y, 0.5f, 0.02f);
    RunSeconds(1);
    EXPECT_THAT(go->transform()->localScale(), At(1, 1));
}

TEST_F(Animation, LoopsLeaveNoTweenBehindAndABobReturnsToRest) {
    const auto go = Show(R"({"components": {"AnimateScaleUpDown": {}}, "children": [
        {"name": "Goods", "components": {"GameGoodsHandler": {}}}, {"name": "Bob", "position": [5, 5]}]})");
    const auto bob = Child(go, "Bob");
    AnimateUpDown::Create(bob->gameObject(), 3, 0, {0, 10, 0});
    RunSeconds(3);
    // The offset of 10 is added to the place where the bob started, 5 + 10.
    EXPECT_THAT(bob->localPosition(), At(5, 15));
    EXPECT_NEAR(Child(go, "Goods")->localPosition().y, 100, 3);
    go->SetActive(false);
    RunFrames();
    EXPECT_THAT(bob->localPosition(), At(5, 5));
    // The count covers the whole process, so the scale loop and the goods must have ended their
    // tweens as well.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// The check at the top of the second round is the point: the arrow was switched off at alpha 1 and
// must start from 0 when it is enabled again.
TEST_F(Animation, ArrowsShineAgainAfterBeingEnabledInMidGlow) {
    const auto go = Show(R"({"components": {"ChangeShineHandler": {}},
                             "children": [{"name": "arrow1", "components": {"VexilLazyTexture": {}}}]})");
    const auto arrow = go->GetComponentInChildren<UIWidget>();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(arrow->alpha(), 0);
        RunSeconds(3.5);
        EXPECT_EQ(arrow->alpha(), 1);
        go->SetActive(false);
        go->SetActive(true);
    }
}

// Builds an inactive object with a line renderer and the component under test. The field keeps the
// renderer of the latest call only.
class Sheets : public UiTest {
protected:
    // The component is woken once the test has set it up and activated the object.
    template <class T>
    Ref<T> Make(std::string_view shader = "Particles/Sheet") {
        const auto material = Assets::Create<Material>(Shader::Find(shader));
        // The fraction is dropped: 2 by 2 makes the four frames, 0 to 3, that the loop test
        // counts.
        material->SetFloat("_SizeX", 2.9f);
        material->SetFloat("_SizeY", 2);
        const auto go = GameObject::Create("Effect");
        go->SetActive(false);
        mLine = go->AddComponent<LineRenderer>();
        mLine->SetSharedMaterial(material);
        return go->AddComponent<T>();
    }

    Ref<LineRenderer> mLine;
};

TEST_F(Sheets, FramesStepByTheLoopType) {
    using enum SheetAnimation::LoopType;
    for (const auto& [loop, wanted] :
         {std::pair{Once, "1233333"}, {Loop, "1230123"}, {PingPong, "1232101"}, {SpecifyFrame, "2222222"}}) {
        const auto sheet = Make<Qfx7_ParticleKFAnimation>();
        sheet->mLoopType = loop;
        sheet->mSpecifyFrame = 2;
        // A little less than the 0.1 s between samples, so each sample sees one more step. After
        // seven samples 0.7 / 0.09 is 7.8, still seven steps, and ping-pong reads 1, 2, 3, 2, 1,
        // 0, 1.
        sheet->mInterval = 0.09f;
        sheet->gameObject()->SetActive(true);
        std::string frames;
        for (int i = 0; i < 7; ++i) {
            RunFrames(6);
            frames += std::to_string(ToInt(mLine->material()->GetFloat("_Index")));
        }
        EXPECT_EQ(frames, wanted);
    }
}

TEST_F(Sheets, ABeamGrowsFromItsStartEachTimeItIsEnabled) {
    const auto beam = Make<Qfx7_LineBBParticle>();
    beam->mExtendTime = 0.5f;
    beam->mUVAnimType = Qfx7_LineBBParticle::UVAnimation::Roll;
    beam->mLoopType = SheetAnimation::LoopType::PingPong;
    beam->rollSpeed = {2, 0};
    for (int round = 0; round < 2; ++round) {
        beam->gameObject()->SetActive(true);
        beam->mStartPos = {1, 0, 0};
        beam->mEndPos = {1, 4, 0};
        RunFrames();
        EXPECT_THAT(mLine->positions.back(), At(1, 0));
        // 15 frames are 0.25 s, half of the extend time, so the tip is halfway to y 4.
        RunFrames(15);
        EXPECT_THAT(mLine->positions.back(), At(1, 2));
        RunFrames(29);
        EXPECT_THAT(mLine->positions, ElementsAre(At(1, 0), At(1, 2), At(1, 4)));
        // After about 0.75 s at speed 2 the offset has run to 1.5, which comes back into range as
        // 0.5.
        EXPECT_NEAR(mLine->material()->mainTextureOffset.x, 0.5f, 0.05f);
        beam->gameObject()->SetActive(false);
        // Disabling clears the line at once, without a frame, so the next round cannot begin with
        // the old beam.
        EXPECT_THAT(mLine->positions, IsEmpty());
    }
}

TEST_F(Sheets, AMaterialThatIsNoSheetIsReportedAndLeavesTheBeamInert) {
    const auto beam = Make<Qfx7_LineBBParticle>("Particles/Additive");
    beam->gameObject()->SetActive(true);
    beam->mEndPos = {1, 0, 0};
    RunFrames();
    // Exactly one error is expected. Taking it here also keeps the fixture from failing the test
    // over it.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("[LineBBParticle]检测到非法Shader!GameObject路径: /Effect|材质: ")));
    EXPECT_THAT(mLine->positions, IsEmpty());
}

}  // namespace
