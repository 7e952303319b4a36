/*
 * Gathers the geometry of widgets that share a material, texture and shader into buffers, and
 * describes them as one draw call. Begin sets the key and empties the widget list, Fill builds the
 * buffers from the widgets, and Describe hands them on. Park empties a call and takes it off the
 * shared active list, and Unpark puts it back.
 */
#include "widgets/ui_draw_call.h"

#include "widgets/ui_geometry.h"
#include "widgets/ui_widget.h"
#include "widgets/widget_assets.h"

namespace {

// Pointers without ownership: the destructor and Park take a call off the list.
std::vector<UIDrawCall*> gActive;

template <class T>
bool WasDestroyed(const Ref<T>& asset) {
    // A reference that was never set has the default id and does not count as destroyed.
    return !asset && asset.id() != ObjectId{};
}

}  // namespace

bool UIDrawCall::Key::IsStale() const {
    return WasDestroyed(material) || WasDestroyed(texture) || WasDestroyed(shader);
}

UIDrawCall::UIDrawCall() {
    gActive.push_back(this);
}

UIDrawCall::~UIDrawCall() {
    std::erase(gActive, this);
}

void UIDrawCall::UpdateIndex() {
    // Adding in 64 bits avoids overflow; the index wraps to 0 before it reaches the largest int.
    drawIndex = static_cast<int>((std::int64_t{drawIndex} + 1) % std::numeric_limits<int>::max());
}

const std::vector<UIDrawCall*>& UIDrawCall::activeList() {
    return gActive;
}

bool UIDrawCall::CheckActiveTexture(Ref<Texture> texture) {
    return texture && std::ranges::any_of(gActive, [&](const UIDrawCall* call) { return call->mTexture == texture; });
}

Ref<Material> UIDrawCall::dynamicMaterial() {
    if (mDynamicMaterial) return mDynamicMaterial;
    mDynamicMaterial = Assets::Create<Material>();
    if (mMaterial) mDynamicMaterial->CopyFrom(*mMaterial);
    // The key's shader overrides the material's own, and the default is used when neither gives
    // one.
    if (mShader) mDynamicMaterial->shader = mShader;
    if (!mDynamicMaterial->shader) mDynamicMaterial->shader = WidgetAssets::Get().FindShader(Shader::DEFAULT);
    mDynamicMaterial->mainTexture = mTexture;
    const Ref<Asset> source = mMaterial ? Ref<Asset>(mMaterial) : Ref<Asset>(mDynamicMaterial->shader);
    mDynamicMaterial->SetName(WidgetAssets::Get().NameDrawMaterial(source));
    return mDynamicMaterial;
}

void UIDrawCall::Begin(const Key& key) {
    mWidgets.clear();
    mDirty = true;
    // With an unchanged key, the dynamic material is kept for the next round.
    if (key == mKey) return;
    mKey = key;
    mMaterial = key.material;
    mTexture = key.texture;
    mShader = key.shader;
    Destroy(std::exchange(mDynamicMaterial, {}));
}

void UIDrawCall::Park() {
    std::erase(gActive, this);
    Begin({});
    // Begin returns early if the key was already empty, and would then leave the dynamic material
    // alive.
    Destroy(std::exchange(mDynamicMaterial, {}));
    mPositions.clear();
    mUvs.clear();
    mColors.clear();
    // Comes after Begin, which sets mDirty.
    mDirty = mHasRenderCallbacks = false;
}

void UIDrawCall::Unpark() {
    // Must follow a Park, or the call would be listed twice.
    gActive.push_back(this);
}

void UIDrawCall::Fill() {
    mDirty = false;
    mHasRenderCallbacks = false;
    mPositions.clear();
    mUvs.clear();
    mColors.clear();
    for (const Ref<UIWidget>& widget : mWidgets) {
        if (!widget) continue;
        widget->mGeometry->WriteToBuffers(mPositions, mUvs, mColors);
        mHasRenderCallbacks |= !widget->mOnRender.empty();
    }
}

bool UIDrawCall::Describe(DrawCall& call) const {
    if (mKey.IsStale()) return false;
    call.positions = mPositions;
    call.uvs = mUvs;
    call.colors = mColors;
    // The dynamic material is used only if a widget has render callbacks and someone has asked for
    // it.
    call.material = mHasRenderCallbacks && mDynamicMaterial ? mDynamicMaterial.get() : mMaterial.get();
    call.shader = mShader.get();
    call.texture = mTexture.get();
    call.renderQueue = mRenderQueue;
    return true;
}
