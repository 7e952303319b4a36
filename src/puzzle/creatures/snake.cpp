// A ring of shields turns around the snake. A shield between it and a landing shot breaks in its stead, and throws
// a plain shot back; the snake grows its shields again one by one.
#include <span>

#include "assets/audio/audio_source_mgr.h"
#include "assets/audio/sounds.h"
#include "puzzle/bubble_puzzle.h"
#include "puzzle/creatures/entity_ai_handler.h"
#include "ui/animation/twirla_extension.h"
#include "ui/w4ui_prefs.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/sprites/ui_sprite_animation.h"

// Update turns the ring, WasAttacked decides whether a landing shot gets through it, and TakeTurn
// only regrows what was broken. The array has a fixed size, while the rules decide how many
// shields from its start take part, so code that plays the ring goes through ShieldsInUse.
class SnakeAIHandler final : public EntityAIHandler {
public:
    SnakeAIHandler()
        : EntityAIHandler({.type = BubbleType::Snake, .body = "SNAKE", .reach = 2, .hurtSound = Sound::HurtSnake}) {}

    void InitBoard() override { SetShieldCircle(); }

private:
    static constexpr int MAXSHIELDS = 8;
    // Sizes are in the snake's own space, in which its body is 300 wide. With a body much narrower than that, shots
    // slip between the shields.
    static constexpr float RING_RADIUS = 130;
    static constexpr int SHIELD_WIDTH = 120;
    // A shield blocks a line that passes within 72 of its centre, which is 12 more than half its
    // width.
    static constexpr float BLOCKING_RADIUS = SHIELD_WIDTH * 0.6f;
    // Shields follow one another at this step and are not spread evenly: three of them stand at 0,
    // 60 and 120 degrees and leave the rest of the ring open.
    static constexpr float DEGREES_APART = 60;
    static constexpr float DEGREES_A_SECOND = 12;
    static constexpr float FADE_SECONDS = 0.1f;
    // Until its first blink.
    static constexpr int WAKING_EYE_FPS = 4;

    // What blocks a shot is mIsAlive; the sprite only shows it. SetAlive changes both together.
    struct Shield {
        void SetAlive(bool alive);

        Ref<UISprite> mSprite;
        bool mIsAlive = true;
        // When it broke.
        std::int32_t mTick = 0;
        // Away from the snake.
        Vector3 normal{0, 1, 0};
    };

    void Awake() override;
    void Update() override;
    void OnDataExchange(const Rules& rules) override;
    void OnSetSpriteDepth(int depth) override;
    bool WasAttacked() override;
    void OnHitted() override;
    void TakeTurn() override;

    // COVER_ROUND must not exceed the size of the array, which OnDataExchange ensures by clamping
    // it.
    std::span<Shield> ShieldsInUse() { return std::span(mShields).first(COVER_ROUND); }
    void SetShieldCircle();
    // Null when the way from the shot to the snake is free.
    Shield* FindBlockingShield(Ref<BubbleWidget> shot);
    void RegrowOldestShield();

    Ref<UISprite> mEyeSprite;
    std::array<Shield, MAXSHIELDS> mShields;
    // How many of them are in use.
    std::size_t COVER_ROUND = 0;
    // In degrees.
    float mShieldRotate = 0;
};

REGISTER_TYPE(SnakeAIHandler, EntityAIHandler, "SnakeAIHandler") {}

void SnakeAIHandler::Shield::SetAlive(bool alive) {
    mIsAlive = alive;
    TwirlaExtension::DOFade(mSprite, alive ? 1 : 0, FADE_SECONDS);
}

void SnakeAIHandler::Awake() {
    EntityAIHandler::Awake();
    mEyeSprite = W4UIPrefs::FindCall_sprite(gameObject(), "SNAKE/eye");
    if (const auto eye = mEyeSprite ? mEyeSprite->GetComponent<UISpriteAnimation>() : nullptr)
        CrossBoard::BossAIBubble_PlayAnimation(eye, "eye-", true, WAKING_EYE_FPS);
    // The sprites are numbered from 1 and the array from 0, so mShields[0] gets "SHIELD/sh-1".
    for (std::size_t i = 0; i < mShields.size(); ++i)
        mShields[i].mSprite = W4UIPrefs::FindCall_sprite(gameObject(), "SHIELD/sh-" + std::to_string(i + 1));
}

void SnakeAIHandler::OnDataExchange(const Rules& rules) {
    COVER_ROUND = static_cast<std::size_t>(std::clamp(rules.CoverCount, 0, MAXSHIELDS));
    mShieldRotate = 0;
    // Goes over the whole array and not just the shields in use, so that a shield left out this
    // time is hidden too.
    for (std::size_t i = 0; i < mShields.size(); ++i) {
        Shield& shield = mShields[i];
        // Starting from transparent makes the shields in use fade in.
        shield.mSprite->SetColor(Color::WHITE.WithAlpha(0));
        shield.mSprite->SetWidth(SHIELD_WIDTH);
        shield.mSprite->transform()->ResetLocal();
        shield.SetAlive(i < COVER_ROUND);
    }
    if (mEyeSprite) StartBlinking("CoSnakeBlink", mEyeSprite->GetComponent<UISpriteAnimation>());
}

void SnakeAIHandler::OnSetSpriteDepth(int depth) {
    if (mEyeSprite) mEyeSprite->SetDepth(depth + 1);
    for (const Shield& shield : mShields) shield.mSprite->SetDepth(depth + 4);
}

void SnakeAIHandler::Update() {
    SetShieldCircle();
    // The angle wraps at 360, so it does not grow and lose precision. At 12 degrees a second a
    // full turn takes 30 seconds.
    mShieldRotate = std::fmod(mShieldRotate + Time::deltaTime() * DEGREES_A_SECOND, 360.0f);
}

void SnakeAIHandler::SetShieldCircle() {
    float degrees = mShieldRotate;
    for (Shield& shield : ShieldsInUse()) {
        // Sine and cosine give a vector of length 1, as the reflection in BossAIBubble_Bouncing
        // needs.
        shield.normal = {std::cos(degrees * DEG_TO_RAD), std::sin(degrees * DEG_TO_RAD), 0};
        shield.mSprite->transform()->SetLocalPosition(shield.normal * RING_RADIUS);
        // A shield straight above the snake, at 90 degrees, is not rotated at all; one at 0
        // degrees is turned by -90.
        shield.mSprite->transform()->SetLocalEulerAngles({0, 0, degrees - 90});
        degrees += DEGREES_APART;
    }
}

void SnakeAIHandler::TakeTurn() {
    mBeHit = false;
    // The order of the two tests matters: rounds are counted only while a shield is missing, so a
    // full ring does not use up the interval.
    if (!std::ranges::all_of(ShieldsInUse(), &Shield::mIsAlive) && mCastRoundCount.Advance()) RegrowOldestShield();
}

void SnakeAIHandler::RegrowOldestShield() {
    Shield* oldest = nullptr;
    std::int32_t longest = 0;
    for (Shield& shield : ShieldsInUse()) {
        const std::int32_t age = Clock::TicksSince(shield.mTick);
        // Of two broken shields with ages of 500 and 900 ticks, the second is chosen. One that
        // broke within the current tick has an age of 0 and is not chosen yet.
        if (shield.mIsAlive || age <= longest) continue;
        oldest = &shield;
        longest = age;
    }
    if (!oldest) return;
    TwirlaExtension::DOPopFastScale(oldest->mSprite->gameObject(), 2);
    oldest->SetAlive(true);
}

// Returns the first match in ring order, which need not be the shield nearest to the shot. The
// three points are brought into the board's space before they are compared.
SnakeAIHandler::Shield* SnakeAIHandler::FindBlockingShield(Ref<BubbleWidget> shot) {
    const auto onBoard = [board = Board()->transform()](Ref<Component> thing) {
        return Vector2(board->InverseTransformPoint(thing->transform()->position()));
    };
    // The distances are measured on the board, so the radius follows the snake's scale: at a scale
    // of 0.5 it shrinks from 72 to 36.
    const float radius = transform()->localScale().x * BLOCKING_RADIUS;
    for (Shield& shield : ShieldsInUse()) {
        if (!shield.mIsAlive) continue;
        if (BubblesFooter::GetDistancePointToLine(onBoard(shield.mSprite), onBoard(shot), onBoard(mBubbleParent)) <
            radius)
            return &shield;
    }
    return nullptr;
}

// Asking has an effect: a shield that blocks the shot is broken here, and a plain shot is thrown
// back.
bool SnakeAIHandler::WasAttacked() {
    const auto puzzle = BubblePuzzle::main();
    const Ref<BubbleWidget> shot = puzzle ? puzzle->moveShooter : nullptr;
    if (!shot || !mBubbleParent) return false;
    Shield* shield = FindBlockingShield(shot);
    if (!shield) return true;

    if (shot->GetIsNormal()) {
        // Once this is cleared, another snake that is asked about the same shot finds none and is
        // not hurt by it.
        puzzle->moveShooter = nullptr;
        AudioSourceMgr::PlaySound(Sound::Shield);
        puzzle->BossAIBubble_Bouncing(shot, shield->normal);
    }
    // Set directly and not through SetAlive, whose fade would start at once. Here the hit colour
    // is shown first and its callback starts the fade.
    shield->mIsAlive = false;
    shield->mTick = Clock::TickCount();
    TwirlaExtension::DOHittedColor(shield->mSprite, HURT_COLOR,
                                   [sprite = shield->mSprite] { TwirlaExtension::DOFade(sprite, 0, 0.12f); });
    // The shield stops the shot but not a blast.
    return IsInBlast();
}

void SnakeAIHandler::OnHitted() {
    // A hurt that the snake survives leaves the ring as it is.
    if (!IsDead()) return;
    for (Shield& shield : ShieldsInUse()) shield.SetAlive(false);
}
