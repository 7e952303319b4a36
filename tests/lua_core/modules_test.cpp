/*
 * Writes module lists and script files into the test's assets, starts Lua and checks how modules
 * are found, loaded and called. A module's files run when it is first asked for, with their
 * globals kept in the module's own table, so scripts that want to show something outside write to
 * _G. Failures are logged rather than thrown, and most tests compare that log exactly, including
 * its order. The last tests cover the libraries and the random numbers that scripts can use.
 */
#include "lua_core_test.h"

namespace {

class Modules : public LuaCoreTest {
protected:
    void StartWith(std::string_view list) {
        // The first list is the core's own; the test's list goes into the second. Both must be
        // written before Lua starts.
        WriteAsset("lua/src/module.json", R"(["lua/src/lists/core", "lua/src/own"])");
        WriteAsset("lua/src/own.json", list);
        StartLua({RegisterQuorril});
    }
};

TEST_F(Modules, NothingStartsInTheBrowseMode) {
    AppRoot::instance()->gamePlay = AppRoot::GameChoose::Browse;
    StartLua();
    EXPECT_EQ(LuaToAddonMgr::m_L, nullptr);
    // Without a Lua state a call has to return quietly.
    LuaToAddonMgr::Call("appload", "Load");
}

TEST_F(Modules, FailingFilesDoNotStopTheOthers) {
    // The literal is split because the f of first would otherwise be read as another hex digit of
    // \xBF. The assignment before the error must survive, since the third file reads it.
    WriteAsset("lua/src/one.bytes",
               "\xEF\xBB\xBF"
               "first = type(print) error('late')");
    WriteAsset("lua/src/two.bytes", "this is no Lua");
    WriteAsset("lua/src/three.bytes", "third = _M.first");
    StartWith(R"({"Quorril.shop": {"files": ["lua/src/one", "lua/src/two", "lua/src/three"]}})");
    std::vector<std::string> loaded;
    // The callback can be set after the start because the module loads only at the Import below.
    LuaToAddonMgr::AddonLoadedCallback = [&](std::string name) { loaded.push_back(name); };

    EXPECT_EQ(RunInCoroutine("local shop = Import('Quorril.shop') return shop.first, shop.third, first, Quorril._M"),
              "function, function, nil, nil");
    EXPECT_EQ(LuaToAddonMgr::GetModule("Quorril.shop")->m_LoadState, LuaToAddonMgr::AddonStruct::State::Loaded);
    EXPECT_THAT(loaded, ElementsAre("Quorril.shop"));
    // The broken second file is reported twice, once by the loader and once for the module, while
    // the first gives one report with its traceback.
    EXPECT_THAT(
        TakeErrors(),
        ElementsAre(AllOf(StartsWith("[LuaToAdodnMgr] failed call file lua/src/one in module Quorril.shop, err :\n"),
                          HasSubstr("stack traceback")),
                    StartsWith("LuaToAddonMgr.LoadBuffer : failed load file two.bytes, err :\n"),
                    "[LuaToAdodnMgr] failed load file lua/src/two in module Quorril.shop"));
}

TEST_F(Modules, ModulesMayAskForOneAnother) {
    // While a is still running, b asks for it and must get the same table instead of starting it
    // again; runs would then be 2.
    AddModule("a", "_G.runs = (runs or 0) + 1 other = Import('b')");
    AddModule("b", "other = Import('a')");
    StartLua({RegisterQuorril});
    EXPECT_EQ(Run("return Import('a').other.other == a, runs"), "true, 1");
}

TEST_F(Modules, ABlockedModuleStaysFailed) {
    StartWith(R"({"a.b": {}, "c": {}})");
    // The number in a leaves no room for the table a.b. Clearing a does not help afterwards,
    // because the failure is remembered.
    EXPECT_EQ(Run("a = 1 local first = Quorril.LoadModule('a.b') a = nil "
                  "return first, Quorril.LoadModule('a.b'), Quorril.LoadModule('c'), Quorril.LoadModule('d')"),
              "false, false, true, false");
}

TEST_F(Modules, TheListEndsAtItsFirstBadFile) {
    WriteAsset("lua/src/early.json", R"({"twice": {"files": ["lua/src/gone"]}})");
    WriteAsset("lua/src/again.json", R"({"twice": {}})");
    WriteAsset("lua/src/late.json", R"({"late": {}})");
    // These are a list that leads back to itself, broken JSON and an entry that is not a name.
    for (const std::string bad : {R"(["lua/src/own"])", "{", "[5]"}) {
        RestartAssets();
        WriteAsset("lua/src/bad.json", bad);
        StartWith(R"(["lua/src/early", "lua/src/again", "lua/src/bad", "lua/src/late"])");
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("bad addon json file lua/src/"))) << bad;
        // The second entry for twice replaces the first, so its file is gone from the module.
        EXPECT_THAT(LuaToAddonMgr::GetModule("twice")->m_Files, IsEmpty());
        EXPECT_FALSE(LuaToAddonMgr::GetModule("late"));
    }
}

TEST_F(Modules, CallsReportWhatGoesWrong) {
    AddModule("shop",
              "data = {} function Buy(n, what, gift) _G.bought = n .. what .. tostring(gift) end "
              "function Fail() error('broke', 0) end");
    StartLua();
    // The arguments arrive with their types, so the number, the string and the boolean join to
    // 2keystrue.
    LuaToAddonMgr::Call("shop", "Buy", {2, "keys", true});
    EXPECT_EQ(Run("return bought"), "2keystrue");
    LuaToAddonMgr::Call("mall", "Buy");
    LuaToAddonMgr::Call("shop", "data");
    LuaToAddonMgr::Call("shop", "Fail", LuaArgs(100, 1));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Call check : failed get module mall", "Call check : bad function data in module shop",
                            StartsWith("failed call lua function : broke\nstack traceback:")));
}

TEST_F(Modules, TheStackReportHasAtMostNineScriptLines) {
    StartLua({[] { Lua::RgsM("probe").FunctionX("Report", LuaToAddonMgr::GetTraceback); }});
    // Deep(20) puts 21 calls on the stack. The parentheses in the last return prevent a tail call,
    // which would drop the chunk's own frame.
    const std::string report =
        Run("local function Deep(n) return (n == 0 and probe.Report() or Deep(n - 1)) end "
            "return (Deep(20))");
    EXPECT_THAT(report, StartsWith("    =chunk(1) : Deep upvalue Lua\n"));
    // Eight line breaks separate nine lines.
    EXPECT_EQ(std::ranges::count(report, '\n'), 8);
}

TEST_F(Modules, RequireReadsAssetsAndTheLibrariesAreThere) {
    WriteAsset("lua/kolt/ui/util.bytes", "return 'util'");
    StartLua();
    Expect({
        {"return require('ui.util'), require('ui.util.LUA')", "util, util"},
        {"return cjson.encode{1}, (require('cjson.safe').decode('{')), type(require('socket.core').tcp)",
         "[1], nil, function"},
        {"return (pcall(cjson.decode, '{'))", "false"},
        {"local t = setmetatable({}, {__pairs = function() return pairs{k = 1} end, "
         "__ipairs = function() return ipairs{7} end}) "
         "for k in pairs(t) do for _, v in ipairs(t) do return k, v end end",
         "k, 7"},
    });
    Run("Kestrix.Application.Quit()");
    EXPECT_TRUE(mEngine->IsQuitting());
}

TEST_F(Modules, ChanceFollowsLuasRulesAndTheGamesSeedButLeavesTheGamesSequenceAlone) {
    StartLua();
    // Two hundred draws make it practically certain that each checked value turns up, while 0, 4
    // and 7 lie just outside the ranges.
    Expect({
        {"local seen = {} for _ = 1, 200 do seen[math.random(3)] = true seen[math.random(5, 6)] = true end "
         "return seen[0], seen[1], seen[3], seen[4], seen[5], seen[6], seen[7]",
         "nil, true, true, nil, true, true, nil"},
        {"math.random(nil)", "error: bad argument #1 to 'random' (number expected)"},
        {"math.random(3, {})", "error: bad argument #2 to 'random' (number expected)"},
        {"math.random(0)", "error: bad argument #1 to 'random' (interval is empty)"},
        {"math.random(1, 2, 3)", "error: wrong number of arguments"},
    });
    Random::Seed(7);
    const int dealt = Random::Range(0, 1 << 30);
    // Seeding the game with 7 also seeds Lua, so the first draws equal those after
    // math.randomseed(7).
    Random::Seed(7);
    const std::string drawn = Run("return math.random(), math.random(1e6)");
    EXPECT_EQ(Run("math.randomseed(7) return math.random(), math.random(1e6)"), drawn);
    Run("math.randomseed(3) math.random()");
    // Lua has drawn and reseeded since the game's seed was set, yet the game still deals its first
    // number.
    EXPECT_EQ(Random::Range(0, 1 << 30), dealt);
}

}  // namespace
