#include "app/update/updater_state.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/game_app_vers.h"
#include "app/update/game_updater.h"
#include "app/update/updater_files.h"
#include "foundation/config/asset_bundle_uri.h"
#include "foundation/log/debug_util.h"
#include "foundation/text/utf8.h"
#include "lua_core/lua_error.h"
#include "lua_core/state/script_mgr.h"
#include "platform/engine/system/application.h"
#include "platform/pack/files.h"

namespace {

using Ostrel::AssetBundleUri;
using UpdaterFiles::Caught;

// The traceback lies at the bottom of the stack throughout an attempt, and the step that is due on top of it.
constexpr int TRACEBACK_SLOT = 1;
constexpr int START_GAME = 0;
constexpr int RETRY = 1;
constexpr std::size_t VERSION_LIMIT = 64;
// The hook looks at the clock after so many instructions, and at the system's events at most so often.
constexpr int HOOK_INSTRUCTIONS = 1000;
constexpr std::chrono::milliseconds EVENTS_INTERVAL{50};
constexpr const char* CLOSING = "the game is closing";
// The hook stops a call in Lua code within a few milliseconds of its budget or of a SIGTERM; one that runs on this much
// longer is held inside a C function, where no hook runs.
constexpr std::chrono::milliseconds HELD{1000};
// The ways out of the process, the hook's own switch, and a way to a finaliser of the script's own: Lua runs
// finalisers without hooks, so one that runs on could not be stopped.
constexpr const char* REFUSED[][2] = {
    {"os", "exit"},         {"os", "execute"},    {"io", "popen"},
    {"package", "loadlib"}, {"debug", "sethook"}, {"_G", "newproxy"},
};
// Of the debug library the script keeps what reads its own calls; the rest reaches the finalisers of other values, or
// waits on the console.
constexpr const char* DEBUG_KEPT[] = {"traceback", "getinfo", "sethook"};

std::string RanFor(std::chrono::milliseconds budget) {
    return Format("it ran for more than {0} seconds", static_cast<double>(budget.count()) / 1000);
}

std::string DbgStrFormat(lua_State* L) {
    std::string line;
    const int count = lua_gettop(L);
    for (int index = 1; index <= count; ++index) {
        lua_getglobal(L, "tostring");
        lua_pushvalue(L, index);
        lua_call(L, 1, 1);
        line += (index > 1 ? "\t" : "") + LuaRaw::ToText(L, -1).value_or("");
        lua_pop(L, 1);
    }
    return line;
}

int Print(lua_State* L) {
    FWDebugUtil::TryLog(LOG_TYPE::Note, "LUA: {0}", DbgStrFormat(L));
    return 0;
}

int PutText(lua_State* L, std::string_view text) {
    LuaRaw::PushBytes(L, text);
    return 1;
}

// The version is kept in the preferences, which every later write rewrites whole.
bool IsVersionText(std::string_view text) {
    return text.size() <= VERSION_LIMIT && text.find('\0') == std::string_view::npos &&
           Ostrel::UTF8::Checked(text).size() == text.size();
}

int SetVersion(lua_State* L) {
    const auto version = LuaRaw::ToText(L, 1);
    if (!version) {
        FWDebugUtil::LogError("setVersion parameters error.");
        return 0;
    }
    if (!IsVersionText(*version)) {
        FWDebugUtil::LogError(
            "setVersion parameters error: a version is a UTF-8 text of at most {0} bytes, without NUL", VERSION_LIMIT);
        return 0;
    }
    try {
        PlayerPrefs::SetString(GameAppVers::mPrefsClientVer, *version);
    } catch (const std::exception& failure) {
        FWDebugUtil::LogError("setVersion failed, {0}({1})", failure.what(), *version);
    }
    return 0;
}

int FireProgress(lua_State* L) {
    if (const auto text = LuaRaw::ToText(L, 1); text && lua_isnumber(L, 2))
        GameUpdater::instance()->SetProgress(static_cast<float>(lua_tonumber(L, 2)), *text);
    return 0;
}

int SetVerInfo(lua_State* L) {
    if (const auto text = LuaRaw::ToText(L, 1)) GameUpdater::instance()->SetVersionText(*text);
    return 0;
}

int GetLocaleText(lua_State* L) {
    const auto id = LuaRaw::ToText(L, 1);
    return id ? PutText(L, GameAppVers::getLocaleText(*id)) : 0;
}

// A missing key gives the empty text, and an empty entry gives nothing.
int GetConfig(lua_State* L) {
    const auto key = LuaRaw::ToText(L, 1);
    if (!key) {
        FWDebugUtil::LogError("getConfig parameters error");
        return 0;
    }
    const nlohmann::json* route = GameAppVers::mRouteCfg();
    if (!route) return 0;
    if (!route->contains(*key)) return PutText(L, "");
    const std::string value = GameAppVers::RouteText(*key).value_or("");
    return value.empty() ? 0 : PutText(L, value);
}

void RegisterAux(lua_State* L) {
    static constexpr luaL_Reg FUNCTIONS[] = {
        {"SetVersion", Caught<SetVersion>}, {"FireProgress", Caught<FireProgress>},
        {"SetVerInfo", Caught<SetVerInfo>}, {"GetLocaleText", Caught<GetLocaleText>},
        {"GetConfig", Caught<GetConfig>},   {nullptr, nullptr},
    };
    luaL_register(L, "r5aux", FUNCTIONS);
    const auto setText = [L](const char* name, std::string_view text) {
        LuaRaw::PushBytes(L, text);
        lua_setfield(L, -2, name);
    };
    setText("appVer", AssetBundleUri::appVersion());
    setText("currentVer", AssetBundleUri::currentVersion());
    setText("platform", AssetBundleUri::m_app_platform);
    setText("appSign", AssetBundleUri::m_app_sign);
    lua_pop(L, 1);
}

// Raw, since nothing would catch the error of a metamethod here. True for a function.
bool PushGlobal(lua_State* L, const char* name) {
    lua_pushstring(L, name);
    lua_rawget(L, LUA_GLOBALSINDEX);
    return lua_isfunction(L, -1);
}

int Refuse(lua_State* L) {
    UpdaterFiles::Refuse(LuaRaw::ToText(L, lua_upvalueindex(1)).value_or("?"));
}

// The library's own adds the text once for each repeat, so that an empty one asked for two billion times may cost
// seconds inside C, where no hook runs. A longer text meets the memory cap as it grows.
int Repeat(lua_State* L) {
    std::size_t size = 0;
    luaL_checklstring(L, 1, &size);
    luaL_checkint(L, 2);
    if (size == 0) return PutText(L, "");
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    return 1;
}

void BoundRepeat(lua_State* L) {
    lua_getglobal(L, "string");
    lua_getfield(L, -1, "rep");
    lua_pushcclosure(L, Repeat, 1);
    lua_setfield(L, -2, "rep");
    lua_pop(L, 1);
}

void RefuseWaysOut(lua_State* L) {
    for (const auto& [library, function] : REFUSED) {
        lua_getglobal(L, library);
        lua_pushstring(L, (std::string(library) + "." + function).c_str());
        lua_pushcclosure(L, Caught<Refuse>, 1);
        lua_setfield(L, -2, function);
        lua_pop(L, 1);
    }
    lua_getglobal(L, "debug");
    lua_createtable(L, 0, std::size(DEBUG_KEPT));
    for (const char* kept : DEBUG_KEPT) {
        lua_getfield(L, -2, kept);
        lua_setfield(L, -2, kept);
    }
    lua_setglobal(L, "debug");
    lua_pop(L, 1);
    // The files' own finaliser stays theirs.
    luaL_getmetatable(L, LUA_FILEHANDLE);
    lua_pushboolean(L, 0);
    lua_setfield(L, -2, "__metatable");
    lua_pop(L, 1);
    // The searchers of C libraries would load any shared object.
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaders");
    for (const int searcher : {4, 3}) {
        lua_pushnil(L);
        lua_rawseti(L, -2, searcher);
    }
    lua_pop(L, 2);
}

}  // namespace

struct UpdaterState::Fence {
    std::chrono::milliseconds budget;
    std::size_t used = 0;
    bool refused = false;
    std::chrono::steady_clock::time_point deadline;
    std::chrono::steady_clock::time_point nextLook;
    // Why the running call is ended. Once it is set the hook raises at every turn, so that no handler runs on.
    std::optional<std::string> stop;

    static Fence& Of(lua_State* L) {
        void* fence = nullptr;
        lua_getallocf(L, &fence);
        return *static_cast<Fence*>(fence);
    }
    static void* Allocate(void* fence, void* block, std::size_t oldSize, std::size_t newSize);
    static void Watch(lua_State* L, lua_Debug* ar);
    static int AnswerFailure(lua_State* L);
    static int XPCall(lua_State* L);
};

void* UpdaterState::Fence::Allocate(void* fence, void* block, std::size_t oldSize, std::size_t newSize) {
    Fence& self = *static_cast<Fence*>(fence);
    if (newSize == 0) {
        std::free(block);
        self.used -= oldSize;
        return nullptr;
    }
    if (newSize > oldSize && newSize - oldSize > MEMORY_CAP - self.used) {
        self.refused = true;
        return nullptr;
    }
    void* moved = std::realloc(block, newSize);
    if (moved) self.used = self.used - oldSize + newSize;
    return moved;
}

void UpdaterState::Fence::Watch(lua_State* L, lua_Debug* /*ar*/) {
    Fence& self = Of(L);
    const auto now = std::chrono::steady_clock::now();
    if (!self.stop && now >= self.deadline) self.stop = RanFor(self.budget);
    if (!self.stop && now >= self.nextLook) {
        self.nextLook = now + EVENTS_INTERVAL;
        try {
            if (Application::IsQuitAsked()) self.stop = CLOSING;
        } catch (const std::exception& failure) {
            FWDebugUtil::LogError("[GameUpdater] {0}", failure.what());
        }
    }
    // A stopped call raises at every instruction, so that a protected call inside the script cannot hold it.
    if (!self.stop) {
        if (lua_gethookcount(L) != HOOK_INSTRUCTIONS) lua_sethook(L, Watch, LUA_MASKCOUNT, HOOK_INSTRUCTIONS);
        return;
    }
    lua_sethook(L, Watch, LUA_MASKCOUNT, 1);
    lua_pushstring(L, self.stop->c_str());
    lua_error(L);
}

// The message handler of an answer: the answering function, asked again with the error. Not for a stopped call,
// whose error may come from the hook, where Lua runs a handler without hooks.
int UpdaterState::Fence::AnswerFailure(lua_State* L) {
    if (Of(L).stop) return 1;
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    return 1;
}

// xpcall, with the script's handler behind the same guard: once the call is stopped the handler is passed over, since
// it would run without hooks where the stop comes from the hook.
int UpdaterState::Fence::XPCall(lua_State* L) {
    luaL_checkany(L, 2);
    lua_settop(L, 2);
    if (lua_isfunction(L, 2)) lua_pushcclosure(L, AnswerFailure, 1);
    lua_insert(L, 1);
    const int status = lua_pcall(L, 0, LUA_MULTRET, 1);
    lua_pushboolean(L, status == 0);
    lua_replace(L, 1);
    return lua_gettop(L);
}

// The hook never runs inside a C function, so one call of one of Lua's own (a pattern that backtracks without end)
// would hold the main thread, deaf to the window and to SIGTERM. A thread of the state's own watches each call for
// that: a call that runs on past its budget, or past a SIGTERM, for longer than the hook would have let it. It then
// ends the game as a SIGKILL would, after one line: the main thread is still inside the state, so the watchdog
// touches neither the state nor anything that the game shares between frames, only the files of the update folder and
// the log, which takes lines from any thread. The files that the scripts come from are put aside first, so that the
// next start is the game as it is and not another wait.
class UpdaterState::Watchdog {
public:
    using Clock = std::chrono::steady_clock;

    Watchdog() : mThread([this](const std::stop_token& stop) { Watch(stop); }) {}

    void SetFiles(std::vector<std::string> files) {
        const std::scoped_lock lock(mLock);
        mFiles = std::move(files);
    }

    void Arm(Clock::time_point deadline, std::chrono::milliseconds budget) {
        const std::scoped_lock lock(mLock);
        mCall = Call{.deadline = deadline, .budget = budget};
        mWake.notify_one();
    }

    // A call that the watchdog has given up on stays where it is, while the watchdog ends the game.
    void Disarm() {
        std::unique_lock lock(mLock);
        while (mEnding) mWake.wait(lock);
        mCall.reset();
    }

private:
    struct Call {
        Clock::time_point deadline;
        std::chrono::milliseconds budget;
        std::optional<Clock::time_point> terminated;
    };

    void Watch(const std::stop_token& stop) {
        std::unique_lock lock(mLock);
        while (!stop.stop_requested()) {
            if (!mCall) {
                mWake.wait(lock, stop, [this] { return mCall.has_value(); });
                continue;
            }
            mWake.wait_for(lock, stop, EVENTS_INTERVAL, [] { return false; });
            if (!mCall) continue;
            const auto now = Clock::now();
            if (!mCall->terminated && Application::IsTerminateSignalled()) mCall->terminated = now;
            if (mCall->terminated && now >= *mCall->terminated + HELD) End(lock, true);
            if (now >= mCall->deadline + HELD) End(lock, false);
        }
    }

    // With the status and the line of a call that the close has stopped, or of a failure.
    [[noreturn]] void End(std::unique_lock<std::mutex>& lock, bool closing) {
        mEnding = true;
        const std::string why =
            RanFor(mCall->budget) + " within one call of a library function, which cannot be stopped";
        const std::vector<std::string> files = mFiles;
        lock.unlock();
        if (closing) {
            FWDebugUtil::TryLog(LOG_TYPE::Note, "[GameUpdater] the update script is stopped, since {0}", CLOSING);
            std::_Exit(EXIT_SUCCESS);
        }
        if (files.empty())
            FWDebugUtil::TryLog(LOG_TYPE::Error, "[GameUpdater] the update script failed: {0}, so the game ends", why);
        for (const std::string& file : files) {
            try {
                const std::string aside = KeepAside(file).filename().string();
                FWDebugUtil::TryLog(LOG_TYPE::Error,
                                    "[GameUpdater] the update script failed: {0}, so the update file {1} is kept as "
                                    "{2}, and the game ends; its next start is the game as it is",
                                    why, file, aside);
            } catch (const std::system_error& stuck) {
                FWDebugUtil::TryLog(
                    LOG_TYPE::Error,
                    "[GameUpdater] the update script failed: {0}, so the game ends; the update file {1} "
                    "cannot be kept aside ({2})",
                    why, file, stuck.code().message());
            }
        }
        std::_Exit(EXIT_FAILURE);
    }

    std::mutex mLock;
    std::condition_variable_any mWake;
    std::optional<Call> mCall;
    std::vector<std::string> mFiles;
    bool mEnding = false;
    std::jthread mThread;
};

UpdaterState::UpdaterState(std::chrono::milliseconds budget)
    : mFence(std::make_unique<Fence>(Fence{.budget = budget})),
      mState(lua_newstate(Fence::Allocate, mFence.get()), lua_close),
      mWatchdog(std::make_unique<Watchdog>()) {
    lua_State* L = mState.get();
    if (!L) throw std::bad_alloc();
    lua_atpanic(L, [](lua_State* failed) -> int { throw LuaScriptFailure(LuaRaw::ErrorText(failed)); });
    LuaScriptMgr::OpenLibraries(L);
    lua_register(L, "print", Caught<Print>);
    RegisterAux(L);
    RefuseWaysOut(L);
    lua_register(L, "xpcall", Fence::XPCall);
    BoundRepeat(L);
    UpdaterFiles::Fence(L);
    // Coroutines take the hook with them.
    lua_sethook(L, Fence::Watch, LUA_MASKCOUNT, HOOK_INSTRUCTIONS);
}

UpdaterState::~UpdaterState() = default;

int UpdaterState::Call(int arguments, int results, int handler) {
    const auto now = std::chrono::steady_clock::now();
    mFence->deadline = now + mFence->budget;
    mFence->nextLook = now + EVENTS_INTERVAL;
    mFence->stop.reset();
    mFence->refused = false;
    lua_State* L = mState.get();
    mWatchdog->Arm(mFence->deadline, mFence->budget);
    const int status = lua_pcall(L, arguments, results, handler);
    mWatchdog->Disarm();
    if (status != 0 || (!mFence->stop && !mFence->refused)) return status;
    // The stop ended a coroutine, whose resume caught it, and the call returned before the hook came round again on
    // its own thread; or the script caught the error of memory refused: the call fails all the same.
    lua_pop(L, results);
    if (!mFence->stop) {
        lua_pushliteral(L, "not enough memory");
        return LUA_ERRMEM;
    }
    lua_pushstring(L, mFence->stop->c_str());
    return LUA_ERRRUN;
}

bool UpdaterState::Overrun(int status) {
    if (status == 0 || (!mFence->stop && status != LUA_ERRMEM)) return false;
    if (mFence->stop == CLOSING) {
        FWDebugUtil::TryLog(LOG_TYPE::Note, "[GameUpdater] the update script is stopped, since {0}", CLOSING);
    } else {
        FWDebugUtil::TryLog(LOG_TYPE::Error, "[GameUpdater] the update script failed: {0}",
                            mFence->stop.value_or(Format("not enough memory; it may hold {0} MiB", MEMORY_CAP >> 20)));
    }
    return true;
}

bool UpdaterState::Load(const std::optional<std::string>& extraScript, const std::string& updateScript) {
    lua_State* L = mState.get();
    lua_settop(L, 0);
    lua_pushcfunction(L, LuaRaw::Traceback);
    if (extraScript && !Compile(*extraScript, "updater_extra")) return false;
    if (extraScript && !RunStep()) return false;
    return Compile(updateScript, "updateScript");
}

bool UpdaterState::Compile(const std::string& script, const std::string& name) {
    if (LuaRaw::LoadBuffer(mState.get(), script, name) == 0) return true;
    FWDebugUtil::TryLog(LOG_TYPE::Error, "[GameUpdater] the update script {0} does not load: {1}", name,
                        LuaRaw::ErrorText(mState.get()));
    return false;
}

bool UpdaterState::RunStep() {
    const int status = Call(0, 0, TRACEBACK_SLOT);
    if (status == 0) return true;
    // The error of an overrun comes through the traceback, and says where the script was.
    if (mFence->stop == CLOSING) {
        Overrun(status);
        return false;
    }
    FWDebugUtil::TryLog(LOG_TYPE::Error, "[GameUpdater] the update script failed: {0}",
                        LuaRaw::ErrorText(mState.get()));
    return false;
}

// When the function fails it is called with the error, and that answer counts.
UpdaterState::Verdict UpdaterState::Ask() {
    lua_State* L = mState.get();
    if (PushGlobal(L, "onDownloadFinished")) {
        lua_pushvalue(L, -1);
        lua_pushcclosure(L, Fence::AnswerFailure, 1);
        lua_insert(L, -2);
        const int handler = lua_gettop(L) - 1;
        lua_pushnil(L);
        lua_pushnil(L);
        const int status = Call(2, 1, handler);
        lua_remove(L, handler);
        if (Overrun(status)) return Verdict::Failed;
    }
    return ReadAnswer();
}

// A text is shown, since it is most often the error of a failed answer.
UpdaterState::Verdict UpdaterState::ReadAnswer() const {
    lua_State* L = mState.get();
    if (lua_isfunction(L, -1)) return Verdict::Run;
    if (lua_type(L, -1) != LUA_TNUMBER) {
        const std::string text = lua_type(L, -1) == LUA_TSTRING ? ": " + LuaRaw::ErrorText(L) : "";
        FWDebugUtil::TryLog(LOG_TYPE::Error, "[GameUpdater]got wrong exit type, {0}{1}", luaL_typename(L, -1), text);
        return Verdict::Failed;
    }
    const int code = ToInt(lua_tonumber(L, -1));
    if (code == START_GAME) return Verdict::StartGame;
    if (code == RETRY) return Verdict::Retry;
    FWDebugUtil::LogError("[GameUpdater] got update error, {0}", code);
    return Verdict::Stop;
}

void UpdaterState::SetUpdateFiles(std::vector<std::string> files) {
    mWatchdog->SetFiles(std::move(files));
}

void UpdaterState::DialogButtonClick(const std::string& functionName) {
    lua_State* L = mState.get();
    const LuaStackGuard guard(L);
    if (!PushGlobal(L, "onDialogButtonClick")) return;
    LuaRaw::PushBytes(L, functionName);
    if (const int status = Call(1, 0, 0); status != 0 && !Overrun(status)) {
        FWDebugUtil::TryLog(LOG_TYPE::Error, "[GameUpdater] onDialogButtonClick({0}) failed: {1}", functionName,
                            LuaRaw::ErrorText(L));
    }
}
