// The skins of the spiked bubbles, which blink now and then.
#pragma once

#include <array>

#include "ui/effects/skins/skins.h"

class SpikeSkin : public Skin {
public:
    static WaitForSeconds PauseBetweenBlinks();

    void SetSprite(std::string_view name) { ShowNative(mSpike, name); }

    Ref<UISprite> mSpike;

protected:
    // One blink, of the frames with that prefix.
    static void EyeAnimation(Ref<UISpriteAnimation> eyeAnim, std::string_view prefix);

    void Awake() override;
};

class SpikePinkHandler final : public SpikeSkin {
public:
    static Ref<SpikePinkHandler> Create(Ref<GameObject> parent);

    // Of the body; the face lies above it.
    void SetSpriteDepth(int value);
    void Play();

private:
    void Awake() override;
    void OnEnable() override;
    Routine CoStartAnimation();
    void ShowEyelids(bool show);

    std::array<Ref<UISprite>, 2> mEyes;
    std::array<Ref<UISprite>, 2> mEyeBrows;
};

// Also makes the mascot blink.
class SpikeSleepyHandler final : public SpikeSkin {
public:
    static Ref<SpikeSleepyHandler> Create(Ref<GameObject> parent);

    // Of the body; the eyelids lie above it.
    void SetSleepyDepth(int value);
    // Blinks with the frames "eye_", or with the mascot's "rabbit_".
    void Play();
    void PlayTwinkle();
    // Hides the child "blink", which ends the blinking.
    void StopAnimation();

    Ref<UISpriteAnimation> mSpikeAnim;
    // Calls PlayTwinkle whenever it is enabled.
    bool playOnAwake = false;
    // Takes the scale that the screen's shape calls for.
    bool ScaleOnAwake = false;

private:
    void Awake() override;
    void OnEnable() override;
    void StartBlinking(std::string prefix);
    Routine CoStartAnimation(std::string prefix);

    Ref<UISprite> mBlinkSprite;
};
