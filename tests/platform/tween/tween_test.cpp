/*
 * Checks the ease curves against their formulas and then runs tweens on one node, frame by frame,
 * to see where it stands and which callbacks fire. The fixture's helpers start a linear move along
 * x, record events by name and let time pass before reading x. The tweens live in a registry
 * outside the fixture, found by handle, by id or by target, and the tests tell these three ways
 * apart. Expected positions are worked out from elapsed time, so the order of starting, waiting
 * and reading matters.
 */
#include "platform/tween/tween.h"

#include <gmock/gmock.h>

#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

TEST(Eases, FollowTheirClosedFormulas) {
    constexpr double PI = std::numbers::pi, S = 1.70158;
    // The bounce formula has only the first two arcs and holds up to 8/11, about 0.727, so the
    // sampled times must stay below that. OUTBACK is written in capitals to show that case does
    // not matter in a name.
    const std::pair<const char*, double (*)(double)> curves[] = {
        {"linear", [](double t) { return t; }},
        {"InSine", [](double t) { return 1 - std::cos(t * PI / 2); }},
        {"OutSine", [](double t) { return std::sin(t * PI / 2); }},
        {"InOutSine", [](double t) { return (1 - std::cos(t * PI)) / 2; }},
        {"OutQuad", [](double t) { return t * (2 - t); }},
        {"InOutCubic", [](double t) { return t < 0.5 ? 4 * t * t * t : 1 + 4 * std::pow(t - 1, 3); }},
        {"OutQuart", [](double t) { return 1 - std::pow(t - 1, 4); }},
        {"InQuint", [](double t) { return t * t * t * t * t; }},
        {"OutExpo", [](double t) { return 1 - std::pow(2, -10 * t); }},
        {"OutCirc", [](double t) { return std::sqrt(t * (2 - t)); }},
        {"OutElastic", [](double t) { return 1 + std::pow(2, -10 * t) * std::sin((10 * t - 0.75) * 2 * PI / 3); }},
        {"OUTBACK", [](double t) { return 1 + (S + 1) * std::pow(t - 1, 3) + S * std::pow(t - 1, 2); }},
        {"OutBounce", [](double t) { return t < 4 / 11.0 ? 121 * t * t / 16 : 0.75 + std::pow(11 * t - 6, 2) / 16; }},
    };
    for (const auto& [name, formula] : curves) {
        const Ease ease = EaseFromName(name).value();
        for (const float t : {0.1f, 0.3f, 0.55f, 0.7f}) EXPECT_NEAR(EvaluateEase(ease, t), formula(t), 1e-6) << name;
        // The ends are compared exactly and not with the formulas, because OutExpo's gives 1 -
        // 2^-10 at 1, about 0.999, where the tween has to arrive at its target.
        EXPECT_EQ(EvaluateEase(ease, 0), 0);
        EXPECT_EQ(EvaluateEase(ease, 1), 1);
    }
    EXPECT_EQ(EaseFromName("InOutBounce"), Ease::InOutBounce);
    EXPECT_FALSE(EaseFromName("Wobbly"));
}

class Tweening : public EngineTest {
protected:
    Tween Slide(float to, float duration) const {
        return Tweens::LocalMove(mNode, {to, 0, 0}, duration).SetEase(Ease::Linear);
    }
    // The text is copied into the callback, which runs long after the parameter is gone.
    Tween::Callback Note(std::string event) {
        return [this, event] { mEvents.push_back(event); };
    }
    // Time runs on from the previous call: 0.5 and then 2 reads the node 2.5 seconds after the
    // start.
    float XAfter(double seconds) {
        RunSeconds(seconds);
        return mNode->localPosition().x;
    }

    Ref<Transform> mNode = GameObject::Create("node")->transform();
    std::vector<std::string> mEvents;
};

TEST_F(Tweening, EachKindIsWhereItShouldBeOnTheWayAndAtTheEnd) {
    const Vector3 corner[] = {{0, 30, 0}, {10, 30, 0}}, arch[] = {{5, 5, 0}, {10, 0, 0}};
    // Positions are x after the given seconds and again two seconds later. Out-quad at half time
    // is 0.5 * 1.5 = 0.75 of 8, so 6. The corner path is 30 + 10 = 40 long and takes 2 seconds, so
    // after 1.75 it has gone 35, which is 5 into the second leg. In a sequence the speed setting
    // has no effect: 2 stays a duration and gives 4 after one second, where a speed would give 2.
    const struct {
        const char* name;
        std::function<Tween()> start;
        double seconds;
        float then, atLast;
    } cases[] = {
        {"out-quad by default", [&] { return Tweens::LocalMove(mNode, {8, 0, 0}, 1); }, 0.5, 6, 8},
        {"delay", [&] { return Slide(8, 1).SetDelay(0.5f); }, 1, 4, 8},
        {"speed", [&] { return Slide(8, 4).SetSpeedBased(); }, 0.5, 2, 8},
        {"snapping", [&] { return Slide(3.2f, 1).SetSnapping(); }, 0.5, 2, 3},
        {"restart", [&] { return Slide(8, 1).SetLoops(2); }, 1.25, 2, 8},
        {"yoyo", [&] { return Slide(8, 1).SetLoops(2, LoopType::Yoyo); }, 1.25, 6, 0},
        {"incremental", [&] { return Slide(8, 1).SetLoops(2, LoopType::Incremental); }, 1.25, 10, 16},
        {"no duration", [&] { return Slide(8, 0); }, 0.1, 8, 8},
        {"path", [&] { return Tweens::LocalPath(mNode, corner, 2).SetEase(Ease::Linear); }, 1.75, 5, 10},
        {"curve", [&] { return Tweens::Path(mNode, arch, 1, PathType::CatmullRom).SetEase(Ease::Linear); }, 0.5, 5, 10},
        {"punch", [&] { return Tweens::PunchPosition(mNode, {8, 0, 0}, 1.5f, 0); }, 0.5, 8, 0},
        {"shake", [&] { return Tweens::ShakePosition(mNode, 1, {5, 5, 0}, 10, 90); }, 1, 0, 0},
        {"child's speed", [&] { return Tweens::MakeSequence().Append(Slide(8, 2).SetSpeedBased()); }, 1, 4, 8},
        {"looping sequence",
         [&] { return Tweens::MakeSequence().Append(Slide(8, 0.5f)).Append(Slide(4, 0.5f)).SetLoops(2); }, 1.25, 4, 4},
    };
    for (const auto& c : cases) {
        // The previous case left the node at its own end, and the expected values count from 0.
        mNode->ResetLocal();
        const Tween tween = c.start();
        EXPECT_NEAR(XAfter(c.seconds), c.then, 1e-3) << c.name;
        EXPECT_EQ(XAfter(2), c.atLast) << c.name;
        EXPECT_FALSE(tween.IsActive()) << c.name;
    }
}

TEST_F(Tweening, ARotationTakesTheNearerWay) {
    mNode->SetLocalEulerAngles({0, 0, 5});
    Tweens::LocalRotate(mNode, {0, 0, -15}, 1).SetEase(Ease::Linear);
    RunSeconds(0.5);
    // Halfway from 5 down to -15 is -5, read back as 355. The longer way round would pass 175
    // here.
    EXPECT_NEAR(mNode->localEulerAngles().z, 355, 1e-2);
}

// The handle is taken by value so that the coroutine owns it across the wait. The check runs in
// the frame in which the wait ends, so a tween that finished one frame later would fail it.
Routine CoExpectOver(Tween tween, float seconds) {
    co_await WaitForSeconds{seconds};
    EXPECT_FALSE(tween.IsActive()) << seconds;
}

TEST_F(Tweening, NoneEndsLaterThanAWaitOfItsLength) {
    // Lengths from 0 to 3 seconds are started in different frames, so rounding in the summed frame
    // times gets many chances to make a tween and a wait disagree.
    for (int hundredths = 0; hundredths <= 300; ++hundredths) {
        const float seconds = ToFloat(hundredths) / 100;
        mNode->StartCoroutine(CoExpectOver(Slide(1, seconds), seconds));
        RunFrames();
    }
    // This outlasts the longest wait, so the last coroutine has made its check before the count is
    // taken.
    RunSeconds(3.1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Tweening, CompletingFindsIdsAndTargetsButFiresNothingInsideASequence) {
    // A loop of no duration that never ends must neither hang a frame nor be finished by the
    // Complete() below, although it has the same id as the sequence.
    const Tween endless = Tweens::Scale(mNode, Vector3(2), 0).SetLoops(Tween::ENDLESS).SetId("id");
    Tweens::MakeSequence()
        .Append(Slide(8, 1).SetId("child").OnComplete(Note("child")))
        .InsertCallback(0, Note("early"))
        .InsertCallback(2, Note("late"))
        .SetId("id")
        .OnComplete(Note("complete"));
    EXPECT_NEAR(XAfter(0.5), 4, 1e-3);
    // A tween inside a sequence cannot be reached by its own id, so nothing is killed.
    EXPECT_EQ(Tweens::Kill("child"), 0);
    Tweens::Complete("id");
    EXPECT_EQ(mNode->localPosition().x, 8);
    // Completing at half a second moves the node to its end but skips the callback at 2 seconds
    // and the child's own. Only the sequence's OnComplete still fires.
    EXPECT_THAT(mEvents, ElementsAre("early", "complete"));
    EXPECT_TRUE(endless.IsActive());
    EXPECT_EQ(Tweens::Kill(mNode), 1);
}

TEST_F(Tweening, ACallbackMayKillItsTweenDestroyItsTargetOrFail) {
    // The given callback and "next" are due at the same time and run in the order of insertion, so
    // "next" tells whether the sequence went on after the callback. The events are handed over and
    // cleared for the following run.
    const auto run = [&](Tween::Callback callback) {
        Tweens::MakeSequence()
            .Append(Slide(8, 0.2f))
            .InsertCallback(0.1f, callback)
            .InsertCallback(0.1f, Note("next"))
            .SetId("id")
            .OnComplete(Note("complete"));
        RunSeconds(0.3);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
        return std::exchange(mEvents, {});
    };
    EXPECT_THAT(run([] { Tweens::Kill("id"); }), ElementsAre());
    EXPECT_THAT(run([] { Tweens::Complete("id"); }), ElementsAre("complete"));
    EXPECT_THAT(run([] { throw std::runtime_error("boom"); }), ElementsAre("next", "complete"));
    EXPECT_THAT(TakeErrors(), ElementsAre("tween callback: boom"));
    EXPECT_THAT(run([&] { mNode->gameObject()->SetActive(false); }), ElementsAre("next", "complete"));
    // This has to be the last run, since it destroys the node that the others move.
    EXPECT_THAT(run([&] { DestroyImmediate(mNode->gameObject()); }), ElementsAre());
}

// The child reads its start value anew at each restart; only the handle reaches the sequence at its end.
TEST_F(Tweening, AKeptSequenceWaitsAtItsEndUntilRestartedOrKilledByItsHandle) {
    const Sequence kept = Tweens::MakeSequence().Append(Slide(8, 1).OnComplete(Note("child")));
    kept.SetId("id").SetKept().OnComplete(Note("complete")).OnKill(Note("kill"));
    EXPECT_NEAR(XAfter(1.5), 8, 1e-3);
    EXPECT_THAT(std::exchange(mEvents, {}), ElementsAre("child", "complete"));
    EXPECT_TRUE(kept.IsActive());
    // A kept sequence that waits at its end still has a valid handle, but it is neither counted
    // nor found by its id.
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(Tweens::Kill("id") + Tweens::Complete("id"), 0);

    mNode->SetLocalPosition({4, 0, 0});
    kept.Restart();
    // Halfway from the new start at 4 to 8 is 6. With the old start at 0 it would be 4, far
    // outside the tolerance.
    EXPECT_NEAR(XAfter(0.5), 6, 0.1);
    EXPECT_NEAR(XAfter(1), 8, 1e-3);
    EXPECT_THAT(std::exchange(mEvents, {}), ElementsAre("child", "complete"));

    kept.Kill();
    EXPECT_FALSE(kept.IsActive());
    EXPECT_THAT(mEvents, ElementsAre("kill"));
}

}  // namespace
