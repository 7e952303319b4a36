#include "platform/engine/system/engine.h"

#include <thread>

#include "platform/engine/assets/asset.h"
#include "platform/engine/core/object_table.h"
#include "platform/engine/parts/mixer.h"
#include "platform/engine/scene/scheduler.h"
#include "platform/engine/system/application.h"
#include "platform/engine/system/window.h"

namespace {

// Enough for game time to keep up with the clock.
constexpr int MINIMISED_FRAME_RATE = 15;

Engine* gEngine = nullptr;

}  // namespace

Engine::Engine(EngineOptions options) : mOptions(std::move(options)) {
    if (gEngine) throw std::logic_error("an engine is running already");
    if (mOptions.window) mWindow = std::make_unique<Window>(mOptions);
    if (mOptions.audio) AllowMixer();
    Clock::Reset(mOptions.frameSeconds, mOptions.calendarStart);
    Time::Reset();
    Input::Reset();
    Random::Seed(0);
    gEngine = this;
}

Engine::~Engine() {
    mQuitting = true;
    HookLists::NotifyQuit();
    // Newest first, so that screens go before the managers that serve them. Destroy hooks may make new objects.
    for (auto roots = GameObject::Roots(); !roots.empty(); roots = GameObject::Roots()) {
        std::for_each(roots.rbegin(), roots.rend(), DestroyImmediate);
    }
    DestroyDeferred();
    RunFrameEndTasks();
    while (!mShutdownHandlers.empty()) {
        const std::function<void()> handler = std::move(mShutdownHandlers.back());
        mShutdownHandlers.pop_back();
        Guarded("shutdown", handler);
    }
    for (const Ref<Object>& object : ObjectTable::All()) {
        if (!object.As<Component>()) DestroyImmediate(object);
    }
    DestroyDeferred();
    if (mOptions.audio) CloseMixer();
    gEngine = nullptr;
}

bool Engine::Exists() {
    return gEngine != nullptr;
}

Engine& Engine::Get() {
    if (!gEngine) throw std::logic_error("no engine is running");
    return *gEngine;
}

void Engine::RunFrame() {
    mRunningFrame = true;
    Clock::Step();
    Time::BeginFrame();
    if (mWindow) mWindow->PumpEvents();
    Input::BeginFrame();
    HookLists::Run(FrameHook::Input);

    while (Time::NextFixedStep()) {
        HookLists::Run(FrameHook::FixedUpdate);
        Scheduler::RunPhase(RoutineWait::Kind::FixedStep);
    }
    HookLists::RunStarts();
    HookLists::Run(FrameHook::Update);
    if (mTweenStep) mTweenStep();
    Scheduler::RunFrame();
    // What this frame has made is started now, or it would be drawn once before it has laid itself out.
    HookLists::RunStarts();
    HookLists::Run(FrameHook::LateUpdate);
    DestroyDeferred();

    HookLists::Run(FrameHook::PrepareDrawing);
    if (mWindow) mWindow->Draw();
    Scheduler::RunPhase(RoutineWait::Kind::EndOfFrame);
    DestroyDeferred();
    PlayerPrefs::EndFrame();
    RunFrameEndTasks();
    mRunningFrame = false;
    if (mOptions.frameSeconds == 0) KeepPace();
}

// A task may add another, which waits for the next frame.
void Engine::RunFrameEndTasks() {
    for (const auto& task : std::exchange(mFrameEndTasks, {})) Guarded("end of frame", task);
}

// The safe point: no hook, routine or callback is running.
void Engine::DestroyDeferred() {
    ObjectTable::RunDeferredDestroys();
    Scheduler::FreeEnded();
    ObjectTable::FreeDestroyed();
    // After the frees, which may have let go of more.
    Assets::SweepAskedFor();
}

void Engine::KeepPace() {
    const auto now = std::chrono::steady_clock::now();
    const int rate = mWindow && mWindow->minimised() ? MINIMISED_FRAME_RATE : Application::targetFrameRate();
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
    // Lost time is not made up for.
    mFrameDue = std::max(mFrameDue + period, now);
    std::this_thread::sleep_until(mFrameDue);
}

Image Engine::CaptureScreen() const {
    Picture picture;
    picture.ComposeScreen();
    return picture.Rasterise();
}

int Engine::CountDrawCalls() const {
    Picture picture;
    picture.ComposeScreen();
    return static_cast<int>(picture.batches().size());
}

void Engine::AtShutdown(std::function<void()> handler) {
    mShutdownHandlers.push_back(std::move(handler));
}
