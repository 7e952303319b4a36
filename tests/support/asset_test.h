// A fixture with the asset system, the pools and the sound player running on a package, under an AppRoot.
// It is all in this header, so that only the tests that include it need the assets library.
#pragma once

#include "assets/asset_bundle_manager.h"
#include "assets/audio/audio_source_mgr.h"
#include "assets/loading/asset_bundle_worker.h"
#include "assets/pools/asset_pool_manager.h"
#include "assets/pools/prefab_manager.h"
#include "foundation/services.h"
#include "support/engine_test.h"

// For a running engine, whose package it uses.
inline void StartAssetSystem() {
    if (!AppRoot::instance()) GameObject::Create("GameApp")->AddComponent<AppRoot>();
    Ostrel::AssetBundleManager::Init();
    Ostrel::AssetBundleWorker::Init();
    PrefabManager::Init();
    AssetPoolManager::Init();
    AudioSourceMgr::Init();
}

class AssetTest : public EngineTest {
protected:
    // The name of a package in the build folder: the game's own, or a folder's fixtures such as "board.apk".
    explicit AssetTest(const std::filesystem::path& package = "base.apk", EngineOptions options = {})
        : EngineTest(WithPackage(std::move(options), package)) {
        StartAssetSystem();
    }

    // A new run of the game on the same package and data folder.
    void RestartAssets() {
        Restart(mEngine->options());
        StartAssetSystem();
    }

    // Runs frames until the condition holds, giving the loader threads real time. False after ten real seconds.
    template <class Condition>
    [[nodiscard]] bool RunUntil(Condition isDone) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!isDone()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            RunFrames();
        }
        return true;
    }

private:
    static EngineOptions WithPackage(EngineOptions options, const std::filesystem::path& package) {
        options.package = BuildDir() / package;
        return options;
    }
};
