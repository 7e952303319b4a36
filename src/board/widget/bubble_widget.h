// One item of the board: a bubble, cover, creator or filler, a bubble in the shooter, or one on the map. It is
// pooled, and never recycles itself. It draws its record with its three sprites or with one child, a skin or a
// creature.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "assets/pools/spawn.h"
#include "board/board_creature.h"
#include "board/model/bubble_predicates.h"
#include "board/model/lattice.h"

class Animator;
class BubbleWidget;
class TailParticleHandler;
class UISprite;
class UIWidget;

using BubbleList = SharedList<Ref<BubbleWidget>>;

// The bubble that hit or triggered another. It has often popped and been recycled by the time it is asked about,
// so its record and place are kept here. Assign a widget, or null.
class HitBubble {
public:
    HitBubble() = default;
    HitBubble(std::nullptr_t) {}
    HitBubble(Ref<BubbleWidget> widget);

    explicit operator bool() const { return mInfo != nullptr; }
    // A plain red bubble's when there was no hit.
    BubbleData::Bubble info() const { return mInfo ? *mInfo : BubbleData::Bubble{}; }
    int type() const { return info().t; }
    // In the world: where it is, or was at the time of the hit.
    Vector3 position() const;
    // Empty once it is recycled.
    Ref<BubbleWidget> widget() const;

private:
    Lease<BubbleWidget> mWidget;
    BubbleData::BubblePtr mInfo;
    Vector3 mPosition;
};

class BubbleWidget final : public Component {
public:
    // Told once, at the end of a pop or drop. When the widget was recycled meanwhile the routine leaves it alone
    // and reports an empty widget and no score.
    using ReturnPoint = std::function<void(Ref<BubbleWidget> widget, int score)>;
    using Callback = std::function<void()>;

    // The `initState` of a copy bubble that has just taken a colour.
    static constexpr int CRACKED_COPY = 10;
    static constexpr int UNBROKEN = 2;
    static constexpr float FADED_GHOST_ALPHA = 120.0f / 255;

    // Both give nothing when the template is missing.
    static Ref<BubbleWidget> Create(Ref<GameObject> parent);
    static Ref<GameObject> CreateShell(Ref<GameObject> parent);

    // Binds the record itself, not a copy, makes the widget idle and unbroken, and draws it.
    void SetData(BubbleData::BubblePtr info, int initState, int depth);
    // Draws the record anew.
    void DoDataExchange();
    void SetDepthOffset(int value);
    // Shows the cracks of mBrokenState.
    void SetIceLongstop();
    // Idle, at its cell.
    void SetReStayPosition();
    void ParentHasChanged();

    // Hides the three sprites, white, square and in place.
    void InitSprite();
    void SetUnifiedBubbleSize(int size);
    void SetColorBubbleSize(int size);
    void SetBubbleTypeSprite();
    // These recycle the child, and the wings.
    void InitBubbleEtc();
    void InitAnimator();
    void InitBossAIObj() { mBossAIObj = nullptr; }
    // Undoes a creature's claim on a bubble that drops; only a firefly is told.
    void InitDropObjAI();

    int type() const { return mBubbleInfo->t; }
    int color() const { return mBubbleInfo->c; }
    BlockPoint GetIsPoint() const { return {mBubbleInfo->x, mBubbleInfo->y}; }
    int GetPopScore() const { return mMatchScore; }
    int GetDropScore() const { return mDropScore; }
    // The id of the widget's tweens.
    std::string GameObjectUniqueIDStr() const;
    // A component of the skin or creature, if there is one.
    template <class T>
    Ref<T> ChildAs() const {
        return mBubbleEtc ? mBubbleEtc->GetComponent<T>() : Ref<T>();
    }

    bool GetIsStay() const { return mBubbleState == BubbleState::Idle; }
    bool GetIsMatch() const { return mBubbleState == BubbleState::Matched; }
    bool GetIsLink() const { return mBubbleState == BubbleState::Linked; }
    bool GetIsUnlink() const { return mBubbleState == BubbleState::Unlinked; }
    bool GetIsFly() const { return mBubbleState == BubbleState::Flying; }
    // Idle or flying: not on its way off the board.
    bool IsInPlace() const { return GetIsStay() || GetIsFly(); }

    bool GetIsNormal() const { return type() == BubbleType::Normal; }
    bool GetIsColorBottle() const { return type() == BubbleType::ColorBottle; }
    bool GetIsColorMine() const { return type() == BubbleType::ColorMine; }
    bool GetIsGhostDisable() const { return type() == BubbleType::GhostOff; }
    bool GetIsLargeBalloonBoxing() const { return type() == BubbleType::BalloonFiller; }
    bool GetIsWoodBoxing() const { return type() == BubbleType::WoodFiller; }
    bool GetIsIceBoxing() const { return type() == BubbleType::IceFiller; }
    bool GetIsBossAIBoxing() const { return type() == BubbleType::CreatureFiller; }
    bool GetIsItemSpecial() const { return BubblePredicates::IsItemBubble(type()); }
    bool GetIsRocketBubble() const { return BubblePredicates::IsRocketBubble(type()); }

    // The trail of a shot.
    void StartTail();
    void StartShooterComboTail();
    bool HasTail() const { return static_cast<bool>(tailParticle); }
    void StopTail();

    // Start the routines on another component, so that they outlast the widget's recycling. A delay is at least
    // 0.05 s; a sound index above 0 asks for the sound.

    // A bubble of two colours may lose one, and one in a bottle's area is dyed; both then stay on the board.
    Routine CoAnimationMatch(float offsetTime, bool isScore, int matchColor, ReturnPoint returnPoint);
    Routine CoAnimationCloud(float offsetTime, int efxSoundIndex, bool isScore, ReturnPoint returnPoint);
    Routine CoAnimationLeaves(float offsetTime, int efxSoundIndex, bool isScore, ReturnPoint returnPoint);
    Routine CoAnimationIceCube(float offsetTime, int efxSoundIndex, bool isScore, ReturnPoint returnPoint);
    Routine CoAnimationSpecialMatch(float offsetTime, bool isScore, ReturnPoint returnPoint);
    Routine CoAnimationCoverMatch(float offsetTime, bool isScore, ReturnPoint returnPoint);
    Routine CoAnimationEtc(float offsetTime, bool isScore, ReturnPoint returnPoint);
    // Collects the bubble. It may show a score, but reports none.
    Routine CoAnimationOvergo(int efxSoundIndex, bool isScore, ReturnPoint returnPoint);
    // Positions and paths are local.
    Routine CoAnimationDrop(float offsetTime, float animationTime, Vector3 position1, Vector3 position2,
                            ReturnPoint returnPoint);
    // A bubble that is left over when the level is won, as its bonus: it flies up to a point in the sky between
    // `left` and `right`, world x of the walls as its centre meets them, bursts there and shows its score.
    Routine CoClearAnimation(int efxSoundIndex, float left, float right, ReturnPoint returnPoint);
    Routine CoChangeMorphBubble(float offsetTime, int newColor);
    Routine CoAnimationMoveCreator(float delay);
    // The callback comes also when the widget was recycled meanwhile.
    Routine CoAppearBubble(Callback callback, float shooterScale);
    Routine CoDisappearBubble(Callback callback);
    // Ends idle at the record's cell.
    Routine CoFly(std::vector<Vector3> path);

    // Switches between turns; they act at once.
    void CoChangeSpikeBubble();
    void CoChangeGhostBubble();
    // An active particle loops while the bubble is on the screen, and plays once elsewhere.
    void CoChangeFlowParticle(bool isActive);
    static void FadeOut(Ref<UIWidget> sprite, float duration);

    // Effects at the bubble's place, which end by themselves. One whose template is missing is skipped.
    void AnimationCopy();
    void AnimationLightningCrash();
    void AnimationWaterBombPang();
    void AnimationBloodFillPang();
    void AnimationColorBottleCrash();
    void AnimationBurningBig();
    void AnimationBurningSmall();
    void AnimationCloudSmall();
    void AnimationLeavesCrash();
    void AnimationColorMineTrail();
    void AnimationWood();
    void AnimationRainbow();
    void AnimationIceCube();
    void AnimationStorm();
    void AnimationRotate3DKey();
    // The reward flies to its counter, and the scripts hear of it when it arrives.
    void AnimationItemCrash();
    static void CoAnimationItemCrashCompleteFunc(int bubbleType);

    // Never null.
    BubbleData::BubblePtr mBubbleInfo = BubbleData::Share({});
    int mBubbleState = BubbleState::Idle;
    // The hits that a breakable object has left.
    int mBrokenState = UNBROKEN;
    // The colour it matches as; none for two colours.
    int matchedColor = BubbleColor::None;
    int mMatchScore = 0;
    int mDropScore = 0;
    // The delay that the puzzle has given its next animation.
    float effectTime = 0;
    // Of a filler: the anchor of its object.
    BlockPoint mBoxingPoint;
    HitBubble mHitBubble;
    // The creature that has claimed the bubble.
    Ref<BoardCreature> mBossAIObj;

    // The skin or creature. Wings are kept through their animator instead.
    Ref<GameObject> mBubbleEtc;
    Ref<Animator> animator;
    Ref<GameObject> mEffectBoard;
    Ref<GameObject> mGoodJobEtc;
    // The body, the second colour and a morph bubble's core, with their depths in the template.
    Ref<UISprite> mBubbleSprite;
    Ref<UISprite> mBubbleSprite2;
    Ref<UISprite> mBubbleInSpr;
    int mDepthSprite = 0;
    int mDepthSprite2 = 0;
    int mDepthInSpr = 0;
    int mDepthOffset = 0;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool AttachTail();

    Ref<TailParticleHandler> tailParticle;
};
