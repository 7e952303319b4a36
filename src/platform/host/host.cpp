/*
 * Queues callbacks and runs them from the Update of one component, which the first use of Loop
 * creates. Replies take the same queue as posted callbacks, so both keep their common order.
 */
#include "platform/host/host.h"

#include <deque>

#include "platform/engine/scene.h"
#include "platform/engine/system/engine.h"

namespace {

// Holds what the host has to remember, so that it all ends with the engine's scene.
class HostLoop final : public Component {
public:
    struct Posted {
        int frame;
        std::function<void()> callback;
    };

    Host::Kind kind = Host::Kind::Offline;
    std::deque<Posted> queue;
    std::string receiver;
    std::string method;
    std::function<void(const Host::Call&)> observer;

private:
    void Update() override {
        // Entries are in frame order, so the first one of the current frame ends the loop. A
        // callback that posts again gets the current frame's number and therefore waits for the
        // next one, and cannot keep this loop going.
        while (!queue.empty() && queue.front().frame != Time::frameCount()) {
            const std::function<void()> callback = std::move(queue.front().callback);
            queue.pop_front();
            if (callback) Guarded("host reply", callback);
        }
    }
};

Ref<HostLoop> gLoop;

HostLoop& Loop() {
    if (!gLoop) gLoop = GameObject::Create("Host")->AddComponent<HostLoop>();
    return *gLoop;
}

}  // namespace

void Host::Start(Kind kind) {
    Loop().kind = kind;
}

Host::Kind Host::kind() {
    return gLoop ? gLoop->kind : Kind::Offline;
}

void Host::Post(std::function<void()> callback) {
    Loop().queue.push_back({Time::frameCount(), std::move(callback)});
}

void Host::Reply(std::string text) {
    Post([text = std::move(text)] {
        // The receiver is looked up on delivery, not when the reply is posted. A reply is dropped
        // if no object of that name exists by then.
        if (Loop().receiver.empty()) return;
        if (const auto receiver = GameObject::Find(Loop().receiver)) receiver->SendMessage(Loop().method, text);
    });
}

void Host::SetReceiver(std::string object, std::string method) {
    Loop().receiver = std::move(object);
    Loop().method = std::move(method);
}

void Host::Record(const Call& call) {
    // Asks gLoop directly, since recording alone need not create the loop: without one there is no
    // observer.
    if (gLoop && gLoop->observer) gLoop->observer(call);
}

void Host::SetCallObserver(std::function<void(const Call&)> observer) {
    Loop().observer = std::move(observer);
}
