// The name W4UI2DParent is kept, so that the frame manager keeps one name wherever it is spoken of; no script sees it.
// The frame manager: it keeps the scripts' screens by name, carries named events to them, and collects those that
// have stayed hidden. A frame that was destroyed by someone else counts as absent.
#pragma once

#include <map>
#include <string>

#include "foundation/services.h"
#include "lua_core/lua_value.h"

class LuaCSFrame;
class UICamera;
class UIRoot;

// How the board fits the screen's shape.
struct PortraitFit {
    // The rows in view.
    static inline int rows = 5;
    static inline float zoomTree = 1;
};

class W4UI2DParent {
public:
    // Screens at least this many times as high as wide get the tall layout.
    static constexpr float REFERENCE_PAD = 1.5f;
    // A frame is kept for this many whole seconds after it was hidden.
    static constexpr int HIDDEN_SECONDS = 15;

    // The glue screen sets both.
    static inline Ref<UICamera> VexilCamera;
    static inline Ref<GameObject> ParentCanvas;

    // A new frame is made under `root`, else under ParentCanvas, and starts hidden. Its OnLoad runs before it is
    // named, parented and hidden. None when there is no template, or it is no frame.
    static Ref<LuaCSFrame> GetOrCreateFrame(const std::string& name, Ref<GameObject> prefab, Ref<GameObject> root = {});
    static void DestroyCSFrame(const std::string& name);
    // Forgets all frames and bindings; destroys nothing.
    static void Clear();
    // Destroys the frame that has been hidden longest, if it is due.
    static void gc();

    // The first binding also provides the EventBus service.
    static void BindEventAndFrame(const std::string& eventName, Ref<LuaCSFrame> frame);
    static void RemoveEventAndFrame(const std::string& eventName, Ref<LuaCSFrame> frame);
    static void ClearEventAndFrame(Ref<LuaCSFrame> frame);
    // Reaches every frame that is bound when the call begins, once, in binding order.
    static void CallOnEvent(const std::string& eventName, const LuaArgs& arguments = {});
    // Until the engine ends, the observer hears of every event before the frames do.
    static void SetEventObserver(std::function<void(const std::string&, const LuaArgs&)> observer);

    // A copy of the template at the parent's origin and on its layer; without a parent, at the scene root.
    static Ref<GameObject> AddChild(Ref<GameObject> parent, Ref<GameObject> prefab);
    // A scene object leaves its parent at once; the destruction is deferred.
    static void DestroyGameObject(Ref<Object> object);

    static Ref<UIRoot> GetVexilRoot();
    // Sets PortraitFit from the screen's shape.
    static void AdaptVexilPortrait();

private:
    static inline std::map<std::string, Ref<LuaCSFrame>> childsCSFrame;
    // Per event name, in binding order.
    static inline std::map<std::string, std::vector<Ref<LuaCSFrame>>> eventsCSFrame;
};
