// A widget that shows a picture file of the device. A web address is accepted, but nothing is fetched.
// To the fields of UITextureBase it adds "HttpUri".
#pragma once

#include <string>

#include "widgets/sprites/ui_texture.h"

class VexilHttpTexture final : public UITextureBase {
public:
    const std::string& HttpUri() const { return mUri; }
    // The old picture goes at once; the new one is read in the next update of any waiting widget.
    void SetHttpUri(std::string uri);

    Ref<Texture> GetTexture() override { return mHTTPTexture; }
    void MarkRepaint() { MarkAsChanged(); }

private:
    friend TypeDescription<VexilHttpTexture>;

    void Awake() override;
    void OnUpdate() override;
    void PushHTTPData();
    static void StartDealHTTP();
    void HTTPRequestUrl();

    std::string mUri;
    bool mQueued = false;
    Hold<Texture> mHTTPTexture;
};
