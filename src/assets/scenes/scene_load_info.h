// The work of one scene load: end the old scene, load the templates, and build the new scene from them.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>

#include "assets/loading/request.h"
#include "assets/scenes/scene_config.h"
#include "platform/engine/scene.h"

// What one load leaves to the next.
struct SceneStage {
    // Stops all sounds and destroys the scene's objects.
    void EndScene();

    // The root objects of the current game scene; nothing while there is none.
    std::optional<std::vector<Ref<GameObject>>> scene;
    std::vector<std::string> preloadAssets;
    // Set while the screen is covered, and true once it is quite black. A load that replaces another lifts its cover.
    std::shared_ptr<bool> coverDone;
};

class SceneLoadInfo {
public:
    SceneLoadInfo(SceneConfig config, SceneStage& stage) : mConfig(std::move(config)), mStage(stage) {}

    // This object must outlive the routine.
    Routine Load(bool blackScreen);
    float progress() const { return std::lerp(mPrevProgress, mNextProgress, mStepProgress); }
    const std::string& nameId() const { return mConfig.nameId; }
    // Lets go of the templates and the requests.
    void Clear();

private:
    Routine CoverScreen();
    Routine UncoverScreen();
    // A step's failure is logged and ends only that step.
    Routine RunStep(Routine step, float endProgress);
    Routine Unload();
    Routine ListTemplates();
    Routine LoadAssets();
    Routine LoadInBackground();
    Routine BuildScene();

    void TakeOldestRequest(const std::string& path);
    Ref<Transform> AddRoot(std::string name);
    void Instantiate(const std::vector<std::string>& paths, Ref<Transform> parent);
    WaitForEndOfFrame Reach(float stepProgress);

    SceneConfig mConfig;
    SceneStage& mStage;
    bool mHasPreScene = false;
    // The running step covers this band of the whole.
    float mPrevProgress = 0;
    float mNextProgress = 0;
    float mStepProgress = 0;

    std::vector<std::string> mCachePrefabNames;
    std::unordered_map<std::string, Hold<Object>> mCacheDict;
    // In the order of their names.
    std::deque<Ostrel::RequestPtr> mRequestQueue;
};
