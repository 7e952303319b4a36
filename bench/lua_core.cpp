// What a call from a script into the game costs, beside a bare C function. The goals: a module function at most
// twice as much, a method on a handle at most four times, and no allocation in either.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "allocations.h"
#include "lua_core/lua_rgs_helper.h"
#include "support/asset_test.h"

namespace {

constexpr int CALLS = 1000;

class Counter : public Component {
public:
    int Next(int number) const { return number + 1; }
};

void Register() {
    lua_register(LuaToAddonMgr::m_L, "bare", [](lua_State* L) {
        lua_pushnumber(L, lua_tonumber(L, 1) + 1);
        return 1;
    });
    Lua::RgsM("Numbers").FunctionX("Next", [](int number) { return number + 1; });
    Lua::RgsClass<Counter, Component>("Counter")
        .FunctionX("Next", &Counter::Next)
        .Method("Checked", &Counter::Next)
        .Method("Counted", &Counter::Next, 2, "Usage: Counted(number)");
}

// Each turn of the loop makes two calls, on different handles, as a script does that works on several objects.
void LuaCall(benchmark::State& state, const char* calls) {
    const TempDir dataDir;
    const Engine engine({.dataDir = dataDir.path(), .package = BuildDir() / "base.apk"});
    StartAssetSystem();
    LuaToAddonMgr::SetRegistrations({Register});
    LuaToAddonMgr::Init();

    const auto guard = LuaToAddonMgr::MakeGuard();
    LuaToAddonMgr::LoadBuffer(
        fmt::format("local a, b, bare, next = a, b, bare, Numbers.Next for i = 1, {} do {} end", CALLS / 2, calls),
        "loop");
    const auto loop = Lua::Get<LuaFunctionRef>(-1);
    for (const char* name : {"a", "b"}) {
        Lua::Put(GameObject::Create(name)->AddComponent<Counter>());
        lua_setglobal(LuaToAddonMgr::m_L, name);
    }
    const AllocationCounter allocations(state);
    for (auto _ : state) Lua::VCall(loop);
    state.SetItemsProcessed(state.iterations() * CALLS);
}

BENCHMARK_CAPTURE(LuaCall, BareFunction, "bare(i) bare(i)");
BENCHMARK_CAPTURE(LuaCall, ModuleFunction, "next(i) next(i)");
BENCHMARK_CAPTURE(LuaCall, Method, "a:Next(i) b:Next(i)");
BENCHMARK_CAPTURE(LuaCall, CheckedMethod, "a:Checked(i) b:Checked(i)");
BENCHMARK_CAPTURE(LuaCall, CheckedMethodWithUsage, "a:Counted(i) b:Counted(i)");

}  // namespace
