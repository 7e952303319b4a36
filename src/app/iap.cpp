/*
 * Carries commands to the host activity and sorts its replies to handlers. The static calls go
 * through the single instance to the virtual do_cmd, which iap_apple passes on to the host.
 * Replies return through CallbackFromPlugin, which looks up the kind word and gives the payload to
 * one function; these update shared state such as device_id and IsEEA, raise events for the
 * frames, or answer with a further command. Init must come before any command, since it makes the
 * instance.
 */
#include "app/iap.h"

#include <map>
#include <nlohmann/json.hpp>
#include <random>

#include "app/game_app.h"
#include "app/game_app_vers.h"
#include "app/services/ad_replies.h"
#include "foundation/config/game_global.h"
#include "foundation/log/debug_util.h"
#include "foundation/text/strings.h"
#include "foundation/toolbox/gameware.h"
#include "platform/host/activity.h"
#include "platform/host/social.h"
#include "ui/frames/w4ui_2d_parent.h"

namespace {

// Used both to register the method and to tell the host what to call, so the two cannot drift
// apart.
constexpr const char* REPLY_METHOD = "CallbackFromPlugin";
constexpr const char* PLACEHOLDER_DEVICE_ID = "PCUUID FOR TST";
// What "share_rst" says when the player has chosen the social network.
constexpr std::string_view SHARE_SOCIALLY = "2";

// Not from the game's generator, which a seed repeats.
std::string NewGuid() {
    std::random_device entropy;
    // The 4 marks a random GUID, and y becomes 8, 9, a or b, as the variant bits require. A draw
    // of 27 gives b for an x (27 % 16 = 11) and also b for the y (27 % 4 = 3).
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
        if (digit == 'y') digit = "89ab"[entropy() % 4];
    }
    return guid;
}

void OnPurchaseError(const std::string& reason) {
    FWDebugUtil::Log("IAP err:{0}", reason);
    W4UI2DParent::CallOnEvent("IAP_RST_ERR", {reason});
}

// The record is stored enciphered, so only its order id may be logged. Once the record is on the disk, the next
// start delivers the order from it; until then, the store is not told that it arrived, and delivers it again.
void OnPurchase(const std::string& record) {
    const std::string order = qn_gameware::AddBill(record);
    FWDebugUtil::Log("IAP rst:{0}", order);
    if (!order.empty() && qn_gameware::IsBillStored(order)) iap::Consume(order);
    // Raised whether or not the order was consumed, so the frames hear of a purchase even when its
    // bill is not on the disk yet.
    W4UI2DParent::CallOnEvent("IAP_RST_OK", {order, record});
}

void OnDeviceId(const std::string& id) {
    FWDebugUtil::Log("uuid rst:{0}", id);
    // The host's word for no id is the text "null", which leaves a known id as it is: with "abc"
    // held, it stays "abc" and is logged as final.
    if (id != "null") {
        iap::device_id = id;
    } else if (iap::device_id.empty()) {
        return;
    }
    FWDebugUtil::Log("**** final device_id:[{0}]", iap::device_id);
}

void OnHead(const std::string& result) {
    if (result == "fail") return FWDebugUtil::Log("head fail!!!");
    FWDebugUtil::Log("head ok: {0}", result);
}

void OnConsent(const std::string& applies) {
    // Any other answer leaves the flag at its earlier value and raises no event.
    if (applies == "1") {
        GameGlobal::IsEEA = 1;
        W4UI2DParent::CallOnEvent("ZANDROVE_FLUSH_EEA");
    }
    FWDebugUtil::Log("eea {0}", GameGlobal::IsEEA);
}

void ShareCallback(const HostSocial::ShareResult& result) {
    if (result.cancelled || !result.error.empty()) return FWDebugUtil::Log("FB share fail: {0}", result.error);
    if (result.postId.empty()) return FWDebugUtil::Log("FB share ok.");
    FWDebugUtil::Log("FB share ok. {0}", result.postId);
}

void OnShare(const std::string& choice) {
    const nlohmann::json* route = GameAppVers::mRouteCfg();
    // The key is checked first because RouteText throws for a missing one. A null entry or one
    // that is no text comes back as an empty link, and then nothing is shared.
    if (choice == SHARE_SOCIALLY && route && route->contains(GameAppVers::ShareKey())) {
        const std::string link = GameAppVers::RouteText(GameAppVers::ShareKey()).value_or("");
        if (!link.empty()) HostSocial::Get().ShareLink(link, ShareCallback);
    }
    FWDebugUtil::Log("share_rst {0}", choice);
}

// For kinds that are known but need no action; without an entry they would be logged as unknown.
void Ignore(const std::string&) {}

}  // namespace

REGISTER_TYPE(iap, Component, "iap") {
    type.Method(REPLY_METHOD, &iap::CallbackFromPlugin)
        .Method("ShowShop", [](iap&) { iap::ShowShop(); })
        .Method("StartLogin", [](iap&) { iap::StartLogin(); })
        .Method("SwitchAccount", [](iap&) { iap::SwitchAccount(); })
        .Method("clearAllNotification", [](iap&) { iap::clearAllNotification(); })
        .Method("getDebug", [](iap&) { iap::getDebug(); });
}

REGISTER_TYPE(iap_apple, iap, "iap_apple") {}

std::string iap::device_id = PLACEHOLDER_DEVICE_ID;

void iap::Init() {
    if (sInstance) return;
    // The instance is stored before DoInit gives the host its reply method, because a purchase
    // reply leads to Consume, which needs it.
    sInstance = GameApp::CreateManager<iap_apple>("iap_apple");
    sInstance->DoInit();
}

void iap::DoInit() {
    Service<HostBridge>::Provide(this);
    // The id is static and outlives the component, so the placeholder is put back when the engine
    // ends.
    Engine::Get().AtShutdown([] { device_id = PLACEHOLDER_DEVICE_ID; });
    do_init(name(), REPLY_METHOD);
    device_id = qn_gameware::DeviceIdForAdmob();
    FWDebugUtil::Log("do_init in device: {0}", device_id);
}

void iap::BuyItem(const std::string& itemName) {
    sInstance->do_cmd("buy", itemName + " 0 0");
}

void iap::Consume(const std::string& order) {
    sInstance->do_cmd("consume", order);
}

void iap::Restore() {
    sInstance->do_cmd("restore", "");
}

void iap::ShowShop() {
    sInstance->do_cmd("shop", NewGuid());
}

void iap::StartLogin() {
    sInstance->do_cmd("login", "");
}

void iap::SwitchAccount() {
    sInstance->do_cmd("switch", "");
}

void iap::AlertMsg(int sec, const std::string& msg) {
    // Zero or negative seconds send nothing. For 60 and "Energy is full" the parameter is "60
    // Energy is full".
    if (sec > 0) sInstance->do_cmd("alert", Format("{0} {1}", sec, msg));
}

void iap::clearAllNotification() {
    sInstance->do_cmd("cancelalert", "");
}

void iap::getDebug() {
    sInstance->do_cmd("getDebug", "");
}

void iap::CallbackFromPlugin(const std::string& str) {
    static const std::map<std::string_view, void (*)(const std::string& payload)> HANDLERS = {
        {"buy_err", OnPurchaseError},
        {"buy_rst", OnPurchase},
        {"uuid", OnDeviceId},
        {"head", OnHead},
        {"eea", OnConsent},
        {"admob_banner", OnBannerReply},
        {"admob_inters", OnInterstitialReply},
        {"admob_reward", OnRewardedVideoReply},
        {"share_rst", OnShare},
        {"prompt", Ignore},
        {"lang", Ignore},
        {"debug", Ignore},
    };
    // At most two parts, so a payload keeps its own blanks: "buy_err card was declined" gives
    // "buy_err" and "card was declined".
    std::vector<std::string> parts = SplitText(str, " ", 2);
    // A reply of a single word gets an empty payload here, which makes reading parts[1] valid
    // below.
    parts.resize(2);
    const auto handler = HANDLERS.find(parts[0]);
    if (handler == HANDLERS.end()) return FWDebugUtil::Log("unknown rst:{0}", str);
    handler->second(parts[1]);
}

int iap::do_init(const std::string&, const std::string&) {
    FWDebugUtil::Log("null func: do_init");
    return 0;
}

int iap::do_setcallback(const std::string&, const std::string&) {
    FWDebugUtil::Log("null func: do_setcallback");
    return 0;
}

int iap::do_cmd(const std::string& cmd, const std::string&) {
    // Logs the command word but not its parameter.
    FWDebugUtil::Log("null func: do_cmd:{0}", cmd);
    return 0;
}

// The 0 is fixed and says nothing about how the host's own initialisation went.
int iap_apple::do_init(const std::string& obj, const std::string& method) {
    HostActivity::Get().init_google(obj, method);
    return 0;
}

int iap_apple::do_cmd(const std::string& cmd, const std::string& param) {
    return HostActivity::Get().cmd_google(cmd, param);
}

std::string iap_apple::GetUniquePsuedoID() {
    return HostActivity::Get().GetUniquePsuedoID();
}

std::string iap_apple::GetGAID() {
    return HostActivity::Get().GetGAID();
}

void iap_apple::save_into_gallery(const std::string& file) {
    HostActivity::Get().save_into_gallery(file);
}
