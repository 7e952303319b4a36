/*
 * Runs routines under a guard that logs their failures, and lets a routine wait until a pending
 * asset unload is over. The unload's state comes from the PendingUnload service, and where none is
 * registered nothing counts as pending.
 */
#include "foundation/coroutine_tool.h"

#include "foundation/log/debug_util.h"
#include "foundation/services.h"

namespace {

constexpr int LONG_WAIT_MILLISECONDS = 5000;

// The name and the routine are taken by value, since the coroutine outlives the call that starts
// it and a reference could dangle.
Routine CoGuard(const char* errorFormat, std::string name, Routine routine) {
    try {
        co_await routine;
    } catch (const std::exception& failure) {
        FWDebugUtil::TryLog(LOG_TYPE::Error, errorFormat, name, failure);
    }
}

bool IsUnloadPending() {
    const PendingUnload* unload = Service<PendingUnload>::Find();
    return unload && unload->IsUnloadPending();
}

int ActiveRequestCount() {
    const PendingUnload* unload = Service<PendingUnload>::Find();
    return unload ? unload->ActiveRequestCount() : 0;
}

}  // namespace

Routine CoroutineTool::BoostCoroutine(std::string name, Routine fn) {
    return CoGuard("BoostCoroutine {0} Error : {1}", std::move(name), std::move(fn));
}

Routine CoroutineTool::SafeCoroutine(std::string name, Routine fn) {
    return CoGuard("SafeCoroutine {0} Error : {1}", std::move(name), std::move(fn));
}

Routine CoroutineTool::WaitForUnloadUnusedAssets() {
    if (!IsUnloadPending()) co_return;
    FWDebugUtil::LogNote("[CoroutineTool]Waiting for UnloadUnusedAssets");
    std::int32_t loggedAt = Clock::TickCount();
    do {
        co_await waitForEndOfFrame;
        if (Clock::TicksSince(loggedAt) > LONG_WAIT_MILLISECONDS) {
            // Restarting the count spaces the notes more than 5 seconds apart; otherwise each
            // later frame would log one.
            loggedAt = Clock::TickCount();
            FWDebugUtil::LogNote("Waiting for UnloadUnusedAssets long time : activeRequests.Count={0}",
                                 ActiveRequestCount());
        }
    } while (IsUnloadPending());
}

RoutineHandle CoroutineToolX::X_StartBoostCoroutine(Ref<Component> obj, const std::string& name, Routine fn) {
    // The name serves twice: the component files the routine under it, and the guard puts it in
    // the log.
    return obj->StartCoroutine(name, CoroutineTool::BoostCoroutine(name, std::move(fn)));
}
