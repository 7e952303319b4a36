#include "ui/script_functions.h"

#include "lua_core/lua_reference.h"

void ScriptFunctions::SetScriptFunc(const std::string& key, LuaFunctionRef function) {
    const LuaFunctionRef former = std::exchange(callbackFunc[key], function);
    if (former && former != function) former->Dispose();
}

void ScriptFunctions::ClearScriptFunc() {
    for (const auto& [key, function] : std::exchange(callbackFunc, {})) {
        if (function) function->Dispose();
    }
}
