/*
 * Measures the camera's picture in units of the UI root and tells the layouts that depend on it.
 * Start does the first measuring, and the resize handler from Awake repeats it unless runOnlyOnce
 * is set. Each measuring stores the raw size first and then runs two lists of callbacks in order,
 * so those in the second can build on what the first has placed.
 */
#include "ui/layout/stretched_sticker.h"

#include "platform/engine/draw/camera.h"
#include "platform/engine/system/application.h"
#include "widgets/ui_root.h"
#include "widgets/ui_tools.h"

REGISTER_TYPE(StretchedSticker, Component, "StretchedSticker") {
    type.Field("borderPadding", &StretchedSticker::borderPadding)
        .Field("uiCamera", &StretchedSticker::uiCamera)
        .Field("runOnlyOnce", &StretchedSticker::runOnlyOnce)
        .Field("widest", &StretchedSticker::widest)
        .Field("onStretched", &StretchedSticker::onStretched)
        .Field("onAfterStretched", &StretchedSticker::onAfterStretched);
}

Ref<StretchedSticker> StretchedSticker::Of(Ref<GameObject> container) {
    return container ? container->GetComponent<StretchedSticker>() : nullptr;
}

void StretchedSticker::SetOnStretched(Callback callback, bool oneShot) {
    onStretched.Set(std::move(callback), oneShot);
}

void StretchedSticker::AddOnStretched(Callback callback, bool oneShot) {
    onStretched.Add(std::move(callback), oneShot);
}

void StretchedSticker::SetOnAfterStretched(Callback callback, bool oneShot) {
    onAfterStretched.Set(std::move(callback), oneShot);
}

void StretchedSticker::AddOnAfterStretched(Callback callback, bool oneShot) {
    onAfterStretched.Add(std::move(callback), oneShot);
}

float StretchedSticker::pixelSize() const {
    return mRoot ? mRoot->pixelSizeAdjustment() : 1;
}

void StretchedSticker::Awake() {
    mResizeHandler = Screen::AddResizeHandler([self = Ref(this)] {
        // A resize before Start is ignored, as Start measures anyway.
        if (self && self->mStarted && !self->runOnlyOnce) self->DoStretched();
    });
}

void StretchedSticker::OnDestroy() {
    Screen::RemoveResizeHandler(mResizeHandler);
}

void StretchedSticker::Start() {
    mRoot = gameObject()->GetComponentInParent<UIRoot>();
    mStarted = true;
    DoStretched();
}

void StretchedSticker::DoStretched() {
    if (!uiCamera) uiCamera = UITools::FindCameraForLayer(gameObject()->layer());
    // Without a camera no callback runs and the component stays enabled.
    if (!uiCamera) return;

    double width = uiCamera->pixelWidth();
    double height = uiCamera->pixelHeight();
    // A pixel size other than 1 implies a root, as pixelSize gives 1 without one. A picture of
    // 1920 by 1080 with an active height of 720 becomes 1280 by 720.
    if (pixelSize() != 1 && height > 1) {
        // Dividing last keeps a whole result whole, where a rounded factor would floor to one less.
        width = width * mRoot->activeHeight() / height;
        height = mRoot->activeHeight();
    }
    mRawWidth = FloorToInt(width - borderPadding.x);
    // The cap applies after the padding: 1280 less 80 is 1200, and a widest of 1000 makes it 1000.
    // At 0 or less there is no cap.
    if (widest > 0) mRawWidth = std::min(mRawWidth, widest);
    mRawHeight = FloorToInt(height - borderPadding.y);

    onStretched.Execute();
    onAfterStretched.Execute();
    if (!runOnlyOnce) return;
    // Nothing will be laid out again, so the root is given the height that this layout was
    // measured with.
    if (mRoot) mRoot->KeepHeight(mRoot->activeHeight());
    SetEnabled(false);
}
