// The module Quorril, and its functions for texts, time, the device and the platform's services.
#include "lua_api/quorril/quorril.h"

#include "app/game_app_vers.h"
#include "app/iap.h"
#include "app/services/analytics.h"
#include "data/localization.h"
#include "data/player_names.h"
#include "foundation/log/debug_util.h"
#include "foundation/log/tiny_perf.h"
#include "foundation/toolbox/gameware.h"
#include "lua_core/components/global_timer.h"
#include "lua_core/lua_rgs_helper.h"
#include "platform/host/activity.h"
#include "platform/host/social.h"
#include "ui/frames/w4ui_2d_parent.h"

namespace {

LuaResults LoadLangFile(std::string_view name) {
    return {MBLocalization::LoadLuaTextFile(name) ? 1 : 0};
}

void OpenUrl(const std::optional<std::string>& url) {
    if (!url) return FWDebugUtil::LogError("openUrl parameters error");
    if (!url->empty()) HostActivity::Get().OpenUrl(*url);
}

void OnLoginResult() {
    const HostSocial& social = HostSocial::Get();
    if (social.IsLoggedIn()) {
        FWDebugUtil::Log("FB Login ok. {0}", social.userId());
    } else {
        FWDebugUtil::Log("FB Login failed.");
    }
    W4UI2DParent::CallOnEvent("FB_LOGIN", {social.userId()});
}

void FBLogin() {
    HostSocial::Get().LogInWithReadPermissions({"public_profile", "email"}, OnLoginResult);
}

void MyShare() {
    const std::optional<std::string> link = GameAppVers::RouteText(GameAppVers::ShareKey());
    if (!link) ThrowNullReference();
    HostActivity::Get().ShareText(MBLocalization::Find("text_app.SHARE-TITLE").value_or(""), *link);
}

void AddTextFunctions(LuaScope& quorril) {
    quorril.FunctionX("LoadLangFile", LoadLangFile)
        .FunctionX("MakeLangAssetUri", MBLocalization::MakeLangAssetUri)
        .FunctionX("GetPwdMD5", qn_gameware::Md5Sum)
        .FunctionX("StringCompress", qn_gameware::StrCompress)
        .FunctionX("StringUncompress", qn_gameware::StrUncompress)
        .FunctionX("GetRandomName", [](bool girl) { return TidyAutoNamed::Get1(!girl); });
}

void AddDeviceFunctions(LuaScope& quorril) {
    quorril.FunctionX("GetDeviceID", iap::GetDevToken)
        .FunctionX("IsCN", [] { return GameAppVers::DeviceSpeaks("zh"); })
        .FunctionX("IsJP", [] { return GameAppVers::DeviceSpeaks("ja"); })
        .FunctionX("GetLang", qn_gameware::GetCurLang)
        .FunctionX("GetIMEI", qn_gameware::DeviceIMEI)
        .FunctionX("IsIOS", [] { return 0; })
        .FunctionX("GetTickCount", LuaToAddonMgr::GetTickCount)
        .FunctionX("GetUpdateTickCount", [] { return GameMod::GlobalTimer::instance->tickUpdate; })
        .FunctionX("GetPerfTick", [] { return static_cast<double>(Ostrel::TinyPerf::GetTick()); });
}

void AddServiceFunctions(LuaScope& quorril) {
    quorril.FunctionX("OpenUrl", OpenUrl)
        .FunctionX("FBLogin", FBLogin)
        .FunctionX("MyShare", MyShare)
        .FunctionX("FlushGold", [] { W4UI2DParent::CallOnEvent("ZANDROVE_FLUSH_GOLD"); })
        .FunctionX("BuyItem", iap::BuyItem)
        .FunctionX("Restore", iap::Restore)
        .FunctionX("Consume", iap::Consume)
        .FunctionX("DeleteBill", qn_gameware::DeleteBill)
        .FunctionX("CheckBill", qn_gameware::CheckBill)
        .FunctionX("OpenGDPR", [] { HostActivity::Get().ShowGDPR(); })
        .FunctionX("Firebase_LogEvent", GoogleFirebaseMgr::LogEvent)
        .FunctionX("FirebaseEventLevelUp", [](LuaInt64 level, const std::string& character) {
            GoogleFirebaseMgr::EventLevelUp(level.value, character);
        });
}

}  // namespace

void GameMod::LuaToGameFunc::Register() {
    auto quorril = Lua::RgsM("Quorril");
    AddScriptFunctions(quorril);
    AddTextFunctions(quorril);
    AddFileFunctions(quorril);
    AddDeviceFunctions(quorril);
    AddLoadFunctions(quorril);
    LuaToNetwork::AddFunctions(quorril);
    LuaToLoadAsset::AddFunctions(quorril);
    LuaToLogger::AddFunctions(quorril);
    LuaToGMConfig::AddFunctions(quorril);
    LuaToGoogleMobileAds::AddFunctions(quorril);
    LuaToHttpRequest::AddFunctions(quorril);
    LuaToPlaySound::AddFunctions(quorril);
    AddServiceFunctions(quorril);
}
