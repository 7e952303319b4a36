// The analytics service of both desktop hosts: always available, and nothing leaves the machine.
#include "platform/host/analytics.h"

#include <fmt/format.h>

#include "platform/host/host.h"

namespace {

// Keeps no state of its own: each method turns its arguments into texts and hands them to
// Host::Record, so a call observer sees the game's analytics traffic in the order of the calls.
class DesktopAnalytics final : public HostAnalytics {
public:
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) override {
        Host::Record({"CheckAndFixDependencies"});
        // Posted, not called here, so that the caller gets its answer after this method has
        // returned. The callback is moved into the closure because the parameter is gone by then.
        Host::Post([onDone = std::move(onDone)] { onDone(DependencyStatus::Available); });
    }

    void SetCollectionEnabled(bool enabled) override {
        Host::Record({"SetCollectionEnabled", fmt::to_string(enabled)});
    }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        Host::Record({"SetUserProperty", name, value});
    }

    void SetUserId(const std::string& id) override { Host::Record({"SetUserId", id}); }

    void SetSessionTimeout(std::chrono::minutes timeout) override {
        Host::Record({"SetSessionTimeout", fmt::to_string(timeout.count())});
    }

    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        Host::Call call{"LogEvent", name};
        for (const Parameter& parameter : parameters) {
            call.push_back(parameter.name);
            // The variant holds a text or an integer, and both end as text. An event "win" with
            // the parameter level = 5 is recorded as "LogEvent", "win", "level", "5".
            call.push_back(std::visit([](const auto& value) { return fmt::to_string(value); }, parameter.value));
        }
        Host::Record(call);
    }

    void Release() override { Host::Record({"ReleaseAnalytics"}); }
};

}  // namespace

HostAnalytics& HostAnalytics::Get() {
    static DesktopAnalytics analytics;
    return analytics;
}
