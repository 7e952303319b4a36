#include "assets/textures/vexil_lazy_texture.h"
#include "data/localization.h"

namespace {

// Gives the VexilLazyTexture of its object the player's language's version of its picture. It does so at every
// activation, since a pooled banner outlives a change of language.
class LocalizedTexture final : public Component {
    void OnEnable() override {
        const auto texture = GetComponent<VexilLazyTexture>();
        if (mBaseUri.empty()) mBaseUri = texture->fileUri();
        texture->SetFileUri(MBLocalization::MakeLangAssetUri(mBaseUri));
    }

    std::string mBaseUri;
};

}  // namespace

REGISTER_TYPE(LocalizedTexture, Component, "LocalizedTexture") {}
