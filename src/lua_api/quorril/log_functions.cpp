// Quorril's functions for the log and the diagnostics client.
#include <deque>

#include "foundation/diagnostics/tcp_client.h"
#include "foundation/log/debug_util.h"
#include "foundation/log/tiny_perf.h"
#include "foundation/services.h"
#include "foundation/toolbox/ip_address.h"
#include "lua_api/quorril/quorril.h"
#include "lua_core/lua_rgs_helper.h"

namespace {

using GM_TOOL::TcpClient;

std::string TextOfOther(lua_State* L, int index) {
    if (const LuaValue object = LuaObjectStore::GetObject(index); !object.IsNil()) return object.ToString();
    const LuaStackGuard guard(L);
    lua_getglobal(L, "tostring");
    lua_pushvalue(L, index);
    Lua::CallThrough(1, 1);
    return Lua::Get<std::string>(-1);
}

// `texts` keeps what the argument views.
FormatArg ReadFormatArg(lua_State* L, int index, std::deque<std::string>& texts) {
    switch (lua_type(L, index)) {
        case LUA_TNIL: return "(nil)";
        case LUA_TBOOLEAN: return Lua::Get<bool>(index);
        case LUA_TNUMBER: return Lua::Get<double>(index);
        case LUA_TSTRING: return Lua::Get<std::string_view>(index);
        default: return texts.emplace_back(TextOfOther(L, index));
    }
}

// A single argument is no format.
template <LOG_TYPE TYPE>
int Log(lua_State* L) {
    std::deque<std::string> texts;
    std::vector<FormatArg> arguments;
    for (int index = 2; index <= lua_gettop(L); ++index) arguments.push_back(ReadFormatArg(L, index, texts));
    const auto message = Lua::Get<std::string>(1);
    FWDebugUtil::Write(TYPE, "[LUA]" + (arguments.empty() ? message : FormatList(message, arguments)));
    return 0;
}

int LogPerf(lua_State* L) {
    const Ostrel::TinyPerf timing(Lua::Get<std::string>(1));
    if (lua_gettop(L) == 0) lua_pushnil(L);
    LuaToAddonMgr::PushTraceback();
    lua_insert(L, -2);
    LuaToAddonMgr::CallFunction(0, 0);
    return 0;
}

bool StrIsIP(const std::string& text) {
    return IpAddress::TryParse(text).has_value();
}

void GMReconnect(bool disconnect, const std::string& address) {
    if (disconnect && TcpClient::Connected()) TcpClient::DisconnectServer();
    if (!disconnect && StrIsIP(address)) TcpClient::ReconnectServer(address);
}

}  // namespace

void GameMod::LuaToLogger::AddFunctions(LuaScope& quorril) {
    quorril.FunctionX("Log", Log<LOG_TYPE::Note>)
        .FunctionX("LogNote", Log<LOG_TYPE::Note>)
        .FunctionX("LogError", Log<LOG_TYPE::Error>)
        .FunctionX("LogWarning", Log<LOG_TYPE::Warning>)
        .FunctionX("LogPerf", LogPerf);
}

void GameMod::LuaToGMConfig::AddFunctions(LuaScope& quorril) {
    quorril.FunctionX("GMReconnect", GMReconnect)
        .FunctionX("GMLoad", [] { TcpClient::Load(AppRoot::rootObject()); })
        .FunctionX("SetGMConfig", TcpClient::SaveConfig)
        .FunctionX("GetGMConfig", TcpClient::LoadConfig)
        .FunctionX("GetGMConnected", TcpClient::Connected)
        .FunctionX("StrIsIP", StrIsIP);
}
