/*
 * Cuts the picture of one object out of what a camera renders, and writes pictures to disk.
 * TakeSnapshot can first narrow the camera to a single panel by moving that panel's hierarchy to
 * another layer. It then refreshes the panels, projects the object's bounds to the screen, renders
 * and crops. The camera mask and the layers are changed only until it returns. SaveSnapshot is
 * independent of this and takes any finished image.
 */
#include "lua_api/widgets/snapshot.h"

#include "foundation/config/asset_bundle_uri.h"
#include "foundation/config/game_global.h"
#include "platform/pack/ascii.h"
#include "platform/pack/files.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_tools.h"
#include "widgets/ui_widget.h"

namespace {

constexpr int JPEG_QUALITY = 100;

// While it lives, the camera sees nothing but one hierarchy.
class Isolation {
public:
    Isolation(Ref<GameObject> root, Ref<Camera> camera)
        : mCamera(camera), mMask(std::exchange(camera->cullingMask, GameGlobal::nUiCamera2Culling)) {
        // The layers have to be recorded before SetLayer overwrites them. They are kept per
        // object, since one hierarchy may mix several.
        root->ForEachInHierarchy(true, [this](GameObject& object) { mLayers.emplace_back(&object, object.layer()); });
        UITools::SetLayer(root, GameGlobal::Gui2Culling);
    }
    // The camera or an object may be gone by now, so each reference is tested before it is
    // restored.
    ~Isolation() {
        if (Camera* camera = mCamera.get()) camera->cullingMask = mMask;
        for (const auto& [object, layer] : mLayers) {
            if (GameObject* live = object.get()) live->SetLayer(layer);
        }
    }
    // A copy would restore the mask and the layers a second time.
    Isolation(const Isolation&) = delete;
    Isolation& operator=(const Isolation&) = delete;

private:
    Ref<Camera> mCamera;
    int mMask;
    std::vector<std::pair<Ref<GameObject>, int>> mLayers;
};

// The object's own panel wins over the one that draws its widget. Null when it has neither
// component.
Ref<UIPanel> PanelOf(Ref<GameObject> object) {
    if (const Ref<UIPanel> own = object->GetComponent<UIPanel>()) return own;
    const Ref<UIWidget> widget = object->GetComponent<UIWidget>();
    return widget ? widget->panel() : nullptr;
}

// Adding a half makes the cut-off round: 10.4 gives 10 and 10.5 gives 11.
int NearestPixel(float coordinate) {
    return ToInt(coordinate + 0.5f);
}

}  // namespace

std::optional<Image> TakeSnapshot(Ref<GameObject> object, Ref<Camera> camera, bool isolate) {
    // Declared outside the branch so that the isolation lasts until the image has been rendered.
    std::optional<Isolation> isolation;
    if (isolate) {
        const Ref<UIPanel> panel = PanelOf(object);
        // Leaves before anything has been changed, so there is nothing to restore.
        if (!panel) return {};
        isolation.emplace(panel->gameObject(), camera);
    }
    // Has to follow the change of layers and precede the rendering.
    UIPanel::RefreshAll();

    const Bounds bounds = UIMath::CalculateAbsoluteWidgetBounds(object->transform());
    const Vector2 screen(camera->pixelWidth(), camera->pixelHeight());
    // Clamps the rectangle to the screen: on 1280 by 720, corners (-40, 100) and (200, 300) become
    // (0, 100) and (200, 300), a crop of 200 by 200.
    const Vector2 min = glm::max(Vector2(camera->WorldToScreenPoint(bounds.min)), Vector2(0));
    const Vector2 max = glm::min(Vector2(camera->WorldToScreenPoint(bounds.max)), screen);
    const int width = NearestPixel(max.x - min.x);
    const int height = NearestPixel(max.y - min.y);
    // A rectangle beyond the edge turns negative: x from 1300 to 1400 on a width of 1280 gives
    // 1280 - 1300 = -20.
    if (width <= 0 || height <= 0) return {};
    return camera->RenderToImage().Crop(NearestPixel(min.x), NearestPixel(min.y), width, height);
}

void SaveSnapshot(const Image& image, const std::string& path, bool withAlpha) {
    Ostrel::AssetBundleUri::VerifyFileDir(path);
    // Lower case first, so "Shot.JPG" counts as well. For a JPEG, withAlpha has no effect.
    const bool jpeg = ToLowerAscii(path).ends_with("jpg");
    ReplaceFile(path, jpeg ? image.EncodeJpeg(JPEG_QUALITY) : image.EncodePng(withAlpha));
}
