// What surrounds the board: the moves, the title panels and the mascot.
#include "assets/audio/audio_source_mgr.h"
#include "assets/audio/sounds.h"
#include "data/game_define.h"
#include "foundation/coroutine_tool.h"
#include "puzzle/bubble_puzzle.h"
#include "ui/animation/twirla_extension.h"
#include "ui/effects/popups/popups.h"
#include "ui/w4ui_prefs.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/sprites/ui_sprite_animation.h"
#include "widgets/text/ui_label.h"
#include "widgets/ui_panel.h"

namespace {

// Shows the state of the level around the board. BubbleWingInit looks up the labels and the
// mascot's animation, and has to run before ResetHud, which uses the combo label and the progress
// bar unchecked. From then on remainCount drives the counter, its warning colour and the banner.
// The mascot's poses all go through PlayRabbitAnimation, which does nothing when there is no
// mascot.
constexpr Color WARNING_COLOR{1, 0, 0, 1};
constexpr float COUNTER_POP = 1.2f;

// How one pose is played. The width is kept per pose because the happy frames are 174 wide and the
// others 128.
struct RabbitFrames {
    std::string_view prefix;
    bool isLoop;
    int width;
    int fps;
};

// By RabbitPose.
constexpr auto RABBIT_FRAMES = std::to_array<RabbitFrames>({
    {"idle_", true, 128, 5},
    {"ready_", false, 128, 10},
    {"shoot_", false, 128, 16},
    {"happy_", true, 174, 16},
});

// Shared by the counter and the banner. With a setting of 10 the counter is red from 10 downwards,
// while the banner comes at exactly 10.
int MovesLeftWarning() {
    return GameDefine::GetInt(GameDefine::MOVES_LEFT_WARNING);
}

}  // namespace

void BubblePuzzle::BubbleWingInit() {
    mComboText = W4UIPrefs::FindCall_label(kComboControl, "TEXT");
    mBubProgress = W4UIPrefs::FindCall<BubbleProgress>(kComboControl, "PROGRESS");
    mRemainCount = W4UIPrefs::FindCall_label(kBallCount, "TEXT");
    // Has to come before the first pose, which would be dropped without it.
    if (kRabbitBoard) mRabbitAnim = kRabbitBoard->GetComponent<UISpriteAnimation>();
    PlayRabbitAnimation(RabbitPose::Idle);
    kRadishBoard->SetActive(false);
}

void BubblePuzzle::ResetHud() {
    mComboText->SetText(StrComboScore(mComboScore));
    mBubProgress->Init(mCurrentLevel->boardCondition.starScore);
    // Reads remainCount, so Init sets the moves before it calls ResetHud.
    OnRemainCount();
    SetItemActiveCallback();
    kRibbonControl->SetActive(false);
    if (!kRabbitBoard) return;

    const auto rabbit = kRabbitBoard->GetComponent<UISprite>();
    // A fade left from the last level would go on lowering the alpha set below.
    Tweens::Kill(rabbit);
    rabbit->SetAlpha(1);
    // CoAnimationRabbitFadeOut leaves the mascot inactive.
    kRabbitBoard->SetActive(true);
    PlayRabbitAnimation(RabbitPose::Idle);
}

void BubblePuzzle::OnRemainCount() {
    if (!mRemainCount) return;
    const bool isLow = remainCount <= MovesLeftWarning();
    mRemainCount->SetText(std::to_string(remainCount));
    mRemainCount->SetColor(isLow ? WARNING_COLOR : Color::WHITE);
    if (isLow) TwirlaExtension::DOPopScale(kBallCount, COUNTER_POP);
}

void BubblePuzzle::OnMoveLeft() {
    // A level that starts with exactly the warning count gets no banner; one that starts with 25
    // gets it on reaching 10.
    if (remainCount != MovesLeftWarning() || remainCount == mInitCount) return;
    AudioSourceMgr::PlaySound(Sound::FewMoves);
    if (const auto banner = Qfx7_COMPLIMENT::CreateMovesLeft(kEffectBoard, Qfx7_COMPLIMENT::TenMoves)) {
        PlayBanner(banner, Vector3(0));
    }
}

// The position is in world space, while the text is shifted within the banner.
void BubblePuzzle::PlayBanner(Ref<Qfx7_COMPLIMENT> banner, Vector3 position) {
    banner->mComboTrans->SetLocalPosition({0, -64, 0});
    banner->transform()->SetLocalScale(Vector3(1));
    banner->transform()->SetPosition(position);
    banner->Play();
}

// For the bonus: the number pops at each change, high or low, and keeps the colour it had.
void BubblePuzzle::OnClearRemainCount(int value) {
    if (!mRemainCount) return;
    mRemainCount->SetText(std::to_string(value));
    TwirlaExtension::DOPopScale(kBallCount, COUNTER_POP);
}

// The panels get out of the way only when the board reaches up behind them.
void BubblePuzzle::AnimateTitleBoardFade(bool isFadeIn) {
    // Compared with a tolerance, as the two positions are floats.
    const bool isBoardShort =
        glm::distance(grid->TopSticker->transform()->localPosition(), grid->mDrawOrigOffset) < 0.1f;
    for (const auto title : {kComboControl, kGoldBoard, kGainStarBoard}) {
        const auto panel = title ? title->GetComponent<UIPanel>() : nullptr;
        if (!panel) continue;
        // Full alpha is set at once here, and a fade under way is killed first, so no panel stays
        // dimmed from a taller board.
        if (isBoardShort || !GetIsGameStart()) {
            Tweens::Kill(panel);
            panel->SetAlpha(1);
        } else {
            // Fading out stops at 0.12, so the panels stay faintly visible, and takes 0.3 seconds
            // against 0.8 for the return.
            TwirlaExtension::DOFade(panel, isFadeIn ? 1 : 0.12f, isFadeIn ? 0.8f : 0.3f);
        }
    }
}

void BubblePuzzle::PlayRabbitAnimation(RabbitPose pose) {
    if (!mRabbitAnim) return;
    const RabbitFrames& frames = RABBIT_FRAMES[static_cast<std::size_t>(pose)];
    // Set before the animation starts, so the first frame already has the pose's width.
    mRabbitAnim->baseWidth = frames.width;
    CrossBoard::BossAIBubble_PlayAnimation(mRabbitAnim, frames.prefix, frames.isLoop, frames.fps);
}

Routine BubblePuzzle::CoRabbitAnimation() {
    PlayRabbitAnimation(RabbitPose::Shoot);
    // At 16 frames a second this shows about two frames of the shot.
    co_await CoroutineTool::waitForSeconds_0_12;
    PlayRabbitAnimation(RabbitPose::Idle);
}

Routine BubblePuzzle::CoAnimationRabbitFadeOut() {
    if (!kRabbitBoard) co_return;
    const Ref<UIWidget> rabbit = kRabbitBoard->GetComponent<UISprite>();
    TwirlaExtension::DOFade(rabbit, 0, 0.6f);
    co_await CoroutineTool::waitForSeconds_0_6;
    kRabbitBoard->SetActive(false);
    co_await CoroutineTool::waitForSeconds_0_2;
    // Restored after the mascot is hidden; any earlier and it would flash up again at the end of
    // its fade.
    rabbit->SetAlpha(1);
}
