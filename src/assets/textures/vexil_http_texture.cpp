/*
 * Reads picture files through one queue shared by the widgets of an engine state. A widget enters
 * it at most once, and the first waiting widget to update serves the whole queue.
 */
#include "assets/textures/vexil_http_texture.h"

#include <deque>
#include <filesystem>

#include "platform/engine/system/engine_state.h"
#include "platform/pack/ascii.h"
#include "platform/pack/files.h"

namespace {

struct ReadQueue {
    std::deque<Ref<VexilHttpTexture>> mCachedQueueList;
};

// Tests just the first four letters in any case, so https counts too.
bool IsWebAddress(std::string_view uri) {
    constexpr std::string_view SCHEME = "http";
    return EqualsIgnoreCase(uri.substr(0, SCHEME.size()), SCHEME);
}

}  // namespace

void VexilHttpTexture::SetHttpUri(std::string uri) {
    if (uri == mUri) return;
    mUri = std::move(uri);
    mHTTPTexture = nullptr;
    MarkRepaint();
    PushHTTPData();
}

void VexilHttpTexture::Awake() {
    if (!mHTTPTexture) PushHTTPData();
    UITextureBase::Awake();
}

void VexilHttpTexture::OnUpdate() {
    if (mQueued) StartDealHTTP();
    UITextureBase::OnUpdate();
}

void VexilHttpTexture::PushHTTPData() {
    // A widget already queued needs no second entry, since the address is read only when its turn
    // comes.
    if (mUri.empty() || std::exchange(mQueued, true)) return;
    EngineState<ReadQueue>().mCachedQueueList.emplace_back(this);
}

// A file that cannot be read is logged, and holds up no other widget.
void VexilHttpTexture::StartDealHTTP() {
    // The list is taken out first, so a widget queued during the reading waits for a later update.
    for (const Ref<VexilHttpTexture> widget : std::exchange(EngineState<ReadQueue>().mCachedQueueList, {})) {
        if (widget) Guarded("VexilHttpTexture", [&] { widget->HTTPRequestUrl(); });
    }
}

void VexilHttpTexture::HTTPRequestUrl() {
    // Cleared before the read, so that a failure does not keep the widget from queuing again.
    mQueued = false;
    std::error_code ignored;
    if (IsWebAddress(mUri) || !std::filesystem::is_regular_file(mUri, ignored)) return;
    mHTTPTexture = Texture::Decode(ReadStoredFile(mUri));
    MarkRepaint();
}

REGISTER_TYPE(VexilHttpTexture, UITextureBase, "VexilHttpTexture") {
    type.Field("HttpUri", &VexilHttpTexture::mUri);
}
