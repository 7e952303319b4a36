// What the frame loop uses to drive components: their routines and delayed calls, and their hooks.
// Only the engine's own sources include this.
#pragma once

#include <functional>

#include "platform/engine/scene.h"

class Scheduler {
public:
    static RoutineHandle Start(Component& host, std::string_view name, Routine routine);
    static void Stop(RoutineTask& task);
    static void StopNamed(const Component& host, std::string_view name);
    static void StopAll(const Component& host);

    static void AddDelayedCall(Component& target, const TypeInfo::Method& method, float seconds);

    // Resumes what waits for a frame, a time or a condition, and makes the delayed calls that are due.
    static void RunFrame();
    // Resumes what waits for the fixed step or the end of the frame.
    static void RunPhase(RoutineWait::Kind phase);
    // Frees the routines that have ended. None may be running.
    static void FreeEnded();

private:
    static void Step(RoutineTask& task);
};

class HookLists {
public:
    static void Enlist(Component& component);
    static void RunStarts();
    static void Run(FrameHook hook);

    static void NotifyFocus(bool focused);
    static void NotifyQuit();

private:
    static void ForEachAwake(const char* hookName, const std::function<void(Component&)>& call);
};
