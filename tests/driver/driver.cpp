/*
 * Runs a scenario as a Lua coroutine and gives the game one frame for each time it waits.
 * Observers queue events, sounds and host calls in the Driver, and functions of the Lua table
 * Drive hand these queues over and empty them. Logged errors are gathered along with the place
 * where the scenario stood, and they are judged only at the end, against the texts it said to
 * expect. A run passes if nothing was thrown and no other error is left.
 */
#include "driver/driver.h"

#include <fmt/format.h>

#include "assets/audio/audio_source_mgr.h"
#include "driver/drive_functions.h"
#include "foundation/config/asset_bundle_uri.h"
#include "lua_core/lua_rgs_helper.h"
#include "platform/pack/files.h"
#include "support/paths.h"
#include "ui/frames/w4ui_2d_parent.h"

namespace {

template <class T>
void PushItem(const T& value) {
    Lua::Put(value);
}

// A plain Lua list, where the glue would make a handle.
template <class T>
void PushItem(const std::vector<T>& list) {
    lua_State* L = LuaToAddonMgr::m_L;
    lua_newtable(L);
    int position = 0;
    for (const T& item : list) {
        PushItem(item);
        // Stores the value on top of the stack in the table below it and pops it, so the table is
        // on top again for the next round. Lua lists start at 1, hence the increment first.
        lua_rawseti(L, -2, ++position);
    }
}

template <class T>
LuaResults Take(std::vector<T>&& list) {
    // The exchange is what empties the caller's list; std::move at the call only lets it bind. So
    // each call returns what has come in since the last one.
    PushItem(std::exchange(list, {}));
    return {1};
}

void PushChunk(const ScenarioFile& file) {
    lua_State* L = LuaToAddonMgr::m_L;
    // The leading @ tells Lua that the chunk's name is a file name, so that errors and tracebacks
    // show path and line. On success the compiled chunk stays on the stack, not yet run.
    if (luaL_loadbuffer(L, file.source.data(), file.source.size(), ('@' + file.name).c_str()) != 0) {
        throw std::runtime_error(LuaRaw::ErrorText(L));
    }
}

// Calls what lies below the arguments and leaves one result.
void Call(int arguments) {
    lua_State* L = LuaToAddonMgr::m_L;
    if (lua_pcall(L, arguments, 1, 0) != 0) throw std::runtime_error(LuaRaw::ErrorText(L));
}

// The scenario's coroutine, behind the functions that drive.lua makes for it.
class Scenario {
public:
    explicit Scenario(const ScenarioFile& file) {
        const auto guard = LuaToAddonMgr::MakeGuard();
        // The order matters: drive.lua lies below and the scenario's chunk above it, so Call(1)
        // runs drive.lua with the scenario as its one argument. The table it returns holds the
        // functions asked for later. A syntax error in either file throws from here.
        PushChunk(ScenarioFile(SourceDir() / "tests/driver/drive.lua"));
        PushChunk(file);
        Call(1);
        mFunctions = Lua::GetTable(-1);
    }

    // Runs it until it waits for a frame. False once it has returned; throws its error.
    bool Resume() const { return Ask<bool>("resume"); }
    std::string Traceback() const { return Ask<std::string>("traceback"); }

private:
    template <class Answer>
    Answer Ask(const char* function) const {
        const auto guard = mFunctions->MakeGuard();
        // Index -1 relies on the guard having left the table of functions on top of the stack.
        lua_getfield(LuaToAddonMgr::m_L, -1, function);
        Call(0);
        return Lua::Get<Answer>(-1);
    }

    LuaTableRef mFunctions;
};

}  // namespace

ScenarioFile::ScenarioFile(const std::filesystem::path& file)
    : name(std::filesystem::absolute(file)), source(ReadFile(file)) {
    // luaL_loadbuffer, unlike luaL_loadfile, does not skip such a line. Turning it into a Lua
    // comment keeps the line count, so the lines named in errors still fit the file.
    if (source.starts_with("#!")) source.insert(0, "--");
}

Driver::Driver(LaunchOptions options) : mOptions(std::move(options)), mLog(mOptions.log) {}

bool Driver::Run(const ScenarioFile& scenario) {
    std::optional<std::string> failure;
    try {
        Play(scenario);
    } catch (const std::exception& thrown) {
        failure = thrown.what();
    }
    // Play has ended and its Game is gone, so this also picks up what was logged while the game
    // shut down or after an exception.
    CollectErrors("");
    // Judged only now, so that a scenario can also expect the errors of the start.
    std::erase_if(mErrors, [&](const LoggedError& error) { return IsExpected(error.text); });
    for (const auto& [text, where] : mErrors) fmt::print(stderr, "unexpected error: {}\n{}", text, where);
    if (failure) fmt::print(stderr, "bubble-drive: {}\n", *failure);
    return !failure && mErrors.empty();
}

void Driver::Play(const ScenarioFile& scenario) {
    Game game(mOptions);
    // Observed before the start, so that the scenario can still ask for events and sounds that
    // came before its first line.
    Observe();
    game.RunToFirstScreen();
    CollectErrors("(during the start)\n");

    // Must come before the Scenario, whose constructor runs drive.lua, which builds upon the table
    // Drive.
    RegisterDrive();
    const Scenario running(scenario);
    for (int frame = 0; running.Resume(); ++frame) {
        // With a limit of 3 the scenario gets three frames, and its fourth wait throws. The
        // traceback is taken here, while the coroutine still stands at that wait.
        if (frame == mOptions.frames) throw std::runtime_error("out of frames\n" + running.Traceback());
        game.RunFrame();
        for (std::string& error : mLog.TakeErrors()) mErrors.push_back({std::move(error), running.Traceback() + '\n'});
    }
    CollectErrors("(after the last wait of " + scenario.name + ")\n");
}

void Driver::Observe() {
    W4UI2DParent::SetEventObserver([this](const std::string& name, LuaArgs arguments) {
        arguments.insert(arguments.begin(), name);
        mEvents.push_back(std::move(arguments));
    });
    AudioSourceMgr::SetSoundObserver([this](int id) { mSounds.push_back(id); });
    Host::SetCallObserver([this](const Host::Call& call) { mHostCalls.push_back(call); });
}

// The lines that `logs` takes are kept apart from the errors, so a scenario that reads its log
// does not hide an error from the final verdict.
void Driver::RegisterDrive() {
    auto drive = Lua::RgsM("Drive");
    drive.Constant("dataDir", Ostrel::AssetBundleUri::m_dir_root())
        .Constant("sourceDir", SourceDir().string() + '/')
        .FunctionX("clock", Clock::Seconds)
        .FunctionX("quitting", [] { return Engine::Get().IsQuitting(); })
        .FunctionX("isRegistered", [](lua_State* L) { return Lua::Put(lua_tocfunction(L, 1) == LuaSafeCall::Call); })
        .FunctionX("_takeEvents", [this] { return Take(std::move(mEvents)); })
        .FunctionX("logs", [this] { return Take(mLog.TakeLines()); })
        .FunctionX("expectError", [this](std::string text) { mExpectedErrors.push_back(std::move(text)); })
        .FunctionX("sounds", [this] { return Take(std::move(mSounds)); })
        .FunctionX("_postReply", Host::Reply)
        .FunctionX("hostCalls", [this] { return Take(std::move(mHostCalls)); });
    AddScreenFunctions(drive);
    AddPuzzleFunctions(drive);
    AddCreatureFunctions(drive);
}

void Driver::CollectErrors(const std::string& where) {
    for (std::string& error : mLog.TakeErrors()) mErrors.push_back({std::move(error), where});
}

bool Driver::IsExpected(const std::string& error) const {
    // A part found anywhere in the text is enough. One expected text excuses every error that
    // contains it, and nothing fails if no such error comes.
    return std::ranges::any_of(mExpectedErrors,
                               [&](const std::string& part) { return error.find(part) != error.npos; });
}
