// The functions of Quorril for the network, and the class HTTPRequest that their callbacks are given.
#include "app/services/http_wrap_mgr.h"
#include "foundation/text/format.h"
#include "foundation/text/utf8.h"
#include "foundation/toolbox/gameware.h"
#include "lua_api/quorril/quorril.h"
#include "lua_core/lua_rgs_helper.h"
#include "lua_core/strings/lua_to_cstring.h"

namespace {

using Ostrel::HTTPWrapMgr;
using RequestPtr = std::shared_ptr<HTTPRequest>;

// A request's user object: the script's two functions, either of which may be null.
struct RefWeaks {
    LuaFunctionRef begin;
    LuaFunctionRef finish;
};

template <LuaFunctionRef RefWeaks::* SLOT>
void CallScript(const RequestPtr& request, const std::any& refData) {
    const auto* functions = std::any_cast<RefWeaks>(&refData);
    if (functions && functions->*SLOT) Lua::MakeDelegateV<RequestPtr>(functions->*SLOT)(request);
}

constexpr auto OnHTTPBegin = CallScript<&RefWeaks::begin>;
constexpr auto OnHTTPComplete = CallScript<&RefWeaks::finish>;

int NetWWWRequest(std::string url, const std::string& body, LuaFunctionRef begin, LuaFunctionRef finish) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) url.insert(0, "http://");
    return HTTPWrapMgr::CreateHTTPRequest(std::move(url), body.empty() ? std::nullopt : std::optional(body),
                                          RefWeaks{std::move(begin), std::move(finish)}, OnHTTPBegin, OnHTTPComplete);
}

RequestPtr OwnerOf(lua_State* L, std::string_view member) {
    if (Lua::IsType<RequestPtr>(1)) return Lua::Get<RequestPtr>(1);
    throw LuaError(
        Format(lua_istable(L, 1) ? "unknown member name {0}" : "attempt to index {0} on a nil value", member));
}

const std::string& BodyOf(const HTTPRequest& request) {
    if (!request.response()) ThrowNullReference();
    return request.response()->body;
}

int GetError(lua_State* L) {
    const RequestPtr request = OwnerOf(L, "error");
    if (const auto& response = request->response())
        return response->IsSuccess() ? Lua::PutNil() : Lua::Put(response->statusCode);
    const auto& failure = request->failure();
    return Lua::Put(failure ? failure->message + "\n" + failure->trace : "No Exception");
}

int GetBytes(lua_State* L) {
    const RequestPtr request = OwnerOf(L, "bytes");
    const std::string& body = BodyOf(*request);
    return Lua::Put(std::make_shared<LuaBytes>(body.begin(), body.end()));
}

int GetDataAsText(lua_State* L) {
    return Lua::Put(Ostrel::UTF8::Repaired(BodyOf(*OwnerOf(L, "dataAsText"))));
}

}  // namespace

void GameMod::LuaToHttpRequest::Register() {
    Lua::RgsClass<HTTPRequest>("HTTPRequest")
        .ClassType()
        .PropertyX("error", GetError)
        .PropertyX("bytes", GetBytes)
        .PropertyX("dataAsText", GetDataAsText)
        .Method("Dispose", [](const RequestPtr& request) { request->Dispose(); });
}

void GameMod::LuaToHttpRequest::AddFunctions(LuaScope& quorril) {
    quorril.FunctionX("NetWWWRequest", NetWWWRequest)
        .FunctionX("NetStopWWWRequest", HTTPWrapMgr::StopHTTPRequest)
        .FunctionX("NetGetPing", qn_gameware::MyPingByUDP);
}
