// The work of one scene load: end the old scene, load the templates, and build the new scene from them.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>

#include "assets/loading/request.h"
#include "assets/scenes/scene1.h"
#include "assets/scenes/scene_data_tool.h"
#include "platform/engine/scene.h"

// What one load leaves to the next.
struct SceneStage {
    // Leaves no game scene.
    void EndScene();

    // The current game scene.
    std::optional<Scene1> mScene0;
    std::vector<std::string> mPreloadAssets;
    // Set while the screen is covered, and true once it is quite black. A load that replaces another lifts its cover.
    std::shared_ptr<bool> coverDone;
};

class SceneLoadInfo {
public:
    SceneLoadInfo(SceneDataTool config, SceneStage& stage) : mConfig(std::move(config)), mStage(stage) {}

    // This object must outlive the routine.
    Routine Load(bool blackScreen);
    float progress() const { return std::lerp(mPrevProgress, mNextProgress, mStepProgress); }
    const std::string& nameId() const { return mConfig.mNameId; }
    // Lets go of the templates and the requests.
    void Clear();

private:
    Routine CoverScreen();
    Routine CoUncoverScreen();
    // A step's failure is logged and ends only that step.
    Routine CoRunStep(Routine step, float endProgress);
    Routine Unload();
    Routine LoadConfigCallback();
    Routine LoadAssetCallback();
    Routine CoLoadInBackground();
    Routine BuildSceneCallback();

    void TakeOldestRequest(const std::string& path);
    Ref<Transform> AddRoot(std::string name);
    // A clone of a loaded template, under the template's name; nothing for any other path.
    Ref<GameObject> GetInst(const std::string& path) const;
    void Instantiate(const std::vector<std::string>& paths, Ref<Transform> parent);
    WaitForEndOfFrame Reach(float stepProgress);

    SceneDataTool mConfig;
    SceneStage& mStage;
    bool mHasPreScene = false;
    // The running step covers this band of the whole.
    float mPrevProgress = 0;
    float mNextProgress = 0;
    float mStepProgress = 0;

    // The templates of the two layers, and all that is to be loaded.
    std::vector<std::string> vexilNames;
    std::vector<std::string> independentNames;
    std::vector<std::string> mCachePrefabNames;
    std::unordered_map<std::string, Hold<Object>> mCacheDict;
    // In the order of their names.
    std::deque<Ostrel::RequestPtr> mRequestQueue;
};
