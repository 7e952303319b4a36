// The activity of both desktop hosts.
#include "platform/host/activity.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <sstream>
#include <vector>

#include "platform/engine/core/log.h"
#include "platform/engine/system/application.h"
#include "platform/engine/system/engine_state.h"
#include "platform/host/host.h"
#include "platform/pack/files.h"

namespace {

constexpr const char* ORDER_COUNT_KEY = "sandboxOrders";
// The orders answered that the game has not yet said it keeps, "ITEM ORDER" on each line. Like a real store, the
// sandbox delivers them again at every start until then.
constexpr const char* UNCONSUMED_KEY = "sandboxUnconsumed";
constexpr const char* GALLERY_FOLDER = "gallery";
constexpr const char* ORDER_PREFIX = "TEST-";
// Where the game keeps a record of each purchase, named after its order, until its goods are saved.
constexpr const char* RECORD_FOLDER = "bill";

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

// The number of one of our orders, "TEST-12" or a record of it such as "TEST-12.unreadable-1"; 0 for another name.
int OrderNumber(std::string_view name) {
    if (!name.starts_with(ORDER_PREFIX)) return 0;
    name.remove_prefix(std::string_view(ORDER_PREFIX).size());
    int number = 0;
    const auto [end, failure] = std::from_chars(name.data(), name.data() + name.size(), number);
    return failure == std::errc() && (end == name.data() + name.size() || *end == '.') ? number : 0;
}

// Of the orders that the game has told us in this run that it keeps.
struct KeptOrders {
    int highest = 0;
};

// Of the purchase records that the game keeps; those kept aside as unreadable count too.
int HighestRecorded() {
    int highest = 0;
    try {
        const auto folder = std::filesystem::path(Application::persistentDataPath()) / RECORD_FOLDER;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            highest = std::max(highest, OrderNumber(entry.path().filename().string()));
        }
    } catch (const std::filesystem::filesystem_error&) {
        // A folder that is missing or cannot be listed holds none that we can see.
    }
    return highest;
}

// Orders are numbered across runs, since a purchase record is named after its order. The number is on the disk
// before the order is answered, and an order whose number cannot be stored is refused: a run that ended first would
// give the next order the same name, and the save would take it for one already delivered. For the same reason a new
// order goes past every one that the game knows, whatever the preferences hold: they may have been lost or replaced.
void Buy(const std::string& parameter) {
    if (!Host::IsSandbox()) return Host::Reply("buy_err this device has no store");
    const int highest =
        std::max({PlayerPrefs::GetInt(ORDER_COUNT_KEY, 0), EngineState<KeptOrders>().highest, HighestRecorded()});
    // Past the last number the count would wrap round to numbers already given.
    if (highest == std::numeric_limits<int>::max())
        return Host::Reply("buy_err the test store has no order numbers left");
    const int order = highest + 1;
    PlayerPrefs::SetInt(ORDER_COUNT_KEY, order);
    const std::vector<std::string> earlier = Unconsumed();
    std::vector<std::string> orders = earlier;
    orders.push_back(fmt::format("{} {}{}", parameter.substr(0, parameter.find(' ')), ORDER_PREFIX, order));
    SetUnconsumed(orders);
    if (PlayerPrefs::Save()) return Deliver(orders.back());
    // The number stays taken, so that it is never handed out, but the refused order is not delivered later.
    SetUnconsumed(earlier);
    Host::Reply("buy_err the test store cannot record the order");
}

void Consume(const std::string& order) {
    int& highest = EngineState<KeptOrders>().highest;
    highest = std::max(highest, OrderNumber(order));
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
            ReplaceFile(gallery / std::filesystem::path(file).filename(), ReadStoredFile(file));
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
