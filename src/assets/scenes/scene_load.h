// Switches game scenes. A game scene is the set of objects built from the templates that "scenes/<id>/index" lists.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/scene.h"

// The black cover over the whole screen. It is provided as Service<ScreenFade>; without it loads are not covered.
class ScreenFade {
public:
    virtual ~ScreenFade() = default;

    // The callback may be empty.
    virtual void StartAlphaFade(float from, float to, float seconds, float delay, std::function<void()> onFinish) = 0;
};

// A scene whose work the player has not kept, such as the editor's unsaved edits. Its screen provides it as
// Service<UnkeptWork> while it is up; nothing loads the scene again behind the player's back while it answers true.
class UnkeptWork {
public:
    virtual ~UnkeptWork() = default;

    virtual bool HasUnkeptWork() = 0;
};

class SceneLoad {
public:
    // Both are raised with the id of the scene that is being loaded.
    static constexpr const char* UNLOAD_EVENT = "SCENE_UNLOAD";
    static constexpr const char* FINISHED_EVENT = "SCENE_LOAD_FINISHED";

    // Runs after every load, before the unused assets are unloaded: the scripts collect their garbage in it.
    // It lasts until the engine ends.
    static void SetScriptCollector(std::function<void()> collect);

    // Runs on the AppRoot, and replaces a load that is still running.
    // Does nothing but reset the progress when the scene has no configuration.
    static void Load(const std::string& nameId, bool blackFill);
    // From 0 to 1; it keeps its last value after a load.
    static float progress();
    static bool IsLoading();
    // A scene is loading or unused assets are about to be unloaded, so the pools leave everything as it is.
    static bool IsAssetUnsafe();

    // The next load also loads this asset.
    static void Preload(const std::string& file);
    // Preloaded assets are kept by the asset manager alone, so there is nothing to clear, and any name will do.
    static void PreloadClear() {}
    static Hold<Object> GetPreloadAsset(std::string_view file);

    static bool HasScene();
    // The scene of the latest load, which may still run; empty before the first.
    static const std::string& SceneId();
    // Ends the current game scene and waits until its objects are gone.
    static Routine UnloadRoutine();
};
