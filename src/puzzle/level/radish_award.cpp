// The radish offers a free booster to a player whose shots keep matching nothing.
#include "data/game_define.h"
#include "foundation/coroutine_tool.h"
#include "platform/engine/parts/animator.h"
#include "puzzle/bubble_puzzle.h"
#include "puzzle/shooter/boosters.h"
#include "ui/animation/twirla_extension.h"
#include "ui/w4ui_prefs.h"

namespace {

// Counts misses and, after enough of them, rolls a booster and offers it in a popup. A roll can
// come to nothing, when the player has plenty of that booster, is being taught it or has not
// unlocked it. Closing the popup resets the count and sets mRadishAwardTick ahead, and misses
// before that tick are not counted.
constexpr const char* RADISH_ROUTINE = "CoRadishBoard";
// The fourth miss is the first to roll.
constexpr int MISSES_WITHOUT_AWARD = 3;
// With two in stock the booster can still be offered, with three it cannot.
constexpr int MOST_IN_STOCK = 2;

// Each entry is one chance in ten: bomb 1, rocket 1, rainbow 8.
constexpr std::array d_RadishRoll{BOMB_BOOSTER,    ROCKET_BOOSTER,  RAINBOW_BOOSTER, RAINBOW_BOOSTER, RAINBOW_BOOSTER,
                                  RAINBOW_BOOSTER, RAINBOW_BOOSTER, RAINBOW_BOOSTER, RAINBOW_BOOSTER, RAINBOW_BOOSTER};

const Booster& RollRadish() {
    return d_RadishRoll[static_cast<std::size_t>(Random::Range(0, static_cast<int>(d_RadishRoll.size())))];
}

void ShowGlow(Ref<GameObject> popup, bool show) {
    if (const auto glow = W4UIPrefs::GO_FindCall_X(popup, "GLOW")) glow->SetActive(show);
}

}  // namespace

void BubblePuzzle::CountMissForAward() {
    // A miss on the very tick does not count yet.
    if (Clock::TicksSince(mRadishAwardTick) <= 0) return;
    if (++mShooterAwardCount > MISSES_WITHOUT_AWARD) ShowAwardRadishBoard(true);
}

void BubblePuzzle::ShowAwardRadishBoard(bool isActive) {
    if (isActive) return OpenRadishBoard();
    // Stopped before the glow goes off; a routine still waiting would light it again and raise the
    // offer for a closed popup.
    StopCoroutine(RADISH_ROUTINE);
    ShowGlow(kRadishBoard, false);
    if (const auto radish = W4UIPrefs::GO_FindCall_X(kRadishBoard, "01")) TwirlaExtension::TwirlaKill(radish);
    kRadishBoard->SetActive(false);
    mShooterAwardCount = 0;
    // Added in 64 bits and then narrowed, so a sum past the 32-bit range wraps instead of
    // overflowing: 2147483000 + 1000 becomes -2147483296.
    mRadishAwardTick = static_cast<std::int32_t>(std::int64_t{Clock::TickCount()} + GameDefine::radishSpin);
}

// A roll that is dropped leaves the count, so the next miss rolls again.
void BubblePuzzle::OpenRadishBoard() {
    // An open offer stands: further misses do not roll over it.
    if (kRadishBoard->activeSelf()) return;
    const Booster& booster = RollRadish();
    if (*booster.stock > MOST_IN_STOCK || booster.IsTaughtNow() || !IsUnlocked(booster)) return;
    mShooterAwardCount = 0;
    kRadishBoard->SetActive(true);
    Boost(RADISH_ROUTINE, CoAnimateRadishPopup(booster.itemId));
}

Routine BubblePuzzle::CoAnimateRadishPopup(int itemId) {
    ShowGlow(kRadishBoard, false);
    if (const auto animator = kRadishBoard->GetComponent<Animator>()) {
        animator->Rebind();
        animator->SetEnabled(true);
        animator->speed = 1;
        animator->Play("radishOpen");
    }
    co_await CoroutineTool::waitForSeconds_0_6;
    ShowGlow(kRadishBoard, true);
    if (const auto radish = W4UIPrefs::GO_FindCall_X(kRadishBoard, "01")) TwirlaExtension::DOShakeRoundZAxis(radish);
    // Raised last, so closing the popup during its first 0.6 seconds also withdraws the offer.
    Raise("ZANDROVE_RADISH_REWARD", {itemId});
}
