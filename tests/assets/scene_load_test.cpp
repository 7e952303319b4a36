/*
 * Drives scene loads through to their end and checks what is left standing. The fixture itself
 * serves as event bus and screen fade: events are kept as text, and a fade jumps to its end value
 * and calls back at once. Tests start one or more loads, let FinishLoad run frames until the
 * loader is idle, and then compare events, errors and the objects in the scene.
 */
#include "assets/scenes/scene_load.h"

#include "assets/package_test.h"
#include "platform/engine/system/application.h"

namespace {

class Scenes : public PackageTest, public EventBus, public ScreenFade {
protected:
    Scenes() {
        Start({{"scenes/a/gui/A.prefab", "{}"},
               {"scenes/b/gui/B.prefab", "{}"},
               {"Extra.prefab", "{}"},
               {"scenes/b/independent/World.prefab", "{}"}},
              {{"scenes/a/index", R"({"GUI": {"files": ["A"]}})"},
               {"scenes/b/index", R"({"GUI": {"files": ["B"]}, "independent": {"files": ["World"]}})"},
               {"scenes/bad/index", "{"}});
        Service<EventBus>::Provide(this);
        Service<ScreenFade>::Provide(this);
        AppRoot::mSaveFPS = 30;
    }

    void CallOnEvent(const std::string& name, const Arguments& arguments) override {
        mEvents.push_back(name + " " + std::get<std::string>(arguments.at(0)));
        // Starts the load of b while the loader is still sending its event.
        if (mEvents.back() == mLoadBOn) SceneLoad::Load("b", false);
    }
    void StartAlphaFade(float, float to, float, float, std::function<void()> onFinish) override {
        mCover = to;
        if (onFinish) onFinish();
    }

    void FinishLoad() {
        for (float progress = 0; SceneLoad::IsLoading(); RunFrames()) {
            // The exchange hands back the value of the frame before, so progress may stand still
            // but not fall. A load begun from an event may start it over, so that case is left
            // out.
            if (mLoadBOn.empty()) EXPECT_GE(SceneLoad::progress(), std::exchange(progress, SceneLoad::progress()));
        }
        RunFrames(6);
    }
    void ExpectOnlySceneB() {
        EXPECT_TRUE(GameObject::Find("GUI/B") && GameObject::Find("INDEPENDENT/Independent/World"));
        // Find is content with one match; a second GUI root left by an earlier load shows only in
        // this count.
        EXPECT_EQ(std::ranges::count_if(GameObject::Roots(), [](auto root) { return root->name() == "GUI"; }), 1);
        EXPECT_FALSE(GameObject::Find("A"));
        EXPECT_EQ(SceneLoad::progress(), 1);
        EXPECT_EQ(Application::targetFrameRate(), 30);
        EXPECT_FALSE(AssetBundleManager::forceSync);
        EXPECT_EQ(mCover, 0);
    }

    std::vector<std::string> mEvents;
    std::string mLoadBOn;
    float mCover = 0;
};

TEST_F(Scenes, OneSceneReplacesAnother) {
    for (const char* id : {"a", "b"}) {
        SceneLoad::Load(id, true);
        FinishLoad();
    }
    // The unload event carries the id of the scene to come, and the first load sends none.
    EXPECT_THAT(mEvents, ElementsAre("SCENE_LOAD_FINISHED a", "SCENE_UNLOAD b", "SCENE_LOAD_FINISHED b"));
    ExpectOnlySceneB();
}

TEST_F(Scenes, ALoadMayBeInterruptedInAnyFrame) {
    // From the second round on, b still stands when a is loaded, so the cut can also fall into its
    // removal.
    for (int frames = 0; frames < 55; ++frames) {
        SCOPED_TRACE(frames);
        SceneLoad::Load("a", true);
        RunFrames(frames);
        SceneLoad::Load("b", false);
        FinishLoad();
        ExpectOnlySceneB();
    }
}

TEST_F(Scenes, ALoadMayBeStartedFromItsOwnEvents) {
    // The order matters: the unload event needs a scene to replace, and the first round leaves b
    // for the second.
    for (const char* event : {"SCENE_LOAD_FINISHED a", "SCENE_UNLOAD a"}) {
        SCOPED_TRACE(event);
        mLoadBOn = event;
        SceneLoad::Load("a", false);
        FinishLoad();
        EXPECT_EQ(mEvents.back(), "SCENE_LOAD_FINISHED b");
        ExpectOnlySceneB();
    }
}

TEST_F(Scenes, APreloadComesOnceWithTheNextSceneAndBuildsNothing) {
    for (const char* file : {"Extra", "missing", "missing"}) SceneLoad::Preload(file);
    SceneLoad::Load("a", false);
    while (!GameObject::Find("GUI/A")) RunFrames();
    EXPECT_TRUE(AssetBundleManager::GetAsset("Extra"));
    FinishLoad();
    EXPECT_FALSE(GameObject::Find("Extra"));
    SceneLoad::Load("b", false);
    FinishLoad();
    // The name preloaded twice is tried once, and the load of b does not try it again.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Commit null missing"), "SceneLoad scenes/a : failed load async asset missing "));
}

TEST_F(Scenes, ABadConfigurationDisturbsNothing) {
    SceneLoad::Load("b", false);
    // Both are asked for while b is still loading. A scene without an index is passed over
    // silently; a broken index is reported.
    SceneLoad::Load("missing", false);
    SceneLoad::Load("bad", false);
    FinishLoad();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Bad scene json file scenes/bad/index : ")));
    ExpectOnlySceneB();
}

}  // namespace
