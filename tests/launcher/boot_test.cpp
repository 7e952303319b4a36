/*
 * Launches the whole game on a data folder that a test may have prepared, runs it by the frame,
 * and compares what the scripts, the game's statics and the error log say afterwards. A second
 * Launch in a test replaces the running game but keeps the folder, so a save made by one run is
 * found by the next. That is why some tests make a first run whose result they ignore. Observers
 * set on Host write into locals of the test and are taken off again before those go.
 */
#include <gmock/gmock.h>

#include "app/game_app.h"
#include "app/iap.h"
#include "app/services/analytics.h"
#include "assets/audio/audio_source_mgr.h"
#include "assets/scenes/scene_load.h"
#include "board/model/bubble_global.h"
#include "data/game_define.h"
#include "foundation/config/game_global.h"
#include "foundation/text/format.h"
#include "launcher/game_test.h"
#include "platform/engine/parts/audio.h"
#include "platform/host/host.h"
#include "platform/pack/files.h"
#include "puzzle/bubble_puzzle.h"

namespace {

using testing::ElementsAre;

class Boot : public GameTest {
protected:
    // Puts a Lua source where the start looks for its first script, so it has to be called before
    // Launch.
    void ReplaceAppLoad(const std::string& source) const { WriteData("res/lua/src/app/appload.bytes", source); }
};

TEST_F(Boot, TheTickerRunsOnceAFrameUntilItNoLongerSaysNo) {
    struct Case {
        const char* body;
        int calls;
        bool fails = false;
    };
    // The last value returned decides: false or nil keeps the ticker, while true or no value at
    // all ends it. So "return true, calls == 2 or nil" gives nil on the first call and true on the
    // second, which makes 2. An error ends it as well. In the last case the ticker replaces itself
    // while it runs; its false no longer counts, and the collection must not take the function
    // that is still running.
    for (const Case& c : {Case{"return calls == 3", 3}, Case{"", 1}, Case{"return true, calls == 2 or nil", 2},
                          Case{"error('broken')", 1, true},
                          Case{"Quorril.AppLoad_SetTicker(function() end) collectgarbage() return false", 1}}) {
        // The frames are counted from the first call, before the body can fail. They equal the
        // calls only if no frame was skipped and none had two.
        ReplaceAppLoad(std::string("calls = 0 function Load() Quorril.AppLoad_SetTicker(function() ") +
                       "calls = calls + 1 first = first or Quorril.GetUpdateTickCount() " +
                       "frames = Quorril.GetUpdateTickCount() - first + 1 " + c.body + " end) end");
        Engine& engine = Launch().engine();
        // Far more frames than the 3 calls expected at most, so a ticker that failed to stop would
        // show in the count.
        for (int frame = 0; frame < 20; ++frame) engine.RunFrame();
        EXPECT_TRUE(GameGlobal::IsAppStarted) << c.body;
        EXPECT_EQ(RunLua("return appload.calls, appload.frames"), Format("{0}, {0}", c.calls)) << c.body;
        if (c.fails) EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("[GameAppLoad] error ")));
    }
}

// Scripts may mark the game started before their first screen. A start that ends with none is logged, and the
// game goes on, since a script may still open one.
TEST_F(Boot, OnlyAStartThatEndsWithoutAScreenIsWorthAWord) {
    const std::string shipped = ReadFile(SourceDir() / "content/lua/src/app/appload.lua");
    // The shipped Load is kept in a local before the global is replaced, so the new one can mark
    // the start and then do the usual work.
    ReplaceAppLoad(shipped + " local load = Load function Load() Quorril.AppLoad_SetStarted(true) load() end");
    Launch().RunToFirstScreen();
    EXPECT_TRUE(SceneLoad::HasScene());

    ReplaceAppLoad("function Load() end");
    Game& game = Launch();
    // The exception reports the missing screen to the caller only. The same game must still run
    // frames after it, and log the matter once rather than at each frame.
    EXPECT_THROW(game.RunToFirstScreen(), std::runtime_error);
    for (int frame = 0; frame < 3; ++frame) game.RunFrame();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("no screen is up")));
}

TEST_F(Boot, ASeedRepeatsARunEvenInOneProcess) {
    // Returns a random number together with the tick count, so that two equal results agree in the
    // sequence and in the time the start took.
    const auto draw = [&](int seed) {
        Launch({.seed = seed}).RunToFirstScreen();
        return RunLua("return math.random(1e9), Quorril.GetTickCount()");
    };
    // The first run makes the save that the others find.
    draw(1);
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
}

TEST_F(Boot, ScreensDrawFromTheirOwnSequenceAndCannotSteerTheBoard) {
    const auto level = std::make_shared<BubbleData::LEVEL>();
    level->boardCondition = {.color = {0, 1, 2, 3, 4, 5, 6}, .moveCount = 20};
    // The colours are left open, so the game has to draw them, and the row shows which sequence it
    // drew from.
    for (int x = 0; x < 10; ++x) level->bubbles.push_back({x, 0, BubbleColor::Random});
    WriteData("res/" + BubbleGlobal::AssetNameOf("SEEDED") + ".json", BubbleData::Json::Serialize({level}));
    // What the board and the shooter deal, and what the scripts draw after.
    const auto play = [&](const std::string& screen) {
        Launch().RunToFirstScreen();
        RunLua(screen + " Import('ui.nav').GoTo('puzzle', {package = 'SEEDED', index = 28, practice = {}})");
        // The colours are read only once the puzzle has left its pending state and the shooter is
        // at rest.
        const auto ready = [] {
            const auto puzzle = BubblePuzzle::main();
            return puzzle && puzzle->mCurrentLevel && puzzle->mIsGameState != GAME_STATE::PENDING &&
                   puzzle->mShooterState == ShooterState::Stay;
        };
        while (!ready()) mGame->RunFrame();
        const auto puzzle = BubblePuzzle::main();
        std::string dealt = Format("{0} {1}:", puzzle->mShooter->color(), puzzle->mNextShooter->color());
        puzzle->grid->grid.Scan(
            0, 1, [&](Ref<BubbleWidget> bubble, BlockPoint) { dealt += Format(" {0}", bubble->color()); });
        return std::pair{dealt, RunLua("return math.random(1e9)")};
    };
    // The first run makes the save, and pays the day's gold, that the others find.
    play("");
    const auto [dealt, drawn] = play("");
    // Without a script's interference both halves repeat. The loop below compares only the first
    // half, because those scripts may move their own sequence on and so change the number drawn
    // last.
    EXPECT_EQ(play(""), std::pair(dealt, drawn));
    for (const char* screen :
         {"for _ = 1, 50 do math.random() end", "math.randomseed(5)", "Quorril.Game_EncryptString('text')"}) {
        EXPECT_EQ(play(screen).first, dealt) << screen;
    }
}

TEST_F(Boot, ALaterRootKeepsTheOriginOfTheTickCount) {
    Launch().RunToFirstScreen();
    GameApp::SetFPS(30);
    for (int frame = 0; frame < 60; ++frame) mGame->RunFrame();
    const int before = GameApp::GetTickCount();
    // The count has to be well away from zero first, or a second root that started it afresh could
    // go unnoticed. The same goes for the fixed steps.
    ASSERT_GE(before, 1000);
    const unsigned steps = GameApp::FixedStepsSinceCleanUp();
    ASSERT_GT(steps, 0U);

    const auto second = GameObject::Create("SecondRoot");
    // The object stays inactive until gamePlay is set, so that the component wakes with its final
    // value.
    second->SetActive(false);
    second->AddComponent<GameApp>()->gamePlay = AppRoot::GameChoose::Browse;
    second->SetActive(true);
    ASSERT_EQ(GameApp::GetGameObject(), second);
    EXPECT_EQ(GameApp::GetTickCount(), before);
    EXPECT_EQ(RunLua("return Quorril.GetTickCount()"), std::to_string(before));
    EXPECT_EQ(AppRoot::mSaveFPS, 30);
    EXPECT_EQ(GameApp::FixedStepsSinceCleanUp(), steps);
}

TEST_F(Boot, ScriptsSetTheDefines) {
    Launch().RunToFirstScreen();
    RunLua("local C = Quorril.CONST C.SetGoldInit(1) C.SetGoldDaily(2) C.SetGoldAds(3) C.SetTapOffset(4)");
    EXPECT_THAT((std::array{GameDefine::goldinit, GameDefine::golddaily, GameDefine::goldads, GameDefine::tapOffset}),
                ElementsAre(1, 2, 3, 4));

    // A number alone sets the width and leaves 0 for the height; a part that is no number gives 0,
    // and a third part is dropped. The cases run on one game, and nil expects the pair that the
    // case before it has set.
    const std::pair<std::string, std::vector<float>> sizes[] = {
        {"'1.5*2'", {1.5f, 2}}, {"7", {7, 0}}, {"'x*3*9'", {0, 3}}, {"nil", {0, 3}}};
    for (const auto& [argument, size] : sizes) {
        RunLua("Quorril.CONST.SetLetterBoxSize(" + argument + ")");
        EXPECT_EQ(GameDefine::clickSize, size) << argument;
    }
}

TEST_F(Boot, AnalyticsEventsAreDroppedUntilTheServiceHasAnswered) {
    Game& game = Launch();
    while (!GoogleFirebaseMgr::GetGameObject()) game.RunFrame();
    std::vector<std::string> sent;
    Host::SetCallObserver([&](const Host::Call& call) {
        if (call.front() == "LogEvent") sent.push_back(call[1]);
    });
    GoogleFirebaseMgr::LogEvent("early", "{}");
    GoogleFirebaseMgr::EventLevelUp(1, "");
    // Gives the service the frames it needs to answer. Events that had been queued rather than
    // dropped would then be in the list beside "late".
    for (int frame = 0; frame < 2; ++frame) game.RunFrame();
    GoogleFirebaseMgr::LogEvent("late", "{}");
    Host::SetCallObserver({});
    EXPECT_THAT(sent, ElementsAre("late"));
}

TEST_F(Boot, AnAlertNeedsATimeAndTheShopAFreshId) {
    Launch().RunToFirstScreen();
    std::vector<std::string> sent;
    // Only the last argument of each call is kept. Three entries for four requests show that the
    // alert with a time of 0 never reached the host.
    Host::SetCallObserver([&](const Host::Call& call) { sent.push_back(call.back()); });
    iap::AlertMsg(0, "never");
    iap::AlertMsg(60, "come back");
    iap::ShowShop();
    iap::ShowShop();
    Host::SetCallObserver({});
    ASSERT_THAT(sent, ElementsAre("60 come back", testing::SizeIs(36), testing::SizeIs(36)));
    EXPECT_NE(sent[1], sent[2]);
}

TEST_F(Boot, ASceneLoadGoesBackToTheFrameRateThatTheRootHasSet) {
    Launch().RunToFirstScreen();
    GameApp::SetFPS(30);
    // The script's 45 is only stored: the scene load returns to the root's 30, and LoadFPS is what
    // brings the 45 into force.
    RunLua("Quorril.CONST.SetFPS(45) Quorril.LoadScene('map', false)");
    for (int frame = 0; frame < 60; ++frame) mGame->RunFrame();
    EXPECT_EQ(GameApp::GetFPS(), 30);
    GameApp::LoadFPS();
    EXPECT_EQ(GameApp::GetFPS(), 45);
    // This static outlives the game, and the 45 would otherwise carry over into later tests of the
    // process.
    GameGlobal::FPS = 60;
}

TEST_F(Boot, ScriptsMuteAMusicUnlessTheySayOtherwise) {
    Launch().RunToFirstScreen();
    RunLua("music = Quorril.Game_PlayMusic('click', true)");
    const auto music = AudioSourceMgr::GetMusic(GameGlobal::BGMHandle);
    // The flag is pasted in after the handle, so an argument left out and an explicit nil are
    // different calls: the first mutes, the second does not.
    for (const auto& [flag, muted] : {std::pair{"", true}, {", nil", false}, {", true", true}, {", false", false}}) {
        RunLua(Format("Quorril.Game_SetMuteMusic(music{0})", flag));
        EXPECT_EQ(music->mute(), muted) << flag;
    }
}

}  // namespace
