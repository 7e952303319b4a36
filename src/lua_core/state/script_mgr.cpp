#include "lua_core/state/script_mgr.h"

#include <fmt/format.h>

#include <ctime>

#include "lua_core/lua_rgs_helper.h"
#include "platform/engine/core/time.h"
#include "platform/engine/system/application.h"
#include "platform/pack/ascii.h"

extern "C" {
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
int luaopen_socket_core(lua_State* L);
}

namespace {

// In package.loaders, right behind the preloaded libraries.
constexpr int ASSET_LOADER_PLACE = 2;

lua_State* NewState() {
    lua_State* L = luaL_newstate();
    if (!L) throw std::bad_alloc();
    // Lua would end the process on an error outside every protected call.
    lua_atpanic(L, [](lua_State* failed) -> int { throw LuaScriptFailure(LuaRaw::ErrorText(failed)); });
    return L;
}

void Preload(lua_State* L, const char* name, lua_CFunction open) {
    const LuaStackGuard guard(L);
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "preload");
    lua_pushcfunction(L, open);
    lua_setfield(L, -2, name);
}

int LoadRequired(lua_State* L) {
    const std::string file = LuaScriptMgr::RequiredPath(Lua::Get<std::string_view>(1)) + ".lua";
    const auto bytes = LuaToAddonMgr::ReadLuaFile(file);
    if (!bytes) return Lua::Put(fmt::format("\n\tno script asset '{}'", file));
    if (LuaRaw::LoadBuffer(L, *bytes, file) != 0) throw LuaError(LuaRaw::ErrorText(L));
    return 1;
}

void InsertAssetLoader(lua_State* L) {
    const LuaStackGuard guard(L);
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaders");
    for (int place = static_cast<int>(lua_objlen(L, -1)); place >= ASSET_LOADER_PLACE; --place) {
        lua_rawgeti(L, -1, place);
        lua_rawseti(L, -2, place + 1);
    }
    lua_pushcfunction(L, [](lua_State* caller) { return LuaRaw::Protect("Loader", caller, LoadRequired); });
    lua_rawseti(L, -2, ASSET_LOADER_PLACE);
}

int RequireInt(int index, std::string_view function) {
    if (Lua::IsType<int>(index)) return Lua::Get<int>(index);
    throw LuaError(fmt::format("bad argument #{} to '{}' (number expected)", index, function));
}

// Lua's math.random on the scripts' own sequence, so that the game's seed replays the scripts too, and their chance
// never changes the board's.
int Chance(lua_State* L) {
    constexpr int STEPS = 1 << 30;
    const auto drawShare = [] { return Random::Scripts().Range(0, STEPS) / double{STEPS}; };
    const int count = lua_gettop(L);
    if (count == 0) return Lua::Put(drawShare());
    Lua::Require(count <= 2, "wrong number of arguments");
    const double low = count == 2 ? RequireInt(1, "random") : 1;
    const double high = RequireInt(count, "random");
    if (low > high) throw LuaError(fmt::format("bad argument #{} to 'random' (interval is empty)", count));
    return Lua::Put(low + std::floor(drawShare() * (high - low + 1)));
}

// os.time() and os.date(format) read the engine's clock, so that a fixed clock also fixes the scripts' calendar.
// Given a time, they are Lua's own, errors and all.
constexpr std::string_view CLOCK_CHUNK = R"(
local os, now = os, ...
local date, time = os.date, os.time
function os.date(format, at)
    return date(format, at == nil and now() or at)
end
function os.time(fields)
    if fields == nil then
        return now()
    end
    return time(fields)
end
)";

int CalendarNow(lua_State* L) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(Clock::Now()).time_since_epoch();
    lua_pushnumber(L, static_cast<lua_Number>(seconds.count()));
    return 1;
}

void ReadCalendarFromClock(lua_State* L) {
    const LuaStackGuard guard(L);
    bool ran = LuaRaw::LoadBuffer(L, CLOCK_CHUNK, "=clock") == 0;
    if (ran) {
        lua_pushcfunction(L, CalendarNow);
        ran = lua_pcall(L, 1, 0, 0) == 0;
    }
    if (!ran) throw std::runtime_error(LuaRaw::ErrorText(L));
}

}  // namespace

LuaScriptMgr::LuaScriptMgr() : refGCList(std::make_shared<LuaRefQueue>(NewState())) {
    lua_State* L = root();
    LuaToAddonMgr::m_L = L;
    OpenLibraries(L);
    Preload(L, "socket.core", luaopen_socket_core);
    InsertAssetLoader(L);
    LuaObjectStore::Open();
}

LuaScriptMgr::~LuaScriptMgr() {
    lua_State* L = root();
    refGCList->Close();
    lua_close(L);
    LuaToAddonMgr::m_L = nullptr;
    LuaObjectStore::Close();
    LuaSafeCall::Clear();
}

void LuaScriptMgr::OpenLibraries(lua_State* L) {
    luaL_openlibs(L);
    Preload(L, "cjson", luaopen_cjson);
    Preload(L, "cjson.safe", luaopen_cjson_safe);
    lua_getglobal(L, "require");
    lua_pushliteral(L, "cjson");
    lua_call(L, 1, 1);
    lua_setglobal(L, "cjson");
}

std::string LuaScriptMgr::RequiredPath(std::string_view name) {
    constexpr std::string_view EXTENSION = ".lua";
    if (ToLowerAscii(name).ends_with(EXTENSION)) name.remove_suffix(EXTENSION.size());
    std::string path(name);
    std::ranges::replace(path, '.', '/');
    return path;
}

void LuaScriptMgr::Start() {
    Lua::RgsM("Kestrix.Application").FunctionX("Quit", Application::Quit);
    Lua::RgsM("math").FunctionX("random", Chance).FunctionX("randomseed", [] {
        Random::SeedScripts(RequireInt(1, "randomseed"));
    });
    ReadCalendarFromClock(root());
}

void LuaScriptMgr::Update() {
    for (const int reference : refGCList->DequeueList()) luaL_unref(root(), LUA_REGISTRYINDEX, reference);
}
