/*
 * Passes what happens to a bubble on to the creature that sits on it, looked up anew through
 * BoardCreature::Of on each call. A landed shot enters at BossAIBubble_CheckHitted, which marks
 * the creatures in reach, hurts them through BossAIBubble_Hitted and hands the dead to the running
 * puzzle. The mark stays until a later shot sets it again or the creature has cast its spell. The
 * remaining helpers drive sprite animations and keep no state.
 */
#include "assets/asset_bundle_manager.h"
#include "board/creature_kinds.h"
#include "board/grid/cross_board.h"
#include "data/game_define.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/sprites/ui_sprite_animation.h"

namespace {

constexpr int FARTHEST_REACH = 2;
constexpr int IDLE_FPS = 4;

}  // namespace

void CrossBoard::BossAIBubble_SpellCast(Ref<BubbleWidget> bubble) {
    const auto creature = BoardCreature::Of(bubble);
    if (!creature) return;
    creature->SpellCast();
    // Cleared after the cast, so the mark of the last shot still stands while SpellCast runs.
    creature->SetNeighborPark(false);
}

void CrossBoard::BossAIBubble_SkipCast(Ref<BubbleWidget> bubble) {
    if (const auto creature = BoardCreature::Of(bubble)) creature->SkipCast();
}

void CrossBoard::BossAIBubble_InitBoard(Ref<BubbleWidget> bubble) {
    if (const auto creature = BoardCreature::Of(bubble)) creature->InitBoard();
}

void CrossBoard::BossAIBubble_HideLifeBar(Ref<BubbleWidget> bubble) {
    if (const auto creature = BoardCreature::Of(bubble)) creature->HideLifeBar();
}

bool CrossBoard::BossAIBubble_Hitted(Ref<BubbleWidget> bubble) {
    const auto creature = BoardCreature::Of(bubble);
    if (!creature) return false;
    // A creature that is already dead takes no further damage, but the answer is still true.
    if (!creature->IsDead()) creature->Hitted(GameDefine::attackSpin);
    return creature->IsDead();
}

bool CrossBoard::BossAIBubble_IsDead(Ref<BubbleWidget> bubble) {
    const auto creature = BoardCreature::Of(bubble);
    return creature && creature->IsDead();
}

void CrossBoard::BossAIBubble_CheckHitted(Ref<BubbleWidget> shooter) {
    if (!shooter || IsItemAVE(*shooter->mBubbleInfo)) return;
    PointList adjacent;
    PointList inReach;
    BubblesFooter::GetNeighborPoints(shooter->GetIsPoint(), adjacent);
    BubblesFooter::GetNeighbor2Points(inReach, shooter->GetIsPoint(), FARTHEST_REACH);

    // Collected first, since a death empties cells.
    BubbleList hosts;
    for (const BlockPoint point : inReach) {
        if (const auto bubble = Get(point); bubble && IsBossAIBubble(*bubble->mBubbleInfo)) hosts.Add(bubble);
    }
    // The mark is written for a miss as well, which wipes that of an earlier shot; a creature
    // beyond two rings keeps its old one.
    for (const auto& host : hosts) {
        const auto creature = BoardCreature::Of(host);
        if (!creature) continue;
        if (!creature->IsDead()) {
            // With a HitRound of 1, an adjacent host is hurt (1 >= 1) and one in the second ring
            // is not (1 >= 2 fails).
            const int distance = adjacent.Contains(host->GetIsPoint()) ? 1 : FARTHEST_REACH;
            const bool hurts = creature->HitRound() >= distance;
            creature->SetNeighborPark(hurts);
            if (hurts) BossAIBubble_Hitted(host);
        }
        // Asked outside the branch above, so a creature that was dead before this shot is reported
        // too. Without a running level nobody is told.
        if (RunningPuzzle* puzzle = PC(); puzzle && creature->IsDead()) puzzle->BossAIBubble_DeadGrid(host);
    }
}

void CrossBoard::BossAIBubble_TutoFace(Ref<UISprite> face, int bossType) {
    const CreatureKind* kind = CreatureKind::Find(bossType);
    if (!face || !kind) return;
    if (const auto atlas = Ostrel::AssetBundleManager::Load<UIAtlas>(kind->atlas)) {
        face->SetAtlas(atlas);
        face->SetSpriteName("idle-01");
    }
    // Runs even if the atlas did not load; the sprite then keeps the atlas it had.
    if (const auto animation = face->GetComponent<UISpriteAnimation>())
        BossAIBubble_PlayAnimation(animation, "idle-", true, IDLE_FPS);
}

void CrossBoard::BossAIBubble_PlayAnimation(Ref<UISpriteAnimation> animCtrl, std::string_view prefix, bool isLoop,
                                            int fps) {
    animCtrl->framesPerSecond = fps;
    animCtrl->loop = isLoop;
    animCtrl->SetNamePrefix(prefix);
    animCtrl->ResetToBeginning();
}

void CrossBoard::BossAIBubble_LockFrame(Ref<UISpriteAnimation> animCtrl) {
    // Reset before the pause, so that the frame held is the first one and not whichever was
    // showing.
    animCtrl->ResetToBeginning();
    animCtrl->Pause();
}
