// The wheel of the lucky spin: it picks the prize, plays the animations and announces the result through events.
// The popup's script, which drives it through the module "LuckySpinPopup", grants the prize.
#pragma once

#include <array>

#include "lua_api/screens/lucky_spin_rules.h"
#include "platform/engine/scene.h"
#include "platform/tween/tween.h"

class UILabel;
class UISprite;
class VexilLazyTexture;

class LuckySpinPopupHandler final : public Component {
public:
    static constexpr int LIGHT_COUNT = 17;

    static void Register();

    void ClickEnterPopup();
    // Back to waiting, with the wheel turning idly.
    void ClickLuckySpinState(bool secondChance);
    void ClickStop();
    // Both report a prize that is not yet reported. Otherwise only closing does anything.
    void ClickClaim();
    void ClickClosePopup();
    // Offers the extra spin.
    void SetSpinOneMore();

    // Parent of the flying icons.
    Ref<GameObject> coinsBoard;
    // The prize panel, with the label "TEXT" and the picture "GOLD".
    Ref<GameObject> luckyReward;
    Ref<GameObject> wheel;
    // Holds the pictures "coinItem-1" to "coinItem-8", each with a label "TEXT".
    Ref<GameObject> wheelCircle;
    // Holds the lights "t1" to "t17".
    Ref<GameObject> lightAni;
    // The pointer.
    Ref<GameObject> probeAni;
    // The counter that the icons fly to, with the picture "COIN".
    Ref<GameObject> TopItem;
    Ref<GameObject> claimButton;
    Ref<GameObject> stopButton;
    Ref<GameObject> closeButton;
    Ref<GameObject> watchButton;

    float mSpeedUpTime = 0;
    float mFriction = 2.6f;
    float mTotalTime = 5;

private:
    using Prize = LuckySpinRules::Prize;

    void Awake() override;
    void OnDisable() override;
    // Keeps the segments' labels upright on the screen however the wheel stands.
    void LateUpdate() override;

    void ShowSegments();
    void KillIdleMotions();
    void BeginTwitch();
    void EndTwitch();
    void SwitchLightsOff();
    void FinishRound();
    void ShowPrize(const Prize& prize);

    Routine CoPlay(float targetAngle);
    Routine CoAnimationMarquee();
    Routine CoClosePopup(bool close);
    Routine CoCoinAnimation(Prize prize);

    // Null until a round has picked it.
    const Prize* mForceReward = nullptr;
    // The prize of this spin has been reported.
    bool mIsGain = false;
    bool mIsSecondChance = false;
    Tween mLuckySpinTweener;
    Tween mProbTweener;
    Ref<UILabel> mItemCount;
    Ref<VexilLazyTexture> mItemTexture;
    Ref<VexilLazyTexture> mTopItemTex;
    std::array<Ref<UISprite>, LIGHT_COUNT> mItemLightArray;
    std::array<Ref<UILabel>, LuckySpinRules::MAX_COUNT> mSegmentLabels;
};
