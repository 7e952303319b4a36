// The targets whose input lives on through frames of the game.
#include "assets/asset_bundle_manager.h"
#include "board/model/bubble_global.h"
#include "foundation/text/strings.h"
#include "fuzz/fuzz_game.h"
#include "platform/engine/assets/document.h"
#include "platform/engine/system/application.h"
#include "platform/engine/system/input.h"
#include "platform/host/host.h"
#include "puzzle/bubble_puzzle.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_root.h"

namespace {

constexpr const char* LEVEL_PACKAGE = "INPUT";
// Of game time, for a level's start and for a turn.
constexpr int PATIENCE_SECONDS = 120;
// A level is shown from its top down before it starts, which takes too long with rows beyond this.
constexpr int FAR_ROW = 100;
// Where the shots are aimed, as shares of the screen's width.
constexpr float AIMS[] = {0.5f, 0.25f, 0.8f, 0.55f, 0.05f};

template <class Condition>
bool RunUntil(Condition isDone) {
    for (int frame = 0; frame < PATIENCE_SECONDS * FuzzGame::FRAMES_PER_SECOND && !isDone(); ++frame) RunFrames(1);
    return isDone();
}

void Tap(Vector2 share) {
    const Vector2 point = share * Vector2(Screen::width(), Screen::height());
    Input::PostTouch(0, TouchPhase::Began, point);
    RunFrames(2);
    Input::PostTouch(0, TouchPhase::Moved, point + Vector2(1, 0));
    RunFrames(1);
    Input::PostTouch(0, TouchPhase::Ended, point);
    RunFrames(2);
}

// Practice, so that no popup waits for a tap, and so late a level that every booster is unlocked.
void StartLevel() {
    const bool isOpen = static_cast<bool>(BubblePuzzle::main());
    RunScript(R"(
        local package, isOpen = ...
        local arguments = {package = package, level = 1, index = 500, practice = {bomb = 1, rocket = 1, rainbow = 1}}
        if isOpen then
            Import("puzzle.screen").Play(arguments)
        else
            Import("ui.nav").GoTo("puzzle", arguments)
        end)",
              {LEVEL_PACKAGE, isOpen});
    const auto isLoaded = [] {
        const auto puzzle = BubblePuzzle::main();
        return puzzle && puzzle->mCurrentLevel == BubbleGlobal::GetLevels().front();
    };
    Expect(RunUntil(isLoaded), "the puzzle screen opens");
}

bool IsTall(const BubbleData::LEVEL& level) {
    const auto isFar = [](const BubbleData::Bubble& bubble) { return bubble.y < -FAR_ROW || bubble.y > FAR_ROW; };
    return std::ranges::any_of(level.bubbles, isFar);
}

// False once the level is decided.
bool AwaitShooter() {
    const auto puzzle = BubblePuzzle::main();
    const auto isReady = [&] { return puzzle->IsBetweenTurns() && puzzle->mBallChangeState == BallChangeState::None; };
    Expect(RunUntil([&] { return !puzzle->GetIsGameStart() || isReady(); }), "every turn ends");
    return puzzle->GetIsGameStart();
}

}  // namespace

void FuzzTemplate(std::string_view input) {
    const auto resolve = [](const std::string& name) { return Ostrel::AssetBundleManager::Load(name); };
    Hold<Object> loaded;
    if (!Accepts<DocumentError>([&] { loaded = LoadDocument("Input", input, resolve); })) return;
    if (const Hold<GameObject> original = loaded.As<GameObject>()) {
        const Ref<GameObject> stage = GameObject::Create("Stage");
        stage->SetLayer(original->layer());
        stage->AddComponent<UIRoot>();
        stage->AddComponent<UIPanel>();
        const Ref<GameObject> clone = GameObject::Instantiate(original);
        if (clone) clone->transform()->SetParent(stage->transform(), false);
        RunFrames(3);
        Engine::Get().CountDrawCalls();
        DestroyImmediate(clone);
        DestroyImmediate(stage);
    }
    DestroyImmediate(loaded);
}

// The package's first level gets a few shots, the third with the booster that its `key` may name.
void FuzzLevel(std::string_view input) {
    WriteData("res/" + BubbleGlobal::AssetNameOf(LEVEL_PACKAGE) + ".json", input);
    if (!Accepts([] { BubbleGlobal::LoadPackage(LEVEL_PACKAGE); }) || !BubbleGlobal::mPackage.IsValidLevel(0)) return;
    StartLevel();
    if (IsTall(*BubbleGlobal::GetLevels().front())) return RunFrames(FuzzGame::FRAMES_PER_SECOND);
    Expect(RunUntil([] { return !BubblePuzzle::main()->GetIsGamePending(); }), "a level that loads starts");
    int shots = 0;
    for (const float aim : AIMS) {
        if (!AwaitShooter()) break;
        if (++shots == 3) {
            RunScript("local use = BubblePuzzle['ClickUse' .. ...]; return use and use()",
                      {BubbleGlobal::GetLevels().front()->key});
            if (!AwaitShooter()) break;
        }
        Tap({aim, 0.5f});
    }
    if (!AwaitShooter()) RunFrames(2 * FuzzGame::FRAMES_PER_SECOND);
}

// One reply on each line.
void FuzzHostReply(std::string_view input) {
    for (std::string& reply : SplitText(input, "\n")) Host::Reply(std::move(reply));
    RunFrames(2);
    std::filesystem::remove_all(Engine::Get().options().dataDir / "bill");
}
