// The score bar of the puzzle screen. When the score passes a threshold, a star flies to its marker on the bar.
#pragma once

#include <vector>

#include "platform/engine/scene.h"

class UIProgressBar;
class UISprite;

// What the bar uses of the level's score record, which derives from it.
struct StarScore {
    int score = 0;
    // The number of the last threshold reached.
    int star = 0;
};

class BubbleProgress final : public Component {
public:
    // Takes the first three thresholds. Without any, the bar stays as it is.
    void Init(const std::vector<int>& scores);
    // Raises "ZANDROVE_GAINSTAR" for every threshold reached, each time.
    void SetProgress(StarScore& popScore);
    void AnimationStar(int index);
    // The burst of a landing star.
    static Ref<GameObject> Create(Ref<GameObject> parent);

    // 360 wide, from x = -184 in the space of kGAINSTAR.
    Ref<UIProgressBar> kPROGRESS;
    // Both hold the sprites "STAR-1" to "STAR-3": the stars, which appear at the board's origin, and their markers.
    // A marker's label "Score", where it has one, shows the score that wins its star.
    Ref<GameObject> kStarBoard;
    Ref<GameObject> kGAINSTAR;

private:
    struct Star {
        int threshold = 0;
        Ref<UISprite> marker;
        // Active once the star is won.
        Ref<UISprite> effect;
    };

    float FullScore() const;

    std::vector<Star> mStars;
};
