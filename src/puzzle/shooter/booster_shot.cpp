// A booster takes the current bubble's place, while the queue steps aside, until it is fired or cancelled.
#include "assets/audio/audio_source_mgr.h"
#include "assets/audio/sounds.h"
#include "board/model/bubble_tables.h"
#include "puzzle/bubble_puzzle.h"
#include "puzzle/shooter/boosters.h"
#include "puzzle/shooter/item_state_handler.h"
#include "puzzle/shooter/slot_move.h"

namespace {

// A hidden widget has lost its look, which binding the record gives back.
void Restore(Ref<BubbleWidget> bubble, BubbleData::BubblePtr& saved, bool show) {
    // The exchange empties the saved record, so one step aside is undone once, and a second call
    // changes only the visibility.
    bubble->gameObject()->SetActive(show);
    if (saved) bubble->SetData(std::exchange(saved, nullptr), 0, 0);
}

}  // namespace

int BubblePuzzle::CurrentItemType() const {
    return mItemShooter ? mItemShooter->type() : 0;
}

// Goes by mUnlockLevel and not by the level being played: at 30, rainbow (17) and bomb (27) are
// unlocked and rocket (37) is not.
bool BubblePuzzle::IsUnlocked(const Booster& booster) const {
    return booster.IsUnlocked(mUnlockLevel);
}

void BubblePuzzle::SetItemActiveCallback() {
    const auto refresh = [this](Ref<GameObject> button, const Booster& booster) {
        if (const auto view = button ? button->GetComponent<ItemStateHandler>() : nullptr) {
            view->SetData(IsUnlocked(booster), booster.IsTaughtNow(), booster.type, *booster.stock);
        }
    };
    refresh(kRainbowItemPosition, RAINBOW_BOOSTER);
    refresh(kBombItemPosition, BOMB_BOOSTER);
    refresh(kRocketItemPosition, ROCKET_BOOSTER);
}

// The cancel button has its own flag, since a booster can also be loaded without a way to cancel
// it.
void BubblePuzzle::ShowBoosterButtons(bool isLoaded, bool isActiveCancel) {
    itemCancel->SetActive(isActiveCancel);
    itemForm->SetActive(!isLoaded);
    itemChange->SetActive(!isLoaded);
}

bool BubblePuzzle::CreateItemShooter(int type, bool isActiveCancel) {
    // Refuses before anything is changed, so a caller that gets false has nothing to undo.
    if (mShooterState != ShooterState::Stay || mBallChangeState != BallChangeState::None) return false;
    // Stays set until the booster has appeared; in the meantime another loading and ItemCancel
    // both return at once.
    mBallChangeState = BallChangeState::Change;

    // A second booster reuses the widget of the first, and the queue is then already aside.
    if (mItemShooter) {
        mItemShooter->SetData(BubbleData::Share({.t = type}), 0, SHOOTER_DEPTH);
    } else {
        mItemShooter = MakeShooter({.t = type});
    }
    mItemShooter->transform()->SetPosition(kCurrentPosition->transform()->position());
    const auto appeared = [self = Ref(this)] {
        self->PutInCurrentSlot(self->mItemShooter);
        self->mBallChangeState = BallChangeState::None;
    };
    StartCoroutine(mItemShooter->CoAppearBubble(appeared, GetIsShootScale()));

    MoveQueueAside();
    AudioSourceMgr::PlaySound(Sound::BoosterLoad);
    ShowBoosterButtons(true, isActiveCancel);
    return true;
}

void BubblePuzzle::MoveQueueAside() {
    if (mShooter) {
        // The saved record still matches when one booster replaces another, so the slide is not
        // played twice. BringQueueBack clears it, and the next booster moves the queue again.
        const bool isAside = BubbleGlobal::IsSameBubble(mShooterBubble, mShooter->mBubbleInfo);
        mShooterBubble = mShooter->mBubbleInfo;
        if (!isAside && mShooter->gameObject()->activeSelf()) {
            SlotMove{mShooter, kCurrentPosition, kNextPosition, {-0.05f, -0.05f}, GetIsNextScale()}.Play(
                [self = Ref(this)] { self->PutInNextSlot(self->mShooter); });
        }
    }
    if (!mNextShooter) return;
    // Saved before the visibility test, so that a bubble that is already hidden can be restored as
    // well.
    mNextShooterBubble = mNextShooter->mBubbleInfo;
    if (!mNextShooter->gameObject()->activeSelf()) return;
    // The bubble may be gone when the animation ends, so the lease is tested first.
    StartCoroutine(mNextShooter->CoDisappearBubble([next = Lease(mNextShooter)] {
        if (next) next.gameObject()->SetActive(false);
    }));
}

void BubblePuzzle::ItemCancel() {
    if (mBallChangeState != BallChangeState::None) return;
    const auto booster = std::exchange(mItemShooter, nullptr);
    // A fired booster belongs to the flight and must not be recycled here. The exchange stands
    // first so that the flag is reset even when there is no booster.
    if (!std::exchange(mIsItemFired, false) && booster) GreenRecycle(booster->gameObject());

    BringQueueBack();
    ShowBoosterButtons(false, false);
    CheckRemainColorShooter();
    SetReadyEffect(mShooter, true);
    SetReadyEffect(mNextShooter, false);
}

// With 0 moves left the current bubble gets its record back but stays hidden; with 1 it alone
// returns; from 2 on the next one appears too.
void BubblePuzzle::BringQueueBack() {
    if (mShooter) {
        Restore(mShooter, mShooterBubble, remainCount > 0);
        if (remainCount > 0) MoveUpShooter();
    }
    if (mNextShooter && remainCount > 1) {
        Restore(mNextShooter, mNextShooterBubble, true);
        StartCoroutine(mNextShooter->CoAppearBubble({}, GetIsNextScale()));
    }
}

// Shoot goes on only if this gives true. A type outside BOOSTERS passes freely, and so does a
// booster on its teaching level, where the count that Shoot has just raised goes back to 0.
// Otherwise the answer to the event decides.
bool BubblePuzzle::UseItem() {
    mIsItemFired = true;
    const Booster* booster = Booster::OfType(CurrentItemType());
    if (!booster) return true;
    if (booster->IsTaughtNow()) {
        commonShootCount = 0;
        return true;
    }
    return Raise("ZANDROVE_USEITEM", {BubbleSprite::GetItemTypeName(CurrentItemType())});
}
