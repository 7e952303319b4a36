/*
 * Starts coroutines on a host component and checks in which frame they go on, how they end and
 * what they leave behind. A routine's body does not run until StartCoroutine takes it; it then
 * runs at once up to its first wait. Shared counters passed by value live in the coroutine's
 * frame, so they show both how far a routine came and whether its frame was freed.
 */
#include <gmock/gmock.h>

#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Host : public Component {
public:
    Routine CoCount(std::shared_ptr<int> count) {
        // The first addition happens at the start, before any wait. Each later one reads mStep
        // through this, so the routine must not be resumed once its host is gone.
        for (;; co_await NextFrame{}) *count += mStep;
    }

private:
    int mStep = 1;
};

Ref<Host> MakeHost() {
    return GameObject::Create("host")->AddComponent<Host>();
}

class Routines : public EngineTest {
protected:
    Ref<Host> mHost = MakeHost();
    std::shared_ptr<int> mCount = std::make_shared<int>();
};

template <class Wait>
Routine CoWait(Wait wait) {
    co_await wait;
}

// Acts in its second step, and counts on if it survives that.
Routine CoAct(std::function<void()> act, std::shared_ptr<int> count) {
    co_await NextFrame{};
    act();
    for (;; co_await NextFrame{}) ++*count;
}

Routine CoNested(Routine inner, std::shared_ptr<int> endFrame) {
    // If the inner routine fails or is stopped, the line below is not reached and the frame is not
    // recorded.
    co_await std::move(inner);
    *endFrame = Time::frameCount();
}

TEST_F(Routines, WaitsEndOnTheirFrameAndNestingCostsNone) {
    // At 60 frames a second 0.11 s is 6.6 frames and ends on the 7th, while a wait of 0 still
    // takes one frame.
    for (const auto& [seconds, frames] : {std::pair{0.0f, 1}, {0.1f, 6}, {0.6f, 36}, {0.11f, 7}, {60.0f, 3600}}) {
        const int start = Time::frameCount();
        // Both levels write to the same counter and the outer writes last, so a frame lost to
        // nesting would show.
        mHost->StartCoroutine(CoNested(CoNested(CoWait(WaitForSeconds{seconds}), mCount), mCount));
        RunFrames(frames + 1);
        EXPECT_EQ(*mCount - start, frames) << seconds;
    }
}

TEST_F(Routines, ARoutineMayEndItselfInEveryWay) {
    // The ways read mHost when they are called, so each acts on the host made for its own pass.
    const std::function<void()> ways[] = {
        [&] { mHost->StopCoroutine("CoAct"); },
        [&] { mHost->StopAllCoroutines(); },
        [&] { DestroyImmediate(mHost->gameObject()); },
        [&] {
            // Switching the object on again must not bring back the routine that switching it off
            // ended.
            mHost->gameObject()->SetActive(false);
            mHost->gameObject()->SetActive(true);
        },
    };
    for (const auto& way : ways) {
        mHost = MakeHost();
        *mCount = 0;
        const RoutineHandle handle = mHost->StartCoroutine("CoAct", CoNested(CoAct(way, mCount), mCount));
        RunFrames(3);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(*mCount, 1) << "it runs on to its next wait, and no further";
        // The copies of the pointer lived in the two coroutine frames; the one left is the
        // fixture's.
        EXPECT_EQ(mCount.use_count(), 1) << "its frames are freed";
    }
}

TEST_F(Routines, AFailureEndsThatRoutineOnly) {
    const auto untouched = std::make_shared<int>();
    mHost->StartCoroutine("CoFail", CoNested(CoAct([] { throw std::runtime_error("boom"); }, untouched), untouched));
    mHost->StartCoroutine(mHost->CoCount(mCount));
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("CoFail"), HasSubstr("boom"))));
    EXPECT_EQ(*untouched, 0);
    // One at the start and one in each of the two frames.
    EXPECT_EQ(*mCount, 3);
}

TEST_F(Routines, AMethodOfADestroyedObjectIsNotResumedAndItsWaiterGoesOn) {
    const auto owner = MakeHost();
    // The routine belongs to owner but runs on mHost, so owner's end does not stop it through its
    // host.
    const RoutineHandle waiter = mHost->StartCoroutine(CoWait(mHost->StartCoroutine(owner->CoCount(mCount))));
    Destroy(owner);
    RunFrames();
    // Destroy waits for the end of the frame, so the count still reaches 2 here. In the next frame
    // the routine ends unresumed, and its waiter is released.
    EXPECT_TRUE(waiter.IsRunning());
    RunFrames();
    EXPECT_EQ(*mCount, 2);
    EXPECT_FALSE(waiter.IsRunning());
}

TEST_F(Routines, NothingStartsOnAnInactiveObject) {
    mHost->gameObject()->SetActive(false);
    EXPECT_FALSE(mHost->StartCoroutine(mHost->CoCount(mCount)).IsRunning());
    EXPECT_EQ(*mCount, 0);
}

}  // namespace
