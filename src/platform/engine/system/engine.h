// The engine's life and its frame loop. There is one engine at a time; its end destroys every object.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/assets/image.h"
#include "platform/engine/core/time.h"

class Window;

struct EngineOptions {
    // At start; Screen has the size that follows the window.
    int screenWidth = 720;
    int screenHeight = 1280;
    // Without a window the screen is drawn only when its pixels are asked for.
    bool window = false;
    // Opens the sound device, if there is one.
    bool audio = false;
    // The length of every frame; 0 follows real time and keeps to the target frame rate.
    double frameSeconds = 1.0 / 60;
    std::string title;
    // Where saves and preferences live; with none, preferences are not stored.
    std::filesystem::path dataDir;
    // The installed package.
    std::filesystem::path package;
    // Such as "en" or "zh_CN"; empty takes it from the locale.
    std::string language;
    // Where calendar time begins; by default the system's time at the start.
    std::optional<Clock::Calendar> calendarStart;
};

class Engine {
public:
    // Throws when the window cannot be opened.
    explicit Engine(EngineOptions options = {});
    // Runs the quit hooks, destroys the scene, runs the shutdown handlers, and destroys the assets.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static bool Exists();
    // Throws while there is none.
    static Engine& Get();

    const EngineOptions& options() const { return mOptions; }

    // Input; fixed steps; start hooks; update; tweens; routines; late update; deferred destroys; drawing;
    // end-of-frame routines; deferred destroys. With real time it then waits out the rest of the frame.
    void RunFrame();
    bool IsQuitting() const { return mQuitting; }
    // Inside RunFrame, where hooks, routines and callbacks may be running.
    bool IsRunningFrame() const { return mRunningFrame; }
    // The loop ends after this frame.
    void Quit() { mQuitting = true; }

    // The screen as it would be drawn now, whether or not there is a window.
    Image CaptureScreen() const;
    // How many batches it would take to draw the screen now.
    int CountDrawCalls() const;

    // For the tween layer: runs in every frame between the update and the routines.
    void SetTweenStep(void (*step)()) { mTweenStep = step; }
    // Runs once at the end of this frame, or of the next one outside a frame, and at the latest when the engine
    // ends, before its shutdown handlers. For a write that many changes in a frame share.
    void AtEndOfFrame(std::function<void()> task) { mFrameEndTasks.push_back(std::move(task)); }
    // Runs once the scene is gone, the last one added first. What must outlive every component ends here.
    void AtShutdown(std::function<void()> handler);
    std::size_t shutdownHandlerCount() const { return mShutdownHandlers.size(); }

private:
    friend class Application;
    friend class Screen;

    void DestroyDeferred();
    void RunFrameEndTasks();
    void KeepPace();

    EngineOptions mOptions;
    std::unique_ptr<Window> mWindow;
    void (*mTweenStep)() = nullptr;
    std::vector<std::function<void()>> mShutdownHandlers;
    std::vector<std::function<void()>> mFrameEndTasks;
    std::chrono::steady_clock::time_point mFrameDue;
    std::map<int, std::function<void()>> mLowMemoryHandlers;
    std::map<int, std::function<void()>> mResizeHandlers;
    std::function<bool()> mCloseHandler;
    int mTargetFrameRate = 0;
    bool mQuitting = false;
    bool mRunningFrame = false;
};
