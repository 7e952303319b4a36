/*
 * Runs a creature's life, from Reset, which loads its rules and restores its looks, to CoDead,
 * which recycles its host. Turns enter through SpellCast and are passed to the subclass's
 * TakeTurn; a spell handed to Cast raises mIsSpellCast until its routine ends, and turns are
 * skipped meanwhile. Hits enter through Hitted, which lowers mLifeValue and starts the death at
 * zero. A claim is both a mark on the bubble and an entry in mClaims, and the mark decides.
 * IsOnBoard is the common test for a bubble that may have gone.
 */
#include "puzzle/creatures/entity_ai_handler.h"

#include "assets/audio/audio_source_mgr.h"
#include "assets/audio/sounds.h"
#include "foundation/coroutine_tool.h"
#include "puzzle/bubble_puzzle.h"
#include "puzzle/creatures/widget_motion.h"
#include "ui/animation/twirla_extension.h"
#include "ui/effects/bursts/crash_effects.h"
#include "ui/effects/skins/spike_skins.h"
#include "ui/w4ui_prefs.h"
#include "widgets/controls/ui_progress_bar.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/sprites/ui_sprite_animation.h"

REGISTER_TYPE(EntityAIHandler, BoardCreature, "EntityAIHandler") {}

namespace {

constexpr int DEFAULT_LIFE = 100;
constexpr int DEFAULT_CAST_ROUND = 3;
constexpr int BLINK_FPS = 8;
constexpr float PUSH_STRENGTH = 1.2f;

// Tweens are found by their target, and one object can be a target in three forms: its
// TwirlaExtension id, its transform and its widget.
void KillTweensOf(const GameObject& object) {
    Tweens::Kill(TwirlaExtension::IdOf(object.transform()->gameObject()));
    Tweens::Kill(object.transform());
    if (const auto widget = object.GetComponent<UIWidget>()) Tweens::Kill(widget);
}

void PlayBurning(Vector3 worldPosition) {
    const auto burning = BurningBigHandler::CreateBurningCat(nullptr);
    if (!burning) return;
    burning->transform()->SetPosition(worldPosition);
    burning->Play();
}

}  // namespace

void EntityAIHandler::Awake() {
    mLifeBar = W4UIPrefs::FindCall<UIProgressBar>(gameObject(), "LifeBar");
    mSprite = W4UIPrefs::FindCall_sprite(gameObject(), mKind.body);
    if (!mSprite) return;
    // Remembered before anything moves the body, so that Reset can put it back.
    mRelOffset = mSprite->transform()->localPosition();
    mAnimCtrl = mSprite->GetComponent<UISpriteAnimation>();
    ShowRestingPose();
}

// Tweens go on running on a pooled object, and would reach into its next life.
void EntityAIHandler::OnDisable() {
    ReleaseClaims();
    gameObject()->ForEachInHierarchy(true, KillTweensOf);
}

// Gives a copy of the kind's row in the table. Without a row, life is 100 and a cast comes at 3
// rounds, while the jump and cover numbers come from mKind, 5 and 6 unless the subclass set
// others.
EntityAIHandler::Rules EntityAIHandler::FindRules() const {
    if (const Rules* row = Rules::Find(mKind.type)) return *row;
    Rules defaults;
    defaults.health = DEFAULT_LIFE;
    defaults.CastRound = DEFAULT_CAST_ROUND;
    defaults.JumpRound = mKind.jumpRound;
    defaults.CoverCount = mKind.coverCount;
    return defaults;
}

void EntityAIHandler::Reset() {
    const Rules rules = FindRules();
    mLifeValue = HEALTH = rules.health;
    mCastRoundCount = RoundCounter(rules.CastRound);
    mIsNeighborPark = mIsSpellCast = mBeHit = false;
    // Comes before OnDataExchange, so a claim that a subclass makes there is kept.
    ReleaseClaims();
    OnDataExchange(rules);

    // A death leaves the body red and faded out and the bar hidden, and the next life must show
    // none of that.
    if (mSprite) {
        mSprite->SetColor(Color::WHITE);
        mSprite->transform()->SetLocalPosition(mRelOffset);
        mSprite->transform()->SetLocalEulerAngles({});
    }
    if (mLifeBar) mLifeBar->gameObject()->SetActive(true);
    ShowLife();
    ShowRestingPose();
}

void EntityAIHandler::ShowRestingPose() {
    if (!mAnimCtrl) return;
    mAnimCtrl->SetNamePrefix("idle-");
    CrossBoard::BossAIBubble_LockFrame(mAnimCtrl);
}

void EntityAIHandler::SetSpriteDepth(int depth) {
    if (mSprite) mSprite->SetDepth(depth);
    if (mLifeBar) {
        // The bar lies above the body and its filling above the bar: a body at 10 gives 13 and 14.
        mLifeBar->GetComponent<UIWidget>()->SetDepth(depth + 3);
        mLifeBar->foregroundWidget->SetDepth(depth + 4);
    }
    OnSetSpriteDepth(depth);
}

void EntityAIHandler::ShowLife() {
    // A dead creature is answered first, so a full life of 0 is never divided by. The conversion
    // keeps the fraction: 50 of 100 gives 0.5, where whole numbers would give 0.
    if (mLifeBar) mLifeBar->SetValue(IsDead() ? 0 : ToFloat(mLifeValue) / ToFloat(HEALTH));
}

void EntityAIHandler::HideLifeBar() {
    if (mLifeBar) mLifeBar->gameObject()->SetActive(false);
}

void EntityAIHandler::SetNeighborPark(bool parkedNear) {
    mIsNeighborPark = parkedNear;
    const auto puzzle = BubblePuzzle::main();
    // Without a nearby shot or a level the host gets an empty HitBubble, which wipes the one from
    // an earlier move.
    if (mBubbleParent) mBubbleParent->mHitBubble = parkedNear && puzzle ? HitBubble(puzzle->moveShooter) : HitBubble();
}

void EntityAIHandler::Hitted(int value) {
    if (WasAttacked()) {
        mBeHit = true;
        // A hit of 30 on a life of 20 leaves 0, not -10.
        mLifeValue = std::max(0, mLifeValue - value);
        ShowLife();
        if (mSprite) TwirlaExtension::DOHittedColor(mSprite, HURT_COLOR);
        if (mKind.hurtSound != NO_SOUND) AudioSourceMgr::PlaySound(mKind.hurtSound);
        OnHitted();
    }
    // Stands outside the block above, so even a hit that WasAttacked refuses comes here, and a
    // creature already at zero begins its death again. Stopping the routine first keeps two deaths
    // from running side by side.
    if (!IsDead()) return;
    ReleaseClaims();
    HideLifeBar();
    StopCoroutine("CoDead");
    StartCoroutine("CoDead", CoDead());
}

Routine EntityAIHandler::CoDead() {
    if (mSprite) {
        TwirlaExtension::DOShakePunch(mSprite->gameObject());
        mSprite->SetColor(HURT_COLOR);
    }
    // With no host there is nothing to pop or recycle: the shake gets one second, then its tweens
    // are killed and the creature stays.
    if (!mBubbleParent) {
        co_await CoroutineTool::waitForSeconds_1;
        if (mSprite) TwirlaExtension::TwirlaKill(mSprite->gameObject());
        co_return;
    }
    OnDeadEffect();
    co_await CoroutineTool::waitForSeconds_0_12;
    mBubbleParent->AnimationBloodFillPang();
    co_await CoroutineTool::waitForSeconds_0_42;
    AudioSourceMgr::PlaySound(Sound::CreatureBeaten);
    PlayBurning(mBubbleParent->transform()->position());
    if (mSprite) TwirlaExtension::DOFade(mSprite, 0, 0.3f);
    co_await CoroutineTool::waitForSeconds_0_42;
    // This deactivates the creature too, so nothing may follow.
    GreenRecycle(mBubbleParent->gameObject());
}

void EntityAIHandler::SpellCast() {
    if (!mIsSpellCast && !IsDead() && IsOnBoard(mBubbleParent)) TakeTurn();
}

void EntityAIHandler::Cast(std::string_view name, Routine spell) {
    if (mAnimCtrl) StartCoroutine(name, CoCast(std::move(spell)));
}

// An early co_return inside the spell still comes back here and clears the flag. A cast that is
// stopped midway does not, and the flag then stays up until Reset.
Routine EntityAIHandler::CoCast(Routine spell) {
    mIsSpellCast = true;
    co_await spell;
    mIsSpellCast = false;
}

void EntityAIHandler::PlaySpell(int framesPerSecond) {
    if (mAnimCtrl) CrossBoard::BossAIBubble_PlayAnimation(mAnimCtrl, "spell-", false, framesPerSecond);
}

Routine EntityAIHandler::CoWindUp(float seconds, int sound) {
    co_await CoroutineTool::waitForEndOfFrame;
    PlaySpell();
    co_await WaitForSeconds{seconds};
    if (sound != NO_SOUND) AudioSourceMgr::PlaySound(sound);
}

void EntityAIHandler::StartBlinking(std::string_view name, Ref<UISpriteAnimation> eye) {
    // Stopping first leaves one loop under this name, however often it is called. An empty eye
    // just ends the blinking.
    StopCoroutine(name);
    if (eye) StartCoroutine(name, CoBlink(eye));
}

Routine EntityAIHandler::CoBlink(Ref<UISpriteAnimation> eye) {
    for (;;) {
        co_await SpikeSkin::PauseBetweenBlinks();
        CrossBoard::BossAIBubble_PlayAnimation(eye, "eye-", false, BLINK_FPS);
        co_await CoroutineTool::waitForSeconds_0_6;
    }
}

bool EntityAIHandler::CanFly() const {
    return IsOnBoard(mBubbleParent) && !mBubbleParent->GetIsFly();
}

void EntityAIHandler::FlyAway(int sound) {
    // CanFly fails when no level is being played, so main() can be used below without a check.
    if (!CanFly()) return;
    if (sound != NO_SOUND) AudioSourceMgr::PlaySound(sound);
    BubblePuzzle::main()->BossAIBubble_Wing(mBubbleParent);
}

void EntityAIHandler::BounceExpo(Ref<GameObject> object) {
    BubblePuzzle::main()->BossAIBubble_Expo(mBubbleParent, PUSH_STRENGTH);
    const Sequence pulse = BeginMotion(object);
    const Ref<Transform> body = object->transform();
    // The pulse is measured from the object's own scale: 0.5 goes to 0.3, to 0.6 and back to 0.5,
    // in 0.42 seconds.
    const Vector3 rest = body->localScale();
    pulse.Append(Tweens::Scale(body, rest * 0.6f, 0.1f))
        .Append(Tweens::Scale(body, rest * 1.2f, 0.12f))
        .Append(Tweens::Scale(body, rest, 0.2f));
}

bool EntityAIHandler::IsInBlast() const {
    if (!mBubbleParent) return false;
    const int state = mBubbleParent->mBubbleState;
    return state == BubbleState::BombArea || state == BubbleState::RocketLine;
}

void EntityAIHandler::Claim(Ref<BubbleWidget> bubble) {
    // Drops entries whose bubble has gone or now bears another's mark, so the list doesn't grow
    // from turn to turn. It has to come before the new mark: a bubble that was lost and is now won
    // back would otherwise keep its old entry and get a second.
    std::erase_if(mClaims, [this](const Lease<BubbleWidget>& claim) { return !Claims(claim); });
    bubble->mBossAIObj = this;
    mClaims.emplace_back(bubble);
}

bool EntityAIHandler::Claims(const Lease<BubbleWidget>& bubble) const {
    return bubble && bubble->mBossAIObj.id() == objectId();
}

void EntityAIHandler::ReleaseClaims() {
    for (const Lease<BubbleWidget>& bubble : mClaims) {
        // A bubble that another creature has since claimed keeps that creature's mark.
        if (Claims(bubble)) bubble->InitBossAIObj();
    }
    mClaims.clear();
}

BubbleList EntityAIHandler::BubblesWithinTwoRings() const {
    BubbleList bubbles;
    if (!IsOnBoard(mBubbleParent)) return bubbles;
    PointList cells;
    BubblesFooter::GetNeighbor2Points(cells, mBubbleParent->GetIsPoint(), 2);
    for (const BlockPoint cell : cells) {
        // Cells without a bubble are skipped, and so is the host should its own cell be among
        // them.
        const auto bubble = Board()->Get(cell);
        if (bubble && bubble != mBubbleParent) bubbles.Add(bubble);
    }
    return bubbles;
}

Ref<CrossBoard> EntityAIHandler::Board() {
    const auto puzzle = BubblePuzzle::main();
    return puzzle ? puzzle->grid : nullptr;
}

// Being alive is not enough, since a bubble can outlast its place in the grid. The cell must hold
// this very object, as its bubble or as its cover. False without a level, so a true answer also
// means that Board() is not empty.
bool EntityAIHandler::IsOnBoard(const Lease<BubbleWidget>& widget) {
    const auto board = Board();
    if (!widget || !board) return false;
    const BlockPoint cell = widget->GetIsPoint();
    return board->Get(cell) == widget.ref() || board->GetCover(cell) == widget.ref();
}
