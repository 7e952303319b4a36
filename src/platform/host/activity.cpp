// The activity of both desktop hosts.
#include "platform/host/activity.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <sstream>
#include <vector>

#include "platform/engine/core/log.h"
#include "platform/engine/core/time.h"
#include "platform/engine/system/application.h"
#include "platform/host/host.h"
#include "platform/pack/files.h"

namespace {

constexpr const char* ORDER_COUNT_KEY = "sandboxOrders";
// The orders answered that the game has not yet said it keeps, "ITEM ORDER" on each line. Like a real store, the
// sandbox delivers them again at every start until then.
constexpr const char* UNCONSUMED_KEY = "sandboxUnconsumed";
constexpr const char* GALLERY_FOLDER = "gallery";

std::vector<std::string> Unconsumed() {
    std::vector<std::string> orders;
    std::istringstream lines(PlayerPrefs::GetString(UNCONSUMED_KEY));
    for (std::string line; std::getline(lines, line);) orders.push_back(line);
    return orders;
}

void SetUnconsumed(const std::vector<std::string>& orders) {
    PlayerPrefs::SetString(UNCONSUMED_KEY, fmt::format("{}", fmt::join(orders, "\n")));
}

void Deliver(const std::string& purchase) {
    Host::Reply(fmt::format("buy_rst {} sandbox unpaid", purchase));
}

// The count to go on from when the preferences that held it could not be read: the seconds since 2020 by the
// calendar, past any count that the same folder reached one order at a time.
int CountAfterLoss() {
    constexpr std::chrono::sys_days YEAR_2020{std::chrono::year{2020} / 1 / 1};
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::Now() - YEAR_2020).count();
    return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max() / 2));
}

// Orders are numbered across runs, since a purchase record is named after its order. The number is on the disk
// before the order is answered, and an order whose number cannot be stored is refused: a run that ended first would
// give the next order the same name, and the save would take it for one already delivered. For the same reason the
// count does not start again at 1 when the preferences were lost.
void Buy(const std::string& parameter) {
    if (!Host::IsSandbox()) return Host::Reply("buy_err this device has no store");
    const int count = PlayerPrefs::GetInt(ORDER_COUNT_KEY, PlayerPrefs::Lost() ? CountAfterLoss() : 0);
    // Past the last number the count would wrap round to numbers already given.
    if (count == std::numeric_limits<int>::max())
        return Host::Reply("buy_err the test store has no order numbers left");
    const int order = count + 1;
    PlayerPrefs::SetInt(ORDER_COUNT_KEY, order);
    const std::vector<std::string> earlier = Unconsumed();
    std::vector<std::string> orders = earlier;
    orders.push_back(fmt::format("{} TEST-{}", parameter.substr(0, parameter.find(' ')), order));
    SetUnconsumed(orders);
    if (PlayerPrefs::Save()) return Deliver(orders.back());
    // The number stays taken, so that it is never handed out, but the refused order is not delivered later.
    SetUnconsumed(earlier);
    Host::Reply("buy_err the test store cannot record the order");
}

void Consume(const std::string& order) {
    std::vector<std::string> orders = Unconsumed();
    if (std::erase_if(orders, [&](const std::string& line) { return line.substr(line.find(' ') + 1) == order; }) > 0) {
        SetUnconsumed(orders);
    }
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
        if (Host::IsSandbox()) std::ranges::for_each(Unconsumed(), Deliver);
    }

    int cmd_google(const std::string& command, const std::string& parameter) override {
        Host::Record({"cmd_google", command, parameter});
        if (command == "buy") Buy(parameter);
        if (command == "consume" && Host::IsSandbox()) Consume(parameter);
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
