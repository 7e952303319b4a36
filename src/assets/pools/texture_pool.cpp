/*
 * Unloads registered atlases that are no longer drawn, in passes that are spaced out and held back
 * while assets are loading. Tick decides whether a pass is due, and TickLazyAtlas picks the
 * method: a few atlases check for themselves, while more are compared with one set of all drawn
 * textures.
 */
#include "assets/pools/texture_pool.h"

#include <algorithm>
#include <unordered_set>

#include "assets/asset_bundle_manager.h"
#include "assets/scenes/scene_load.h"
#include "foundation/config/game_global.h"
#include "foundation/log/debug_util.h"
#include "platform/engine/assets/texture.h"
#include "widgets/sprites/ui_atlas.h"
#include "widgets/ui_draw_call.h"

namespace {

// Up to so many atlases each looks through the draw calls for itself.
constexpr std::size_t usingMapCount = 5;

}  // namespace

AssetPool_Texture::AssetPool_Texture(Ref<Transform> owner) : AssetPool(*TypeInfo::Find(typeid(Texture)), owner) {}

void AssetPool_Texture::RegisterLazyAtlas(Ref<UIAtlas> atlas) {
    if (!GameGlobal::IsEnableAtlasAutoUnload || !atlas->IsLazyAtlas()) return;
    if (std::ranges::find(allWeakAtlas, atlas) != allWeakAtlas.end()) return;
    allWeakAtlas.push_back(atlas);
    FWDebugUtil::LogNote("AssetPool_Texture UIAtlas Register: {0}", atlas->name());
}

void AssetPool_Texture::Tick() {
    if (Time::frameCount() - dirtyFrame < mDelay) return;
    // Set before the checks below, so a look that they turn down also costs the full delay.
    dirtyFrame = Time::frameCount();
    if (SceneLoad::IsAssetUnsafe()) return;
    const unsigned loadCount = Ostrel::AssetBundleManager::loadCount;
    // The exchange stores the new count and compares the old one: with 7, 9 and 9 at three looks,
    // the second skips the pass and the third runs it.
    if (std::exchange(mLoadCount, loadCount) == loadCount) TickLazyAtlas();
}

bool AssetPool_Texture::TickLazyAtlas() {
    if (!GameGlobal::IsEnableAtlasAutoUnload) {
        allWeakAtlas.clear();
        return true;
    }
    if (allWeakAtlas.empty()) return false;
    // The index is remembered even if the pass then unloads nothing, so an unchanged screen is not
    // searched twice.
    if (std::exchange(drawCallIndex, UIDrawCall::drawIndex) == UIDrawCall::drawIndex) return false;

    if (allWeakAtlas.size() <= usingMapCount) {
        std::erase_if(allWeakAtlas, [](Ref<UIAtlas> atlas) { return !atlas || atlas->Unload(); });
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
    // An atlas without a texture has nothing to compare, so it leaves the registry without being
    // unloaded.
    std::erase_if(allWeakAtlas, [](Ref<UIAtlas> atlas) { return !atlas || !atlas->GetTexture(); });
    std::unordered_set<Ref<Texture>> drawn;
    for (const UIDrawCall* call : UIDrawCall::activeList()) drawn.insert(call->mainTexture());

    // Gathered first, because OnUnloadLazyAtlas erases from the registry, which would break a loop
    // over it.
    std::vector<Ref<UIAtlas>> unused;
    for (const Ref<UIAtlas> atlas : allWeakAtlas) {
        if (!drawn.contains(atlas->GetTexture())) unused.push_back(atlas);
    }
    for (const Ref<UIAtlas> atlas : unused) OnUnloadLazyAtlas(atlas);
}

void AssetPool_Texture::OnUnloadLazyAtlas(Ref<UIAtlas> atlas) {
    // Taken off before the unloading, so that an atlas whose unloading throws is not tried again
    // at every pass.
    std::erase(allWeakAtlas, atlas);
    if (atlas) {
        atlas->UnloadData();
    } else {
        FWDebugUtil::LogError("Faild unload lazy atlas!");
    }
}
