// The social network: login and the sharing of links.
#pragma once

#include <functional>
#include <string>
#include <vector>

class HostSocial {
public:
    struct ShareResult {
        bool cancelled = false;
        // Both are empty when there is none.
        std::string error;
        std::string postId;
    };

    // That of the running host.
    static HostSocial& Get();

    virtual ~HostSocial() = default;

    // `onShown` is told when a dialog of the network hides the game, and when it shows it again.
    virtual void Init(std::function<void()> onDone, std::function<void(bool shown)> onShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;

    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void()> onDone) = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string userId() const = 0;

    virtual void ShareLink(const std::string& link, std::function<void(const ShareResult&)> onDone) = 0;
};
