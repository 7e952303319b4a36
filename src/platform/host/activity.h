// init_google and cmd_google are fixed, since a device's host answers to them and the host's calls are reported so.
// The host activity: the store, the device's ids, consent, the gallery and the share sheet.
#pragma once

#include <string>

class HostActivity {
public:
    // That of the running host.
    static HostActivity& Get();

    virtual ~HostActivity() = default;

    // Names the object and the method that receive the replies: a kind word, a blank and a payload.
    virtual void init_google(const std::string& object, const std::string& method) = 0;
    // "buy" is answered by "buy_rst ITEM ORDER STORE RECEIPT" or "buy_err REASON". "consume ORDER" tells the store
    // that the game keeps what was bought: until then the store delivers the order again at each start. "npa",
    // "isCN", "getADHeight" and "getADWidth" answer with their result.
    virtual int cmd_google(const std::string& command, const std::string& parameter) = 0;

    virtual std::string GetUniquePsuedoID() = 0;
    // The advertising id; empty when there is none.
    virtual std::string GetGAID() = 0;

    // Answered by "eea 1" where consent rules apply, else by "eea 0".
    virtual void CheckForConsent() = 0;
    virtual void ShowGDPR() = 0;

    virtual void FB_logAdImpressionEvent(const std::string& event) = 0;
    virtual void FB_logAchieveLevelEvent(const std::string& level) = 0;

    virtual void save_into_gallery(const std::string& file) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    // Offers a plain text to the device's other applications.
    virtual void ShareText(const std::string& title, const std::string& text) = 0;
};
