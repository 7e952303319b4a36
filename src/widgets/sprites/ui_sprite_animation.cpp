/*
 * Turns elapsed time into a frame index and writes that frame's name to the UISprite of the same
 * object. The names are gathered in Start, on a new prefix, and in ResetToBeginning if there are
 * none, so a change of atlas alone does not refresh them.
 */
#include "widgets/sprites/ui_sprite_animation.h"

#include "widgets/sprites/ui_sprite.h"

REGISTER_TYPE(UISpriteAnimation, Component, "UISpriteAnimation") {
    type.Field("namePrefix", &UISpriteAnimation::mPrefix)
        .Field("framesPerSecond", &UISpriteAnimation::framesPerSecond)
        .Field("loop", &UISpriteAnimation::loop)
        .Field("baseWidth", &UISpriteAnimation::baseWidth);
}

void UISpriteAnimation::SetNamePrefix(std::string_view prefix) {
    if (prefix == mPrefix) return;
    mPrefix = prefix;
    RebuildSpriteList();
}

void UISpriteAnimation::ResetToBeginning() {
    if (mSpriteNames.empty()) RebuildSpriteList();
    mPlaying = true;
    mIndex = 0;
    mProgress = 0;
    ShowFrame();
}

void UISpriteAnimation::Start() {
    RebuildSpriteList();
    if (mPlaying) ShowFrame();
}

void UISpriteAnimation::RebuildSpriteList() {
    const auto sprite = GetComponent<UISprite>();
    mSpriteNames.clear();
    if (sprite && sprite->atlas()) mSpriteNames = sprite->atlas()->GetListOfSprites(mPrefix);
}

void UISpriteAnimation::Update() {
    if (!mPlaying || frames() == 0 || framesPerSecond <= 0) return;
    mProgress += Time::deltaTime() * ToFloat(framesPerSecond);
    const int steps = FloorToInt(mProgress);
    if (steps == 0) return;
    // The fraction is carried over: 0.05 s at 30 frames a second is 1.5, so one step is taken and
    // 0.5 stays.
    mProgress -= ToFloat(steps);
    mIndex += steps;
    if (mIndex >= frames()) {
        mPlaying = loop;
        // One update may pass several frames: index 12 of 10 wraps to 2, or stops at 9 without a
        // loop.
        mIndex = loop ? mIndex % frames() : frames() - 1;
    }
    ShowFrame();
}

void UISpriteAnimation::ShowFrame() {
    const auto sprite = GetComponent<UISprite>();
    // A rebuilt list may be empty or shorter than the index.
    if (!sprite || mIndex >= frames()) return;
    sprite->SetSpriteName(mSpriteNames[static_cast<std::size_t>(mIndex)]);
    if (baseWidth <= 0) return;
    sprite->MakePixelPerfect();
    if (sprite->width() > 0) {
        // The leading 1.0 keeps the division out of integers.
        sprite->SetDimensions(baseWidth, RoundToInt(1.0 * baseWidth * sprite->height() / sprite->width()));
    }
}
