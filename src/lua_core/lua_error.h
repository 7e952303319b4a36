// How C++ code fails towards a script. It throws; it never calls lua_error, luaL_error or luaL_check*.
#pragma once

#include <memory>
#include <stdexcept>

class LuaBase;

// Reaches the script as exactly its text. Any other exception reaches it behind the "[SafeCall]" prefix.
class LuaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    // A script's own error on its way through C++: the value, of whatever type, is raised again unchanged.
    std::shared_ptr<LuaBase> value;
};

// A script that C++ called has failed; carries its message and traceback.
class LuaScriptFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
