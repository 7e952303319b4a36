// The names iap and iap_apple are fixed: scripts may name the bridge's component by them, and its object is iap_apple.
// The bridge to the host activity. Commands go out as a word and a parameter; replies come back as one text, a kind
// word, a blank and a payload.
#pragma once

#include "foundation/services.h"

// By itself it has no host: it logs each call and answers 0.
class iap : public Component, public HostBridge {
public:
    // Makes the bridge under the application root, once.
    static void Init();
    // Empty before Init.
    static Ref<iap> instance() { return sInstance; }

    // These throw before Init.
    static void BuyItem(const std::string& itemName);
    // Tells the store that the order's goods are kept, so that it does not deliver them again.
    static void Consume(const std::string& order);
    static void Restore();
    static void ShowShop();
    static void StartLogin();
    static void SwitchAccount();
    // Asks for a notification in that many seconds.
    static void AlertMsg(int sec, const std::string& msg);
    static void clearAllNotification();
    static void getDebug();

    static const std::string& GetDevToken() { return device_id; }

    void CallbackFromPlugin(const std::string& str);

    virtual int do_init(const std::string& obj, const std::string& method);
    virtual int do_setcallback(const std::string& obj, const std::string& method);
    int do_cmd(const std::string& cmd, const std::string& param) override;

    std::string deviceId() override { return device_id; }
    std::string GetUniquePsuedoID() override { return {}; }
    std::string GetGAID() override { return {}; }
    void save_into_gallery(const std::string&) override {}

    // The host's pseudo-unique id from Init on, until a "uuid" reply brings another.
    static std::string device_id;

private:
    void DoInit();

    static inline Ref<iap> sInstance;
};

// The bridge that talks to the host.
class iap_apple final : public iap {
public:
    int do_init(const std::string& obj, const std::string& method) override;
    int do_setcallback(const std::string&, const std::string&) override { return 0; }
    int do_cmd(const std::string& cmd, const std::string& param) override;

    std::string GetUniquePsuedoID() override;
    std::string GetGAID() override;
    void save_into_gallery(const std::string& file) override;
};
