// One segment of the level map: eight level buttons along a path, each with its stars and the bubble that its level
// introduces. Each level's stars stand on the side of its button away from the next level. The template is
// "addons/parvos/BubbleLINE", and a button's "addons/parvos/RADIO".
#pragma once

#include <array>

#include "platform/engine/scene.h"

class VexilLazyTexture;

// A place outside 0 to 7 throws.
class BubbleLINE final : public Component {
public:
    static constexpr int PLACES = 8;

    // Groups of eight levels take the three shapes of path in turn.
    void SetLinePosition(int index);
    void SetItemGainStar(int placeIndex, int gainstar);
    // The level counts from 1. A bubble takes the place of the button's "COLOR" and "TEXT".
    void SetItemSpecial(int placeIndex, int levelIndex);
    void SetComeSoon(bool show);
    const std::array<Ref<GameObject>, PLACES>& radios() const { return radio; }

    // The class "BubbleLINE".
    static void Register();

    // They carry the lazy textures of the path and of the cloud that hides levels yet to come.
    Ref<GameObject> TexLine;
    Ref<GameObject> TexCloud;

private:
    void Awake() override;

    std::array<Ref<GameObject>, PLACES> radio;
    // Which of the shapes of path the segment shows.
    std::size_t mPath = 0;
    Ref<VexilLazyTexture> mTexline;
    Ref<VexilLazyTexture> mTexCloud;
};
