// The registration of one module or class. Its table is on top of the stack until the scope ends.
#pragma once

#include <string>
#include <string_view>

#include "lua_core/binding/typed_function.h"

// A function is a raw `int(lua_State*)` or a typed one; lua_rgs_helper.h has an example.
class LuaScope {
public:
    explicit LuaScope(std::string_view module);
    LuaScope(std::string_view name, const std::type_info& type, const std::type_info* base, bool (*isSelf)(int));

    template <class F>
    LuaScope& FunctionX(std::string_view name, F function, LuaChecks checks = {}) {
        PushFunction<Kind::Function>(std::move(function), std::move(checks));
        return SetFromTop(name);
    }
    // Either may be nullptr. A typed getter takes (object) and a typed setter (object, value); a pointer to a
    // field serves as both. A raw setter finds the value in slot 3.
    template <class Getter, class Setter = std::nullptr_t>
    LuaScope& PropertyX(std::string_view name, Getter getter, Setter setter = nullptr, LuaChecks checks = {}) {
        PushFunction<Kind::Function>(std::move(getter), checks);
        PushFunction<Kind::Setter>(std::move(setter), std::move(checks));
        return SetPropertyFromTop(name);
    }

    // FunctionX that checks its object: "invalid arguments to method: Class:name".
    template <class F>
    LuaScope& Method(std::string_view name, F function, int count = 0, std::string usage = {}) {
        return FunctionX(name, std::move(function), {count, std::move(usage), InvalidText(':', name)});
    }
    // PropertyX that checks its object: "invalid arguments to method: Class.name".
    template <class Getter, class Setter = std::nullptr_t>
    LuaScope& Property(std::string_view name, Getter getter, Setter setter = nullptr) {
        return PropertyX(name, std::move(getter), std::move(setter), {.invalid = InvalidText('.', name)});
    }
    // What those two call the class from here on, in place of its Lua name.
    LuaScope& ReportAs(std::string name);

    template <class T>
    LuaScope& Constant(std::string_view name, const T& value) {
        LuaTypedFunction::PutResults(value);
        return SetFromTop(name);
    }
    // Stores the value on top of the stack, and pops it.
    LuaScope& SetFromTop(std::string_view name);
    // In a class scope: adds GetClassType, and lets scripts name the type by its dotted name.
    LuaScope& ClassType();

private:
    using Kind = LuaTypedFunction::Kind;

    // Pushes nil for nullptr.
    template <Kind KIND, class F>
    void PushFunction(F function, LuaChecks checks) const {
        if (!checks.accepts) checks.accepts = mIsSelf;
        LuaCSFunction bound = LuaTypedFunction::Make<KIND>(std::move(function), checks);
        PushChecked(std::move(bound), std::move(checks));
    }
    static void PushChecked(LuaCSFunction function, LuaChecks checks);
    // Pops the getter and the setter.
    LuaScope& SetPropertyFromTop(std::string_view name);
    std::string InvalidText(char separator, std::string_view member) const;

    LuaStackGuard mGuard;
    int mTable = 0;
    std::string mName;
    const std::type_info* mType = nullptr;
    bool (*mIsSelf)(int) = nullptr;
};
