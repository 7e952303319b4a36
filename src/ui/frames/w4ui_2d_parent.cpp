/*
 * Holds two tables, frames by name and listeners by event, and keeps them in agreement as frames
 * come and go. Events arrive from scripts or through the EventBus service, whose adapter turns its
 * arguments into Lua values, and go to the observer and then to the bound frames. Frames can be
 * destroyed elsewhere without notice, so lookups test the reference and binding sweeps out dead
 * ones. The portrait layout is worked out here too, apart from the frames.
 */
#include "ui/frames/w4ui_2d_parent.h"

#include "foundation/log/debug_util.h"
#include "foundation/toolbox/gameware.h"
#include "platform/engine/system/application.h"
#include "ui/frames/lua_cs_frame.h"
#include "ui/w4ui_tools.h"
#include "widgets/ui_root.h"

namespace {

constexpr int TALL_ROWS = 8;
constexpr int SHORT_ROWS = 6;
constexpr float SHORT_ZOOM = 0.866f;

class FrameEventBus final : public EventBus {
public:
    void CallOnEvent(const std::string& name, const Arguments& arguments) override {
        LuaArgs values;
        for (const Argument& argument : arguments) {
            // Picks the ToLuaValue overload by the type the argument holds; an empty argument
            // becomes a default LuaValue, so later arguments keep their positions.
            values.push_back(std::visit([](const auto& value) { return ToLuaValue(value); }, argument));
        }
        W4UI2DParent::CallOnEvent(name, values);
    }

private:
    static LuaValue ToLuaValue(std::monostate) { return {}; }
    static LuaValue ToLuaValue(LuaValue value) { return value; }
};

FrameEventBus gBus;
std::function<void(const std::string&, const LuaArgs&)> gObserver;

// Dead references go along with the given frame; a null frame sweeps out only the dead ones.
void Unbind(std::vector<Ref<LuaCSFrame>>& listeners, Ref<LuaCSFrame> frame) {
    std::erase_if(listeners, [&](const Ref<LuaCSFrame>& listener) { return !listener || listener == frame; });
}

void LogBannerSize() {
    HostBridge* host = Service<HostBridge>::Find();
    if (!host) return;
    const int height = host->do_cmd("getADHeight", "");
    const int width = host->do_cmd("getADWidth", "");
    FWDebugUtil::Log("adaptive banner size: {0}, {1}", height, width);
}

}  // namespace

Ref<LuaCSFrame> W4UI2DParent::GetOrCreateFrame(const std::string& name, Ref<GameObject> prefab, Ref<GameObject> root) {
    // An entry whose frame has been destroyed does not count: the code goes on to make a new frame
    // and overwrites it.
    if (const auto known = childsCSFrame.find(name); known != childsCSFrame.end() && known->second) {
        known->second->SetBeCreate(false);
        return known->second;
    }
    const Ref<GameObject> instance = AddChild(root ? root : ParentCanvas, prefab);
    if (!instance) return {};
    instance->SetName(name);
    const auto frame = instance->GetComponent<LuaCSFrame>();
    if (!frame) return {};
    frame->SetBeCreate(true);
    // This also stamps the fade time, so a frame that is made but never shown comes due for
    // collection like any other.
    frame->BringToBack();
    childsCSFrame[name] = frame;
    return frame;
}

void W4UI2DParent::DestroyCSFrame(const std::string& name) {
    // Taking the entry out first means that a lookup during the teardown no longer finds the
    // frame. The handle also keeps the key alive, which gc passes in as `name`.
    const auto entry = childsCSFrame.extract(name);
    if (!entry || !entry.mapped()) return;
    const Ref<LuaCSFrame> frame = entry.mapped();
    frame->DOFadeInDestroy();
    ClearEventAndFrame(frame);
    DestroyGameObject(frame->gameObject());
}

void W4UI2DParent::Clear() {
    childsCSFrame.clear();
    eventsCSFrame.clear();
}

void W4UI2DParent::gc() {
    // Must come first, as the search below dereferences each remaining frame.
    std::erase_if(childsCSFrame, [](const auto& entry) { return !entry.second; });
    if (childsCSFrame.empty()) return;
    // Frames in front carry the largest integer, so one of them is found only when no frame is
    // hidden; the BACKGROUND test then stops it.
    const auto& [name, frame] =
        *std::ranges::min_element(childsCSFrame, {}, [](const auto& entry) { return entry.second->GetFadeTime(); });
    // Hidden at second 100, a frame is kept at 115, where the difference is 15, and destroyed at
    // 116. Others that are due wait for later calls, one per call.
    if (frame->BACKGROUND() && qn_gameware::GetCurTime() - frame->GetFadeTime() > HIDDEN_SECONDS) DestroyCSFrame(name);
}

void W4UI2DParent::BindEventAndFrame(const std::string& eventName, Ref<LuaCSFrame> frame) {
    if (!Service<EventBus>::Find()) Service<EventBus>::Provide(&gBus);
    auto& listeners = eventsCSFrame[eventName];
    Unbind(listeners, nullptr);
    // A frame that is already bound keeps its place and is not called twice.
    if (frame && std::ranges::find(listeners, frame) == listeners.end()) listeners.push_back(frame);
}

void W4UI2DParent::RemoveEventAndFrame(const std::string& eventName, Ref<LuaCSFrame> frame) {
    if (const auto found = eventsCSFrame.find(eventName); found != eventsCSFrame.end()) Unbind(found->second, frame);
}

void W4UI2DParent::ClearEventAndFrame(Ref<LuaCSFrame> frame) {
    for (auto& [eventName, listeners] : eventsCSFrame) Unbind(listeners, frame);
}

void W4UI2DParent::SetEventObserver(std::function<void(const std::string&, const LuaArgs&)> observer) {
    Service<EventBus>::Provide(&gBus);
    // Otherwise the file-wide function would hold on to whatever it captured until static
    // destruction, after the engine has ended.
    Engine::Get().AtShutdown([] { gObserver = nullptr; });
    gObserver = std::move(observer);
}

void W4UI2DParent::CallOnEvent(const std::string& eventName, const LuaArgs& arguments) {
    if (gObserver) gObserver(eventName, arguments);
    const auto found = eventsCSFrame.find(eventName);
    if (found == eventsCSFrame.end()) return;
    // A handler may bind or remove frames while it runs, which would upset a walk over the live
    // list. A frame removed during the call is still reached.
    const std::vector<Ref<LuaCSFrame>> snapshot = found->second;
    for (const auto& frame : snapshot) {
        if (frame) frame->CallOnEvent(eventName, arguments);
    }
}

Ref<GameObject> W4UI2DParent::AddChild(Ref<GameObject> parent, Ref<GameObject> prefab) {
    if (!prefab) return {};
    const Ref<GameObject> instance = GameObject::Instantiate(prefab);
    if (instance && parent) {
        instance->transform()->SetParent(parent->transform(), false);
        // Follows SetParent, since the local values are relative to the new parent.
        instance->transform()->ResetLocal();
        instance->SetLayer(parent->layer());
    }
    return instance;
}

void W4UI2DParent::DestroyGameObject(Ref<Object> object) {
    W4UITools::DestroyGameObject(object);
}

Ref<UIRoot> W4UI2DParent::GetVexilRoot() {
    return ParentCanvas ? ParentCanvas->GetComponent<UIRoot>() : nullptr;
}

void W4UI2DParent::AdaptVexilPortrait() {
    LogBannerSize();
    // 1920 by 1080 pixels gives 1.78 and the tall layout; 1024 by 768 gives 1.33 and the short
    // one. Whole-number division would cut both to 1.
    const bool tall = ToFloat(Screen::height()) / ToFloat(Screen::width()) >= REFERENCE_PAD;
    PortraitFit::rows = tall ? TALL_ROWS : SHORT_ROWS;
    PortraitFit::zoomTree = tall ? 1 : SHORT_ZOOM;
}
