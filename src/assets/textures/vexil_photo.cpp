/*
 * Sizes or places a picture by anchor objects after the ScreenSticker of a container has
 * stretched. Awake finds the sticker and registers a callback to DoSticker, which reads the
 * anchors' positions and then deactivates them. Without a sticker neither component does anything
 * on waking.
 */
#include "assets/textures/vexil_photo.h"

#include "assets/textures/screen_sticker.h"
#include "widgets/ui_widget.h"

namespace {

Ref<ScreenSticker> StickerOf(Ref<GameObject> container) {
    return container ? container->GetComponent<ScreenSticker>() : nullptr;
}

template <class Photo>
void DoAfterStretch(Ref<ScreenSticker> sticker, Ref<Photo> photo) {
    // The sticker may keep the callback longer than the photo lives, hence the check inside.
    const auto callback = [photo] {
        if (photo) photo->DoSticker();
    };
    sticker->AddOnAfterStretched(callback, sticker->runsOnlyOnce());
}

int EvenLength(float distance) {
    return ToInt(2 * std::ceil(std::abs(std::ceil(distance)) / 2));
}

}  // namespace

void VexilPhotoFill::Awake() {
    const Ref<ScreenSticker> sticker = StickerOf(Container);
    if (!sticker) return;
    if (sticker->hasStretched()) {
        DoSticker();
    } else {
        DoAfterStretch(sticker, Ref(this));
    }
}

void VexilPhotoFill::DoSticker() {
    const Ref<UIWidget> widget = GetComponent<UIWidget>();
    if (!StickerOf(Container) || !widget || !topPosition || !bottomPosition) return;
    // Both points are taken into this object's own space, so the span is in the same units as the
    // widget's size.
    const Vector3 span = transform()->InverseTransformPoint(topPosition->transform()->position()) -
                         transform()->InverseTransformPoint(bottomPosition->transform()->position());
    // The ratio is freed first, so that setting one side leaves the other alone. The span is
    // compared with the size that MakePixelPerfect leaves, and the larger wins.
    widget->SetKeepAspectRatio(UIWidget::AspectRatioSource::Free);
    widget->MakePixelPerfect();
    if (scalingInt == ScalingUI::Landscape) widget->SetWidth(std::max(widget->width(), EvenLength(span.x)));
    if (scalingInt == ScalingUI::Portrait) widget->SetHeight(std::max(widget->height(), EvenLength(span.y)));
    topPosition->SetActive(false);
    bottomPosition->SetActive(false);
}

void VexilPhotoTack::Awake() {
    // Unlike VexilPhotoFill, this waits for the next stretch even if one has already happened.
    if (const Ref<ScreenSticker> sticker = StickerOf(widgetContainer)) DoAfterStretch(sticker, Ref(this));
}

void VexilPhotoTack::DoSticker() {
    if (!tackPosition) return;
    Vector3 position = transform()->localPosition();
    const Ref<Transform> parent = transform()->parent();
    // A local position is relative to the parent, so the anchor is converted to the parent's
    // space. Without a parent the object stays where it is.
    const Vector3 anchor = parent ? parent->InverseTransformPoint(tackPosition->transform()->position()) : position;
    tackPosition->SetActive(false);
    // From (5, 7) with the anchor at (20, 30), Horizontal gives (20, 7), Vertical (5, 30) and Nail
    // (20, 30); z is kept.
    if (tackingInt == Tacking::Horizontal || tackingInt == Tacking::Nail) position.x = anchor.x;
    if (tackingInt == Tacking::Vertical || tackingInt == Tacking::Nail) position.y = anchor.y;
    transform()->SetLocalPosition(position);
}

EnumTable<VexilPhotoFill::ScalingUI> EnumNames(VexilPhotoFill::ScalingUI) {
    using enum VexilPhotoFill::ScalingUI;
    return {{"None", None}, {"Landscape", Landscape}, {"Portrait", Portrait}};
}

EnumTable<VexilPhotoTack::Tacking> EnumNames(VexilPhotoTack::Tacking) {
    using enum VexilPhotoTack::Tacking;
    return {{"None", None}, {"Horizontal", Horizontal}, {"Vertical", Vertical}, {"Nail", Nail}};
}

REGISTER_TYPE(VexilPhotoFill, Component, "VexilPhotoFill") {
    type.Field("bottomPosition", &VexilPhotoFill::bottomPosition)
        .Field("topPosition", &VexilPhotoFill::topPosition)
        .Field("Container", &VexilPhotoFill::Container)
        .Field("scalingInt", &VexilPhotoFill::scalingInt);
}

REGISTER_TYPE(VexilPhotoTack, Component, "VexilPhotoTack") {
    type.Field("tackPosition", &VexilPhotoTack::tackPosition)
        .Field("tackingInt", &VexilPhotoTack::tackingInt)
        .Field("widgetContainer", &VexilPhotoTack::widgetContainer);
}
