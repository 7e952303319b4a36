// The social network of both desktop hosts: the sandbox has one test user, and offline nothing succeeds.
#include "platform/host/social.h"

#include "platform/engine/system/engine_state.h"
#include "platform/host/host.h"

namespace {

constexpr const char* TEST_USER = "sandbox-user";

// Both flags change only in posted callbacks, so IsInitialized and IsLoggedIn keep their old
// answer until a later frame.
class DesktopSocial final : public HostSocial {
public:
    // It has no dialogs, so it never hides the game.
    void Init(std::function<void()> onDone, std::function<void(bool)>) override {
        Host::Record({"SocialInit"});
        // Posted ahead of onDone, and posts run in order, so onDone already finds IsInitialized
        // true.
        Host::Post([this] { mInitialized = true; });
        Host::Post(std::move(onDone));
    }

    bool IsInitialized() const override { return mInitialized; }
    void ActivateApp() override { Host::Record({"ActivateApp"}); }

    void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> onDone) override {
        Host::Call call{"LogInWithReadPermissions"};
        // The permissions follow the method's name one by one: two of them make a record of three
        // texts.
        call.insert(call.end(), permissions.begin(), permissions.end());
        Host::Record(call);
        // Again ahead of onDone, which runs offline too; the caller learns from IsLoggedIn whether
        // the login succeeded.
        Host::Post([this] { mLoggedIn = Host::IsSandbox(); });
        Host::Post(std::move(onDone));
    }

    bool IsLoggedIn() const override { return mLoggedIn; }
    std::string userId() const override { return mLoggedIn ? TEST_USER : ""; }

    void ShareLink(const std::string& link, std::function<void(const ShareResult&)> onDone) override {
        Host::Record({"ShareLink", link});
        Host::Post([onDone = std::move(onDone)] {
            // The test is needed here because the loop's own check for an empty callback sees only
            // this closure, which is never empty.
            if (onDone) onDone({.error = Host::IsSandbox() ? "" : "this device has no social network"});
        });
    }

private:
    bool mInitialized = false;
    bool mLoggedIn = false;
};

}  // namespace

HostSocial& HostSocial::Get() {
    return EngineState<DesktopSocial>();
}
