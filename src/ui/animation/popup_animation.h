// The opening pop of a popup window.
#pragma once

#include "assets/audio/sounds.h"
#include "platform/tween/tween.h"

class VexilPopupAnimation final : public Component {
public:
    static constexpr int DEFAULT_SOUND = Sound::PopupOpen;

    // A pop that is still running is cut off, and its callback never runs.
    void AnimateShowPopup(Tween::Callback callback = {}, int efxSoundId = DEFAULT_SOUND);
    Ref<GameObject> Target() const { return mTarget; }

private:
    friend TypeDescription<VexilPopupAnimation>;
    void Awake() override;

    Ref<GameObject> mTarget;
    Vector3 originalPos;
    Vector3 originalScale{1};
};

// The Lua module "VexilPopup".
void RegisterVexilPopup();
