// The Lua module "BubblePuzzle". Without a puzzle screen its functions do nothing.
#include "assets/scenes/game_resident.h"
#include "board/model/bubble_tables.h"
#include "lua_core/lua_rgs_helper.h"
#include "puzzle/bubble_puzzle.h"
#include "puzzle/creatures/boss_ai_face_handler.h"
#include "puzzle/shooter/boosters.h"
#include "puzzle/tutorial/finger_tutorial.h"
#include "ui/effects/popups/fly_in.h"

namespace {

// The scripts receive these numbers from the ClickUse functions, so changing a value changes what
// Lua has to compare with.
enum BoosterAnswer { LOADED = 0, REFUSED = -1, OUT_OF_STOCK = -2 };

// ClearAnimation and FadeAnimation both report this one value to the scripts.
constexpr double SCREEN_ANIMATION_SECONDS = 0.1;

// Makes a Lua function of an action on the live puzzle, which reads its own arguments.
template <class Action>
auto OnPuzzle(Action action) {
    // The puzzle is looked up at each call and not when the function is registered, so the closure
    // holds no reference to a screen that may have closed since.
    return [action] {
        if (const auto puzzle = BubblePuzzle::main()) action(*puzzle);
    };
}

// An argument that is left out or is no integer reads as 0.
int OptionalNumber(int index) {
    return Lua::IsType<int>(index) ? Lua::Get<int>(index) : 0;
}

// Scripts count levels from 1 and the package from 0: 12 loads index 11. Zero, negative and
// unknown numbers leave the present level as it is.
void LoadLevel(BubblePuzzle& puzzle) {
    const int number = Lua::Get<int>(1);
    if (number > 0 && BubbleGlobal::mPackage.IsValidLevel(number - 1)) puzzle.LoadLevel(number - 1);
}

// Pitch and size change as a pair. Both are shared statics, and PixelSizeF also scales the reach
// with which a flying shot or a rocket's guide finds bubbles, so the switch affects more than the
// drawing.
void ClickPixelConst(bool isFixed) {
    BubblesFooter::PixelF = isFixed ? BubblesFooter::FIXED_PITCH : BubblesFooter::k_PixelF;
    BubblesFooter::PixelSizeF = isFixed ? BubblesFooter::FIXED_SIZE : BubblesFooter::k_PixelSizeF;
}

// A swap needs a second bubble, and with one move left only the current one is in play.
void CircleChange(BubblePuzzle& puzzle) {
    if (puzzle.mShooterState == ShooterState::Stay && puzzle.remainCount > 1) puzzle.BallChange(false);
}

// The stock is tested last, so OUT_OF_STOCK means that nothing else stood in the way. With no
// bombs left, level index 27 still loads one because it teaches the bomb, while index 30 answers
// -2. Nothing is deducted here: a loaded booster can still be cancelled.
int UseBooster(const Booster& booster) {
    const auto puzzle = BubblePuzzle::main();
    if (!puzzle || puzzle->remainCount <= 0 || !puzzle->IsUnlocked(booster)) return REFUSED;
    if (puzzle->mShooterState != ShooterState::Stay || puzzle->IsItemActive(booster.type)) return REFUSED;
    if (*booster.stock <= 0 && !booster.IsTaughtNow()) return OUT_OF_STOCK;
    // A loading that did nothing answers -1, so that a failure never reads as success.
    return puzzle->CreateItemShooter(booster.type) ? LOADED : REFUSED;
}

// Once the shot is released the state is no longer Stay, so a late click cannot call back a
// booster in flight.
void ClickItemCancel(BubblePuzzle& puzzle) {
    if (puzzle.mShooterState == ShooterState::Stay && puzzle.mItemShooter) puzzle.ItemCancel();
}

// A missing object and one without the component are both passed over silently.
void ClickGainStars(Ref<GameObject> object, int stars) {
    if (const auto effect = object ? object->GetComponent<StarEffectHandler>() : nullptr) effect->Play(stars);
}

void ClickGameStart(BubblePuzzle& puzzle) {
    puzzle.GameStart();
    // The type is tested before the value is read, so a call without an argument starts the game
    // and skips the tutorial check.
    if (Lua::IsType<bool>(1) && Lua::Get<bool>(1)) puzzle.CheckItemTutorial();
}

// Without a puzzle the scripts get nil, which they can tell apart from a score.
int GetPopComboScore(lua_State*) {
    const auto puzzle = BubblePuzzle::main();
    return puzzle ? Lua::Put(StrComboScore(puzzle->mComboScore)) : Lua::PutNil();
}

void StartTuto(BubblePuzzle& puzzle) {
    if (const auto overlay = Lua::GetGameObject(1)) {
        puzzle.StartTuto(overlay->GetComponent<FingerTutorial>(), OptionalNumber(2));
    }
}

// Names must match exactly; an absent or different name gives an empty reference.
Ref<GameObject> GetBookFont(std::optional<std::string> name) {
    if (name == "WORDART-1002") return GameResident::WORDART_1002;
    if (name == "WORDART-1004") return GameResident::WORDART_1004;
    if (name == "WORDART-2002") return GameResident::WORDART_2002;
    if (name == "WORDART-2004") return GameResident::WORDART_2004;
    return {};
}

void ClickBossFace(Ref<GameObject> object) {
    if (const auto faces = object ? object->GetComponent<BossAIFaceHandler>() : nullptr) faces->BossAIArrange();
}

int GetClearBonus(lua_State*) {
    const auto puzzle = BubblePuzzle::main();
    return Lua::Put(puzzle ? puzzle->ClearBonus() : 0);
}

// Without a puzzle this returns no value at all, whereas GetClearBonus returns the number 0.
int GetBossAICount(lua_State*) {
    const auto puzzle = BubblePuzzle::main();
    return puzzle ? Lua::Put(puzzle->grid->GetBossAIBubbles().Count()) : 0;
}

// The level's moves, the golden keys and the creatures that keep it from being cleared, its colours, and the type and
// colour of the bubble that it is the first to bring (type None when it brings none), and the scores of its stars.
int GetGoal(lua_State*) {
    const auto puzzle = BubblePuzzle::main();
    if (!puzzle || !puzzle->mCurrentLevel) return 0;
    int keys = 0, creatures = 0;
    // The count comes from the level's data and not from the live board, so it stays the same
    // while bubbles are cleared. Golden keys are gate keepers too, but are counted apart: two of
    // them among five keepers give keys 2 and creatures 3.
    for (const BubbleData::Bubble& bubble : puzzle->mCurrentLevel->bubbles) {
        if (CrossBoard::IsGateKeeperType(bubble.t)) ++(bubble.t == BubbleType::GoldenKey ? keys : creatures);
    }
    const BubbleData::Bubble introduced = BubbleSprite::GetBubble(BubbleGlobal::LevelIndex);
    const BubbleData::BoardCondition& condition = puzzle->mCurrentLevel->boardCondition;
    return Lua::Put(std::tuple(condition.moveCount, keys, creatures, condition.color, introduced.t, introduced.c,
                               condition.starScore));
}

}  // namespace

// These names are what the scripts call. Actions wrapped in OnPuzzle get a live puzzle; the others
// look it up themselves or need none. LoadLevel and StartTuto carry a leading :: because inside
// this member the plain names would find the methods of BubblePuzzle.
void BubblePuzzle::Register() {
    Lua::RgsM("BubblePuzzle")
        .FunctionX("LoadLevel", OnPuzzle(::LoadLevel))
        .FunctionX("ClearBubbleBoard", OnPuzzle(std::mem_fn(&BubblePuzzle::ClearBubbleBoard)))
        .FunctionX("ClickPixelConst", ClickPixelConst)
        .FunctionX("CircleChange", OnPuzzle(CircleChange))
        .FunctionX("ClickUseRocket", [] { return UseBooster(ROCKET_BOOSTER); })
        .FunctionX("ClickUseRainbow", [] { return UseBooster(RAINBOW_BOOSTER); })
        .FunctionX("ClickUseBomb", [] { return UseBooster(BOMB_BOOSTER); })
        .FunctionX("ClickItemCancel", OnPuzzle(ClickItemCancel))
        .FunctionX("ClickGainStars", ClickGainStars)
        .FunctionX("ClickGameStart", OnPuzzle(ClickGameStart))
        .FunctionX("ClickEndRadish", OnPuzzle([](BubblePuzzle& puzzle) { puzzle.ShowAwardRadishBoard(false); }))
        .FunctionX("ClickSetItemActive", OnPuzzle(std::mem_fn(&BubblePuzzle::SetItemActiveCallback)))
        .FunctionX("GetPopComboScore", GetPopComboScore)
        .FunctionX("ContinueGame",
                   OnPuzzle([](BubblePuzzle& puzzle) { puzzle.ContinueGame(Lua::Get<int>(1), OptionalNumber(2)); }))
        .FunctionX("ClearAnimation", [] { return SCREEN_ANIMATION_SECONDS; })
        .FunctionX("FadeAnimation", [] { return SCREEN_ANIMATION_SECONDS; })
        .FunctionX("StartTuto", OnPuzzle(::StartTuto))
        .FunctionX("GetBookFont", GetBookFont)
        .FunctionX("ClickBossFace", ClickBossFace)
        .FunctionX("GetBossAICount", GetBossAICount)
        .FunctionX("GetClearBonus", GetClearBonus)
        .FunctionX("GetGoal", GetGoal);
}
