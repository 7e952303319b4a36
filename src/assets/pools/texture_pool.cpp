#include "assets/pools/texture_pool.h"

#include <algorithm>
#include <unordered_set>

#include "assets/asset_bundle_manager.h"
#include "assets/scenes/scene_load.h"
#include "foundation/config/game_global.h"
#include "foundation/log/debug_util.h"
#include "widgets/sprites/ui_atlas.h"
#include "widgets/ui_draw_call.h"

namespace {

// Up to so many atlases each looks through the draw calls for itself.
constexpr std::size_t USING_MAP_COUNT = 5;

}  // namespace

AssetPool_Texture::AssetPool_Texture(Ref<Transform> owner) : AssetPool("Texture", owner) {}

void AssetPool_Texture::RegisterLazyAtlas(Ref<UIAtlas> atlas) {
    if (!GameGlobal::IsEnableAtlasAutoUnload || !atlas->IsLazyAtlas()) return;
    if (std::ranges::find(mAllWeakAtlas, atlas) != mAllWeakAtlas.end()) return;
    mAllWeakAtlas.push_back(atlas);
    FWDebugUtil::LogNote("AssetPool_Texture UIAtlas Register: {0}", atlas->name());
}

void AssetPool_Texture::Tick() {
    if (Time::frameCount() - mDirtyFrame < DELAY) return;
    mDirtyFrame = Time::frameCount();
    if (SceneLoad::IsAssetUnsafe()) return;
    const unsigned loadCount = Ostrel::AssetBundleManager::loadCount;
    if (std::exchange(mLoadCount, loadCount) == loadCount) TickLazyAtlas();
}

bool AssetPool_Texture::TickLazyAtlas() {
    if (!GameGlobal::IsEnableAtlasAutoUnload) {
        mAllWeakAtlas.clear();
        return true;
    }
    if (mAllWeakAtlas.empty()) return false;
    if (std::exchange(mDrawCallIndex, UIDrawCall::drawIndex) == UIDrawCall::drawIndex) return false;

    if (mAllWeakAtlas.size() <= USING_MAP_COUNT) {
        std::erase_if(mAllWeakAtlas, [](Ref<UIAtlas> atlas) { return !atlas || atlas->Unload(); });
        return true;
    }
    try {
        UnloadByTexture();
    } catch (const std::exception& failure) {
        FWDebugUtil::LogError("Tick, LazyAtlas exception {0}", failure.what());
    }
    return true;
}

// Atlases that share a texture go together or not at all.
void AssetPool_Texture::UnloadByTexture() {
    std::erase_if(mAllWeakAtlas, [](Ref<UIAtlas> atlas) { return !atlas || !atlas->GetTexture(); });
    std::unordered_set<Ref<Texture>> drawn;
    for (const UIDrawCall* call : UIDrawCall::activeList()) drawn.insert(call->mainTexture());

    std::vector<Ref<UIAtlas>> unused;
    for (const Ref<UIAtlas> atlas : mAllWeakAtlas) {
        if (!drawn.contains(atlas->GetTexture())) unused.push_back(atlas);
    }
    for (const Ref<UIAtlas> atlas : unused) {
        std::erase(mAllWeakAtlas, atlas);
        atlas->UnloadData();
    }
}
