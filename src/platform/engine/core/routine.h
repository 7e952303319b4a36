// Routines: work that spans frames, written as coroutines and started on a component.
//
//     Routine Lamp::CoBlink(float seconds) {   // arguments by value
//         co_await WaitForSeconds{seconds};
//         co_await CoFade();                    // nested: begins and returns without losing a frame
//     }
//     StartCoroutine(CoBlink(0.5f));
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "platform/engine/core/object.h"

struct RoutineTask;

// A routine that has not been started. Awaiting it runs it as part of the awaiting routine, which receives
// its exception. One that is a method of an object ends silently once that object is destroyed.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        template <std::derived_from<Object> Owner, class... Arguments>
        explicit promise_type(Owner& self, Arguments&...) : owner(self.objectId()) {}

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        ObjectId owner;
        RoutineTask* task = nullptr;
        Frame caller;
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : mFrame(std::exchange(other.mFrame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(mFrame, other.mFrame);
        return *this;
    }
    ~Routine() {
        if (mFrame) mFrame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(mFrame); }

    bool await_ready() const { return !mFrame; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : mFrame(frame) {}

    Frame mFrame;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, Seconds, Condition, FixedStep, EndOfFrame };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    bool (*isDone)(const void* subject) = nullptr;
    const void* subject = nullptr;

    void Begin(Routine::Frame frame) const;
};

template <RoutineWait::Kind KIND>
struct WaitForPhase {
    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const { RoutineWait{KIND}.Begin(frame); }
    void await_resume() const {}
};
using NextFrame = WaitForPhase<RoutineWait::Kind::NextFrame>;
using WaitForFixedUpdate = WaitForPhase<RoutineWait::Kind::FixedStep>;
// This frame's end, or the next one's when asked for during it.
using WaitForEndOfFrame = WaitForPhase<RoutineWait::Kind::EndOfFrame>;

// Scaled seconds, and at least until the next frame.
struct WaitForSeconds {
    float seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const { RoutineWait{RoutineWait::Kind::Seconds, seconds}.Begin(frame); }
    void await_resume() const {}
};

// Tests the condition now and then once a frame. Tweens and requests are awaited through it.
template <class Condition>
struct WaitUntil {
    Condition isDone;

    bool await_ready() const { return isDone(); }
    void await_suspend(Routine::Frame frame) const {
        const auto test = [](const void* self) -> bool { return static_cast<const WaitUntil*>(self)->isDone(); };
        RoutineWait{RoutineWait::Kind::Condition, 0, test, this}.Begin(frame);
    }
    void await_resume() const {}
};

template <class Condition>
WaitUntil(Condition) -> WaitUntil<Condition>;

// A started routine. Awaiting it waits until it has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    // A routine may stop itself: it then runs on to its next wait.
    void Stop() const;

    auto operator co_await() const {
        return WaitUntil{[handle = *this] { return !handle.IsRunning(); }};
    }

private:
    friend class Scheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : mTask(std::move(task)) {}

    std::weak_ptr<RoutineTask> mTask;
};
