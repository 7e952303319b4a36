/*
 * Runs routines and delayed calls. Start makes a task and takes its first step at once; later
 * RunFrame resumes the tasks whose frame, time or condition wait is over, and RunPhase those that
 * wait for a given phase. Step resumes the innermost routine until it waits again or the whole
 * task ends. Stopping only marks a task, since a routine may stop itself while it runs, and
 * FreeEnded releases the marked ones later. Until then gTasks only grows, so the loops can go by
 * index.
 */
#include "platform/engine/scene/scheduler.h"

struct RoutineTask {
    Ref<Component> host;
    std::string name;
    Routine root;
    // The innermost of the nested routines.
    Routine::Frame current;
    bool ended = false;

    RoutineWait wait;
    double due = 0;
    // The frame and the pass in which the wait began; it does not end in those.
    int frame = 0;
    std::uint64_t pass = 0;
};

namespace {

struct DelayedCall {
    Ref<Component> target;
    const TypeInfo::Method* method;
    double due;
};

// Lets a wait of 0.1 s end with the sixth frame of 1/60 s. Tweens allow themselves more.
constexpr double ROUNDING_SLACK = 1e-6;

std::vector<std::shared_ptr<RoutineTask>> gTasks;
std::vector<DelayedCall> gDelayedCalls;
std::uint64_t gPass = 0;

bool IsDue(double time) {
    return Time::preciseTime() + ROUNDING_SLACK >= time;
}

bool OwnerIsGone(Routine::Frame frame) {
    const ObjectId owner = frame.promise().owner;
    // A frame without an owner counts as not gone.
    return owner != ObjectId{} && !owner.IsAlive();
}

bool WaitIsOver(const RoutineTask& task) {
    // Even a wait of zero seconds lasts until a later frame.
    if (task.frame == Time::frameCount()) return false;
    switch (task.wait.kind) {
        case RoutineWait::Kind::NextFrame: return true;
        case RoutineWait::Kind::Seconds: return IsDue(task.due);
        // With its owner gone the wait counts as over without asking the condition; Step then
        // stops the task instead of resuming it.
        case RoutineWait::Kind::Condition: return OwnerIsGone(task.current) || task.wait.isDone(task.wait.subject);
        // Waits for a phase are left to RunPhase.
        default: return false;
    }
}

void LogFailure(const RoutineTask& task, const std::exception& failure) {
    const std::string host = task.host ? task.host->GetType().name() : "a destroyed component";
    EngineLog::Exception("routine " + task.name + (task.name.empty() ? "of " : " of ") + host, failure);
}

void RunDelayedCalls() {
    for (std::size_t i = 0, count = gDelayedCalls.size(); i < count; ++i) {
        // A copy, because the method may add calls and make the list move. Those wait for the next
        // run, as the count is already fixed.
        const DelayedCall call = gDelayedCalls[i];
        if (!call.target || !IsDue(call.due)) continue;
        // Cleared before the call, so that it cannot run twice; the cleared entries are erased
        // below together with those whose target has died.
        gDelayedCalls[i].target = nullptr;
        Guarded("delayed call", [&] { (*call.method)(*call.target, {}); });
    }
    std::erase_if(gDelayedCalls, [](const DelayedCall& call) { return !call.target; });
}

}  // namespace

// Makes the nested routine the current one of the same task. Nothing is resumed here: the loop in
// Step notices the change and goes on with it.
void Routine::await_suspend(Frame caller) {
    promise_type& promise = mFrame.promise();
    promise.caller = caller;
    promise.task = caller.promise().task;
    promise.task->current = mFrame;
}

void Routine::await_resume() const {
    // Hands a failure of the nested routine to the one that awaited it, which may catch it.
    if (mFrame && mFrame.promise().failure) std::rethrow_exception(mFrame.promise().failure);
}

void RoutineWait::Begin(Routine::Frame frame) const {
    RoutineTask& task = *frame.promise().task;
    task.wait = *this;
    task.due = Time::preciseTime() + (seconds > 0 ? seconds : 0);
    task.frame = Time::frameCount();
    task.pass = gPass;
}

bool RoutineHandle::IsRunning() const {
    const auto task = mTask.lock();
    return task && !task->ended;
}

void RoutineHandle::Stop() const {
    if (const auto task = mTask.lock()) Scheduler::Stop(*task);
}

RoutineHandle Scheduler::Start(Component& host, std::string_view name, Routine routine) {
    // An empty routine, a dead host or an inactive object gives an empty handle.
    if (!routine || !host.objectId().IsAlive() || !host.gameObject()->activeInHierarchy()) return {};
    const auto task = std::make_shared<RoutineTask>();
    task->host = &host;
    task->name = name;
    task->current = routine.mFrame;
    // Set before the first step, since waits and nested routines reach the task through the
    // promise.
    task->current.promise().task = task.get();
    task->root = std::move(routine);
    gTasks.push_back(task);
    // Listed and counted before the first step, which may already stop this task or start others.
    ++host.mRoutineCount;
    Step(*task);
    return RoutineHandle(task);
}

void Scheduler::Step(RoutineTask& task) {
    while (!task.ended) {
        const Routine::Frame frame = task.current;
        if (OwnerIsGone(frame)) return Stop(task);
        frame.resume();
        if (!frame.done()) {
            // Still the same frame, so it has begun a wait. If an outer routine has just awaited
            // an inner one, current differs and the loop runs the inner one in the same call.
            if (task.current == frame) return;
        } else if (frame.promise().caller && !task.ended) {
            // A failure is not logged here, as the caller gets it from await_resume when it is
            // resumed.
            task.current = frame.promise().caller;
        } else {
            Stop(task);
            try {
                if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
            } catch (const std::exception& failure) {
                LogFailure(task, failure);
            }
        }
    }
}

void Scheduler::Stop(RoutineTask& task) {
    // The exchange lets the host's count drop only once, however often a task is stopped.
    if (!std::exchange(task.ended, true) && task.host) --task.host->mRoutineCount;
}

void Scheduler::StopNamed(const Component& host, std::string_view name) {
    // The count spares a walk through all tasks. An empty name stops nothing, so unnamed routines
    // have to be ended in another way.
    if (host.mRoutineCount == 0 || name.empty()) return;
    for (const auto& task : gTasks) {
        if (task->host.id() == host.objectId() && task->name == name) Stop(*task);
    }
}

void Scheduler::StopAll(const Component& host) {
    if (host.mRoutineCount == 0) return;
    for (const auto& task : gTasks) {
        if (task->host.id() == host.objectId()) Stop(*task);
    }
}

void Scheduler::AddDelayedCall(Component& target, const TypeInfo::Method& method, float seconds) {
    // Never runs at once: even with zero seconds the call waits for RunDelayedCalls.
    gDelayedCalls.push_back({&target, &method, Time::preciseTime() + seconds});
}

void Scheduler::RunFrame() {
    RunDelayedCalls();
    for (std::size_t i = 0, count = gTasks.size(); i < count; ++i) {
        RoutineTask& task = *gTasks[i];
        try {
            // The condition of a wait may throw as well; the handler below then ends this task,
            // and the others go on.
            if (!task.ended && WaitIsOver(task)) Step(task);
        } catch (const std::exception& failure) {
            Stop(task);
            LogFailure(task, failure);
        }
    }
}

void Scheduler::RunPhase(RoutineWait::Kind phase) {
    ++gPass;
    for (std::size_t i = 0, count = gTasks.size(); i < count; ++i) {
        RoutineTask& task = *gTasks[i];
        // A wait begun during this pass carries its number and is left for the next. If gPass has
        // just become 5, a wait from pass 4 ends and one begun now, with 5, does not. Step ignores
        // ended tasks.
        if (task.wait.kind == phase && task.pass < gPass) Step(task);
    }
}

void Scheduler::FreeEnded() {
    // The destructors of a routine's locals may start or stop others, so the list stays whole while they run.
    for (std::size_t i = 0; i < gTasks.size(); ++i) {
        // Frees the frames, so no routine may be running when this is called.
        if (gTasks[i]->ended) gTasks[i]->root = {};
    }
    // Goes by the emptied root and not by the ended mark: a task that a destructor stopped after
    // its turn keeps its frames until the next call.
    std::erase_if(gTasks, [](const auto& task) { return !task->root; });
}
