// Shows in turn the sprites whose names begin with a prefix, on the UISprite of its object. It plays from the start.
//
//     "UISpriteAnimation": {"namePrefix": "idle_", "framesPerSecond": 30, "loop": true,
//                           "baseWidth": 0}     above 0: each frame takes this width and keeps its shape
#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene.h"

class UISpriteAnimation final : public Component {
public:
    const std::string& namePrefix() const { return mPrefix; }
    void SetNamePrefix(std::string_view prefix);
    int frames() const { return static_cast<int>(mSpriteNames.size()); }

    // Without a loop it stops on the last frame.
    bool isPlaying() const { return mPlaying; }
    void Play() { mPlaying = true; }
    void Pause() { mPlaying = false; }
    // Shows the first frame at once and plays.
    void ResetToBeginning();

    int framesPerSecond = 30;
    bool loop = true;
    int baseWidth = 0;

private:
    friend TypeDescription<UISpriteAnimation>;

    void Start() override;
    void Update() override;
    void RebuildSpriteList();
    void ShowFrame();

    std::string mPrefix;
    std::vector<std::string> mSpriteNames;
    int mIndex = 0;
    // In frames of the animation.
    float mProgress = 0;
    bool mPlaying = true;
};
