// The routines by which a bubble leaves the board. They hold the widget by a lease, since it may be recycled during
// any wait, and they always report: the turn waits for that.
#include "assets/audio/audio_source_mgr.h"
#include "assets/audio/sounds.h"
#include "board/grid/cross_board.h"
#include "board/model/bubble_tables.h"
#include "board/widget/spawn_effect.h"
#include "foundation/coroutine_tool.h"
#include "platform/tween/tween.h"
#include "ui/effects/bursts/match_effects.h"
#include "ui/effects/popups/popups.h"
#include "widgets/sprites/ui_sprite.h"

namespace {

using namespace BubbleType;
using Held = Lease<BubbleWidget>;
using ReturnPoint = BubbleWidget::ReturnPoint;
using Is = BubblePredicates;

// How long beams and falling leaves show before the score does.
constexpr float SLOW_EFFECT = 0.42f;
// With this result CoPlayAndReport goes straight on to the score.
constexpr float NO_WAIT = 0;

// Brings earlier tweens of this bubble to their end before an ending takes over. They are found by
// the widget's id string, so a lost lease leaves nothing to look up.
void CompleteTweens(const Held& bubble) {
    if (bubble) Tweens::Complete(bubble->GameObjectUniqueIDStr(), false);
}

// Turns off the main sprite only. The widget stays active, so effects can still read its place and
// type.
void Hide(BubbleWidget& bubble) {
    bubble.mBubbleSprite->gameObject()->SetActive(false);
}

void PlaySoundIf(int efxSoundIndex, int sound) {
    // The index only switches the sound on or off; which sound plays is the caller's choice.
    if (efxSoundIndex > 0) AudioSourceMgr::PlaySound(sound);
}

// Returns the score that it showed.
int ShowScore(const Held& bubble, int score) {
    // Scores of zero or less show no popup. The lease is used without a test from here on, so
    // callers check it first.
    if (score <= 0) return 0;
    BubbleComboHandler::Show(bubble->mGoodJobEtc, bubble->transform()->position(), score);
    return score;
}

void Report(const Held& bubble, int score, const ReturnPoint& returnPoint) {
    // The callback may be empty. A bubble recycled during the last wait is reported with 0, even
    // if its score has been shown.
    if (returnPoint) returnPoint(bubble.ref(), bubble ? score : 0);
}

// Callers fill this by position, so the order of the first four fields matters. An empty effect
// means no effect and no extra wait.
struct Pop {
    float offsetTime = 0;
    bool isScore = false;
    ReturnPoint returnPoint;
    // Returns how long to wait for it.
    std::function<float(BubbleWidget&)> effect = {};
    // The bubble stays, in the colour that its record has by now.
    bool isFusionMatch = false;
};

// The shared tail of most endings: delay, effect, the effect's own wait, new colour, score, end of
// frame, report. The lease and the Pop are taken by value because they must outlive the caller's
// frame, and the lease is tested again after each wait.
Routine CoPlayAndReport(Held bubble, Pop pop) {
    co_await CoroutineTool::GetWaitForSeconds(pop.offsetTime);
    const float wait = bubble && pop.effect ? pop.effect(*bubble.ref()) : NO_WAIT;
    if (wait > 0) co_await WaitForSeconds{wait};

    // Redraws the bubble from its record, which Recolor has already changed. It comes after the
    // effect, so the burst plays over the old picture.
    if (bubble && pop.isFusionMatch) bubble->SetData(bubble->mBubbleInfo, BubbleState::Idle, CrossBoard::BUBBLE_DEPTH);
    const int popScore = bubble && pop.isScore ? ShowScore(bubble, bubble->mMatchScore) : 0;
    co_await CoroutineTool::waitForEndOfFrame;
    Report(bubble, popScore, pop.returnPoint);
}

Routine CoPop(Held bubble, Pop pop) {
    CompleteTweens(bubble);
    co_await CoPlayAndReport(bubble, std::move(pop));
}

// True when the hit only changes the bubble's colour. Only a colour, a rainbow or a mine splits two colours.
bool Recolor(BubbleWidget& bubble, int hitType, int matchColor) {
    // A reference into the record: assigning to it changes the board's data at once, while the
    // picture follows later.
    int& code = bubble.mBubbleInfo->c;
    if (BubbleColor::IsTwoColor(code) && Is::IsOneOf(hitType, {Normal, RainbowShot, ColorMine})) {
        const int tens = BubbleColor::TensColor(code);
        // Takes away the matched half and keeps the other. With tens 3 and units 5, a match of 3
        // leaves 5; a match of 5, or of a colour in neither half, leaves 3.
        code = tens == matchColor ? BubbleColor::UnitsColor(code) : tens;
        return true;
    }
    // A bubble in the bottle's area is repainted in the matched colour whatever it was; in other
    // states the hit removes it.
    if (bubble.mBubbleState != BubbleState::BottleArea) return false;
    code = bubble.matchedColor;
    return true;
}

bool IsWooden(const BubbleWidget& bubble) {
    return Is::IsOneOf(bubble.type(), {Wood, WoodFiller});
}

void PlayBurst(BubbleWidget& bubble, int hitType, int matchColor) {
    const bool isColor = Is::IsColorType(bubble.type());
    const bool isCloud = bubble.type() == Cloud;
    // These sweep many bubbles away under a sound of their own.
    const bool swept = Is::IsOneOf(hitType, {Lightning, WaterBomb, RocketShot});
    if (!swept) AudioSourceMgr::PlaySound(isColor || isCloud ? Sound::Pop : Sound::Balloon);

    const auto burst = SpawnEffect<MatchAnimationHandler>(bubble, "MatchAnimation");
    if (!burst) return;
    // Must be tested before the general rocket case below, which would give wood a cloud burst.
    if (hitType == RocketShot && IsWooden(bubble)) {
        return bubble.color() == WoodShape::Stone ? burst->PlayStoneEffect() : burst->PlayWoodEffect();
    }
    if (hitType == RocketShot || isCloud) return burst->PlayCloudEffect();
    if (!isColor) return burst->Play(MatchAnimationHandler::NO_COLOR);
    // The rocket has returned by now, so swept means lightning or a water bomb here. Those bubbles
    // burst in their own colour, the others in the matched one.
    burst->Play(swept ? BubbleColor::UnitsColor(bubble.color()) : matchColor);
}

// The state is looked at before the hit: a mine draws a trail and asks for a wait, a bomb burns.
// Bubbles hit by a colour bottle in other states get no burst at all.
float PlayMatchEffect(BubbleWidget& bubble, int state, int hitType, int matchColor) {
    if (state == BubbleState::MineColor) {
        bubble.AnimationColorMineTrail();
        return SLOW_EFFECT;
    }
    if (state == BubbleState::BombArea) {
        IsWooden(bubble) ? bubble.AnimationWood() : bubble.AnimationBurningSmall();
    } else if (bubble.mHitBubble.type() != ColorBottle) {
        PlayBurst(bubble, hitType, matchColor);
    }
    return NO_WAIT;
}

Routine CoMatch(Held bubble, Pop pop, int matchColor) {
    CompleteTweens(bubble);
    if (bubble) {
        // State and hit type are read now and copied into the effect, since it runs only after the
        // delay, when the widget's fields may have changed.
        const int state = bubble->mBubbleState;
        const int hitType = bubble->mHitBubble.type();
        pop.effect = [=](BubbleWidget& self) { return PlayMatchEffect(self, state, hitType, matchColor); };
        // Decided before the delay, so the record has its new colour while the old picture still
        // shows.
        pop.isFusionMatch = Recolor(*bubble.ref(), hitType, matchColor);
        // The boss hears only of bubbles that really go, not of those that merely change colour.
        if (!pop.isFusionMatch && bubble->mBossAIObj) {
            const Ref<BubbleWidget> claimed = bubble.ref();
            claimed->mBossAIObj->OnMatchHitted(claimed);
            // Follows the notice, because the call above still goes through mBossAIObj.
            claimed->InitBossAIObj();
        }
    }
    co_await CoPlayAndReport(bubble, std::move(pop));
}

bool WasHitByColor(const BubbleWidget& bubble) {
    // The hit is tested for presence first; without one the answer is false.
    return bubble.mHitBubble && bubble.mHitBubble.type() == Normal;
}

// Lightning is the only type here that delays its score. ColorMine has just a sound, and types not
// listed pass silently.
float PlaySpecialEffect(BubbleWidget& bubble) {
    switch (bubble.type()) {
        case Lightning:
            AudioSourceMgr::PlaySound(Sound::Lightning);
            bubble.AnimationLightningCrash();
            return SLOW_EFFECT;
        case BombShot:
            AudioSourceMgr::PlaySound(Sound::Bomb);
            bubble.AnimationBurningBig();
            break;
        case RainbowShot:
            AudioSourceMgr::PlaySound(Sound::Pop);
            bubble.AnimationRainbow();
            break;
        case ColorBottle:
            AudioSourceMgr::PlaySound(Sound::Bottle);
            // The bottle spills its colour when a plain bubble hit it and bursts like a water bomb
            // otherwise.
            WasHitByColor(bubble) ? bubble.AnimationColorBottleCrash() : bubble.AnimationWaterBombPang();
            break;
        case ColorMine: AudioSourceMgr::PlaySound(Sound::Mine); break;
        case WaterBomb:
            AudioSourceMgr::PlaySound(Sound::WaterBomb);
            bubble.AnimationWaterBombPang();
            break;
        default: break;
    }
    return NO_WAIT;
}

void PlayCollectSound(int type) {
    // These three have their sounds in BubbleSound and leave early. For the rest, Pop stands
    // unless one of the tests below replaces it.
    if (Is::IsOneOf(type, {BombBubble, RocketBubble, RainbowBubble})) return BubbleSound::HitBalloonItem();
    int sound = Sound::Pop;
    if (type == GoldCoin) sound = Sound::Coin;
    if (type == GoldenKey || type == SilverKey) sound = Sound::Key;
    if (type == WaterBalloon) sound = Sound::Balloon;
    AudioSourceMgr::PlaySound(sound);
}

void PlayCollectEffect(BubbleWidget& bubble) {
    if (bubble.type() == Cloud) return bubble.AnimationCloudSmall();
    bubble.AnimationWaterBombPang();
    // A bubble may get several effects at once: the water burst plays for all but clouds, and
    // items and the golden key add their own flight or turn.
    if (Is::IsItemPlusBubble(bubble.type())) bubble.AnimationItemCrash();
    if (bubble.type() == GoldenKey) bubble.AnimationRotate3DKey();
}

// Has no delay of its own, just one frame on either side of the effect.
Routine CoOvergo(Held bubble, int efxSoundIndex, bool isScore, ReturnPoint returnPoint) {
    CompleteTweens(bubble);
    co_await CoroutineTool::waitForEndOfFrame;
    if (bubble) {
        Hide(*bubble.ref());
        if (efxSoundIndex > 0) PlayCollectSound(bubble->type());
        PlayCollectEffect(*bubble.ref());
        if (isScore) ShowScore(bubble, bubble->mMatchScore);
    }
    co_await CoroutineTool::waitForEndOfFrame;
    // Reports 0 even when a score was shown above, unlike CoPlayAndReport.
    Report(bubble, 0, returnPoint);
}

int DropScoreOf(const BubbleWidget& bubble) {
    const RunningPuzzle* puzzle = CrossBoard::PC();
    // No drop score counts without a puzzle in play.
    if (bubble.mDropScore < 1 || !puzzle || !puzzle->IsInPlay()) return 0;
    const bool isFusion = bubble.GetIsNormal() && BubbleColor::IsTwoColor(bubble.color());
    // A plain bubble of two colours earns the fusion score in place of its own.
    return isFusion ? BubbleScore::dropScore(Fusion) : bubble.mDropScore;
}

// It hops up half a row before it falls.
void StartFall(BubbleWidget& bubble, Vector3 from, Vector3 to, float seconds) {
    // The top lies halfway across and half a row above the start. From (0, 100) to (40, -300) with
    // a row height of 60, it is (20, 130).
    const Vector3 top{(from.x + to.x) * 0.5f, from.y + BubblesFooter::coordinate.SizeY() * 0.5f, 0};
    // Settled when the fall starts: CoDrop later shows this stored value, even if play has ended
    // by the time the bubble lands.
    bubble.mDropScore = DropScoreOf(bubble);
    Tweens::LocalPath(bubble.transform(), std::array{from, top, to}, seconds).SetEase(Ease::InSine);
}

// Clears what belonged to the bubble on the board, its AI, animator and child, and fades all three
// sprites. Boxing bubbles land without the drop sound.
void Land(BubbleWidget& bubble) {
    if (!Is::IsBoxingBubble(bubble.type())) AudioSourceMgr::PlaySound(Sound::Drop);
    bubble.InitDropObjAI();
    bubble.InitAnimator();
    bubble.InitBubbleEtc();
    for (const auto& sprite : {bubble.mBubbleSprite, bubble.mBubbleInSpr, bubble.mBubbleSprite2})
        BubbleWidget::FadeOut(sprite, 0.3f);
}

Routine CoDrop(Held bubble, float offsetTime, float seconds, Vector3 from, Vector3 to, ReturnPoint returnPoint) {
    CompleteTweens(bubble);
    if (bubble) {
        // Stops whatever still moves the transform, or it would pull the bubble away from the
        // start position set next. The bubble then waits there for its delay.
        Tweens::Kill(bubble->transform());
        bubble->transform()->SetLocalPosition(from);
    }
    co_await CoroutineTool::GetWaitForSeconds(offsetTime);
    if (bubble) StartFall(*bubble.ref(), from, to, seconds);
    // Waits as long as the path takes, and does so even if the bubble is gone, so the report comes
    // at the same time either way.
    co_await CoroutineTool::GetWaitForSeconds(seconds);
    if (bubble) Land(*bubble.ref());
    co_await CoroutineTool::waitForSeconds_0_2;
    const int score = bubble ? ShowScore(bubble, bubble->mDropScore) : 0;
    co_await CoroutineTool::waitForEndOfFrame;
    Report(bubble, score, returnPoint);
}

void FlyToSky(BubbleWidget& bubble, float left, float right, float seconds) {
    const Ref<Transform> transform = bubble.transform();
    // The caller's limits are cut to between -0.5 and 0.5: left -2 and right 0.3 give a range from
    // -0.5 to 0.3. These are world positions, unlike the local ones of a drop.
    const float x = Random::Looks().Range(std::max(-0.5f, left), std::min(0.5f, right));
    const float y = Random::Looks().Range(0.2f, 0.6f);
    Tweens::Kill(transform);
    Tweens::Move(transform, {x, y, transform->position().z}, seconds);
}

void BurstInSky(BubbleWidget& bubble, int efxSoundIndex) {
    for (const auto& sprite : {bubble.mBubbleSprite, bubble.mBubbleSprite2}) BubbleWidget::FadeOut(sprite, 0.1f);
    if (const auto burst = SpawnEffect<MatchAnimationHandler>(bubble, "MatchAnimation")) burst->Play(bubble.color());
    // Here the index is passed on, so its value matters and not just whether it is above zero.
    if (efxSoundIndex > 0) BubbleSound::PlayClearBubbles(efxSoundIndex);
}

// Flight, burst, bonus and report follow each other over 0.6 + 0.15 + 0.42 = 1.17 seconds. The
// bonus is a fixed sum, and the widget's own match and drop scores play no part.
Routine CoClear(Held bubble, int efxSoundIndex, float left, float right, ReturnPoint returnPoint) {
    constexpr WaitForSeconds FLIGHT = CoroutineTool::waitForSeconds_0_6;
    constexpr int BOOSTER_BONUS = 2500;
    constexpr int BUBBLE_BONUS = 500;

    CompleteTweens(bubble);
    if (bubble) FlyToSky(*bubble.ref(), left, right, FLIGHT.seconds);
    co_await FLIGHT;
    if (bubble) BurstInSky(*bubble.ref(), efxSoundIndex);
    co_await CoroutineTool::waitForSeconds_0_15;
    const int bonus =
        bubble ? ShowScore(bubble, Is::IsChargingBubble(bubble->type()) ? BOOSTER_BONUS : BUBBLE_BONUS) : 0;
    co_await CoroutineTool::waitForSeconds_0_42;
    Report(bubble, bonus, returnPoint);
}

}  // namespace

// This and the methods below are plain functions that hand a lease to a coroutine outside the
// class. A member coroutine would hold only a bare this pointer, which says nothing about
// recycling during a wait.
Routine BubbleWidget::CoAnimationMatch(float offsetTime, bool isScore, int matchColor, ReturnPoint returnPoint) {
    return CoMatch(Ref(this), {offsetTime, isScore, std::move(returnPoint)}, matchColor);
}

Routine BubbleWidget::CoAnimationCloud(float offsetTime, int efxSoundIndex, bool isScore, ReturnPoint returnPoint) {
    // Captures the index by value, because the effect runs after this method has returned.
    const auto effect = [efxSoundIndex](BubbleWidget& bubble) {
        Hide(bubble);
        bubble.AnimationCloudSmall();
        PlaySoundIf(efxSoundIndex, Sound::Pop);
        return NO_WAIT;
    };
    return CoPop(Ref(this), {offsetTime, isScore, std::move(returnPoint), effect});
}

Routine BubbleWidget::CoAnimationLeaves(float offsetTime, int efxSoundIndex, bool isScore, ReturnPoint returnPoint) {
    const auto effect = [efxSoundIndex](BubbleWidget& bubble) {
        Hide(bubble);
        bubble.AnimationLeavesCrash();
        PlaySoundIf(efxSoundIndex, Sound::Leaves);
        // Holds the score back while the leaves fall; the cloud's score follows at once.
        return SLOW_EFFECT;
    };
    return CoPop(Ref(this), {offsetTime, isScore, std::move(returnPoint), effect});
}

Routine BubbleWidget::CoAnimationIceCube(float offsetTime, int efxSoundIndex, bool isScore, ReturnPoint returnPoint) {
    const auto effect = [efxSoundIndex](BubbleWidget& bubble) {
        // The main sprite is not hidden here, unlike with clouds and leaves.
        bubble.AnimationIceCube();
        PlaySoundIf(efxSoundIndex, Sound::Ice);
        return NO_WAIT;
    };
    return CoPop(Ref(this), {offsetTime, isScore, std::move(returnPoint), effect});
}

Routine BubbleWidget::CoAnimationSpecialMatch(float offsetTime, bool isScore, ReturnPoint returnPoint) {
    return CoPop(Ref(this), {offsetTime, isScore, std::move(returnPoint), PlaySpecialEffect});
}

Routine BubbleWidget::CoAnimationCoverMatch(float offsetTime, bool isScore, ReturnPoint returnPoint) {
    const auto effect = [](BubbleWidget& cover) {
        // Other covers stay visible; this ending plays neither sound nor burst.
        if (Is::IsOneOf(cover.type(), {Rope, RotaryWheel})) Hide(cover);
        return NO_WAIT;
    };
    return CoPop(Ref(this), {offsetTime, isScore, std::move(returnPoint), effect});
}

Routine BubbleWidget::CoAnimationEtc(float offsetTime, bool isScore, ReturnPoint returnPoint) {
    // Leaves the effect empty, so only the delay, the score and the report remain.
    return CoPop(Ref(this), {offsetTime, isScore, std::move(returnPoint)});
}

Routine BubbleWidget::CoAnimationOvergo(int efxSoundIndex, bool isScore, ReturnPoint returnPoint) {
    return CoOvergo(Ref(this), efxSoundIndex, isScore, std::move(returnPoint));
}

// Both positions are local to the widget's parent: the first is where it waits and starts, the
// second where it lands.
Routine BubbleWidget::CoAnimationDrop(float offsetTime, float animationTime, Vector3 position1, Vector3 position2,
                                      ReturnPoint returnPoint) {
    return CoDrop(Ref(this), offsetTime, animationTime, position1, position2, std::move(returnPoint));
}

Routine BubbleWidget::CoClearAnimation(int efxSoundIndex, float left, float right, ReturnPoint returnPoint) {
    return CoClear(Ref(this), efxSoundIndex, left, right, std::move(returnPoint));
}
