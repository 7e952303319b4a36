// Everything that a binding needs: registration scopes, readers and pushers, checks, and calls back into Lua.
//
//     void LuaToLamp::Register() {
//         Lua::RgsM("Garden")
//             .Constant("maxLamps", 12)
//             .FunctionX("Rename", [](int id, std::string name) { Garden::Find(id)->SetName(name); })
//             .FunctionX("Size", [] { return std::tuple(Garden::width, Garden::height); })
//             .FunctionX("AtDusk", [](std::function<void(int)> callback) { Garden::onDusk = callback; })
//             .FunctionX("Sum", [](lua_State*) { return Lua::Put(Lua::Get<int>(1) + Lua::Get<int>(2)); });
//
//         Lua::RgsClass<Lamp, Component>("Lamp")
//             .ClassType()
//             .Method("Toggle", &Lamp::Toggle, 1, "Usage: Toggle()")
//             .FunctionX("Dim", [](Ref<Lamp> lamp, std::optional<float> to) { lamp->Dim(to.value_or(0.5f)); })
//             .Property("color", &Lamp::color, &Lamp::SetColor);
//     }
//
// binding/converters.h lists the types that may be arguments and results, binding/scope.h what a scope offers.
// To fail, throw: a LuaError reaches the script bare, any other exception (such as `->` on a false Ref) behind
// "[SafeCall] : exception \n". Never call lua_error, luaL_error, luaL_check* or lua_call, and never catch (...).
#pragma once

#include <string_view>
#include <type_traits>

#include "lua_core/binding/safe_call.h"
#include "lua_core/binding/scope.h"

// All of it works on the current state, LuaToAddonMgr::m_L. The protected calls come from LuaCalls.
class LuaRgsHelper : public LuaCalls, public LuaConversion {
public:
    using RgsModule = LuaScope;
    using RgsObject = LuaScope;
    using SafeCall = LuaSafeCall;

    // The table at a dotted global path, made as needed. Throws when a value that is no table is in the way.
    static RgsModule RgsM(std::string_view name) { return RgsModule(name); }
    static void PushModule(std::string_view name);
    // The members serve the class table and every handle of a T. Those of the base are found too.
    template <class T, class Base = void>
    static RgsObject RgsClass(std::string_view name) {
        return RgsObject(name, typeid(T), std::is_void_v<Base> ? nullptr : &typeid(Base),
                         LuaConverter<LuaHandleOf<T>>::Check);
    }

    template <class T>
    static decltype(auto) Get(int index) {
        return LuaConverter<std::remove_cvref_t<T>>::Get(index);
    }
    // Returns the number of values pushed, which is 1 unless it is a tuple.
    template <class T>
    static int Put(const T& value) {
        return LuaTypedFunction::PutResults(value);
    }
    static int PutNil() { return Put(nullptr); }
    static int PutVarObject(const LuaValue& value) { return Put(value); }
    static LuaValue GetVarObject(int index) { return Get<LuaValue>(index); }
    static Ref<GameObject> GetGameObject(int index) { return Get<Ref<GameObject>>(index); }
    static Ref<Transform> GetTransform(int index) { return Get<Ref<Transform>>(index); }
    template <std::derived_from<Component> T>
    static Ref<T> GetComponent(int index) {
        return Get<Ref<T>>(index);
    }
    static LuaTableRef GetTable(int index) { return Get<LuaTableRef>(index); }
    // Any value as text: LuaValue::ToString, the script's tostring for a table or a function, and "nil" past the
    // last argument. An explicit nil and a dead handle are argument errors.
    static std::string GetAnyText(int index);

    // An explicit nil counts.
    static bool IsArg(int index) { return IsType<LuaValue>(index); }
    template <class T>
    static bool IsType(int index) {
        return LuaConverter<T>::Check(index);
    }
    // Tests consecutive slots.
    template <class... Types>
    static bool CheckTypes(int begin) {
        return (IsType<Types>(begin++) && ...);
    }

    // Raises the usage text unless there are exactly that many arguments.
    static int ArgCheck(int count, std::string_view usage) {
        Require(lua_gettop(State()) == count, usage);
        return count;
    }
    // Raises the text unless the condition holds.
    static void Require(bool condition, std::string_view text) {
        if (!condition) throw LuaError(std::string(text));
    }
    // The first argument; raises the text unless that is a live T.
    template <class T>
    static LuaHandleOf<T> Self(std::string_view invalid) {
        Require(IsType<LuaHandleOf<T>>(1), invalid);
        return Get<LuaHandleOf<T>>(1);
    }

    // Empty for no function. ConvertionDelegateV says how it calls.
    template <class... Args>
    static std::function<void(Args...)> MakeDelegateV(LuaFunctionRef function) {
        return LuaConverter<std::function<void(Args...)>>::Wrap(std::move(function));
    }
};

using Lua = LuaRgsHelper;
