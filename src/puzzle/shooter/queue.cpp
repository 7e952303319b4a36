// The shooter's queue: the current bubble and the next one.
#include "assets/audio/audio_source_mgr.h"
#include "assets/audio/sounds.h"
#include "platform/engine/parts/animator.h"
#include "puzzle/bubble_puzzle.h"
#include "puzzle/shooter/slot_move.h"
#include "ui/animation/twirla_extension.h"

namespace {

constexpr float mNextScale = 0.8f;
constexpr float GROW_SECONDS = 0.2f;

bool IsShown(Ref<BubbleWidget> bubble) {
    return bubble && bubble->gameObject()->activeSelf();
}

// Empties the slot before recycling, so the slot never names a widget that has gone back to the
// pool. An empty slot is left as it is.
void Discard(Ref<BubbleWidget>& slot) {
    if (const auto bubble = std::exchange(slot, nullptr)) GreenRecycle(bubble->gameObject());
}

}  // namespace

float BubblePuzzle::GetIsShootScale() {
    return BubblesFooter::zoom * BubblesFooter::zoomTree;
}

float BubblePuzzle::GetIsNextScale() {
    return mNextScale * GetIsShootScale();
}

std::string BubblePuzzle::SwapTweenId() {
    return TwirlaExtension::IdOf(this) + "Change";
}

// A rocket carries its effect in its animator, other special bubbles in mBubbleEtc. Ordinary
// bubbles and a null one are ignored.
void BubblePuzzle::SetReadyEffect(Ref<BubbleWidget> bubble, bool isActive) {
    if (!bubble || !bubble->GetIsItemSpecial()) return;
    if (!bubble->GetIsRocketBubble()) {
        if (bubble->mBubbleEtc) bubble->mBubbleEtc->SetActive(isActive);
    } else if (bubble->animator) {
        bubble->animator->gameObject()->SetActive(isActive);
    }
}

// Only forgets the widgets: they are recycled with everything else under the shooter.
void BubblePuzzle::InitShooter() {
    // The swap goes first, because its completion callback works on the slots that are cleared
    // next.
    Tweens::Kill(SwapTweenId());
    mShooter = mNextShooter = mItemShooter = moveShooter = nullptr;
    mShooterBubble = mNextShooterBubble = nullptr;
    mIsItemFired = false;
    mShooterState = ShooterState::None;
    mBallChangeState = BallChangeState::None;
}

Ref<BubbleWidget> BubblePuzzle::MakeShooter(BubbleData::Bubble record) const {
    const auto bubble = BubbleWidget::Create(kShooterBoard);
    bubble->SetName("shooter");
    bubble->SetData(BubbleData::Share(record), 0, SHOOTER_DEPTH);
    return bubble;
}

void BubblePuzzle::PutInCurrentSlot(Ref<BubbleWidget> bubble) {
    if (!bubble) return;
    // The bubble is placed in world space under this parent. Were the parent still 10 down from a
    // touch, the bubble would end up 10 too high once the parent returned to zero.
    kShooterUpDown->transform()->SetLocalPosition(Vector3(0));
    bubble->transform()->SetParent(kShooterUpDown->transform());
    bubble->transform()->SetPosition(kCurrentPosition->transform()->position());
    bubble->transform()->SetLocalScale(Vector3(GetIsShootScale()));
}

// Leaves the scale alone, so callers set or tween it themselves. The parent is the board, not
// kShooterUpDown, so the waiting bubble does not bob with the current one.
void BubblePuzzle::PutInNextSlot(Ref<BubbleWidget> bubble) {
    if (!bubble) return;
    bubble->transform()->SetParent(kShooterBoard->transform());
    bubble->transform()->SetPosition(kNextPosition->transform()->position());
}

// While the state is Change, Update returns early, so nothing can be aimed or fired until the
// callback has settled the bubble in its slot.
void BubblePuzzle::MoveUpShooter() {
    mBallChangeState = BallChangeState::Change;
    SlotMove{mShooter, kNextPosition, kCurrentPosition, {0.05f, 0.05f}, GetIsShootScale()}.Play([self = Ref(this)] {
        self->PutInCurrentSlot(self->mShooter);
        self->mBallChangeState = BallChangeState::None;
    });
}

ColorList BubblePuzzle::RemainColors() const {
    ColorList colors;
    grid->GetRemainColor(colors, mCalculateColorLineCount);
    // An empty board has no colours to offer, so the level's own list stands in and the dealer
    // still has something to pick from.
    if (!colors.empty()) return colors;
    for (const int color : mCurrentLevel->boardCondition.color) colors.Add(color);
    return colors;
}

void BubblePuzzle::GenerateShooter(bool startGame) {
    if (mItemShooter) return ItemCancel();

    ColorList colors;
    grid->GetEdgeColors(colors, mCalculateColorLineCount);
    const bool isEdge = !colors.empty();
    if (!isEdge) colors = RemainColors();
    if (!startGame) mDealer.RemoveRepeated(colors);

    // The current slot is filled first: CreateShooter may take over the waiting bubble, and
    // CreateNextShooter reads the colour of the new current one to avoid it.
    CreateShooter(startGame, colors);
    CreateNextShooter(startGame, colors, isEdge);
    CheckRemainColorShooter();
    CheckActiveShooter();
}

void BubblePuzzle::CreateShooter(bool startGame, const ColorList& colors) {
    if (startGame) {
        if (!mShooter) mShooter = MakeShooter({.c = mDealer.Deal(colors)});
        mShooter->gameObject()->SetActive(remainCount >= 1);
        mShooter->SetData(mShooter->mBubbleInfo, 0, SHOOTER_DEPTH);
        PutInCurrentSlot(mShooter);
    } else {
        // The exchange leaves the next slot null. Otherwise the Discard in CreateNextShooter would
        // recycle the bubble that has just become the current one.
        mShooter = std::exchange(mNextShooter, nullptr);
        // Hiding a widget ends its tweens, so this comes before the move.
        mShooter->gameObject()->SetActive(remainCount >= 1);
        mShooter->DoDataExchange();
        MoveUpShooter();
    }
    SetReadyEffect(mShooter, true);
}

void BubblePuzzle::CreateNextShooter(bool startGame, const ColorList& colors, bool bEdge) {
    // At a start a visible waiting bubble is kept. A hidden one is dealt anew, which also gives it
    // its full scale, as its growth from 0 may have been cut short.
    if (startGame && IsShown(mNextShooter)) return;
    Discard(mNextShooter);

    const auto avoid = bEdge ? std::optional(mShooter->color()) : std::nullopt;
    mNextShooter = MakeShooter({.c = mDealer.Deal(colors, avoid)});
    PutInNextSlot(mNextShooter);
    const auto next = mNextShooter->transform();
    next->SetLocalScale(Vector3(startGame ? GetIsNextScale() : 0));
    if (!startGame) Tweens::Scale(next, Vector3(GetIsNextScale()), GROW_SECONDS);
    // The waiting bubble needs a second move to be of use: with one move left the current bubble
    // shows and this one stays hidden.
    mNextShooter->gameObject()->SetActive(remainCount >= 2);
}

// A queued bubble whose colour has left the lowest rows takes one that can be matched.
void BubblePuzzle::CheckRemainColorShooter() {
    if (grid->GetRemainCount() <= 0) return;
    const ColorList remain = RemainColors();
    ColorList edge;
    grid->GetEdgeColors(edge, mCalculateColorLineCount);
    for (const auto bubble : {mShooter, mNextShooter}) {
        // The test is against the colours of RemainColors, but the replacement comes from the edge
        // colours if there are some, so a bubble is not changed merely for missing the edge.
        if (!bubble || !bubble->GetIsNormal() || remain.Contains(bubble->color())) continue;
        bubble->SetData(BubbleData::Share({.c = mDealer.Draw(edge.empty() ? remain : edge)}), 0, 0);
    }
}

void BubblePuzzle::CheckActiveShooter() {
    mShooter->SetName("shooter");
    itemForm->SetActive(!mShooter->GetIsItemSpecial());
    if (mShooter->GetIsItemSpecial()) itemCancel->SetActive(false);
    if (!mNextShooter) return;
    mNextShooter->SetName("nextShooter");
    mNextShooter->gameObject()->SetActive(remainCount > 1);
}

void BubblePuzzle::BallChange(bool isForce) {
    if (mItemShooter || !mShooter || mShooter->GetIsItemSpecial() || !(GetIsGameStart() || isForce)) return;
    AudioSourceMgr::PlaySound(Sound::Swap);
    // Completing runs the callback of a swap under way, which resets the state, so a quick second
    // tap can swap back. A move up runs under the bubble's own id, is not completed here, and
    // makes the next test return.
    Tweens::Complete(SwapTweenId());
    if (mShooterState != ShooterState::Stay || mBallChangeState != BallChangeState::None) return;
    if (!IsShown(mNextShooter)) return;

    mBallChangeState = BallChangeState::Change;
    std::swap(mShooter, mNextShooter);
    const Sequence swap = Tweens::MakeSequence();
    // The vertical bends are opposite, 0.05 and -0.05, so the two bubbles pass on different sides
    // of the straight line instead of through each other.
    SlotMove{mShooter, kNextPosition, kCurrentPosition, {0.05f, 0.05f}, GetIsShootScale()}.AddTo(swap);
    SlotMove{mNextShooter, kCurrentPosition, kNextPosition, {0.05f, -0.05f}, GetIsNextScale()}.AddTo(swap);
    swap.SetId(SwapTweenId()).SetTarget(this).OnComplete([self = Ref(this)] {
        self->mBallChangeState = BallChangeState::None;
        self->PutInCurrentSlot(self->mShooter);
        self->PutInNextSlot(self->mNextShooter);
    });
    SetReadyEffect(mShooter, true);
    SetReadyEffect(mNextShooter, false);
    SetItemActiveCallback();
}

// A pushed shot is a free move.
void BubblePuzzle::PushShooter(BubbleData::Bubble item) {
    // Both kinds of running move must end before the slots change. Their callbacks look up
    // mShooter and mNextShooter when they run, and would later put the wrong bubble in place.
    Tweens::Complete(SwapTweenId());
    if (mShooter) Tweens::Complete(mShooter->GameObjectUniqueIDStr());
    Discard(mNextShooter);
    mNextShooterBubble = nullptr;
    mNextShooter = std::exchange(mShooter, MakeShooter(item));
    mShooter->transform()->SetPosition(kCurrentPosition->transform()->position());
    mShooter->transform()->SetLocalScale(Vector3(GetIsShootScale()));
    remainCount = ToInt(remainCount + 1.0);
    OnRemainCount();
    CheckActiveShooter();
    if (!mNextShooter) return;

    mBallChangeState = BallChangeState::Change;
    SlotMove{mNextShooter, kCurrentPosition, kNextPosition, {0.02f, 0.02f}, GetIsShootScale()}.Play([self = Ref(this)] {
        self->PutInNextSlot(self->mNextShooter);
        self->mBallChangeState = BallChangeState::None;
    });
}

void BubblePuzzle::AddMove(int addMoveCount) {
    const int before = remainCount;
    // The sum is made in double, so it cannot overflow an int on the way. A negative count stops
    // at 0: 3 moves and -5 give 0.
    remainCount = std::max(ToInt(static_cast<double>(before) + addMoveCount), 0);
    OnRemainCount();
    OnMoveLeft();
    // Slots are filled only when a threshold is crossed: from 0 to 5 fills both, from 1 to 2 just
    // the next one, from 3 to 8 neither. Passing true places the bubbles at once, without the move
    // up.
    if (before <= 0 && remainCount > 0) CreateShooter(true, RemainColors());
    if (before < 2 && remainCount >= 2) CreateNextShooter(true, RemainColors(), false);
}
