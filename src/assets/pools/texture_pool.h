// The pool of textures, which also unloads the lazy atlases that nothing draws any more.
#pragma once

#include <vector>

#include "assets/pools/asset_pool.h"

class UIAtlas;

class AssetPool_Texture final : public AssetPool {
public:
    // The frames between two looks at the atlases.
    static constexpr int mDelay = 450;

    explicit AssetPool_Texture(Ref<Transform> owner);

    void RegisterLazyAtlas(Ref<UIAtlas> atlas);
    // At the end of each frame. It runs the pass below when one is due and nothing was loaded since the last look.
    void Tick();
    // False when there was nothing to do: no atlas is registered, or no panel has changed since the last pass.
    bool TickLazyAtlas();
    // Takes the atlas off the registry and unloads it, drawn or not.
    void OnUnloadLazyAtlas(Ref<UIAtlas> atlas);

private:
    void UnloadByTexture();

    std::vector<Ref<UIAtlas>> allWeakAtlas;
    unsigned mLoadCount = 0;
    int drawCallIndex = 0;
    int dirtyFrame = 0;
};
