/*
 * Fetches a pooled texture on demand through three states. SetFileUri makes the widget Dirty,
 * VerifyTexture asks the pool for an entry, and the state stays Async until the entry has stopped
 * loading, then becomes Done. Both OnUpdate and GetTexture push this forward.
 */
#include "assets/textures/vexil_lazy_texture.h"

#include "assets/pools/asset_pool_manager.h"

void VexilLazyTexture::SetFileUri(std::string uri) {
    if (uri == mUri) return;
    mUri = std::move(uri);
    mState = State::Dirty;
}

Ref<Texture> VexilLazyTexture::GetTexture() {
    if (mState != State::Done) {
        VerifyTexture();
    } else if (mCache) {
        // Counts as a use, and brings back a texture that the pool has let go.
        mCache->Load();
    }
    return mCache ? mCache->asset().As<Texture>() : nullptr;
}

// The pool may have let the texture go while the widget was off.
void VexilLazyTexture::OnInit() {
    UITextureBase::OnInit();
    // Going back to Async makes the next check poll the entry and load it again if it is empty.
    if (mAsync && mState == State::Done) mState = State::Async;
}

void VexilLazyTexture::OnUpdate() {
    if (mState != State::Done) VerifyTexture();
    UITextureBase::OnUpdate();
}

void VexilLazyTexture::VerifyTexture() {
    AssetPool* pool = AssetPoolManager::texturesPool();
    if (mUri.empty()) {
        mCache = nullptr;
    } else if (pool && mState == State::Dirty) {
        mCache = mAsync ? pool->LoadAsync(mUri) : pool->Load(mUri);
    }
    mState = mAsync && PollAsync() ? State::Async : State::Done;
    // An asynchronous widget is thus redrawn when its texture arrives.
    if (mState == State::Done) MarkRepaint();
}

bool VexilLazyTexture::PollAsync() {
    if (!mCache) return false;
    if (mCache->state() == AssetPool::CacheState::None) mCache->LoadAsync();
    return mCache->state() == AssetPool::CacheState::Async;
}

Rect VexilLazyTexture::ToTextureCoordinates(Rect pixels, Vector2 textureSize) const {
    if (!mSamplingOffset) return UITextureBase::ToTextureCoordinates(pixels, textureSize);
    // Flips y and trims one pixel from each side. In a texture 100 high, y 10 with height 20
    // becomes y 71 with height 18.
    const Rect inset{pixels.x + 1, textureSize.y - pixels.yMax() + 1, pixels.width - 2, pixels.height - 2};
    return UITextureBase::ToTextureCoordinates(inset, textureSize);
}

REGISTER_TYPE(VexilLazyTexture, UITextureBase, "VexilLazyTexture") {
    type.Field("fileUri", &VexilLazyTexture::mUri)
        .Field("async", &VexilLazyTexture::mAsync)
        .Field("samplingOffset", &VexilLazyTexture::mSamplingOffset);
}
