/*
 * Plays the short effects and sounds that go with a widget's hits, crashes and rewards. Most
 * methods spawn an effect at the widget and start it if the spawn succeeded; a failed spawn shows
 * nothing, and no method waits for its effect to end. Collected rewards go further:
 * AnimationItemCrash looks up the type in REWARDS and sends a picture flying to its anchor, and
 * the completion callback looks up the same row to raise its event.
 */
#include "assets/audio/audio_source_mgr.h"
#include "assets/audio/sounds.h"
#include "assets/textures/vexil_lazy_texture.h"
#include "board/grid/cross_board.h"
#include "board/widget/spawn_effect.h"
#include "platform/tween/tween.h"
#include "ui/effects/bursts/crash_effects.h"
#include "ui/effects/bursts/match_effects.h"
#include "ui/effects/popups/coin_route.h"
#include "ui/effects/skins/skins.h"
#include "widgets/sprites/ui_sprite.h"

namespace {

using Route = Qfx7_CoinRouteeHandler;

// One row serves both the flight and the event at its end, so a type added here gets both.
struct Reward {
    int type;
    Route::Shape shape;
    const char* event;
};

constexpr Reward REWARDS[] = {
    {BubbleType::GoldCoin, Route::Coin, "ZANDROVE_ADD_COINS"},
    {BubbleType::SilverKey, Route::SilverKey, "ZANDROVE_ADD_SILVERKEY"},
    {BubbleType::BombBubble, Route::Bomb, "ZANDROVE_ADDITEM_BOMB"},
    {BubbleType::RocketBubble, Route::Rocket, "ZANDROVE_ADDITEM_ROCKET"},
    {BubbleType::RainbowBubble, Route::Rainbow, "ZANDROVE_ADDITEM_RAINBOW"},
};

// Null means that collecting the type raises no event, as with GoldenKey. A found row is static
// and stays valid.
const Reward* FindReward(int type) {
    const auto* reward = std::ranges::find(REWARDS, type, &Reward::type);
    return reward != std::end(REWARDS) ? reward : nullptr;
}

// The pictures of objects that cover several cells lie off the anchor's centre.
Vector3 BodyPosition(const BubbleWidget& widget) {
    return widget.mBubbleSprite->transform()->position();
}

// Falls back to the widget's own place when its child is not an ice skin.
Vector3 IcePosition(const BubbleWidget& widget) {
    const auto skin = widget.ChildAs<IceCubeBubbleHandler>();
    return (skin ? skin->mIceCube->transform() : widget.transform())->position();
}

}  // namespace

void BubbleWidget::AnimationCopy() {
    AudioSourceMgr::PlaySound(Sound::Copy);
    if (const auto effect = SpawnDetachedEffect<CopyCrackerHandler>(*this)) effect->Play();
}

void BubbleWidget::AnimationLightningCrash() {
    if (const auto effect = SpawnEffect<LightningCrashHandler>(*this, "LightningCrash")) effect->Play();
}

void BubbleWidget::AnimationWaterBombPang() {
    if (const auto effect = SpawnEffect<WaterBombPangHandler>(*this, "WaterBombPang")) effect->Play();
}

void BubbleWidget::AnimationBloodFillPang() {
    if (const auto effect = SpawnEffect<WaterBombPangHandler>(*this, "BloodFillPang")) effect->PlayBloodFill();
}

void BubbleWidget::AnimationColorBottleCrash() {
    if (const auto effect = SpawnEffect<ColorBottleCrashHandler>(*this, "ColorBottleCrash")) effect->Play(matchedColor);
}

void BubbleWidget::AnimationBurningBig() {
    if (const auto effect = SpawnDetachedEffect<BurningBigHandler>(*this, "BurningBig")) effect->Play();
}

void BubbleWidget::AnimationBurningSmall() {
    if (const auto effect = SpawnDetachedEffect<BurningSmallHandler>(*this, "BurningSmall")) effect->Play();
}

void BubbleWidget::AnimationCloudSmall() {
    if (const auto effect = SpawnEffect<MatchAnimationHandler>(*this, "CloudExplosion")) effect->PlayCloudEffect();
}

void BubbleWidget::AnimationLeavesCrash() {
    if (const auto effect = SpawnEffect<LadybugCrashHandler>(*this, "LadybugCrash")) effect->Play();
}

void BubbleWidget::AnimationColorMineTrail() {
    constexpr float SPEED = 2;
    // The trail starts at the bubble that hit this one, or at this widget if there was none.
    const Vector3 from = mHitBubble ? mHitBubble.position() : transform()->position();
    if (const auto effect = SpawnDetachedEffect<ColorMineCrashHandler>(*this)) effect->Play(from, SPEED);
}

void BubbleWidget::AnimationWood() {
    const auto effect = SpawnEffect<MatchAnimationHandler>(*this, "WoodExplosion", BodyPosition(*this));
    // For wood, color() holds a shape, and the stone shape gets a burst of its own.
    if (effect) color() == WoodShape::Stone ? effect->PlayStoneEffect() : effect->PlayWoodEffect();
}

void BubbleWidget::AnimationRainbow() {
    const auto effect = SpawnEffect<MatchAnimationHandler>(*this, "RainbowExplosion", BodyPosition(*this));
    if (effect) effect->Play(BubbleColor::Red);
}

void BubbleWidget::AnimationIceCube() {
    if (const auto effect = SpawnEffect<IceCubeCrashHandler>(*this, "IceCubeCrash", IcePosition(*this))) effect->Play();
}

void BubbleWidget::AnimationStorm() {
    // Unlike AnimationIceCube, the storm is skipped for a widget without a child.
    if (!mBubbleEtc) return;
    const auto effect = SpawnEffect<IceCubeCrashHandler>(*this, "IceStorm", IcePosition(*this));
    if (effect) effect->PlayStormEffect(color());
}

void BubbleWidget::AnimationRotate3DKey() {
    constexpr float SECONDS = 1.2f;
    const Vector3 place = transform()->position();
    const Lease key = Spawn("addons/parvos/Rotate3DKey", place);
    if (!key) return;
    // A spawned key may be a reused object, so tweens left on it are stopped before the new one
    // starts.
    Tweens::Kill(key->transform());
    // The key moves to the place where it already is, so the tween acts as a timer: after 1.2
    // seconds its completion recycles the key. The lambda holds its own copy of the lease.
    Tweens::Move(key->transform(), place, SECONDS).OnComplete([key] { GreenRecycle(key); });
}

void BubbleWidget::AnimationItemCrash() {
    constexpr float SCATTER = 0.05f;
    constexpr float SECONDS = 0.8f;
    const RunningPuzzle* puzzle = CrossBoard::PC();
    if (!puzzle) return;

    Vector3 from = transform()->position();
    from.x += Random::Looks().Range(-SCATTER, SCATTER);
    from.y += Random::Looks().Range(-SCATTER, SCATTER);
    const Reward* reward = FindReward(type());
    // Rewards fly to the anchor of their type, everything else to the effect board. Without a
    // target the flight ends where it began.
    const Ref<GameObject> target = reward ? puzzle->GetRewardAnchor(type()) : mEffectBoard;
    const Vector3 to = target ? target->transform()->position() : from;
    // Only the type goes along to the callback, which therefore does not depend on this widget
    // still being in use when the coin lands.
    if (reward)
        Route::AnimationCoin(mEffectBoard, reward->shape, from, to, SECONDS, type(), CoAnimationItemCrashCompleteFunc);
    // Runs for rewards too, so their picture and the stars fly together.
    Route::AnimationStarFlow(from, to, SECONDS);
}

void BubbleWidget::CoAnimationItemCrashCompleteFunc(int bubbleType) {
    // A type without a row raises nothing.
    if (const Reward* reward = FindReward(bubbleType)) EventBus::Raise(reward->event);
}
