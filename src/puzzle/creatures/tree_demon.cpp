/*
 * Reaches out with its arms for bubbles within two rings, and is hurt when a bubble in its grip is
 * matched. An arm goes from Free to Holding in Grab, to Hurt in OnMatchHitted, and back to Free
 * when its flash is over. The arms' states have to agree with the claims kept by the base class;
 * FreeEmptyHands and ReleaseClaims bring the two back in line. The board turns the pupil toward
 * the aim through SetEyePosition.
 */
#include "puzzle/creatures/tree_demon.h"

#include "assets/audio/audio_source_mgr.h"
#include "assets/audio/sounds.h"
#include "assets/textures/vexil_lazy_texture.h"
#include "data/game_define.h"
#include "foundation/coroutine_tool.h"
#include "puzzle/bubble_puzzle.h"
#include "puzzle/creatures/widget_motion.h"
#include "ui/w4ui_prefs.h"

REGISTER_TYPE(TreeDemonAIHandler, EntityAIHandler, "TreeDemonAIHandler") {}

namespace {

constexpr int RESTING_ARM = 2;
constexpr float REACH_SECONDS = 0.6f;
constexpr float RETRACT_SECONDS = 2;
constexpr Vector3 PUPIL_TRAVEL{16, -8, 0};

}  // namespace

TreeDemonAIHandler::TreeDemonAIHandler()
    : EntityAIHandler({.type = BubbleType::TreeDemon, .body = "TREE", .reach = 2, .hurtSound = NO_SOUND}) {}

void TreeDemonAIHandler::Awake() {
    EntityAIHandler::Awake();
    for (std::size_t i = 0; i < MAX_GRABS; ++i) {
        mTreeGrabs[i].mSprite =
            W4UIPrefs::FindCall_LazySprite(gameObject(), "HAND/Size-" + std::to_string(i + 1) + "/Hip");
    }
    mEye = W4UIPrefs::FindCall_LazySprite(gameObject(), "TREE/eye");
    mEye2 = W4UIPrefs::FindCall_LazySprite(gameObject(), "TREE/eye/01");
}

void TreeDemonAIHandler::OnDataExchange(const Rules& rules) {
    GRABS_ROUND = rules.CoverCount;
    mCanBeHitted = false;
    mEye->SetColor(Color::WHITE);
    SetEyePosition({});
    for (const TreeAIGrab& hand : mTreeGrabs) {
        hand.mSprite->SetColor(Color::WHITE);
        hand.mSprite->SetWidth(RESTING_ARM);
    }
}

void TreeDemonAIHandler::OnSetSpriteDepth(int depth) {
    for (const TreeAIGrab& hand : mTreeGrabs) hand.mSprite->SetDepth(depth - 1);
    mEye->SetDepth(depth + 1);
    mEye2->SetDepth(depth + 2);
}

void TreeDemonAIHandler::SetEyePosition(Vector3 direction) {
    // The product is taken axis by axis: a direction of (1, 0, 0) puts the pupil 16 to the side,
    // and a zero direction centres it.
    mEye2->transform()->SetLocalPosition(direction * PUPIL_TRAVEL);
}

void TreeDemonAIHandler::TakeTurn() {
    if (std::exchange(mIsNeighborPark, false)) BounceExpo(mBubbleParent->gameObject());
    // Comes before the count, in which an arm that has lost its bubble would still pass for busy.
    FreeEmptyHands();
    const auto busy =
        std::ranges::count_if(mTreeGrabs, [](const TreeAIGrab& hand) { return hand.state != TreeAIGrab::State::Free; });
    // The interval advances only while an arm may be used. With a limit of 2 and two arms busy,
    // holding or hurt, the count stands still.
    if (busy < GRABS_ROUND && mCastRoundCount.Advance()) Cast("CoTreeAnimation", CoTreeAnimation());
}

// The tree is not told when a bubble drops, or goes to another creature.
void TreeDemonAIHandler::FreeEmptyHands() {
    for (TreeAIGrab& hand : mTreeGrabs) {
        // A hurt arm is passed over, because the end of its flash frees it.
        if (hand.state != TreeAIGrab::State::Holding || Claims(hand.mGrab)) continue;
        hand.state = TreeAIGrab::State::Free;
        hand.Retract();
    }
}

Routine TreeDemonAIHandler::CoTreeAnimation() {
    co_await CoWindUp(0.2f, NO_SOUND);
    BubbleList candidates;
    for (const auto& bubble : BubblesWithinTwoRings()) {
        // Bubbles that the tree already claims are left out, so that two arms do not reach for the
        // same one.
        if (!Claims(bubble) && CrossBoard::IsCoverableColorType(bubble->type())) candidates.Add(bubble);
    }
    if (candidates.empty()) co_return;
    AudioSourceMgr::PlaySound(Sound::SpellGrab);
    Grab(PickRandom(candidates));
    co_await CoroutineTool::waitForSeconds_1;
}

void TreeDemonAIHandler::Grab(Ref<BubbleWidget> bubble) {
    // Held bubbles may have dropped during the wind-up, since TakeTurn last looked.
    FreeEmptyHands();
    const auto hand = std::ranges::find(mTreeGrabs, TreeAIGrab::State::Free, &TreeAIGrab::state);
    if (hand == mTreeGrabs.end()) return;
    // Claimed only after an arm has been found, so that no claim is made without an arm to hold
    // it.
    Claim(bubble);
    hand->state = TreeAIGrab::State::Holding;
    hand->mGrab = bubble;

    // The fingers end half a cell beyond the bubble's centre.
    const Vector3 way = CellPosition(bubble) - CellPosition(mBubbleParent);
    const float length = glm::length(way) + BubblesFooter::coordinate.SizeX() * 0.5f;
    const float scale = transform()->localScale().x;
    // The angle is measured from the x axis: a bubble straight above the tree gives 90 degrees,
    // one straight to the left 180.
    hand->mSprite->transform()->SetLocalEulerAngles({0, 0, std::atan2(way.y, way.x) * RAD_TO_DEG});
    // The length is in the board's units and the sprite's width in the tree's own. A bubble 60
    // away with cells 60 wide gives a length of 90, which at a scale of 0.5 needs a width of 180.
    // A scale close to zero gives 0 instead of a huge width.
    TwirlaExtension::DOSpriteWidth(hand->mSprite, scale > 1e-5f ? std::floor(length / scale) : 0, REACH_SECONDS);
}

void TreeDemonAIHandler::TreeAIGrab::Retract() const {
    TwirlaExtension::DOSpriteWidth(mSprite, RESTING_ARM, RETRACT_SECONDS);
}

void TreeDemonAIHandler::OnMatchHitted(Ref<BubbleWidget> bubble) {
    AudioSourceMgr::PlaySound(Sound::HurtTree);
    const auto hand = std::ranges::find_if(mTreeGrabs, [bubble](const TreeAIGrab& grab) {
        return grab.state == TreeAIGrab::State::Holding && grab.mGrab.ref() == bubble;
    });
    if (hand == mTreeGrabs.end()) return;

    // The hurt takes the place of the bounce that TakeTurn would otherwise play.
    mIsNeighborPark = false;
    // Raised only for the length of this one call.
    mCanBeHitted = true;
    Hitted(GameDefine::attackSpin);
    mCanBeHitted = false;
    // If the hit was deadly, OnHitted has already stopped the arms and begun to fade them, and a
    // new flash would interfere.
    if (IsDead()) return;
    hand->state = TreeAIGrab::State::Hurt;
    hand->Retract();
    // The flash dies with the arm, and is killed when the tree is recycled.
    TwirlaExtension::DOHittedColor(hand->mSprite, HURT_COLOR, [hand] { hand->state = TreeAIGrab::State::Free; });
}

void TreeDemonAIHandler::OnHitted() {
    if (!IsDead()) return;
    for (const TreeAIGrab& hand : mTreeGrabs) {
        // A retraction or flash still under way would work against the fade.
        TwirlaExtension::TwirlaKill(hand.mSprite->gameObject());
        TwirlaExtension::DOFade(hand.mSprite, 0, 0.1f);
    }
}

void TreeDemonAIHandler::OnDeadEffect() {
    TwirlaExtension::DOColor(mEye, HURT_COLOR, 0.12f);
    if (const auto puzzle = BubblePuzzle::main()) puzzle->BossAIBubble_DeadGrid(mBubbleParent);
}

void TreeDemonAIHandler::ReleaseClaims() {
    EntityAIHandler::ReleaseClaims();
    // Hurt arms are freed as well, because the flash that should free them may have been killed.
    for (TreeAIGrab& hand : mTreeGrabs) hand.state = TreeAIGrab::State::Free;
}
