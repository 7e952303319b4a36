// The Lua functions that scripts have attached to a component, by event name.
#pragma once

#include <map>
#include <memory>
#include <string>

class LuaFunction;

// A base for such components. Each function is disposed when it is replaced or cleared.
class ScriptFunctions {
public:
    // None only removes the earlier one.
    void SetScriptFunc(const std::string& key, std::shared_ptr<LuaFunction> function);
    void ClearScriptFunc();

protected:
    ~ScriptFunctions() = default;

private:
    std::map<std::string, std::shared_ptr<LuaFunction>> callbackFunc;
};
