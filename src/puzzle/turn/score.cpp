// Showing the score, and awarding the combos.
#include "assets/audio/audio_source_mgr.h"
#include "assets/audio/sounds.h"
#include "assets/pools/spawn.h"
#include "foundation/coroutine_tool.h"
#include "puzzle/bubble_puzzle.h"
#include "ui/effects/popups/popups.h"
#include "widgets/text/ui_label.h"

namespace {

constexpr int FEWEST_FOR_PRAISE = 6;
// From the start of the last drop until the bubbles have gone.
constexpr float DROP_COMBO_DELAY = 1.42f;

int GradeFor(int bubbleCount) {
    using enum Qfx7_COMPLIMENT::Grade;
    if (bubbleCount >= 20) return Amazing;
    if (bubbleCount >= 16) return Awesome;
    if (bubbleCount >= 13) return Great;
    return std::array{Cool, Good, Nice}[static_cast<std::size_t>(Random::Looks().Range(0, 3))];
}

}  // namespace

bool BubblePuzzle::AddScore(int amount) {
    mComboScore.score = ToInt(static_cast<double>(mComboScore.score) + amount);
    mComboText->SetText(StrComboScore(mComboScore));
    // A copy, so that a level loaded from a star's event does not get this one's stars.
    StarScore shown = mComboScore;
    if (!LevelSurvives([&] { mBubProgress->SetProgress(shown); })) return false;
    mComboScore.star = shown.star;
    return true;
}

void BubblePuzzle::SetPopCombo() {
    const int bonus = mComboScore.AdvancePopCombo();
    if (bonus > 0 && mMatchPump.matchCount >= FEWEST_FOR_PRAISE) {
        Boost("CoPopComboAnimation", CoPopComboAnimation(bonus));
    }
}

void BubblePuzzle::SetDropCombo(float offsetTime) {
    const int bonus = mComboScore.AdvanceDropCombo();
    if (bonus > 0) Boost("CoDropComboAnimation", CoDropComboAnimation(bonus, offsetTime));
}

Routine BubblePuzzle::CoPopComboAnimation(int bonus) {
    const Vector3 point = GetComboPosition(mComboScore.popComboPositions);
    co_await CoroutineTool::waitForEndOfFrame;
    AwardCombo(bonus, point, mMatchPump.matchCount);
}

// The next turn may have begun by the end of the wait.
Routine BubblePuzzle::CoDropComboAnimation(int bonus, float offsetTime) {
    const Vector3 point = GetComboPosition(mComboScore.dropComboPositions);
    const int dropCount = mComboScore.dropCount;
    co_await WaitForSeconds{offsetTime + DROP_COMBO_DELAY};
    AwardCombo(bonus, point, dropCount);
}

void BubblePuzzle::AwardCombo(int bonus, Vector3 point, int bubbleCount) {
    BubbleComboHandler::Show(kGreatBoard, point, bonus);
    if (!AddScore(bonus) || bubbleCount < FEWEST_FOR_PRAISE) return;
    Boost("CoPraise", CoPraise(GradeFor(bubbleCount), point));
}

// A word waits for the one before it, and is not said once the level is won or left: the clear has the screen then.
Routine BubblePuzzle::CoPraise(int grade, Vector3 point) {
    const unsigned serial = mLevelSerial;
    while (mPraise) co_await NextFrame{};
    if (serial != mLevelSerial || mIsClearStarted || IsClear(false)) co_return;
    if (const auto compliment = Qfx7_COMPLIMENT::Create(kGreatBoard, grade)) {
        AudioSourceMgr::PlaySound(Sound::Praise);
        PlayBanner(compliment, point);
        mPraise = compliment;
    }
}
