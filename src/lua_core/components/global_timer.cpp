/*
 * Each frame phase counts its tick and runs the timers of its own kind; Update first gives the
 * script manager its turn. BeginPhase guards all three, so nothing runs after Unload or while
 * there is no script manager. LateUpdate also steps Lua's collector when many weak handles have
 * been pushed. LuaTimerQueue stands apart: it makes a table along with its component and calls
 * back into it once at the end.
 */
#include "lua_core/components/global_timer.h"

#include "foundation/config/game_global.h"
#include "foundation/log/debug_util.h"
#include "foundation/log/tiny_perf.h"
#include "lua_core/lua_rgs_helper.h"
#include "lua_core/state/script_mgr.h"

REGISTER_TYPE(GameMod::GlobalTimer, Component, "GameMod.GlobalTimer") {}
REGISTER_TYPE(GameMod::LuaTimerQueue, Component, "GameMod.LuaTimerQueue") {}

namespace GameMod {

void GlobalTimer::CreateTimer(LuaFunctionRef function, std::string name, int kind) {
    timerUpdaters.push_back({static_cast<TimerType>(kind), ++timerTickerSeed, std::move(name), std::move(function)});
}

void GlobalTimer::Unload() {
    if (!instance) return;
    instance->timerUpdaters.clear();
    instance->unloaded = true;
}

bool GlobalTimer::BeginPhase(int& tick) const {
    if (unloaded) return false;
    ++tick;
    return LuaToAddonMgr::mScriptMgr != nullptr;
}

void GlobalTimer::Update() {
    if (!BeginPhase(tickUpdate)) return;
    LuaToAddonMgr::mScriptMgr->Update();
    TickUpdater(TimerType::Update);
}

void GlobalTimer::LateUpdate() {
    if (!BeginPhase(tickLateUpdate)) return;
    TickUpdater(TimerType::LateUpdate);
    if (LuaObjectStore::weakPush > luaGCTrigger) StepCollector();
}

void GlobalTimer::FixedUpdate() {
    if (BeginPhase(tickFixedUpdate)) TickUpdater(TimerType::FixedUpdate);
}

// A timer may add timers, which land behind the walk, or unload them all.
void GlobalTimer::TickUpdater(TimerType type) {
    // Going down by index survives changes: with three timers the walk visits 2, 1, 0, a timer
    // added meanwhile lands at 3 and waits for a later phase, and an erase moves only entries
    // already passed.
    for (std::size_t index = timerUpdaters.size(); index-- > 0;) {
        if (timerUpdaters[index].type != type) continue;
        // A copy, because the call may grow or clear the vector that holds the entry.
        const LuaFunctionRef update = timerUpdaters[index].update;
        const bool goesOn = Lua::RCall<bool>(update);
        if (unloaded) return;
        if (goesOn) continue;
        timerUpdaters.erase(timerUpdaters.begin() + static_cast<std::ptrdiff_t>(index));
        if (update) update->Dispose();
    }
}

void GlobalTimer::StepCollector() const {
    const auto before = static_cast<int>(LuaObjectStore::handleCount());
    {
        const Ostrel::TinyPerf timing("Weak force GC", luaGCLogEnable);
        // A result of 1 means the step finished a cycle; until then the count stays up and the
        // next late frame steps again.
        if (lua_gc(LuaToAddonMgr::m_L, LUA_GCSTEP, luaGCStep) == 1) LuaObjectStore::weakPush = 0;
    }
    const auto after = static_cast<int>(LuaObjectStore::handleCount());
    if (luaGCLogEnable) FWDebugUtil::Log("Weak force GC diff : {0}/{1}", before - after, after);
}

LuaTimerQueue::LuaTimerQueue() : table(LuaToAddonMgr::m_L ? LuaRgsTableX::Create() : nullptr) {}

void LuaTimerQueue::DestroyData() {
    const LuaTableRef data = std::exchange(table, nullptr);
    if (!data || !data->IsLive() || GameGlobal::IsAppExit) return;
    lua_State* L = LuaToAddonMgr::m_L;
    const LuaStackGuard guard(L);
    LuaToAddonMgr::PushTraceback();
    data->Push();
    // The stack slot keeps the table alive once its reference is released.
    data->Dispose();
    lua_rawgeti(L, -1, 1);
    if (lua_isnil(L, -1)) return;
    lua_insert(L, -2);
    LuaToAddonMgr::CallFunction(1, 0);
}

}  // namespace GameMod
