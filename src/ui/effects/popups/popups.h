// Words and numbers that pop up over the board, rise, fade and recycle themselves. Place one, then play it.
// Every Create gives nothing when the pool has no such template.
#pragma once

#include <string_view>
#include <vector>

#include "platform/tween/tween.h"

class UILabel;
class UIWidget;
class VexilLazyTexture;

class RisingPopup : public Component {
protected:
    struct Timing {
        float riseAt, riseSeconds, fadeAt, fadeSeconds;
    };

    // The rise, the fade of `text` and the recycling. It replaces an earlier play.
    Sequence RiseAndFade(Ref<UIWidget> text, Timing timing);
    void OnDisable() override;

private:
    void Callback();
};

// A word of praise, or the warning that few moves are left.
class Qfx7_COMPLIMENT final : public RisingPopup {
public:
    enum Grade { Good, Great, Cool, Nice, Amazing, Awesome };
    enum MovesLeft { FiveMoves, TenMoves };

    // A shape that is no Grade, or no MovesLeft, throws std::out_of_range.
    static Ref<Qfx7_COMPLIMENT> Create(Ref<GameObject> parent, int shape);
    static Ref<Qfx7_COMPLIMENT> CreateMovesLeft(Ref<GameObject> parent, int shape);

    void Play();

    bool playOnAwake = false;
    // The child "TEXT".
    Ref<Transform> mComboTrans;

private:
    void Awake() override;
    void OnEnable() override;

    Ref<VexilLazyTexture> mComboTex;
};

// A score.
class BubbleComboHandler final : public RisingPopup {
public:
    static Ref<BubbleComboHandler> Create(Ref<GameObject> parent);
    // Shows a score at a place in the world. One that would come up over a score that is showing adds to that one
    // instead, so that a big drop shows its sum once. Gives the popup that shows it, or nothing.
    static Ref<BubbleComboHandler> Show(Ref<GameObject> parent, Vector3 position, int score);

    // Shows the text and plays.
    void SetData(std::string_view message);

private:
    // Where the text came up, in the world.
    struct Area {
        Vector2 low, high;
    };

    void Awake() override;
    void OnDisable() override;
    Area TextArea() const;

    // Those that Show has put up, while they are.
    static inline std::vector<Ref<BubbleComboHandler>> sShown;

    Ref<UILabel> mComboText;
    int mScore = 0;
    Area mPlaced;
};
