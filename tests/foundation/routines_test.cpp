/*
 * Checks coroutines that run on the fixture's root object, and how their progress and failures
 * reach the log. Tests start a routine, let frames or seconds pass, and then compare counters and
 * log lines.
 */
#include <gmock/gmock.h>

#include "foundation/coroutine_tool.h"
#include "foundation/log/debug_util.h"
#include "foundation/services.h"
#include "support/engine_test.h"
#include "support/kept_value.h"

namespace {

// Counts 1 and 2 each wait for a frame; the step to 3 throws. The braces in the message must reach
// the log unformatted.
Routine CoCountThenFail(int* steps) {
    for (; ++*steps < 3;) co_await NextFrame{};
    throw std::runtime_error("{broken}");
}

struct Unload : PendingUnload {
    bool IsUnloadPending() const override { return pending; }
    int ActiveRequestCount() const override { return 4; }
    bool pending = true;
};

struct Runners : EngineTest {
    KeptValue<std::atomic<bool>> mLogOnConsole{FWDebugUtil::EnableLog};
    Ref<AppRoot> mRoot = GameObject::Create("Root")->AddComponent<AppRoot>();
};

}  // namespace

TEST_F(Runners, ABoostedRoutineStartsAtOnceStopsByNameAndLogsItsFailure) {
    int stopped = 0;
    int failing = 0;
    CoroutineToolX::X_StartBoostCoroutine(mRoot, "stopped", CoCountThenFail(&stopped));
    CoroutineToolX::X_StartBoostCoroutine(mRoot, "failing", CoCountThenFail(&failing));
    mRoot->StopCoroutine("stopped");
    RunFrames(5);
    // The count of 1 comes from the start call itself, and the stop came before any frame. The
    // other routine had frames enough to reach 3 and fail.
    EXPECT_EQ(stopped, 1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("BoostCoroutine failing Error : {broken}"));
}

TEST_F(Runners, TheWaitForAnUnloadReportsEveryFiveSeconds) {
    FWDebugUtil::EnableLog = true;
    Unload unload;
    Service<PendingUnload>::Provide(&unload);
    const RoutineHandle wait = mRoot->StartCoroutine(CoroutineTool::WaitForUnloadUnusedAssets());
    RunSeconds(6);
    unload.pending = false;
    RunFrames();
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_THAT(TakeLog(), testing::ElementsAre("[CoroutineTool]Waiting for UnloadUnusedAssets",
                                                testing::EndsWith("activeRequests.Count=4")));
}
