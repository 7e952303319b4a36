// The module Wogui and the class LuaCSFrame.
#include "lua_api/objects/arguments.h"
#include "lua_api/objects/script_object.h"
#include "lua_api/widgets/snapshot.h"
#include "lua_api/widgets/widget_classes.h"
#include "ui/frames/lua_cs_frame.h"
#include "ui/frames/w4ui_2d_parent.h"
#include "widgets/events/ui_camera.h"

namespace Vexil::ToLua {
namespace {

using Frame = Ref<LuaCSFrame>;

// Answers nil when no prefab is given, even if a frame of that name exists, because the lookup
// happens only with a prefab.
LuaResults CreateFrame(const std::string& name, std::optional<Ref<GameObject>> prefab) {
    const Frame frame = prefab ? W4UI2DParent::GetOrCreateFrame(name, *prefab) : nullptr;
    if (!frame) return {Lua::PutNil()};
    // A named frame is also entered into the directory table, where scripts can reach it by its
    // name. An unnamed frame is only returned.
    if (!name.empty()) {
        LuaScope directory = Lua::RgsM(LuaCSFrame::DIRECTORY);
        frame->PushSelf();
        // SetFromTop takes the value on top of the Lua stack, so the frame has to be pushed
        // directly before it.
        directory.SetFromTop(name);
    }
    // This second push is the return value; the 1 below is the number of results.
    frame->PushSelf();
    return {1};
}

void DestroyFrame(const std::optional<std::string>& name) {
    // Without a name nothing is destroyed.
    if (name) W4UI2DParent::DestroyCSFrame(*name);
}

// One body serves both directions of conversion; the camera's member function is chosen at
// registration.
template <Vector3 (Camera::*CONVERT)(Vector3) const>
LuaResults ConvertPoint(Vector3 point) {
    const Ref<Camera> camera = W4UI2DParent::VexilCamera->cachedCamera();
    // Without a camera the script gets no result, not a zero vector.
    return {camera ? Lua::Put((*camera.*CONVERT)(point)) : 0};
}

template <Vector2 UITouch::* POSITION>
LuaResults TouchPosition() {
    // There may be no current touch, and then the script receives no result.
    const UITouch* touch = UICamera::currentTouch();
    return {touch ? Lua::Put(touch->*POSITION) : 0};
}

// The path and the camera arrive as bare stack slots, so this function decides itself when to read
// them and can tell a camera left out from an argument of the wrong type.
LuaResults ScreenSnapshot(Ref<GameObject> object, LuaSlot path, bool withAlpha, bool isolate, LuaSlot givenCamera) {
    if (!object) return {};
    const bool hasCamera = Lua::IsArg(givenCamera.index);
    // A wrong type ends the call without a result; only an omitted camera falls back to the UI's
    // own.
    if (hasCamera && !Lua::IsType<Ref<Camera>>(givenCamera.index)) return {};
    const auto camera =
        hasCamera ? Lua::Get<Ref<Camera>>(givenCamera.index) : W4UI2DParent::VexilCamera->cachedCamera();
    const std::string file = Lua::Get<RequiredText>(path.index);

    const std::optional<Image> image = TakeSnapshot(object, camera, isolate);
    // On failure no file is written and the script gets nothing. On success it gets the width and
    // height of the image.
    if (!image) return {};
    SaveSnapshot(*image, file, withAlpha);
    return {Lua::Put(std::pair(image->width(), image->height()))};
}

void RegisterEvent(Frame frame, const RequiredText& event) {
    // The order of the arguments turns round here: the script calls this on the frame, while the
    // binding takes the event first.
    W4UI2DParent::BindEventAndFrame(event, frame);
}

void UnregisterEvent(Frame frame, const RequiredText& event) {
    W4UI2DParent::RemoveEventAndFrame(event, frame);
}

VexilFrameStrata GetStrata(Frame frame) {
    // The cast carries the number over unchanged, so the enumerators must match the integers that
    // the frame stores.
    return static_cast<VexilFrameStrata>(frame->GetFrameStrata());
}

void SetStrata(Frame frame, VexilFrameStrata strata) {
    frame->SetFrameStrata(static_cast<int>(strata));
}

}  // namespace

void LuaToVexil::Register() {
    // Named frames are entered into this same table by CreateFrame, so they share one set of names
    // with the functions below.
    Lua::RgsM(LuaCSFrame::DIRECTORY)
        .FunctionX("CreateFrame", CreateFrame, {.count = 2, .usage = R"(Usage: CreateFrame("name", "prefab"))"})
        .FunctionX("DestroyFrame", DestroyFrame, {.count = 1, .usage = R"(Usage: DestroyFrame("frameName"))"})
        .FunctionX("GetVexilParent", [] { return W4UI2DParent::ParentCanvas; })
        .FunctionX("SendVexilEvent", [](const RequiredText& event) { W4UI2DParent::CallOnEvent(event); })
        .FunctionX("WorldToScreenPoint", ConvertPoint<&Camera::WorldToScreenPoint>)
        .FunctionX("ScreenToWorldPoint", ConvertPoint<&Camera::ScreenToWorldPoint>)
        .FunctionX("GetTouchPos", TouchPosition<&UITouch::pos>)
        .FunctionX("GetLastTouchPos", TouchPosition<&UITouch::lastPos>)
        .FunctionX("ScreenSnapshot", ScreenSnapshot);
}

void LuaToFrame::Register() {
    // Visibility is a matter of back and front: Hide and Show call BringToBack and BringToFront,
    // and IsShown is the opposite of BACKGROUND.
    Lua::RgsClass<LuaCSFrame, Component>("LuaCSFrame")
        .ReportAs("Frame")
        .Method("RegisterEvent", RegisterEvent, 2, R"(Usage: RegisterEvent("event"))")
        .Method("UnregisterEvent", UnregisterEvent, 2, R"(Usage: UnregisterEvent("event"))")
        .FunctionX("GetName", LuaToScriptObject::GetName)
        .Method("GetFrameStrata", GetStrata)
        .Method("SetFrameStrata", SetStrata, 2, R"(Usage: SetFrameStrata("Strata"))")
        .Method("SetFrameLevel", &LuaCSFrame::SetFrameLevel, 2, R"(Usage: SetFrameLevel("frameLevel"))")
        .Method("GetFrameLevel", &LuaCSFrame::GetFrameLevel)
        .Method("Hide", &LuaCSFrame::BringToBack, 1, "Usage: Hide()")
        .Method("Show", &LuaCSFrame::BringToFront)
        .Method("IsShown", [](Frame frame) { return !frame->BACKGROUND(); }, 1, "Usage: IsShown()");
}

}  // namespace Vexil::ToLua
