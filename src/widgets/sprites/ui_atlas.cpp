#include "widgets/sprites/ui_atlas.h"

#include <fmt/format.h>

#include "foundation/log/debug_util.h"
#include "foundation/text/strings.h"
#include "platform/engine/core/log.h"
#include "widgets/ui_draw_call.h"
#include "widgets/widget_assets.h"

REGISTER_TYPE(UIAtlas, Asset, "UIAtlas") {
    type.Field("material", &UIAtlas::mMaterial)
        .Field("fileUri", &UIAtlas::mUri)
        .Field("lazy", &UIAtlas::mLazy)
        .Field("pixelSize", &UIAtlas::mPixelSize)
        .Field("replacement", &UIAtlas::mReplacement)
        .Field("sprites", &UIAtlas::mSprites);
}

void UISpriteData::Describe(RecordFields<UISpriteData>& fields) {
    fields.Field("rect", &UISpriteData::rect)
        .Field("border", &UISpriteData::border)
        .Field("padding", &UISpriteData::padding);
}

Rect UISpriteData::UvRect(const Texture& texture) const {
    const Vector2 size(texture.width(), texture.height());
    return {rect.x / size.x, 1 - rect.yMax() / size.y, rect.width / size.x, rect.height / size.y};
}

UIAtlas& UIAtlas::Last() {
    return mReplacement ? mReplacement->Last() : *this;
}

const UISpriteData* UIAtlas::GetSprite(std::string_view name) {
    const auto& sprites = Last().mSprites;
    const auto found = sprites.find(name);
    if (found != sprites.end()) return &found->second;
    if (mMissing.emplace(name).second)
        EngineLog::Warning(fmt::format("the atlas {} has no sprite \"{}\", so it draws nothing", this->name(), name));
    return nullptr;
}

std::vector<std::string> UIAtlas::GetListOfSprites(std::string_view prefix) {
    const auto& sprites = Last().mSprites;
    std::vector<std::string> names;
    for (auto it = sprites.lower_bound(prefix); it != sprites.end() && it->first.starts_with(prefix); ++it) {
        names.push_back(it->first);
    }
    std::ranges::sort(names, NumberedLess);
    return names;
}

float UIAtlas::pixelSize() {
    return Last().mPixelSize;
}

Ref<Material> UIAtlas::spriteMaterial() {
    return Last().GetMaterial();
}

Ref<Texture> UIAtlas::texture() {
    const Ref<Material> material = spriteMaterial();
    return material ? material->mainTexture : nullptr;
}

Ref<Material> UIAtlas::GetMaterial() {
    if (mMaterial) return mMaterial;
    if (!mLazy) return mMaterial = LoadMaterial();
    if (mWeakMaterial) return mWeakMaterial;
    mWeakMaterial = LoadMaterial();
    if (mWeakMaterial) WidgetAssets::Get().RegisterLazyAtlas(this);
    return mWeakMaterial;
}

Hold<Material> UIAtlas::LoadMaterial() {
    if (mUri.empty() || mLazyFail) return {};
    const Hold<Material> material = WidgetAssets::Get().LoadMaterial(mUri);
    mLazyFail = !material;
    return material;
}

void UIAtlas::SetFileUri(std::string uri) {
    if (uri == mUri) return;
    mUri = std::move(uri);
    mWeakMaterial = {};
    mLazyFail = false;
}

Ref<Texture> UIAtlas::GetTexture() const {
    return mLazy && mWeakMaterial ? mWeakMaterial->mainTexture : nullptr;
}

bool UIAtlas::UnloadData() {
    if (!mWeakMaterial) return false;
    FWDebugUtil::LogNote("AssetPool_Texture UIAtlas Unload: {0}", name());
    const Ref<Material> material = std::exchange(mWeakMaterial, {});
    const Ref<Texture> itsTexture = std::exchange(material->mainTexture, {});
    DestroyImmediate(material);
    DestroyImmediate(itsTexture);
    return true;
}

bool UIAtlas::Unload() {
    return mLazy && !UIDrawCall::CheckActiveTexture(GetTexture()) && UnloadData();
}
