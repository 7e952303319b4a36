// The activity of both desktop hosts.
#include "platform/host/activity.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/engine/core/log.h"
#include "platform/engine/system/application.h"
#include "platform/host/host.h"
#include "platform/pack/files.h"

namespace {

constexpr const char* ORDER_COUNT_KEY = "sandboxOrders";
constexpr const char* GALLERY_FOLDER = "gallery";

// Orders are numbered across runs, since a purchase record is named after its order. The number is on the disk
// before the order is answered: a run that ended first would give the next order the same name, and the save would
// take it for one already delivered.
void Buy(const std::string& parameter) {
    if (!Host::IsSandbox()) return Host::Reply("buy_err this device has no store");
    const int order = PlayerPrefs::GetInt(ORDER_COUNT_KEY) + 1;
    PlayerPrefs::SetInt(ORDER_COUNT_KEY, order);
    PlayerPrefs::Save();
    Host::Reply(fmt::format("buy_rst {} TEST-{} sandbox unpaid", parameter.substr(0, parameter.find(' ')), order));
}

bool WritesSimplifiedChinese() {
    const std::string language = Application::systemLanguage();
    for (const char* traditional : {"TW", "HK", "MO", "Hant"}) {
        if (language.find(traditional) != std::string::npos) return false;
    }
    return language.starts_with("zh");
}

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const char byte : text) encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    return encoded;
}

class DesktopActivity final : public HostActivity {
public:
    void init_google(const std::string& object, const std::string& method) override {
        Host::Record({"init_google", object, method});
        Host::SetReceiver(object, method);
    }

    int cmd_google(const std::string& command, const std::string& parameter) override {
        Host::Record({"cmd_google", command, parameter});
        if (command == "buy") Buy(parameter);
        if (command == "restore" && !Host::IsSandbox()) Host::Reply("buy_err this device has no store");
        return command == "isCN" && WritesSimplifiedChinese() ? 1 : 0;
    }

    std::string GetUniquePsuedoID() override {
        Host::Record({"GetUniquePsuedoID"});
        return SystemInfo::Get().deviceUniqueIdentifier;
    }

    std::string GetGAID() override {
        Host::Record({"GetGAID"});
        return {};
    }

    // Nothing leaves a desktop host, so there is nothing to consent to.
    void CheckForConsent() override {
        Host::Record({"CheckForConsent"});
        Host::Reply("eea 0");
    }

    void ShowGDPR() override { Host::Record({"ShowGDPR"}); }

    void FB_logAdImpressionEvent(const std::string& event) override {
        Host::Record({"FB_logAdImpressionEvent", event});
    }

    void FB_logAchieveLevelEvent(const std::string& level) override {
        Host::Record({"FB_logAchieveLevelEvent", level});
    }

    void save_into_gallery(const std::string& file) override {
        Host::Record({"save_into_gallery", file});
        Guarded("saving into the gallery", [&] {
            const auto gallery = std::filesystem::path(Application::persistentDataPath()) / GALLERY_FOLDER;
            std::filesystem::create_directories(gallery);
            ReplaceFile(gallery / std::filesystem::path(file).filename(), ReadFile(file));
        });
    }

    void OpenUrl(const std::string& url) override {
        Host::Record({"OpenUrl", url});
        Application::OpenUrl(url);
    }

    // A new e-mail is the nearest that a desktop has to a share sheet.
    void ShareText(const std::string& title, const std::string& text) override {
        Host::Record({"ShareText", title, text});
        Application::OpenUrl(fmt::format("mailto:?subject={}&body={}", PercentEncoded(title), PercentEncoded(text)));
    }
};

}  // namespace

HostActivity& HostActivity::Get() {
    static DesktopActivity activity;
    return activity;
}
