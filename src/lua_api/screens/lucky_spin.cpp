#include "lua_api/screens/lucky_spin.h"

#include <algorithm>
#include <cmath>

#include "assets/audio/audio_source_mgr.h"
#include "assets/pools/spawn.h"
#include "assets/textures/vexil_lazy_texture.h"
#include "foundation/coroutine_tool.h"
#include "foundation/text/format.h"
#include "lua_core/lua_rgs_helper.h"
#include "platform/engine/core/random.h"
#include "platform/engine/core/time.h"
#include "ui/frames/w4ui_2d_parent.h"
#include "ui/w4ui_prefs.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/text/ui_label.h"

namespace {

constexpr int SOUND_SPIN = 703;
constexpr int SOUND_PRIZE = 701;
constexpr int SOUND_ICONS_FLY = 516;

constexpr int ICON_HEIGHT = 64;
constexpr float COUNTER_ICON_X = -74;
constexpr int FLYING_COINS = 5;
constexpr std::size_t LIT_AT_ONCE = 4;
constexpr float TWITCH_SECONDS = 0.3f;
// In degrees from the wheel's place of rest.
constexpr float TWITCH_ENDS_WITHIN = 2;
constexpr float SPIN_ENDS_WITHIN = 0.2f;

constexpr const char* MARQUEE = "CoAnimationMarquee";

void SetActive(std::initializer_list<Ref<GameObject>> objects, bool active) {
    for (const Ref<GameObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

void SetLight(Ref<UISprite> light, bool on) {
    light->SetSpriteName(on ? "LIGHT-02" : "LIGHT-01");
    light->MakePixelPerfect();
}

void ShowPicture(Ref<VexilLazyTexture> widget, std::string_view picture) {
    widget->SetFileUri(std::string(picture));
    widget->MakePixelPerfect();
}

// The picture's own size, then the height of an icon. Whether the width follows is the widget's own rule.
void ShowSized(Ref<VexilLazyTexture> widget, std::string_view picture) {
    ShowPicture(widget, picture);
    widget->SetHeight(ICON_HEIGHT);
}

void ShowIcon(Ref<VexilLazyTexture> widget, std::string_view picture) {
    widget->SetKeepAspectRatio(UIWidget::AspectRatioSource::BasedOnHeight);
    ShowSized(widget, picture);
}

void SetAngle(Ref<GameObject> object, float degrees) {
    object->transform()->SetRotation(FromEuler({0, 0, degrees}));
}

// A script function whose first argument is the popup.
auto OnPopup(void (LuckySpinPopupHandler::*method)()) {
    return [method](lua_State*) {
        if (const auto popup = Lua::GetComponent<LuckySpinPopupHandler>(1)) std::invoke(method, *popup);
        return 0;
    };
}

}  // namespace

REGISTER_TYPE(LuckySpinPopupHandler, Component, "LuckySpinPopupHandler") {
    type.Field("coinsBoard", &LuckySpinPopupHandler::coinsBoard)
        .Field("luckyReward", &LuckySpinPopupHandler::luckyReward)
        .Field("wheel", &LuckySpinPopupHandler::wheel)
        .Field("wheelCircle", &LuckySpinPopupHandler::wheelCircle)
        .Field("lightAni", &LuckySpinPopupHandler::lightAni)
        .Field("probeAni", &LuckySpinPopupHandler::probeAni)
        .Field("TopItem", &LuckySpinPopupHandler::TopItem)
        .Field("claimButton", &LuckySpinPopupHandler::claimButton)
        .Field("stopButton", &LuckySpinPopupHandler::stopButton)
        .Field("closeButton", &LuckySpinPopupHandler::closeButton)
        .Field("watchButton", &LuckySpinPopupHandler::watchButton)
        .Field("mSpeedUpTime", &LuckySpinPopupHandler::mSpeedUpTime)
        .Field("mFriction", &LuckySpinPopupHandler::mFriction)
        .Field("mTotalTime", &LuckySpinPopupHandler::mTotalTime);
}

void LuckySpinPopupHandler::Register() {
    Lua::RgsM("LuckySpinPopup")
        .FunctionX("ClickStop", OnPopup(&LuckySpinPopupHandler::ClickStop))
        .FunctionX("ClickEnterPopup", OnPopup(&LuckySpinPopupHandler::ClickEnterPopup))
        .FunctionX("ClickClosePopup", OnPopup(&LuckySpinPopupHandler::ClickClosePopup))
        .FunctionX("ClickClaim", OnPopup(&LuckySpinPopupHandler::ClickClaim))
        .FunctionX("ClickLuckySpinState",
                   [](lua_State* L) {
                       const auto popup = Lua::GetComponent<LuckySpinPopupHandler>(1);
                       if (popup) popup->ClickLuckySpinState(lua_isboolean(L, 2) && Lua::Get<bool>(2));
                       return 0;
                   })
        .FunctionX("SetSpinOneMore", OnPopup(&LuckySpinPopupHandler::SetSpinOneMore));
}

void LuckySpinPopupHandler::Awake() {
    for (std::size_t i = 0; i < mItemLightArray.size(); ++i) {
        mItemLightArray[i] = W4UIPrefs::FindCall_sprite(lightAni, Format("t{0}", i + 1));
        if (mItemLightArray[i]) SetLight(mItemLightArray[i], false);
    }
    SetActive({TopItem, luckyReward}, false);
    mTopItemTex = W4UIPrefs::FindCall_LazySprite(TopItem, "COIN");
    mItemCount = W4UIPrefs::FindCall_label(luckyReward, "TEXT");
    mItemTexture = W4UIPrefs::FindCall_LazySprite(luckyReward, "GOLD");
    for (std::size_t i = 0; i < mSegmentLabels.size(); ++i) {
        const auto segment = W4UIPrefs::GO_FindCall_X(wheelCircle, Format("coinItem-{0}", i + 1));
        if (segment) mSegmentLabels[i] = W4UIPrefs::FindCall_label(segment, "TEXT");
    }
}

void LuckySpinPopupHandler::LateUpdate() {
    for (const Ref<UILabel>& label : mSegmentLabels) {
        if (label) SetAngle(label->gameObject(), 0);
    }
}

void LuckySpinPopupHandler::OnDisable() {
    KillIdleMotions();
}

void LuckySpinPopupHandler::ClickEnterPopup() {
    ShowSegments();
    ClickLuckySpinState(false);
}

void LuckySpinPopupHandler::ShowSegments() {
    int number = 0;
    for (const Prize& prize : LuckySpinRules::PRIZES) {
        const auto segment = W4UIPrefs::GO_FindCall_X(wheelCircle, Format("coinItem-{0}", ++number));
        if (!segment) continue;
        if (const auto picture = segment->GetComponent<VexilLazyTexture>()) ShowSized(picture, prize.picture);
        if (const auto label = W4UIPrefs::FindCall_label(segment, "TEXT")) label->SetText(Format("x{0}", prize.count));
    }
}

void LuckySpinPopupHandler::ClickLuckySpinState(bool secondChance) {
    KillIdleMotions();
    SwitchLightsOff();
    mForceReward = nullptr;
    mIsGain = false;
    mIsSecondChance = secondChance;
    SetActive({TopItem, luckyReward, watchButton, claimButton}, false);
    SetActive({closeButton, stopButton}, true);
    wheel->transform()->SetLocalEulerAngles({});
    mLuckySpinTweener = Tweens::LocalRotate(wheel->transform(), {0, 0, 360}, 3, RotateMode::Beyond360)
                            .SetLoops(Tween::ENDLESS)
                            .SetEase(Ease::Linear);
}

void LuckySpinPopupHandler::SetSpinOneMore() {
    SetActive({TopItem, luckyReward, claimButton}, false);
    SetActive({watchButton, closeButton}, true);
}

void LuckySpinPopupHandler::KillIdleMotions() {
    mLuckySpinTweener.Kill();
    mProbTweener.Kill();
}

void LuckySpinPopupHandler::SwitchLightsOff() {
    for (const Ref<UISprite>& light : mItemLightArray) {
        if (light) SetLight(light, false);
    }
}

void LuckySpinPopupHandler::ClickStop() {
    SetActive({TopItem, luckyReward, claimButton, stopButton, closeButton, watchButton}, false);
    KillIdleMotions();
    const int segment = LuckySpinRules::SegmentOf(Random::Range(0, LuckySpinRules::TotalWeight()));
    mForceReward = &LuckySpinRules::PRIZES.at(static_cast<std::size_t>(segment));
    StartCoroutine(CoPlay(ToFloat(segment) * LuckySpinRules::SEGMENT_DEGREES));
    SwitchLightsOff();
    StopCoroutine(MARQUEE);
    CoroutineToolX::X_StartBoostCoroutine(this, MARQUEE, CoAnimationMarquee());
}

Routine LuckySpinPopupHandler::CoPlay(float targetAngle) {
    AudioSourceMgr::PlaySound(SOUND_SPIN);
    const float from = ToEuler(wheel->transform()->rotation()).z;
    const float turn = LuckySpinRules::DegreesToTurn(from, targetAngle);
    const auto began = Time::time();
    BeginTwitch();
    while (true) {
        const float t = std::clamp(static_cast<float>(Time::time() - began) / mTotalTime, 0.0f, 1.0f);
        const float progress = LuckySpinRules::Progress(t, mSpeedUpTime / mTotalTime, mFriction);
        const float remaining = std::abs(turn - progress * turn);
        if (remaining < TWITCH_ENDS_WITHIN) EndTwitch();
        if (remaining < SPIN_ENDS_WITHIN || t >= 1) break;
        SetAngle(wheel, from + progress * turn);
        co_await NextFrame{};
    }
    SetAngle(wheel, targetAngle);
    FinishRound();
}

void LuckySpinPopupHandler::BeginTwitch() {
    probeAni->transform()->SetLocalEulerAngles({});
    mProbTweener =
        Tweens::LocalRotate(probeAni->transform(), {0, 0, Random::Looks().Range(-15.0f, -5.0f)}, TWITCH_SECONDS)
            .SetLoops(Tween::ENDLESS, LoopType::Yoyo);
}

void LuckySpinPopupHandler::EndTwitch() {
    if (!mProbTweener.IsActive()) return;
    Tweens::Kill(probeAni->transform());
    Tweens::LocalRotate(probeAni->transform(), {}, TWITCH_SECONDS);
}

Routine LuckySpinPopupHandler::CoAnimationMarquee() {
    for (std::size_t lit = 1;; ++lit) {
        SetLight(mItemLightArray[(lit - 1) % LIGHT_COUNT], true);
        co_await CoroutineTool::waitForSeconds_0_05;
        if (lit >= LIT_AT_ONCE) SetLight(mItemLightArray[(lit - LIT_AT_ONCE) % LIGHT_COUNT], false);
    }
}

void LuckySpinPopupHandler::FinishRound() {
    StopCoroutine(MARQUEE);
    closeButton->SetActive(true);
    AudioSourceMgr::PlaySound(SOUND_PRIZE);
    TopItem->SetActive(mForceReward != nullptr);
    if (mForceReward) ShowPrize(*mForceReward);

    const Ref<Transform> panel = luckyReward->transform();
    Tweens::Kill(panel);
    panel->SetLocalScale(Vector3(0));
    luckyReward->SetActive(true);
    Tweens::MakeSequence()
        .Append(Tweens::Scale(panel, Vector3(1), 0.3f).SetEase(Ease::OutBack))
        .InsertCallback(0.8f,
                        [self = Ref(this)] {
                            self->claimButton->SetActive(true);
                            if (!self->mIsSecondChance) W4UI2DParent::CallOnEvent("ZANDROVE_LUCKYSPIN_CLAIM");
                        })
        .SetTarget(panel);
}

void LuckySpinPopupHandler::ShowPrize(const Prize& prize) {
    ShowPicture(mItemTexture, prize.picture);
    mItemCount->SetText(Format("x{0}", prize.count));
    ShowIcon(mTopItemTex, prize.IsCoin() ? "addons/textures/ICON-GOLD" : prize.picture);
    mTopItemTex->transform()->SetLocalPosition({COUNTER_ICON_X, prize.IsCoin() ? 0 : 6, 0});
    W4UI2DParent::CallOnEvent("ZANDROVE_LUCKYSPIN_GAINITEM", {std::string(prize.itemId)});
}

void LuckySpinPopupHandler::ClickClaim() {
    CoroutineToolX::X_StartBoostCoroutine(this, "CoClaim", CoClosePopup(false));
}

void LuckySpinPopupHandler::ClickClosePopup() {
    CoroutineToolX::X_StartBoostCoroutine(this, "CoClose", CoClosePopup(true));
}

Routine LuckySpinPopupHandler::CoClosePopup(bool close) {
    if (mIsGain || !mForceReward) {
        if (close) W4UI2DParent::CallOnEvent("ZANDROVE_LUCKYSPIN_CLOSE");
        co_return;
    }
    mIsGain = true;
    const Prize prize = *mForceReward;
    W4UI2DParent::CallOnEvent("ZANDROVE_LUCKYSPIN_REWARD", {std::string(prize.itemId), prize.count});
    StartCoroutine(CoCoinAnimation(prize));
    co_await CoroutineTool::waitForSeconds_2;
    W4UI2DParent::CallOnEvent(mIsSecondChance ? "ZANDROVE_LUCKYSPIN_CLOSE" : "ZANDROVE_LUCKYSPIN_ONEMORE");
}

Routine LuckySpinPopupHandler::CoCoinAnimation(Prize prize) {
    TopItem->SetActive(true);
    co_await CoroutineTool::waitForEndOfFrame;
    const Vector3 start(Vector2(mItemTexture->transform()->localPosition()), 0);
    coinsBoard->transform()->SetLocalPosition(start + Vector3(0, 0, -1));
    AudioSourceMgr::PlaySound(SOUND_ICONS_FLY);
    for (int left = prize.IsCoin() ? FLYING_COINS : 1; left > 0; --left) {
        const Ref<GameObject> icon = Qfx7_CoinRouteeHandler::CreateShape(coinsBoard, prize.shape);
        if (!icon) continue;
        icon->transform()->SetLocalPosition(start);
        const Vector3 from = icon->transform()->position();
        const Vector3 to = mTopItemTex->transform()->position();
        const std::array path = {from, (from + to) / 2.0f + Vector3(-0.05f, 0.05f, 0), to};
        Tweens::Path(icon->transform(), path, 0.5f).SetEase(Ease::Linear).OnComplete([icon] { GreenRecycle(icon); });
        co_await CoroutineTool::waitForSeconds_0_12;
    }
}
