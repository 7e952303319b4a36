// The name Quorril is fixed, since every script calls it, those of installed updates too.
// The Lua modules Quorril, the scripts' door to the game's services, and Quorril.CONST, its settings and facts.
// docs/lua-api.md lists their members.
#pragma once

class LuaScope;

namespace GameMod {

namespace LuaToHttpRequest {
// The class HTTPRequest.
void Register();
void AddFunctions(LuaScope& quorril);
}  // namespace LuaToHttpRequest

namespace LuaToQuorril {
// Quorril.CONST.
void Register();
}  // namespace LuaToQuorril

namespace LuaToGameFunc {
// Quorril, with every group below.
void Register();
}  // namespace LuaToGameFunc

// Each adds one group of functions to the module.
void AddScriptFunctions(LuaScope& quorril);
void AddFileFunctions(LuaScope& quorril);
void AddLoadFunctions(LuaScope& quorril);

struct LuaToNetwork {
    static void AddFunctions(LuaScope& quorril);
};

struct LuaToLoadAsset {
    static void AddFunctions(LuaScope& quorril);
};

struct LuaToLogger {
    static void AddFunctions(LuaScope& quorril);
};

struct LuaToGMConfig {
    static void AddFunctions(LuaScope& quorril);
};

struct LuaToPlaySound {
    static void AddFunctions(LuaScope& quorril);
};

}  // namespace GameMod

struct LuaToGoogleMobileAds {
    static void AddFunctions(LuaScope& quorril);
};
