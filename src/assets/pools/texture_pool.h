// The pool of textures, which also unloads the lazy atlases that nothing draws any more.
#pragma once

#include <vector>

#include "assets/pools/asset_pool.h"

class UIAtlas;

class AssetPool_Texture final : public AssetPool {
public:
    // The frames between two looks at the atlases.
    static constexpr int DELAY = 450;

    explicit AssetPool_Texture(Ref<Transform> owner);

    void RegisterLazyAtlas(Ref<UIAtlas> atlas);
    // At the end of each frame. It runs the pass below when one is due and nothing was loaded since the last look.
    void Tick();
    // False when there was nothing to do: no atlas is registered, or no panel has changed since the last pass.
    bool TickLazyAtlas();

private:
    void UnloadByTexture();

    std::vector<Ref<UIAtlas>> mAllWeakAtlas;
    unsigned mLoadCount = 0;
    int mDrawCallIndex = 0;
    int mDirtyFrame = 0;
};
