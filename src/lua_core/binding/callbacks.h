// Protected calls of the Lua functions that scripts hand over as callbacks. LuaRgsHelper offers all of this.
#pragma once

#include <functional>
#include <type_traits>

#include "lua_core/binding/converters.h"

class LuaCalls {
public:
    // Pushes the traceback handler and the function, and returns the top from before. Push the arguments next.
    static int PCallCreate(lua_State* L, const LuaFunctionRef& function);
    // Leaves the results for the caller, who sets the top back. A failure is logged, and its results are nil.
    static void PCall(lua_State* L, int top, int arguments, int results);
    // These set the top back themselves.
    static void PCall(lua_State* L, int top, int arguments);
    template <class R>
    static R PCall(lua_State* L, int top, int arguments) {
        const LuaStackGuard guard(L, top);
        PCall(L, top, arguments, 1);
        return SafeGet<R>(-1);
    }
    template <class R>
    static R RCall(const LuaFunctionRef& function) {
        return PCall<R>(LuaToAddonMgr::m_L, PCallCreate(LuaToAddonMgr::m_L, function), 0);
    }
    // Without arguments. A Lua error is thrown as a LuaScriptFailure.
    static void VCall(const LuaFunctionRef& function);
    // lua_call for bindings: an error goes on to the binding's caller unchanged.
    static void CallThrough(int arguments, int results);

    // As Get, but logs where that raises a Lua error.
    template <class T>
    static T SafeGet(int index) {
        if constexpr (requires { LuaConverter<T>::SafeGet(index); }) {
            return LuaConverter<T>::SafeGet(index);
        } else {
            return LuaConverter<T>::Get(index);
        }
    }
};

// A Lua function as a C++ callback. With arguments it logs a Lua error; without, it throws, and its caller's
// boundary logs. A Vector2 arrives as two numbers. Once the state has closed it does nothing.
template <class... Args>
struct ConvertionDelegateV {
    LuaFunctionRef m_function;

    void operator()(const Args&... arguments) const {
        lua_State* L = LuaToAddonMgr::m_L;
        if (!L) return;
        if constexpr (sizeof...(Args) == 0) {
            LuaCalls::VCall(m_function);
        } else {
            const int top = LuaCalls::PCallCreate(L, m_function);
            (PutArgument(arguments), ...);
            LuaCalls::PCall(L, top, lua_gettop(L) - top - 2);
        }
    }

private:
    template <class T>
    static void PutArgument(const T& argument) {
        if constexpr (std::same_as<T, Vector2>) {
            LuaConverter<float>::Put(argument.x);
            LuaConverter<float>::Put(argument.y);
        } else {
            LuaConverter<T>::Put(argument);
        }
    }
};

// A callback is read like a LuaFunctionRef, empty for nil. It goes back as the function that it was made from,
// or as nil when it is not a script's.
template <class... Args>
struct LuaConverter<std::function<void(Args...)>> {
    using Callback = std::function<void(Args...)>;
    using Delegate = ConvertionDelegateV<std::decay_t<Args>...>;

    static Callback Wrap(LuaFunctionRef function) { return function ? Delegate{std::move(function)} : Callback(); }
    static void Put(const Callback& callback) {
        const Delegate* delegate = callback.template target<Delegate>();
        LuaConverter<LuaFunctionRef>::Put(delegate ? delegate->m_function : nullptr);
    }
    static Callback Get(int index) { return Wrap(LuaConverter<LuaFunctionRef>::Get(index)); }
    static bool Check(int index) { return LuaConverter<LuaFunctionRef>::Check(index); }
};
