#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/game_app_vers.h"
#include "app/update/game_updater.h"
#include "app/update/updater_state.h"
#include "assets/scenes/scene_load.h"
#include "board/model/bubble_global.h"
#include "foundation/config/game_global.h"
#include "foundation/log/debug_util.h"
#include "launcher/game_test.h"
#include "lua_api/screens/store_list.h"
#include "lua_core/components/button_call_lua.h"
#include "platform/engine/system/application.h"
#include "platform/pack/package.h"
#include "platform/pack/signature.h"
#include "support/gestures.h"
#include "widgets/controls/ui_progress_bar.h"
#include "widgets/text/ui_label.h"

namespace {

using Items = std::vector<Pack::Item>;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Text(const std::string& label) {
    return GameObject::Find("GameUpdater/" + label)->GetComponent<UILabel>()->text();
}

// The installed update bundle with these scripts.
std::string BundleWith(const std::string& script, const std::string& extraScript = "") {
    const Pack::Package package(BuildDir() / "base.apk");
    const Pack::Archive installed(Pack::Format::Bundle, package.Member(GameUpdater::BUNDLE_NAME));
    Items items{{"assets/data/updateScript.bytes", script}, {"assets/data/extraScriptName.bytes", extraScript}};
    for (const auto& entry : installed.entries()) items.push_back({entry.name, installed.Read(entry)});
    return Pack::Archive::Build(Pack::Format::Bundle, items);
}

// A script of the installed game, as the source tree holds it, such as "screens/map.lua".
std::string InstalledScript(const std::string& file) {
    return ReadFile(SourceDir() / "content/lua/src" / file);
}

// While it lives, standard input is a pipe that stays open for writing and is never written to, on which a read
// would wait without end.
class SilentInput {
public:
    SilentInput() {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        dup2(ends[0], STDIN_FILENO);
        close(ends[0]);
        mWriter = ends[1];
        std::clearerr(stdin);
    }
    ~SilentInput() {
        dup2(mInput, STDIN_FILENO);
        close(mInput);
        close(mWriter);
        std::clearerr(stdin);
    }
    SilentInput(const SilentInput&) = delete;
    SilentInput& operator=(const SilentInput&) = delete;

private:
    int mInput = dup(STDIN_FILENO);
    int mWriter = -1;
};

class UpdateStart : public GameTest {
protected:
    // The data folder of a player who has run version 1.0.0.0 before, so that the update folder is theirs.
    UpdateStart() { WriteData("prefs.json", R"({"b7uxAppVer": "1.0.0.0"})"); }

    Game& Start(EngineOptions engine = {.language = "en"}, const std::string& appVersion = "1.0.0.0",
                AppRoot::GameChoose start = AppRoot::GameChoose::Updater) {
        return Launch({.engine = std::move(engine),
                       .settingsText =
                           R"({"appVersion": ")" + appVersion + R"(", "updatePublicKey": ")" + mKeys.publicKey + "\"}",
                       .start = start});
    }

    std::string Signed(const std::string& bytes) const { return Pack::Sign(bytes, mKeys.privateKey); }
    std::string SignedPack(const Items& entries) const {
        return Signed(Pack::Archive::Build(Pack::Format::Pack, entries));
    }

    void StartScripts(const std::string& script, const std::string& extraScript = "") {
        WriteData("update/game_update.bytes", Signed(BundleWith(script, extraScript)));
        Start();
    }

    // A start on a signed pack of these entries, in place of any other update, straight to the first screen.
    void StartOnPatch(const Items& entries) {
        std::filesystem::remove_all(mDataDir / "update");
        WriteData("update/patch.vlk3", SignedPack(entries));
        Start({.language = "en"}, "1.0.0.0", AppRoot::GameChoose::Develop).RunToFirstScreen();
    }

    // Runs this many frames at least, and then on while a scene loads.
    void RunFramesAndLoads(int frames) {
        for (int frame = 0; frame < frames || SceneLoad::IsLoading(); ++frame) mGame->RunFrame();
    }

    // The editor on level 2, its screen's script replaced by a pack's.
    void OpenEditorOnPatch(const std::string& screen) {
        StartOnPatch({{"lua/src/editor/screen", screen}});
        RunLua("Import('ui.nav').GoTo('editor', {level = 2})");
        RunFramesAndLoads(60);
    }

    // The texts that a label shows one after another, until the screen has gone or the frames are up.
    std::vector<std::string> Watch(const std::string& label, int frames) {
        std::vector<std::string> texts;
        for (; frames > 0 && (texts.empty() || GameUpdater::instance()); --frames) {
            mGame->RunFrame();
            if (GameUpdater::instance() && (texts.empty() || texts.back() != Text(label))) texts.push_back(Text(label));
        }
        return texts;
    }

    // Runs the script and its answers to the end: true when it asks to start the game, to retry or to stop.
    static bool RunScript(UpdaterState& state, const std::string& script) {
        using enum UpdaterState::Verdict;
        if (!state.Load(std::nullopt, script)) return false;
        auto verdict = Run;
        while (verdict == Run && state.RunStep()) verdict = state.Ask();
        return verdict != Failed && verdict != Run;
    }

    // A named pipe in the data folder, which nobody opens at its other end.
    std::string Fifo() {
        const auto fifo = mDataDir / "fifo";
        if (!std::filesystem::exists(fifo)) EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        return fifo.string();
    }

    Pack::KeyPair mKeys = Pack::GenerateKeys();
};

TEST_F(UpdateStart, TheScreenShowsTheVersionInTheDevicesLanguageAndGivesWayToTheGame) {
    struct Case {
        const char *language, *logo, *version;
    };
    for (const Case& c : {Case{"ko", "LogoUs", "Version 1.0.0.0"}, Case{"ja", "LogoJp", "Version 1.0.0.0"},
                          Case{"zh_TW", "LogoZh", "版本 1.0.0.0"}}) {
        Start({.language = c.language});
        EXPECT_THAT(Watch("Version", 12), ElementsAre("", testing::StartsWith(c.version)));
        for (const std::string logo : {"LogoUs", "LogoJp", "LogoZh"})
            EXPECT_EQ(static_cast<bool>(GameObject::Find(logo)), logo == c.logo) << c.language;
        mGame->RunToFirstScreen();
        EXPECT_FALSE(GameObject::Find("GameUpdater"));
    }
}

// Both starts read the update folder, so both first wipe what an earlier version of the application left there.
TEST_F(UpdateStart, ASignedUpdateHoldsUntilItIsDamagedOrTheApplicationIsNew) {
    const std::pair<std::string, std::string> files[] = {
        {"update/vers-config.vlk3",
         SignedPack({{"update/clicfg", R"({"Pro": {"privacy": "new", "resVersion": "1.0.0.7"}})"}})},
        {"update/patch.vlk3", SignedPack({{"lua/src/app/glue", "patched = true"}})}};
    for (const auto start : {AppRoot::GameChoose::Updater, AppRoot::GameChoose::Develop}) {
        const auto run = [&](const std::string& appVersion) {
            Start({}, appVersion, start).RunToFirstScreen();
            return RunLua("return Quorril.CONST.GetPrivacyUrl('privacy'), Import('glue').patched");
        };
        const bool updater = start == AppRoot::GameChoose::Updater;
        const std::string installed = run("1.0.0.0");
        EXPECT_TRUE(std::filesystem::is_empty(mDataDir / "update")) << updater;

        for (auto [file, bytes] : files) WriteData(file, bytes);
        EXPECT_EQ(run("1.0.0.0"), "new, true") << updater;
        // Only the update script records the version of the update.
        if (updater) EXPECT_EQ(PlayerPrefs::GetString(GameAppVers::mPrefsClientVer), "1.0.0.7");

        for (auto [file, bytes] : files) {
            bytes[bytes.size() / 3] ^= 1;
            WriteData(file, bytes);
        }
        EXPECT_EQ(run("1.0.0.0"), installed) << updater;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("patch.vlk3"))) << updater;

        for (auto [file, bytes] : files) WriteData(file, bytes);
        EXPECT_EQ(run("2.0.0.0"), installed) << updater;
        EXPECT_TRUE(std::filesystem::is_empty(mDataDir / "update")) << updater;
        EXPECT_NE(PlayerPrefs::GetString(GameAppVers::mPrefsClientVer), "1.0.0.7") << updater;

        // What is put there for the version that now runs holds.
        WriteData(files[1].first, files[1].second);
        EXPECT_THAT(run("2.0.0.0"), testing::EndsWith("true")) << updater;
    }
}

TEST_F(UpdateStart, AnUnsignedBundleGivesWayToTheInstalledOne) {
    WriteData("update/game_update.bytes", BundleWith("error('must not run')"));
    Start().RunToFirstScreen();
    EXPECT_THAT(TakeLog(), Contains(testing::AllOf(HasSubstr("update/game_update.bytes"), HasSubstr("sign"))));
}

TEST_F(UpdateStart, ARetryLoadsBothScriptsAgainAfterTheStepsAndAPause) {
    StartScripts(R"(
        local step = 0
        function onDownloadFinished()
            step = step + 1
            if step > 2 then return loads == 1 and 1.9 or 0 end
            return function() r5aux.FireProgress(loads .. '.' .. step, -1) end
        end)",
                 "loads = (loads or 0) + 1");
    EXPECT_THAT(Watch("Prompt", 30), ElementsAre("", "1.1", "1.2"));
    EXPECT_THAT(Watch("Prompt", 20), ElementsAre("1.2", "2.1", "2.2"));
    mGame->RunToFirstScreen();
}

// A script that fails says why in the log and lets the player play the game as it is; a number of its own stops it.
TEST_F(UpdateStart, AFailedScriptIsLoggedAndGivesWayToTheGameAndAFailedAnswerIsAskedAgain) {
    struct Case {
        std::string script;
        const char* extraScript;
        const char* error;
        bool stops = false;
    };
    const std::string answer = "function onDownloadFinished(failure) ";
    const Case cases[] = {
        {"not lua", "", "updateScript does not load"},
        {"error('broken')", "", "failed: [string \"updateScript\"]:1: broken"},
        {"setmetatable(_G, {__index = error})", "", "wrong exit type, nil"},
        {answer + "return 0 end", "error('broken')", "failed: [string \"updater_extra\"]:1: broken"},
        {answer + "return '0' end", "", "wrong exit type, string: 0"},
        {answer + "error('again') end", "", "wrong exit type, string"},
        {answer + "return function() error('in a step') end end", "", "failed: [string \"updateScript\"]:1: in a step"},
        {answer + "return 1 end", "assert(not loaded) loaded = true", "assertion failed!"},
        {answer + "return 2 end", "", "got update error, 2", true},
        {"for line in io.lines([[" + Fifo() + "]]) do end", "", "failed: io.lines of the pipe"},
    };
    for (const Case& c : cases) {
        StartScripts(c.script, c.extraScript);
        Watch("Prompt", 60);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(c.error))) << c.script;
        if (c.stops) {
            EXPECT_TRUE(GameUpdater::instance()->hasStopped()) << c.script;
            EXPECT_THROW(mGame->RunToFirstScreen(), std::runtime_error) << c.script;
        } else {
            EXPECT_NO_THROW(mGame->RunToFirstScreen()) << c.script;
            EXPECT_TRUE(SceneLoad::HasScene()) << c.script;
        }
    }

    StartScripts(answer + "return failure and 0 or error('once') end print('heard', nil)");
    FWDebugUtil::EnableLog = true;
    TakeLog();
    mGame->RunToFirstScreen();
    FWDebugUtil::EnableLog = false;
    EXPECT_THAT(TakeLog(), Contains("LUA: heard\tnil"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// A call that runs on, a state that grows past its cap and a way out of the process all end the call as an error
// does, each with its line; the fence holds inside coroutines and against the script's own attempts to lift it.
TEST_F(UpdateStart, EachCallOfTheScriptIsFencedInTimeMemoryAndReach) {
    using namespace std::chrono_literals;
    struct Case {
        std::string script;
        std::string error;
    };
    const std::string answer = "function onDownloadFinished() ";
    const std::string fifo = Fifo(), link = (mDataDir / "link").string();
    std::filesystem::create_symlink(fifo, link);
    const auto named = [](const std::string& path) { return "[[" + path + "]]"; };
    const auto piped = [](const std::string& call, const std::string& path) {
        return call + " of the pipe " + path + " is not offered to an update script";
    };
    const auto input = [](const std::string& call) {
        return call + " of standard input is not offered to an update script";
    };
    const std::string eat = " local t = {} while true do t[#t + 1] = string.rep(tostring(#t) .. 'x', 1e7) end ";
    const char* late = "failed: it ran for more than 0.1 seconds\nstack traceback:\n\t[string \"updateScript\"]:1:";
    const Case cases[] = {
        {"while true do end", late},
        {"coroutine.wrap(function() while true do end end)()", "it ran for more than 0.1 seconds"},
        {"coroutine.resume(coroutine.create(function() while true do end end)) " + answer + "return 0 end",
         "failed: it ran for more than 0.1 seconds"},
        {"print(pcall(debug.sethook)) while true do end", late},
        {answer + "while true do end end", "failed: it ran for more than 0.1 seconds"},
        {answer + "return function() while true do pcall(function() while true do end end) end end end", late},
        // The handler of an error that the hook raises runs without hooks, so a handler that runs on is passed over.
        {"xpcall(function() while true do end end, function() while true do end end)", late},
        {"xpcall(error, function() while true do end end)", late},
        {"print(xpcall(error, 1)) while true do end", late},
        {eat, "failed: not enough memory"},
        {"string.rep('x', 1e9)", "failed: not enough memory"},
        // The library's own would repeat the empty text for seconds, in C.
        {"assert(string.rep('', 2147483647) == '' and ('ab'):rep(2) == 'abab' and ('x'):rep(-1) == '') "
         "while true do end",
         late},
        {answer + eat + "end", "failed: not enough memory; it may hold 32 MiB"},
        {"pcall(function()" + eat + "end) " + answer + "return 0 end", "failed: not enough memory"},
        {"os.exit(3)", "failed: os.exit is not offered to an update script"},
        {"io.popen('true')", "failed: io.popen is not offered to an update script"},
        {"getmetatable(newproxy(true)).__gc = function() while true do end end",
         "failed: _G.newproxy is not offered to an update script"},
        {"local files = getmetatable(io.stdout) files.__gc = function() while true do end end",
         "attempt to index local 'files' (a boolean value)"},
        {"debug.setmetatable(io.stdout, {__gc = function() while true do end end})",
         "attempt to call field 'setmetatable' (a nil value)"},
        {"debug.debug()", "attempt to call field 'debug' (a nil value)"},
        {"require('socket.core')", "failed: [string \"updateScript\"]:1: module 'socket.core' not found"},
        // Reads and opens that would wait without end, in C, where the hook does not come round.
        {"io.open(" + named(fifo) + ")", piped("io.open", fifo)},
        {"io.open(" + named(link) + ", 'r+b'):read()", piped("io.open", link)},
        {"io.open(" + named(fifo) + ", 'w')", "io.open of the special file " + fifo + " is not offered"},
        {"io.open('/dev/stdin'):read()", piped("io.open", "/dev/stdin")},
        {"io.open('/dev/ptmx'):read()", "io.open of the device /dev/ptmx is not offered"},
        {"for line in io.lines(" + named(link) + ") do end", piped("io.lines", link)},
        {"io.input(" + named(fifo) + ")", piped("io.input", fifo)},
        {"io.output(" + named(fifo) + ")", "io.output of the special file " + fifo + " is not offered"},
        {"dofile(" + named(fifo) + ")", piped("dofile", fifo)},
        {"loadfile(" + named(link) + ")", piped("loadfile", link)},
        {"package.path = " + named(fifo) + " require('update.steps')", piped("require", fifo)},
        {"io.read()", input("io.read")},
        {"for line in io.lines() do end", input("io.lines")},
        {"io.stdin:read('*a')", input("file:read")},
        {answer + "return function() io.input():lines()() end end", input("file:lines")},
        {"dofile()", input("dofile")},
        {"loadfile()", input("loadfile")},
    };
    Start({}, "1.0.0.0", AppRoot::GameChoose::Develop).RunToFirstScreen();
    const SilentInput silent;
    for (const Case& c : cases) {
        UpdaterState state(100ms);
        const auto begun = std::chrono::steady_clock::now();
        EXPECT_FALSE(RunScript(state, c.script)) << c.script;
        EXPECT_LT(std::chrono::steady_clock::now() - begun, 2s) << c.script;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(c.error))) << c.script;
    }
    TakeLog();
    UpdaterState state;
    EXPECT_FALSE(RunScript(state, "pcall(os.exit, 3) pcall(os.execute, 'kill $PPID') pcall(io.read) pcall(io.open, " +
                                      named(fifo) + ") function onDownloadFinished() error() end"));
    EXPECT_THAT(TakeErrors(), testing::IsSupersetOf(
                                  {HasSubstr("called os.exit, which is not offered to it"),
                                   HasSubstr("called os.execute, which is not offered to it"),
                                   HasSubstr("called io.read of standard input, which is not offered to it"),
                                   HasSubstr("called io.open of the pipe " + fifo + ", which is not offered to it")}));

    // Once the game is to end, a call that runs on is stopped at once, and that is no error.
    Application::Quit();
    UpdaterState closing;
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_FALSE(RunScript(closing, "while true do end"));
    EXPECT_LT(std::chrono::steady_clock::now() - begun, std::chrono::seconds(1));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// The fence leaves the script its regular files: to write, read, load and require, by name or through a link.
TEST_F(UpdateStart, TheScriptKeepsItsRegularFiles) {
    Start({}, "1.0.0.0", AppRoot::GameChoose::Develop).RunToFirstScreen();
    std::filesystem::create_symlink(mDataDir / "notes.txt", mDataDir / "link.txt");
    UpdaterState state;
    EXPECT_TRUE(RunScript(state, "local dir = [[" + mDataDir.path().string() + "]]" + R"(
        local name = dir .. '/notes.txt'
        local file = assert(io.open(name, 'w')) file:write('one\n') file:close()
        file = assert(io.open(name, 'a+')) file:write('two\n') file:close()
        assert(assert(io.open(dir .. '/link.txt', 'rb')):read('*a') == 'one\ntwo\n')
        local lines = {}
        for line in io.lines(name) do lines[#lines + 1] = line end
        assert(table.concat(lines, ',') == 'one,two')
        local iterator = io.lines(name) iterator() iterator() iterator()
        assert(select(2, pcall(iterator)):find('file is already closed'))
        io.output(name) io.write('three') io.close()
        io.input(name) assert(io.read('*a') == 'three') io.input():close()
        local temporary = io.tmpfile() temporary:write('four') temporary:seek('set')
        assert(temporary:read('*a') == 'four')

        local absent, message, code = io.open(dir .. '/absent')
        assert(not absent and message == dir .. '/absent: No such file or directory' and code == 2, message)
        assert(select(2, io.open(name, 'x')) == name .. ': Invalid argument')
        local taken, exists, number = io.open(name, 'wx')
        assert(not taken and exists == name .. ': File exists' and number == 17, exists)
        assert(assert(io.open(name)):read('*a') == 'three')
        file = assert(io.open(dir .. '/new.txt', 'wx')) file:write('new') file:close()
        assert(select(2, pcall(io.lines, dir .. '/absent')):find('absent: No such file or directory'))

        file = assert(io.open(dir .. '/chunk.lua', 'w'))
        file:write('#!/usr/bin/env lua\nreturn ..., debug.getinfo(1, "l").currentline') file:close()
        assert(select(2, dofile(dir .. '/chunk.lua')) == 2)
        assert(loadfile(dir .. '/chunk.lua')('given') == 'given')
        assert(select(2, loadfile(dir .. '/absent.lua')):find('cannot open ' .. dir .. '/absent.lua', 1, true))
        package.path = dir .. '/?.lua;' .. package.path
        assert(require('chunk') == 'chunk')
        assert(select(2, pcall(require, 'absent')):find("no file '" .. dir .. "/absent.lua'", 1, true))
        function onDownloadFinished() return 0 end)"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(UpdateStart, AnUpdateThatRunsOnGivesWayToTheGameAfterAFewSeconds) {
    StartScripts("function onDownloadFinished() while true do end end");
    mGame->RunToFirstScreen();
    EXPECT_TRUE(SceneLoad::HasScene());
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("failed: it ran for more than 3 seconds")));
}

// A script of an update that fails as its module loads or as its screen starts gives way to the installed copy at
// once, and one that fails on the event that opens its screen at the end of that frame; the update file is kept
// aside, with one line, so that the next start plays the installed game.
TEST_F(UpdateStart, AScriptOfAnUpdateThatFailsGivesWayToTheInstalledOne) {
    const std::string map = InstalledScript("screens/map.lua");
    for (const std::string& patched : {std::string("error('broken map')"), std::string("local = 1"),
                                       map + "\nfunction OnLoad() error('broken start') end",
                                       map + "\nfunction OnEvent() error('broken open') end"}) {
        StartOnPatch({{"lua/src/screens/map", patched}, {"lua/src/app/glue", "x = 1"}});
        for (int frame = 0; frame < 60; ++frame) mGame->RunFrame();
        EXPECT_EQ(RunLua("return type(Import('screens.map').OnEvent)"), "function") << patched;
        // The map is open: its counters are filled, and its Play button names the level.
        EXPECT_EQ(GameObject::Find("Bottom/Play/Label")->GetComponent<UILabel>()->text(), "Level 1") << patched;
        const auto named = AllOf(HasSubstr("screens.map"), HasSubstr((mDataDir / "update/patch.vlk3").string()),
                                 HasSubstr("is kept as patch.vlk3.unreadable-1, and the installed game serves"));
        EXPECT_THAT(TakeErrors(), AllOf(Contains(named).Times(1), Contains(HasSubstr("broken")).Times(testing::Le(2))))
            << patched;
        EXPECT_TRUE(std::filesystem::exists(mDataDir / "update/patch.vlk3.unreadable-1")) << patched;
        EXPECT_FALSE(std::filesystem::exists(mDataDir / "update/patch.vlk3")) << patched;
        // The next start plays the installed game, without a word.
        Start({}, "1.0.0.0", AppRoot::GameChoose::Develop).RunToFirstScreen();
        EXPECT_EQ(RunLua("return tostring(Import('glue').x)"), "nil") << patched;
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << patched;
    }
}

// A level or a popup of an update that fails after its screen has started, in a timer or a click, leaves its scene
// half made. The scene comes up again on the installed scripts, and the update file is kept aside, with one line.
TEST_F(UpdateStart, AScreenOfAnUpdateThatFailsOnceUpComesUpAgainOnTheInstalledScripts) {
    struct Case {
        const char* module;
        const char* file;
        std::string patched;
        std::string open;
        // The scene as it comes up again by itself.
        std::function<bool()> upAgain;
        std::function<bool()> whole;
    };
    std::string store = InstalledScript("screens/store.lua");
    const std::string price = "local function priceOf(row)";
    store.replace(store.find(price), price.size(), price + " error('broken price')");
    const auto popup = [] { return RunLua("return Import('ui.nav').HasPopup()") == "true"; };
    // The level that was chosen, with its start popup up, and a way back.
    const auto started = [&] {
        const Ref<GameObject> level = GameObject::Find("Hud/Score/Level");
        return popup() && level && level->GetComponent<UILabel>()->text() == "Level 3";
    };
    const auto mapUp = [&] {
        const Ref<GameObject> play = GameObject::Find("Bottom/Play/Label");
        return !popup() && play && play->GetComponent<UILabel>()->text() == "Level 1";
    };
    std::string nav = InstalledScript("ui/nav.lua");
    nav +=
        "\nlocal open = Open function Open(name, ...) "
        "if name == 'puzzle.start' then error('broken popup') end return open(name, ...) end";
    // Every item shows its price.
    const auto priced = [] {
        std::istringstream ids(
            RunLua("local ids = {} for id in pairs(Import('game.tables').Store()) do "
                   "ids[#ids + 1] = id end return table.concat(ids, ' ')"));
        int shown = 0;
        for (int id = 0; ids >> id;) {
            const Ref<GameObject> item = BubbleStoreHandler::GetStoreItem(id);
            const auto label = item ? item->transform()->Find("Button/Label") : nullptr;
            if (!label || label->gameObject()->GetComponent<UILabel>()->text().empty()) return false;
            ++shown;
        }
        return shown > 0;
    };
    const Case cases[] = {
        {"puzzle.screen", "lua/src/puzzle/screen",
         InstalledScript("puzzle/screen.lua") + "\nfunction Play() error('broken level') end",
         "Import('ui.nav').GoTo('puzzle', {level = 3})", started, started},
        {"ui.nav", "lua/src/ui/nav", nav, "Import('ui.nav').GoTo('puzzle', {level = 3})", started, started},
        // The installed scripts cannot take this event again: they never had the level's start.
        {"puzzle.screen", "lua/src/puzzle/screen",
         InstalledScript("puzzle/screen.lua") + "\nfunction events.ZANDROVE_PUZZLE_READY() error('broken event') end "
                                                "events.ZANDROVE_INIT_TUTORIAL = events.ZANDROVE_PUZZLE_READY",
         "Import('ui.nav').GoTo('puzzle', {level = 3})", started, started},
        {"screens.store", "lua/src/screens/store", store, "Import('ui.nav').Open('screens.store')", mapUp, priced},
    };
    for (const Case& c : cases) {
        StartOnPatch({{c.file, c.patched}});
        const auto open = [&] {
            RunLua(c.open);
            RunFramesAndLoads(120);
        };
        open();
        // The failure takes the player back to the start of the scene, with its arguments, on the installed scripts,
        // where the screen opens whole.
        for (int frame = 0; frame < 600 && !c.upAgain(); ++frame) mGame->RunFrame();
        EXPECT_TRUE(c.upAgain()) << c.module;
        open();
        EXPECT_TRUE(c.whole()) << c.module;
        const auto named = AllOf(HasSubstr(c.module), HasSubstr((mDataDir / "update/patch.vlk3").string()),
                                 HasSubstr("is kept as patch.vlk3.unreadable-1, and the installed game serves"));
        EXPECT_THAT(TakeErrors(), AllOf(Contains(named).Times(1), Contains(HasSubstr("broken")).Times(1))) << c.module;
        EXPECT_TRUE(std::filesystem::exists(mDataDir / "update/patch.vlk3.unreadable-1")) << c.module;
    }
}

// The start runs in a coroutine of the scripts' own: an update's script that breaks it gives way as well, and the
// start begins again on the installed scripts, up to the map. A script that fails as the game closes brings nothing up.
TEST_F(UpdateStart, AStartThatAnUpdateBreaksStartsAgainOnTheInstalledScripts) {
    std::string appload = InstalledScript("app/appload.lua");
    const std::string loadData = "Quorril.PoolManager_LoadData()";
    appload.replace(appload.find(loadData), loadData.size(), "error('broken start')");
    const std::string map = InstalledScript("screens/map.lua");
    WriteData("update/patch.vlk3",
              SignedPack({{"lua/src/app/appload", appload},
                          {"lua/src/screens/map", map + "\nfunction OnDestroy() error('broken end') end"}}));
    Start({.language = "en"}, "1.0.0.0", AppRoot::GameChoose::Develop).RunToFirstScreen();
    for (int frame = 0; frame < 60; ++frame) mGame->RunFrame();
    EXPECT_EQ(GameObject::Find("Bottom/Play/Label")->GetComponent<UILabel>()->text(), "Level 1");
    const auto named = AllOf(HasSubstr("the module appload fails"),
                             HasSubstr("is kept as patch.vlk3.unreadable-1, and the installed game serves"));
    EXPECT_THAT(TakeErrors(), AllOf(Contains(named).Times(1), Contains(HasSubstr("broken start")).Times(1)));
    EXPECT_TRUE(std::filesystem::exists(mDataDir / "update/patch.vlk3.unreadable-1"));
    mGame.reset();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken end")));
}

// The editor's unsaved edits are held by the update's scripts that fail: they stay in charge, and the editor works on,
// until the edits are saved; then it comes up again on the installed scripts. Without edits, it does so at once.
TEST_F(UpdateStart, TheEditorOfAnUpdateThatFailsKeepsItsScriptsUntilItsEditsAreSaved) {
    const std::string screen = InstalledScript("editor/screen.lua");
    // The labels of the chosen brush show; they are the screen's.
    const auto works = [] {
        return RunLua("return Import('editor.screen').OnEvent(nil, 'ZANDROVE_CREATELEVEL_BRUSH', 1, 1)").empty();
    };
    std::filesystem::create_directories(mDataDir / "res/bubble-package");
    for (const bool edits : {true, false}) {
        OpenEditorOnPatch(screen + "\nfunction Fail() error('broken editor') end");
        const auto run = [&] { RunFramesAndLoads(60); };
        if (edits) RunLua("BubbleCreator.CopyLevel(1) BubbleCreator.PasteLevel()");
        RunLua("Timer.After(0, function() Import('editor.screen').Fail() end)");
        run();
        EXPECT_TRUE(works()) << edits;
        EXPECT_EQ(RunLua("return BubbleCreator.IsModified()"), edits ? "true" : "false");
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("is kept as patch.vlk3.unreadable-1")).Times(1)) << edits;
        EXPECT_TRUE(std::filesystem::exists(mDataDir / "update/patch.vlk3.unreadable-1")) << edits;
        if (!edits) continue;
        const Ref<GameObject> title = GameObject::Find("Controls/Toolbar/Level");
        EXPECT_EQ(RunLua("BubbleCreator.SaveLevel(2)"), "");
        run();
        EXPECT_FALSE(title) << "the editor did not come up again";
        EXPECT_EQ(RunLua("return BubbleCreator.IsModified()"), "false");
        EXPECT_EQ(GameObject::Find("Controls/Toolbar/Level")->GetComponent<UILabel>()->text(), "Level 2 / 64");
        EXPECT_TRUE(works());
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

// An event that the editor's screen of an update fails to take leaves the screen's scripts as they were, edits and
// all, until the edits are saved; then the editor comes up again on the installed scripts, whose title follows the
// level and whose Save writes the level that is open. Without edits, it comes up again at once.
TEST_F(UpdateStart, AnEditorWhoseEventFailsComesUpAgainWholeOnceItsEditsAreSaved) {
    std::string screen = InstalledScript("editor/screen.lua");
    const std::string brush = "function events.ZANDROVE_CREATELEVEL_BRUSH(kind, color)";
    screen.replace(screen.find(brush), brush.size(), brush + " if Broken then error('broken brush') end");
    const auto title = [] { return GameObject::Find("Controls/Toolbar/Level"); };
    for (const bool edits : {true, false}) {
        std::filesystem::remove_all(mDataDir / "res");
        std::filesystem::create_directories(mDataDir / "res/bubble-package");
        OpenEditorOnPatch(screen);
        const auto run = [&] { RunFramesAndLoads(60); };
        if (edits) RunLua("BubbleCreator.CopyLevel(1) BubbleCreator.PasteLevel()");
        const Ref<GameObject> before = title();
        RunLua("Import('editor.screen').Broken = true");
        EventBus::Raise("ZANDROVE_CREATELEVEL_BRUSH", {1, 1});
        run();
        EXPECT_EQ(RunLua("return BubbleCreator.IsModified()"), edits ? "true" : "false");
        EXPECT_EQ(static_cast<bool>(before), edits) << "the editor came up again behind the designer's back: " << edits;
        EXPECT_THAT(TakeErrors(), AllOf(Contains(HasSubstr("is kept as patch.vlk3.unreadable-1")).Times(1),
                                        Contains(HasSubstr("broken brush")).Times(1)))
            << edits;
        if (edits) {
            Tap(GameObject::Find("Controls/Toolbar/Save"));
            run();
            EXPECT_EQ(RunLua("return BubbleCreator.IsModified()"), "false");
            EXPECT_FALSE(before) << "the editor did not come up again";
        }
        EXPECT_EQ(title()->GetComponent<UILabel>()->text(), "Level 2 / 64") << edits;
        Tap(GameObject::Find("Controls/Toolbar/Next"));
        run();
        EXPECT_EQ(title()->GetComponent<UILabel>()->text(), "Level 3 / 64") << edits;
        // Save writes level 3, and not over level 2.
        Tap(GameObject::Find("Controls/Toolbar/Save"));
        run();
        const auto bubbles = [&](int number) {
            const auto levels = nlohmann::json::parse(ReadFile(mDataDir / "res/bubble-package/novice_package.json"));
            for (auto level : levels["target"]) {
                if (level["num"] != number - 1) continue;
                std::sort(level["bubbles"].begin(), level["bubbles"].end());
                return level["bubbles"];
            }
            return nlohmann::json();
        };
        EXPECT_NE(bubbles(2), bubbles(3)) << edits;
        EXPECT_EQ(RunLua("return Import('editor.screen').OnEvent(nil, 'ZANDROVE_CREATELEVEL_BRUSH', 1, 1)"), "")
            << edits;
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << edits;
    }
}

// A releaser numbers the packs of an update, and expects the latest to hold.
TEST_F(UpdateStart, OfTwoPacksThatReplaceAnEntryTheLastByNameWins) {
    struct Case {
        std::vector<std::string> packs;
        const char* winner;
    };
    for (const Case& c : {Case{{"a", "z"}, "z"}, Case{{"patch-1", "patch-2", "patch-10"}, "patch-10"},
                          Case{{"v1.9.2", "v1.10.0", "v1.10"}, "v1.10.0"}}) {
        std::filesystem::remove_all(mDataDir / "update");
        for (const std::string& pack : c.packs)
            WriteData("update/" + pack + ".vlk3", SignedPack({{"lua/src/app/glue", "from = '" + pack + "'"}}));
        Start({}, "1.0.0.0", AppRoot::GameChoose::Develop).RunToFirstScreen();
        EXPECT_EQ(RunLua("return Import('glue').from"), c.winner);
    }
}

// The first half of the bar is the update's, in steps that may overshoot. The second half follows the loads of the
// start, which the scripts make one after the other: each step of the bar is at most a step ahead of the load.
TEST_F(UpdateStart, TheBarOvershootsItsHalfAndThenFollowsTheLoadsOfTheStart) {
    constexpr float STEP = 0.1f, ROUNDING = 1e-4f;
    StartScripts("r5aux.FireProgress('', 0.5) function onDownloadFinished() return 0 end");
    while (!GameUpdater::instance()) mGame->RunFrame();
    std::vector<std::string> percents;
    const auto bar = GameObject::Find("GameUpdater/Bar")->GetComponent<UIProgressBar>();
    bar->onChange.Add([&] { percents.push_back(Text("Percent")); });
    float shown = 0;
    bool loaded = false;
    for (int frame = 0; frame < 1000 && GameUpdater::instance(); ++frame) {
        mGame->RunFrame();
        loaded = loaded || SceneLoad::IsLoading();
        if (!GameUpdater::instance() || !loaded) continue;
        const float load = 0.5f + 0.5f * SceneLoad::progress();
        EXPECT_GE(bar->value(), shown) << "frame " << frame;
        if (bar->value() > shown) EXPECT_LE(bar->value(), load + STEP + ROUNDING) << "frame " << frame;
        shown = bar->value();
    }
    EXPECT_FALSE(GameUpdater::instance());
    EXPECT_GT(shown, 0.5f + STEP);
    percents.resize(5);
    EXPECT_THAT(percents, ElementsAre("25%", "35%", "45%", "55%", "50%"));
}

TEST_F(UpdateStart, TheScriptReadsTheRouteAndHearsTheButtons) {
    WriteData("update/vers-config.vlk3", SignedPack({{"update/clicfg", R"({"Pro": {"a": "A", "empty": ""}})"}}));
    StartScripts(R"(
        r5aux.SetVersion() r5aux.GetConfig({})
        r5aux.SetVerInfo(require('cjson.safe').encode({r5aux.GetConfig('a'), r5aux.GetConfig('absent'),
            select('#', r5aux.GetConfig('empty')), r5aux.GetLocaleText('x.y'), r5aux.platform, r5aux.appSign}))
        function onDownloadFinished() return function() end end
        function onDialogButtonClick(name) r5aux.SetVerInfo(name) error('heard') end)");
    EXPECT_THAT(Watch("Version", 10), ElementsAre("", R"(["A","",0,"x.y","Android","Pro"])"));
    EXPECT_THAT(TakeErrors(), ElementsAre("setVersion parameters error.", "getConfig parameters error"));

    const auto button = GameObject::Create("Button")->AddComponent<ButtonCallLua>();
    button->luaFunction = "accept";
    button->onClick();
    EXPECT_EQ(Text("Version"), "accept");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("onDialogButtonClick(accept)"), HasSubstr("heard"))));
}

// The version is kept in the preferences, and a share above 1 fills no more than the update's half of the bar.
TEST_F(UpdateStart, TheVersionIsAShortTextAndTheShareKeepsToItsHalf) {
    StartScripts(R"(
        for _, version in ipairs({string.rep('1', 3e6), '1\0', '\255', '1.0.0.8', string.rep('2', 65)}) do
            r5aux.SetVersion(version)
        end
        r5aux.FireProgress('', 1.5)
        function onDownloadFinished() return 2 end)");
    Watch("Prompt", 10);
    EXPECT_EQ(PlayerPrefs::GetString(GameAppVers::mPrefsClientVer), "1.0.0.8");
    EXPECT_EQ(Text("Percent"), "50%");
    const auto refused = HasSubstr("setVersion parameters error: a version is a UTF-8 text of at most 64 bytes");
    EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({refused, refused, refused, refused}));
}

TEST_F(UpdateStart, WithoutABundleNothingStarts) {
    const Pack::Package installed(BuildDir() / "base.apk");
    Items members;
    for (const auto& [name, region] : installed.members()) {
        if (name != GameUpdater::BUNDLE_NAME) members.push_back({name, region.Read(0, region.size())});
    }
    WriteData("without.apk", Pack::Package::Build(members));
    EXPECT_THROW(Start({.package = mDataDir / "without.apk"}).RunToFirstScreen(), std::runtime_error);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("[GameUpdater]load update bundle failed. "),
                                          "[GameUpdateBundle]load update object failed."));
}

TEST_F(UpdateStart, ASecondStartTakesTheRunningGameDownFirst) {
    Start().RunToFirstScreen();
    GameAppVers::PreloadUpdateBundle();
    GameAppVers::StartUpdate();
    for (int frame = 0; frame < 100'000 && !GameUpdater::instance(); ++frame) mGame->RunFrame();
    EXPECT_FALSE(GameGlobal::IsAppStarted || SceneLoad::HasScene());
    mGame->RunToFirstScreen();
    EXPECT_TRUE(SceneLoad::HasScene());
}

}  // namespace

TEST_F(UpdateStart, LevelsThatCannotBePlayedGiveWayToTheInstalledOnesAndAreNamed) {
    const auto levels = [&] {
        Start().RunToFirstScreen();
        RunLua("BubbleGlobal.LoadPackage('NOVICE')");
        return BubbleGlobal::mPackage.GetCount();
    };
    const int installed = levels();
    ASSERT_GT(installed, 1);
    const std::string broken = R"({"target": [{"boardCondition": {"moveCount": -1}}]})";
    const std::string deep = "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const std::pair<std::string, std::string> sources[] = {
        {"update/levels.vlk3", SignedPack({{"bubble-package/novice_package", broken}})},
        {"update/levels.vlk3", SignedPack({{"bubble-package/novice_package", deep}})},
        {"res/bubble-package/novice_package.json", "{\"target\": ["},
        {"res/bubble-package/novice_package.json", deep}};
    for (const auto& [file, bytes] : sources) {
        WriteData(file, bytes);
        EXPECT_EQ(levels(), installed) << file;
        const auto named = testing::AllOf(HasSubstr((mDataDir / file).string()), HasSubstr("cannot be played"));
        EXPECT_THAT(TakeErrors(), ElementsAre(named)) << file;
    }
}
