// Widgets that light up for a few seconds, again and again, with a second's pause between.
#pragma once

#include <string>
#include <vector>

#include "platform/tween/tween.h"

class UIWidget;

// A member of the component that owns the widgets, which calls Update every frame.
class ShineCycle {
public:
    // Empty references are left out.
    void Bind(Ref<Component> owner, std::vector<Ref<UIWidget>> widgets);
    // Dark at once, wherever the cycle was, and running.
    void Reset();
    void Update();

    // The next shine follows in a second.
    void StartAnimation();
    // Fades the widgets out and keeps them so.
    void StopAnimation();
    void StartShine();
    void StopShine();

private:
    Sequence RestartSequence();
    void Fade(const Sequence& sequence, float time, float alpha);

    Ref<Component> mOwner;
    std::string mId;
    std::vector<Ref<UIWidget>> mWidgets;
    // Kept from one shine to the next, so that a cycle makes nothing new.
    Sequence mShine;
    float mTime = 0;
    bool mIsAnimation = false;
};
