#include "lua_core/binding/safe_call.h"

#include <fmt/format.h>

#include <bit>
#include <memory>
#include <vector>

namespace {

// Boxed, because a running function may register another.
std::vector<std::unique_ptr<const LuaCSFunction>> gFunctions;

}  // namespace

int LuaSafeCall::Make(LuaCSFunction function) {
    gFunctions.push_back(std::make_unique<const LuaCSFunction>(std::move(function)));
    return static_cast<int>(gFunctions.size());
}

void LuaSafeCall::Push(LuaCSFunction function, int upCount) {
    lua_State* L = LuaToAddonMgr::m_L;
    const std::intptr_t number = Make(std::move(function));
    lua_pushlightuserdata(L, std::bit_cast<void*>(number));
    lua_insert(L, -upCount - 1);
    lua_pushcclosure(L, Call, upCount + 1);
}

int LuaSafeCall::Call(lua_State* L) {
    const auto number = std::bit_cast<std::intptr_t>(lua_touserdata(L, lua_upvalueindex(1)));
    try {
        if (number < 1 || number > std::ssize(gFunctions)) {
            throw LuaError(fmt::format("SafeCallApi : bad function index {}", number));
        }
        const GuardL current(L);
        return (*gFunctions[static_cast<std::size_t>(number - 1)])(L);
    } catch (const std::exception& failure) {
        LuaRaw::PushError("[SafeCall]", L, failure);
    }
    return lua_error(L);
}

void LuaSafeCall::Clear() {
    gFunctions.clear();
}
