// The device's side of the game: what its four services (activity.h, ads.h, analytics.h, social.h) have in common.
// A service never answers inside the call, but on the main thread in a later frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

class Host {
public:
    enum class Kind {
        // A device with no store and no ad network. It never grants what did not happen.
        Offline,
        // Grants test purchases and plays test ads.
        Sandbox,
    };

    // One call of a service: the method's name, then its arguments as texts.
    using Call = std::vector<std::string>;

    // Chooses the desktop host until the engine ends; without it the host is the offline one.
    static void Start(Kind kind);
    static Kind kind();
    static bool IsSandbox() { return kind() == Kind::Sandbox; }

    // Runs the callback in the next frame, whatever the time scale, in the order of the calls.
    static void Post(std::function<void()> callback);
    // Posts a reply of the activity, such as "buy_err no store", to the receiver. Without one it is lost.
    static void Reply(std::string text);
    // The object and the registered method that replies are sent to.
    static void SetReceiver(std::string object, std::string method);

    // Every method of a service reports itself here.
    static void Record(const Call& call);
    // Until the engine ends, the observer hears of every call.
    static void SetCallObserver(std::function<void(const Call&)> observer);
};
