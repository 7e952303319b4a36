/*
 * Keeps Lua values alive for C++ through numbered references in the registry. Dispose gives a
 * reference back at once, while the destructor just queues its number. Push, Dispose and MakeGuard
 * ask IsLive first, so a holder that outlives its state does not touch it.
 */
#include "lua_core/lua_reference.h"

#include <algorithm>

#include "lua_core/lua_to_addon_mgr.h"
#include "lua_core/state/script_mgr.h"

void LuaRefQueue::Enqueue(int reference) {
    const std::scoped_lock lock(mLock);
    mReferences.push_back(reference);
}

std::vector<int> LuaRefQueue::DequeueList() {
    std::vector<int> references;
    {
        const std::scoped_lock lock(mLock);
        references.swap(mReferences);
    }
    std::ranges::reverse(references);
    return references;
}

LuaBase::LuaBase(int index) : mQueue(LuaToAddonMgr::mScriptMgr->refGCList) {
    lua_pushvalue(LuaToAddonMgr::m_L, index);
    mReference = luaL_ref(LuaToAddonMgr::m_L, LUA_REGISTRYINDEX);
}

LuaBase::~LuaBase() {
    // A disposed reference is 0 and is not queued, since Lua may have given its old number to
    // another value.
    if (mReference > 0) mQueue->Enqueue(mReference);
}

// On the root, since the thread that made the reference may be gone.
void LuaBase::Dispose() {
    if (IsLive()) {
        LuaRaw::Reserve(mQueue->root(), 1);
        luaL_unref(mQueue->root(), LUA_REGISTRYINDEX, mReference);
    }
    mReference = 0;
}

void LuaBase::Push() const {
    if (!IsLive()) return lua_pushnil(LuaToAddonMgr::m_L);
    lua_rawgeti(LuaToAddonMgr::m_L, LUA_REGISTRYINDEX, mReference);
}

std::shared_ptr<LuaRgsTableX> LuaRgsTableX::Create() {
    const auto guard = LuaToAddonMgr::MakeGuard();
    lua_newtable(LuaToAddonMgr::m_L);
    return std::make_shared<LuaRgsTableX>(-1);
}

LuaStackGuard LuaRgsTableX::MakeGuard() const {
    if (!IsLive()) throw std::runtime_error("[LuaRgsTableX] null data");
    lua_State* L = LuaToAddonMgr::m_L;
    const int top = lua_gettop(L);
    Push();
    if (!lua_istable(L, -1)) {
        // No guard exists yet, so the slot is popped by hand before the throw.
        lua_pop(L, 1);
        throw std::runtime_error("[LuaRgsTableX] bad table type");
    }
    // The top was taken before the push, so the guard's range includes the table.
    return {L, top};
}

void LuaRgsTableX::ForEach(const std::function<void(int, int)>& visit) const {
    const auto guard = MakeGuard();
    lua_State* L = LuaToAddonMgr::m_L;
    const int table = lua_gettop(L);
    // Resetting the top drops the value, the key's copy and whatever the visitor left, so that
    // lua_next finds the original key on top.
    for (lua_pushnil(L); lua_next(L, table); lua_settop(L, table + 1)) {
        // A copy of the key, which a reader may turn into a string.
        lua_pushvalue(L, table + 1);
        visit(table + 3, table + 2);
    }
}
