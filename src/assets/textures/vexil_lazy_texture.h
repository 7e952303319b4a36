// A widget that shows the texture asset of a name, which it takes from the texture pool when it first needs it.
// To the fields of UITextureBase it adds
//
//     "fileUri": "png/Logo"
//     "async": false              draws nothing until the texture has arrived, instead of loading it on the spot
//     "samplingOffset": false     leaves out the outermost pixels, and counts "uvRect" from the top
#pragma once

#include <string>

#include "assets/pools/asset_pool.h"
#include "widgets/sprites/ui_texture.h"

class VexilLazyTexture final : public UITextureBase {
public:
    const std::string& fileUri() const { return mUri; }
    void SetFileUri(std::string uri);

    // Nothing while it is on its way, and for a name that cannot be loaded.
    Ref<Texture> GetTexture() override;
    void MarkRepaint() { MarkAsChanged(); }

private:
    friend TypeDescription<VexilLazyTexture>;
    enum class State { Dirty, Async, Done };

    void OnInit() override;
    void OnUpdate() override;
    Rect ToTextureCoordinates(Rect pixels, Vector2 textureSize) const override;
    void VerifyTexture();
    // True while the texture is on its way.
    bool PollAsync();

    std::string mUri;
    bool mAsync = false;
    bool mSamplingOffset = false;
    State mState = State::Dirty;
    AssetPool::CachePtr mCache;
};
