#include "ui/input/touch_input.h"

#include <functional>
#include <map>

#include "foundation/services.h"
#include "platform/engine/system/input.h"

namespace {

// A handler, and the object it belongs to, if any: once that is destroyed the handler is skipped, whether or not it
// was unregistered.
struct Registration {
    ITouchEvent* handler;
    ObjectId owner;

    bool IsLive() const { return handler && (owner == ObjectId{} || owner.IsAlive()); }
    bool operator==(const Registration&) const = default;
};

// Lists of handlers that may be walked while the handlers come and go: a removed one leaves a null behind, which
// is swept up between frames with those whose owners have gone.
struct TouchItem {
    Registration registration;
    // It took the finger's begin and has not had its end.
    bool started;
};

std::vector<Registration> gTouchEvents;
// Per finger, in the order in which the handlers first took it.
std::map<int, std::vector<TouchItem>> gTouchItems;
Ref<TouchInputProvider> gInstance;

void SweepUnregistered() {
    std::erase_if(gTouchEvents, std::not_fn(&Registration::IsLive));
    for (auto& [finger, items] : gTouchItems) {
        std::erase_if(items, [](const TouchItem& item) { return !item.registration.IsLive(); });
    }
}

void TakeFinger(std::vector<TouchItem>& items, const Registration& registration) {
    const auto item = std::ranges::find(items, registration, &TouchItem::registration);
    if (item == items.end()) return items.push_back({registration, true});
    item->started = true;
}

template <class Call>
void ForEachHolder(int fingerId, Call call) {
    const auto found = gTouchItems.find(fingerId);
    if (found == gTouchItems.end()) return;
    std::vector<TouchItem>& items = found->second;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].started && items[i].registration.IsLive()) call(items[i]);
    }
}

}  // namespace

ITouchEvent::~ITouchEvent() {
    TouchInputProvider::UnregisterTouch(this);
}

REGISTER_TYPE(TouchInputProvider, Component, "TouchInputProvider") {}

void TouchInputProvider::Init() {
    if (gInstance) return;
    const Ref<GameObject> root = AppRoot::rootObject();
    gInstance = GameObject::Create("TouchInputProvider", root ? root->transform() : nullptr)
                    ->AddComponent<TouchInputProvider>();
    Engine::Get().AtShutdown([] {
        gTouchEvents.clear();
        gTouchItems.clear();
    });
}

Ref<TouchInputProvider> TouchInputProvider::instance() {
    return gInstance;
}

void TouchInputProvider::RegisterTouch(ITouchEvent* handler, Ref<Object> owner) {
    // One of a destroyed owner may still be listed at the same address, and stays until it is swept.
    const auto listed = [handler](const Registration& registration) {
        return registration.handler == handler && registration.IsLive();
    };
    if (handler && std::ranges::none_of(gTouchEvents, listed)) {
        gTouchEvents.push_back({handler, owner.id()});
    }
}

void TouchInputProvider::UnregisterTouch(ITouchEvent* handler) {
    if (!handler) return;
    for (Registration& registration : gTouchEvents) {
        if (registration.handler == handler) registration.handler = nullptr;
    }
    for (auto& [finger, items] : gTouchItems) {
        for (TouchItem& item : items) {
            if (item.registration.handler == handler) item = {{}, false};
        }
    }
}

void TouchInputProvider::OnTouchBegin(int fingerId, Vector2 pos) {
    std::vector<TouchItem>& items = gTouchItems[fingerId];
    for (std::size_t i = 0; i < gTouchEvents.size(); ++i) {
        // The handler may have unregistered, or its owner have gone, during its call.
        if (gTouchEvents[i].IsLive() && gTouchEvents[i].handler->OnTouchBegin(fingerId, pos) &&
            gTouchEvents[i].IsLive())
            TakeFinger(items, gTouchEvents[i]);
    }
}

void TouchInputProvider::OnTouchMove(int fingerId, Vector2 pos) {
    ForEachHolder(fingerId, [&](TouchItem& item) { item.registration.handler->OnTouchMove(fingerId, pos); });
}

void TouchInputProvider::OnTouchEnd(int fingerId, Vector2 pos) {
    ForEachHolder(fingerId, [&](TouchItem& item) {
        item.started = false;
        item.registration.handler->OnTouchEnd(fingerId, pos);
    });
}

void TouchInputProvider::Update() {
    SweepUnregistered();
    if (gTouchEvents.empty()) return;
    if (Input::touches().empty()) return MouseProcess();
    TouchProcess();
}

void TouchInputProvider::TouchProcess() {
    for (const Touch& touch : Input::touches()) {
        switch (touch.phase) {
            case TouchPhase::Began: OnTouchBegin(touch.fingerId, touch.position); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: OnTouchMove(touch.fingerId, touch.position); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: OnTouchEnd(touch.fingerId, touch.position); break;
        }
    }
}

void TouchInputProvider::MouseProcess() {
    const Vector2 pos = Input::mousePosition();
    for (int button = 0; button < Input::MOUSE_BUTTONS; ++button) {
        if (Input::GetMouseButtonDown(button)) {
            OnTouchBegin(button, pos);
        } else if (Input::GetMouseButton(button)) {
            OnTouchMove(button, pos);
        } else {
            OnTouchEnd(button, pos);
        }
    }
}
