// Measures the screen in widget units when it starts, and then runs the layouts that hang on it. One that does not
// run only once measures again whenever the screen changes its shape, and runs them again: that is how art is
// stretched over the whole screen.
#pragma once

#include <functional>

#include "assets/textures/screen_sticker.h"
#include "widgets/event_delegate.h"

class Camera;
class UIRoot;

class StretchedSticker final : public Component, public ScreenSticker {
public:
    using Callback = std::function<void()>;

    // The sticker on an object that may be missing.
    static Ref<StretchedSticker> Of(Ref<GameObject> container);

    // The "after" callbacks run second. A one-shot entry is dropped once it has run; Set replaces the list.
    void SetOnStretched(Callback callback, bool oneShot);
    void AddOnStretched(Callback callback, bool oneShot);
    void SetOnAfterStretched(Callback callback, bool oneShot);
    void AddOnAfterStretched(Callback callback, bool oneShot) override;
    // Calls the owner's DoSticker after the measuring, for as long as the owner lives.
    template <class Owner>
    void LayOutAfterStretching(Owner* owner) {
        const auto layOut = [self = Ref(owner)] {
            if (self) self->DoSticker();
        };
        AddOnAfterStretched(layOut, runOnlyOnce);
    }
    // Leaves the "after" callbacks.
    void Clear() { onStretched.Clear(); }

    // Measures and runs the callbacks; nothing without a camera.
    void DoStretched();

    bool GetIsStarted() const { return mStarted; }
    bool hasStretched() const override { return mStarted; }
    bool runsOnlyOnce() const override { return runOnlyOnce; }
    int rawWidth() const { return mRawWidth; }
    int rawHeight() const { return mRawHeight; }
    // Widget units per pixel; 1 without a UI root.
    float pixelSize() const;

    // Subtracted from the measured size.
    Vector2 borderPadding;
    // The measured width goes no further, so that a layout made for a portrait screen stays a column in the middle
    // of a wide one; 0: the whole width.
    int widest = 0;
    // Found by the object's layer when there is none.
    Ref<Camera> uiCamera;
    // Switches itself off after measuring, and its dependants run once: a resized screen keeps the layout, and the UI
    // root the height that it was measured in.
    bool runOnlyOnce = true;

private:
    friend TypeDescription<StretchedSticker>;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    EventDelegateList onStretched;
    EventDelegateList onAfterStretched;
    Ref<UIRoot> mRoot;
    int mRawWidth = 2;
    int mRawHeight = 2;
    bool mStarted = false;
    int mResizeHandler = 0;
};
