/*
 * Settles the pops of a turn from one queue sorted by pop time. CoMatchEffect takes the front
 * bubble, and Handle deals with its creator, its cover and the leaves around it before the bubble
 * fires as a special, reacts by type or is left alone. The grid changes at once, while the
 * animations handed to Boost recycle, score and shorten mComboScore.matchBubbles when they
 * complete. The caller fills `queue` first, and each bubble in it needs its mHitBubble, since
 * covers and colours are judged by what hit it. Handled bubbles are remembered, which ends chains
 * of specials that reach each other and gives the count.
 */
#include "puzzle/match/match_effect.h"

#include "assets/audio/audio_source_mgr.h"
#include "assets/audio/sounds.h"
#include "puzzle/bubble_puzzle.h"

namespace {

constexpr int WITH_SOUND = BubblePuzzle::WITH_SOUND;
constexpr float LEAVES_LEAD = 0.1f;
constexpr float WATER_BOMB_FUSE = 0.1f;

// Only these reach wood, spikes and creatures.
bool IsBlasted(Ref<BubbleWidget> bubble) {
    using namespace BubbleState;
    return CrossBoard::IsOneOf(bubble->mBubbleState, {LightningArea, BombArea, RocketLine});
}

bool IsAroundMatchState(Ref<BubbleWidget> bubble) {
    return IsBlasted(bubble) || CrossBoard::IsDestroyType(bubble->type());
}

int CoEffectTimeArraySort(Ref<BubbleWidget> left, Ref<BubbleWidget> right) {
    // Scaled to milliseconds because the result is an int: unscaled, a difference of -0.1 would
    // round up to 0 and pass for equal.
    return CeilToInt((left->effectTime - right->effectTime) * 1000);
}

bool IsPlainTwoColor(Ref<BubbleWidget> bubble) {
    return bubble->GetIsNormal() && BubbleColor::IsTwoColor(bubble->color());
}

}  // namespace

MatchEffect::MatchEffect(BubblePuzzle& puzzle)
    : mPuzzle(puzzle), mGrid(*puzzle.grid), mPopped(puzzle.CoAnimationMatchCompleteFunc()) {}

// Not a pure query, although const: the search sets pop times and may set states on the bubbles
// that it reaches.
WaveList MatchEffect::AreaOf(Ref<BubbleWidget> bubble, float offsetTime) const {
    PointList rocketCells;
    if (bubble->GetIsRocketBubble()) mPuzzle.GetRocketArea(rocketCells);
    return GetMatchArea(mGrid, bubble, offsetTime, queue, rocketCells);
}

int MatchEffect::CoMatchEffect() {
    queue.Sort(CoEffectTimeArraySort);
    // Taken from the front each time and not by index, since Fire adds to the queue and sorts it
    // again while the loop runs.
    while (!queue.empty()) {
        const auto bubble = queue[0];
        queue.RemoveAt(0);
        if (!mHandled.Contains(bubble)) Handle(bubble);
    }
    return mHandled.Count();
}

void MatchEffect::Handle(Ref<BubbleWidget> bubble) {
    mHandled.Add(bubble);
    const BlockPoint cell = bubble->GetIsPoint();
    MatchCreator(bubble);
    // Under a protecting cover the creator is lost but the bubble stays, and it still counts as
    // matched.
    if (IsProtected(mGrid, cell)) return Release(bubble);
    MatchCover(bubble);
    BreakLeavesAround(cell);

    // A filler may have gone with its anchor already.
    if (CrossBoard::IsBoxingBubble(bubble->type()) && mGrid.grid.At(cell) != bubble) return;
    if (CrossBoard::IsSpecialBubble(bubble->type())) {
        Fire(bubble);
    } else if (IsAroundMatchState(bubble)) {
        React(bubble);
    } else {
        // Reached by something too weak for its type, it stays in place and adds nothing to the
        // count.
        Uncount(bubble);
    }
}

void MatchEffect::MatchCreator(Ref<BubbleWidget> bubble) {
    const auto creator = mGrid.GetCreator(bubble->GetIsPoint());
    if (!creator) return;
    mGrid.DestroyCreator(bubble->GetIsPoint());
    mPuzzle.Boost("CoAnimationEtc", creator->CoAnimationEtc(bubble->effectTime, true, mPopped));
}

void MatchEffect::MatchCover(Ref<BubbleWidget> bubble) {
    const auto cover = mGrid.GetCover(bubble->GetIsPoint());
    if (!cover) return;
    const int hitType = bubble->mHitBubble.type();
    // Lightning and items tear off any cover that gets this far, a bottle takes none, and for
    // other hitters IsDeleteCover decides.
    const bool isTornOff = CrossBoard::IsLightningType(hitType) || CrossBoard::IsItemBubble(hitType);
    if (!isTornOff && (hitType == BubbleType::ColorBottle || !CrossBoard::IsDeleteCover(cover, bubble))) return;
    mGrid.DestroyCover(bubble->GetIsPoint());
    mPuzzle.Boost("CoAnimationCoverMatch", cover->CoAnimationCoverMatch(bubble->effectTime, true, mPopped));
}

void MatchEffect::BreakLeavesAround(BlockPoint cell) {
    BubbleList neighbors;
    mGrid.GetNeighborBubbles(neighbors, cell.x, cell.y);
    for (const auto neighbor : neighbors) {
        // Timed by the neighbour that wears the leaves, not by the popped bubble: a neighbour due
        // at 0.3 gives a delay of 0.2.
        mPuzzle.BreakLeaves(neighbor->GetIsPoint(), neighbor->effectTime - LEAVES_LEAD);
    }
}

void MatchEffect::Fire(Ref<BubbleWidget> special) {
    const float time = special->effectTime;
    // A fired rocket is in no cell, but a level may lay one on the board.
    const bool isFiredRocket = special->GetIsRocketBubble() && special == mPuzzle.moveShooter;
    if (!isFiredRocket) mGrid.Destroy(special->GetIsPoint());
    mPuzzle.Boost("CoAnimationSpecialMatch", special->CoAnimationSpecialMatch(time, true, mPopped));

    // A touched water bomb fires at -0.1, so with the fuse its area pops at 0, together with the
    // first wave of the shot's group.
    const float fuse = special->type() == BubbleType::WaterBomb ? WATER_BOMB_FUSE : 0;
    for (const WaveBubble& reached : AreaOf(special, time + fuse)) {
        // A queued bubble keeps its first hitter, though AreaOf may already have given it the
        // state of the new area. That is why ReactByColor checks mBubbleState as well as the
        // hitter.
        if (queue.Contains(reached.bubble) || mHandled.Contains(reached.bubble)) continue;
        queue.Add(reached.bubble);
        reached.bubble->mHitBubble = special;
        mPuzzle.mComboScore.CountPop(reached.bubble);
    }
    // Needed even when nothing was added, because a blast also resets the pop times of bubbles
    // that are already queued.
    queue.Sort(CoEffectTimeArraySort);
}

void MatchEffect::React(Ref<BubbleWidget> bubble) {
    const int type = bubble->type();
    if (CrossBoard::IsItemPlusBubble(type)) {
        Remove(bubble, "CoAnimationPlusOvergo", bubble->CoAnimationOvergo(WITH_SOUND, false, mPopped));
    } else if (type == BubbleType::GoldenKey) {
        Remove(bubble, "CoAnimationGoldKey", bubble->CoAnimationOvergo(WITH_SOUND, false, mPopped));
    } else if (type == BubbleType::Cloud) {
        Remove(bubble, "CoAnimationCloud", bubble->CoAnimationCloud(bubble->effectTime, WITH_SOUND, true, mPopped));
    } else if (CrossBoard::IsCreatureType(type)) {
        HitCreature(bubble);
    } else if (type == BubbleType::IceCube) {
        HitIceCube(bubble);
    } else if (type == BubbleType::Copy) {
        HitCopyBubble(bubble);
    } else if (CrossBoard::IsColorType(type)) {
        ReactByColor(bubble);
    } else {
        SetGridUnlink(bubble);
        Pop(bubble);
    }
}

void MatchEffect::ReactByColor(Ref<BubbleWidget> bubble) {
    const auto hitter = bubble->mHitBubble.widget();
    // A blast may have overtaken the bottle; a balloon then takes its fillers along like any other.
    if (hitter->GetIsColorBottle() && bubble->mBubbleState == BubbleState::BottleArea) {
        return Dye(bubble, hitter->matchedColor);
    }
    if (bubble->type() == BubbleType::LargeBalloon) {
        SetGridUnlink(bubble);
        return Pop(bubble);
    }
    if (hitter->GetIsColorBottle()) return Pop(bubble);
    if (hitter->GetIsColorMine()) {
        // A mine takes only its own colour from a plain bubble of two, which then stays; if a
        // later area has changed the state, the bubble goes through the ordinary Pop.
        if (bubble->mBubbleState != BubbleState::MineColor) return Pop(bubble);
        bubble->matchedColor = hitter->matchedColor;
        if (IsPlainTwoColor(bubble)) return PopOneColor(bubble, "CoAnimationColorMineMatch");
        return Pop(bubble, bubble->matchedColor, "CoAnimationColorMineMatch");
    }
    if (!IsPlainTwoColor(bubble) || bubble->GetIsMatch() || hitter->GetIsItemSpecial()) return Pop(bubble);

    // From here on the bubble has two colours and is matched for one. Lightning still pops it
    // whole; otherwise it loses the one colour and keeps its cell.
    if (bubble->matchedColor == BubbleColor::None) bubble->matchedColor = hitter->color();
    if (bubble->mBubbleState == BubbleState::LightningArea) {
        return Pop(bubble, bubble->matchedColor, "CoAnimationLightningMatch");
    }
    PopOneColor(bubble, "CoAnimationColorMatch");
}

void MatchEffect::HitCreature(Ref<BubbleWidget> bubble) {
    Uncount(bubble);
    if (CrossBoard::BossAIBubble_Hitted(bubble)) mPuzzle.BossAIBubble_DeadGrid(bubble);
}

void MatchEffect::HitIceCube(Ref<BubbleWidget> ice) {
    AudioSourceMgr::PlaySound(Sound::Ice);
    // mBrokenState is the number of hits that the ice outlasts: from 2 it goes to 1, then to 0,
    // and the third hit removes it with its fillers. Ice that stays is still in mHandled, so it
    // takes one hit a turn.
    if (ice->mBrokenState <= 0) {
        SetGridUnlink(ice);
        return Remove(ice, "CoAnimationIceCube", ice->CoAnimationIceCube(ice->effectTime, WITH_SOUND, true, mPopped));
    }
    Release(ice);
    --ice->mBrokenState;
    ice->SetIceLongstop();
    ice->AnimationStorm();
}

// Beside a popping group it becomes a plain bubble of the colour that the wave gave it.
void MatchEffect::HitCopyBubble(Ref<BubbleWidget> copy) {
    Release(copy);
    if (!copy->GetIsStay() && !copy->GetIsMatch()) return Pop(copy);
    Uncount(copy);
    AnimationMatchCopyBubble(copy);
}

void MatchEffect::AnimationMatchCopyBubble(Ref<BubbleWidget> copy) {
    mGrid.RemoveCopy(copy);
    copy->mBubbleInfo->t = BubbleType::Normal;
    copy->SetData(copy->mBubbleInfo, BubbleWidget::CRACKED_COPY, copy->mDepthOffset);
    if (const auto claimer = copy->mBossAIObj; claimer && claimer->GetIsBubbleType() == BubbleType::Firefly) {
        claimer->OnMatchHitted(copy);
        copy->InitBossAIObj();
    }
}

void MatchEffect::Dye(Ref<BubbleWidget> bubble, int color) {
    // The fillers get the colour in their data at once; the anchor records it as matchedColor,
    // passes it to its animation and stays in its cell.
    for (const auto filler : FillersOf(bubble)) filler->mBubbleInfo->c = color;
    bubble->matchedColor = color;
    mPuzzle.Boost("CoAnimationColorBottleMatch",
                  bubble->CoAnimationMatch(bubble->effectTime, false, color, mPuzzle.CoAnimationMatch2CompleteFunc()));
}

BubbleList MatchEffect::FillersOf(Ref<BubbleWidget> anchor) const {
    PointList cells;
    const int fillerType = mGrid.GetBoxingPoints(cells, *anchor->mBubbleInfo);
    BubbleList fillers;
    for (const BlockPoint cell : cells) {
        // A cell may be empty by now or hold something else, hence the check of the type.
        if (const auto filler = mGrid.grid.At(cell); filler && filler->type() == fillerType) fillers.Add(filler);
    }
    return fillers;
}

void MatchEffect::SetGridUnlink(Ref<BubbleWidget> anchor) {
    for (const auto filler : FillersOf(anchor)) {
        filler->mBrokenState = 0;
        // A filler need not have been reached itself, so it takes over the hitter and the state of
        // its anchor.
        filler->mHitBubble = anchor->mHitBubble;
        filler->mBubbleState = anchor->mBubbleState;
        if (filler->GetIsIceBoxing()) {
            Remove(filler, "CoAnimationIceCube", filler->CoAnimationIceCube(filler->effectTime, 0, false, mPopped));
        } else {
            Remove(filler, "CoAnimationMatch",
                   filler->CoAnimationMatch(filler->effectTime, false, 0, mPuzzle.CoAnimationMatch3CompleteFunc()));
        }
    }
}

void MatchEffect::Pop(Ref<BubbleWidget> bubble) {
    Pop(bubble, bubble->mHitBubble.info().c, "CoAnimationMatch");
}

void MatchEffect::Pop(Ref<BubbleWidget> bubble, int color, const std::string& routineName) {
    Remove(bubble, routineName, bubble->CoAnimationMatch(bubble->effectTime, true, color, mPopped));
}

void MatchEffect::PopOneColor(Ref<BubbleWidget> bubble, const std::string& routineName) {
    // There is no Remove here: the bubble keeps its cell, and this complete function does not
    // recycle it.
    mPuzzle.Boost(routineName, bubble->CoAnimationMatch(bubble->effectTime, true, bubble->matchedColor,
                                                        mPuzzle.CoAnimationMatch2CompleteFunc()));
}

void MatchEffect::Remove(Ref<BubbleWidget> bubble, const std::string& routineName, Routine animation) {
    // The cell is free before the animation has played, so later searches of the same turn do not
    // find the bubble there.
    mGrid.Destroy(bubble->GetIsPoint());
    mPuzzle.Boost(routineName, std::move(animation));
}

void MatchEffect::Release(Ref<BubbleWidget> bubble) {
    mPuzzle.mComboScore.matchBubbles.Remove(bubble);
}

void MatchEffect::Uncount(Ref<BubbleWidget> bubble) {
    Release(bubble);
    mHandled.Remove(bubble);
}
