// The sparrow and the firefly trade places with a bubble, and fly away when hurt. The firefly also turns the plain
// bubbles around its new place into copy bubbles, for as long as it stays there.
#include "assets/audio/audio_source_mgr.h"
#include "assets/audio/sounds.h"
#include "assets/textures/vexil_lazy_texture.h"
#include "foundation/coroutine_tool.h"
#include "puzzle/bubble_puzzle.h"
#include "puzzle/creatures/entity_ai_handler.h"
#include "ui/w4ui_prefs.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/sprites/ui_sprite_animation.h"

// Runs the turns for both creatures. A hurt leads to a flight and a due cast to CoSwap; the
// subclasses add only what happens before the swap, on leaving and on arriving.
class SwappingCreature : public EntityAIHandler {
protected:
    SwappingCreature(const Kind& kind, std::string_view routine, int flySound)
        : EntityAIHandler(kind), mRoutine(routine), mFlySound(flySound) {}

    virtual Routine CoBeforeSwap() = 0;
    // Before a swap or a flight.
    virtual void OnLeavePlace() {}
    // After a swap that it has survived.
    virtual void OnArrive() {}

private:
    void TakeTurn() final;
    Routine CoSwap();
    static void Settle(const Lease<BubbleWidget>& bubble);

    // The name is not copied, so its text must outlive the creature. Both subclasses pass string
    // literals.
    const std::string_view mRoutine;
    const int mFlySound;
};

class SparrowAIHandler final : public SwappingCreature {
public:
    SparrowAIHandler()
        : SwappingCreature(
              {.type = BubbleType::Sparrow, .body = "SPARROW", .reach = 1, .hurtSound = Sound::HurtSparrow},
              "CoSparrowWing", Sound::CreatureFly) {}

private:
    Routine CoBeforeSwap() override { return CoWindUp(0.2f, Sound::SpellWings); }
};

class FireflyAIHandler final : public SwappingCreature {
public:
    FireflyAIHandler()
        : SwappingCreature(
              {.type = BubbleType::Firefly, .body = "FIREFLY", .reach = 1, .hurtSound = Sound::HurtFirefly},
              "CoFireflyWing", NO_SOUND) {}

    void OnMatchHitted(Ref<BubbleWidget> bubble) override;
    // The linked bubbles stay copy bubbles.
    void ReleaseClaims() override;

private:
    struct GlowColor {
        Lease<BubbleWidget> mBubble;
        // From before it was linked.
        int color = 0;
    };

    void Awake() override;
    void OnDataExchange(const Rules& rules) override;
    void OnSetSpriteDepth(int depth) override;
    Routine CoBeforeSwap() override;
    void OnLeavePlace() override { FireflyAIUnlink(); }
    void OnArrive() override { FireflyAIGlowLink(); }
    void FireflyAIGlowLink();
    void FireflyAIUnlink();

    Ref<UISprite> mEyeSprite;
    Ref<VexilLazyTexture> mGlowSpr;
    std::vector<GlowColor> mGlowList;
};

REGISTER_TYPE(SparrowAIHandler, EntityAIHandler, "SparrowAIHandler") {}
REGISTER_TYPE(FireflyAIHandler, EntityAIHandler, "FireflyAIHandler") {}

void SwappingCreature::TakeTurn() {
    if (TakeHurtFlag()) {
        // The hurt turn counts toward the next swap. With an interval of 3 the swap is due on the
        // second turn after this one, where Restart would make it the third.
        mCastRoundCount.RestartAhead();
        // The old place is given up only if the creature is able to leave it.
        if (CanFly()) OnLeavePlace();
        // CanFly is asked first, so turns on which the creature cannot fly are not counted.
        FlyAway(mFlySound);
    } else if (CanFly() && mCastRoundCount.Advance()) {
        Cast(mRoutine, CoSwap());
    }
}

Routine SwappingCreature::CoSwap() {
    co_await CoBeforeSwap();
    // The wind-up takes time, in which the creature may have died or lost its freedom to fly.
    if (IsDead() || !CanFly()) co_return;
    BubbleList bubbles;
    Board()->GetRemainReplacementBubbles(bubbles, TARGET_ROW_OFFSET, true);
    // The bubble may be gone by the end of the wait below, so it is held by a lease and tested
    // again there.
    const Lease target = PickRandom(bubbles);
    if (!target) co_return;

    // Must come before OnArrive, because the firefly makes no new links while its list still holds
    // old ones.
    OnLeavePlace();
    target->SetDepthOffset(target->mDepthOffset + TRAVEL_DEPTH);
    BubblePuzzle::main()->BossAIBubble_Replacement(mBubbleParent, target.ref());
    // Slightly longer than the 0.56 seconds of the swap's arcs, so that depth and position are
    // settled after both bubbles have landed.
    co_await CoroutineTool::waitForSeconds_0_6;

    // Two creatures may have lifted the same bubble, so each takes back only its own share.
    if (target) target->SetDepthOffset(std::max(target->mDepthOffset - TRAVEL_DEPTH, CrossBoard::BUBBLE_DEPTH));
    Settle(mBubbleParent);
    Settle(target);
    // The puzzle is looked up again, as it may have ended during the wait.
    if (const auto puzzle = BubblePuzzle::main()) puzzle->SetRotaryUnlinkBubbles();
    // Checked last, so that a creature that died or left the board in the meantime links nothing.
    if (!IsDead() && IsOnBoard(mBubbleParent)) OnArrive();
}

void SwappingCreature::Settle(const Lease<BubbleWidget>& bubble) {
    // A bubble that has left the board during the swap must not be put back into place.
    if (IsOnBoard(bubble) && bubble->GetIsStay()) bubble->SetReStayPosition();
}

void FireflyAIHandler::Awake() {
    SwappingCreature::Awake();
    mEyeSprite = W4UIPrefs::FindCall_sprite(gameObject(), "FIREFLY/eye");
    mGlowSpr = W4UIPrefs::FindCall_LazySprite(gameObject(), "FIREFLY/Glow");
}

void FireflyAIHandler::OnDataExchange(const Rules& /*rules*/) {
    if (mEyeSprite) StartBlinking("CoFireflyEye", mEyeSprite->GetComponent<UISpriteAnimation>());
}

void FireflyAIHandler::OnSetSpriteDepth(int depth) {
    if (mEyeSprite) mEyeSprite->SetDepth(depth + 1);
    if (mGlowSpr) mGlowSpr->SetDepth(depth + 2);
}

Routine FireflyAIHandler::CoBeforeSwap() {
    co_await CoroutineTool::waitForEndOfFrame;
    ShowRestingPose();
    AudioSourceMgr::PlaySound(Sound::HurtFirefly);
}

void FireflyAIHandler::FireflyAIGlowLink() {
    // The list holds one set of links at a time. FireflyAIUnlink or ReleaseClaims has to empty it
    // before the next.
    if (!mGlowList.empty()) return;
    const BlockPoint cell = mBubbleParent->GetIsPoint();
    BubbleList neighbors;
    Board()->GetNeighborBubbles(neighbors, cell.x, cell.y);
    for (const auto& bubble : neighbors) {
        if (!bubble->GetIsNormal()) continue;
        // The colour is saved before the bubble is turned into a copy, since FireflyAIUnlink needs
        // it to turn the bubble back.
        mGlowList.push_back({bubble, bubble->color()});
        CrossBoard::CreateCopyBubble(bubble);
        bubble->AnimationCopy();
        // The claim is what brings the pop of this bubble to OnMatchHitted.
        Claim(bubble);
    }
}

void FireflyAIHandler::FireflyAIUnlink() {
    for (const auto& [bubble, color] : mGlowList) {
        // A bubble that has left the board, or has become something other than a copy since it was
        // linked, keeps its present state.
        if (!IsOnBoard(bubble) || bubble->type() != BubbleType::Copy) continue;
        CrossBoard::CreateVaryBubble(bubble.ref(), color);
        bubble->AnimationBurningSmall();
    }
    // This also empties mGlowList, so it has to follow the loop.
    ReleaseClaims();
}

void FireflyAIHandler::OnMatchHitted(Ref<BubbleWidget> bubble) {
    // A popped bubble is dropped from the list, so that a later unlinking does not try to give it
    // back its colour.
    std::erase_if(mGlowList, [bubble](const GlowColor& link) { return link.mBubble.ref() == bubble; });
}

void FireflyAIHandler::ReleaseClaims() {
    SwappingCreature::ReleaseClaims();
    mGlowList.clear();
}
