#include <map>
#include <nlohmann/json.hpp>

#include "driver/drive_functions.h"
#include "foundation/config/game_global.h"
#include "foundation/text/format.h"
#include "lua_core/lua_rgs_helper.h"
#include "platform/engine/assets/image.h"
#include "platform/engine/draw/camera.h"
#include "platform/engine/parts/collider.h"
#include "platform/engine/system/application.h"
#include "platform/engine/system/engine.h"
#include "platform/engine/system/input.h"
#include "platform/pack/files.h"
#include "ui/frames/lua_cs_frame.h"
#include "ui/frames/w4ui_2d_parent.h"
#include "widgets/events/ui_camera.h"
#include "widgets/ui_tools.h"

namespace {

// Where each finger is, since a release names no place.
std::map<int, Vector2> gFingers;

template <TouchPhase PHASE>
void PutFinger(float x, float y, int id) {
    Input::PostTouch(id, PHASE, gFingers[id] = {x, y});
}

void Key(std::string_view name, bool down) {
    const std::optional<KeyCode> key = KeyFromName(name);
    Lua::Require(key.has_value(), Format("there is no key \"{0}\"", name));
    Input::PostKey(*key, down);
}

bool IsShown(const GameObject& object) {
    const auto frame = object.GetComponentInParent<LuaCSFrame>();
    return object.activeInHierarchy() && !(frame && frame->BACKGROUND());
}

// Of several objects, the first that is shown; else the first.
Ref<GameObject> Find(const std::string& path) {
    const std::string ending = path.starts_with('/') ? path : '/' + path;
    const std::string_view name = std::string_view(ending).substr(ending.rfind('/') + 1);
    Ref<GameObject> found;
    for (const Ref<GameObject>& root : GameObject::Roots()) {
        root->ForEachInHierarchy(true, [&](GameObject& object) {
            if (object.name() != name || !GameGlobal::GetGameObjectPath(&object).ends_with(ending)) return;
            if (!found || (!IsShown(*found) && IsShown(object))) found = &object;
        });
    }
    return found;
}

Ref<Camera> UICameraOrMain() {
    return W4UI2DParent::VexilCamera ? W4UI2DParent::VexilCamera->cachedCamera() : Camera::main();
}

// The middle of its collider or, without one, of its widgets.
std::pair<float, float> ScreenPoint(Ref<GameObject> object) {
    const auto collider = object->GetComponent<Collider>();
    const Vector3 middle = collider ? object->transform()->TransformPoint(collider->center)
                                    : UIMath::CalculateAbsoluteWidgetBounds(object->transform()).center();
    const Vector3 point = UICameraOrMain()->WorldToScreenPoint(middle);
    return {point.x, point.y};
}

// Left, bottom, right and top of its widgets and theirs.
std::tuple<float, float, float, float> ScreenBox(Ref<GameObject> object) {
    const Bounds bounds = UIMath::CalculateAbsoluteWidgetBounds(object->transform());
    const Vector3 low = UICameraOrMain()->WorldToScreenPoint(bounds.min);
    const Vector3 high = UICameraOrMain()->WorldToScreenPoint(bounds.max);
    return {low.x, low.y, high.x, high.y};
}

// In degrees, counterclockwise: how far the object's own rightward axis is turned on the screen.
float ScreenAngle(Ref<GameObject> object) {
    const auto camera = UICameraOrMain();
    const Vector3 origin = camera->WorldToScreenPoint(object->transform()->position());
    const Vector3 right = camera->WorldToScreenPoint(object->transform()->TransformPoint({1, 0, 0}));
    return std::atan2(right.y - origin.y, right.x - origin.x) * RAD_TO_DEG;
}

std::tuple<int, int, int> Pixel(int x, int y) {
    const Color32 color = Engine::Get().CaptureScreen().At(x, y);
    return {color.r, color.g, color.b};
}

// The colours of the pixels in a box, from one capture of the screen: a JSON object of "r,g,b" and how many pixels
// show it. What lies off the screen counts as clear black.
std::string Colours(int left, int bottom, int right, int top) {
    const Image part =
        Engine::Get().CaptureScreen().Crop(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));
    std::map<std::string, int> counts;
    for (const Color32 color : part.pixels()) ++counts[Format("{0},{1},{2}", int{color.r}, int{color.g}, int{color.b})];
    return nlohmann::json(counts).dump();
}

void Screenshot(const std::string& file) {
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    ReplaceFile(file, Engine::Get().CaptureScreen().EncodePng(false));
}

// Of the screen against a picture of its size: how many pixels differ by more than the tolerance in a colour channel,
// and the largest difference.
std::tuple<int, int> Differences(const std::string& file, int tolerance) {
    const std::optional<Image> reference = Image::Decode(ReadFile(file));
    Lua::Require(reference.has_value(), Format("{0} is not a picture", file));
    const Image screen = Engine::Get().CaptureScreen();
    Lua::Require(screen.width() == reference->width() && screen.height() == reference->height(),
                 Format("{0} is {1} x {2}, the screen {3} x {4}", file, reference->width(), reference->height(),
                        screen.width(), screen.height()));
    int count = 0, largest = 0;
    for (std::size_t i = 0; i < screen.pixels().size(); ++i) {
        const Color32 a = screen.pixels()[i], b = reference->pixels()[i];
        const int difference = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        count += difference > tolerance;
        largest = std::max(largest, difference);
    }
    return {count, largest};
}

}  // namespace

void AddScreenFunctions(LuaScope& drive) {
    drive.FunctionX("press", PutFinger<TouchPhase::Began>)
        .FunctionX("move", PutFinger<TouchPhase::Moved>)
        .FunctionX("release", [](int id) { Input::PostTouch(id, TouchPhase::Ended, gFingers[id]); })
        .FunctionX("mouse", [](float x, float y) { Input::PostMouseMove({x, y}); })
        .FunctionX("mouseButton", Input::PostMouseButton)
        .FunctionX("mouseWheel", Input::PostMouseScroll)
        .FunctionX("key", Key)
        .FunctionX("text", Input::PostText)
        .FunctionX("find", Find)
        .FunctionX("shown", [](Ref<GameObject> object) { return object && IsShown(*object); })
        .FunctionX("screenPoint", ScreenPoint)
        .FunctionX("screenBox", ScreenBox)
        .FunctionX("screenAngle", ScreenAngle)
        .FunctionX("screenshot", Screenshot)
        .FunctionX("pixel", Pixel)
        .FunctionX("_colours", Colours)
        .FunctionX("differences", Differences)
        .FunctionX("drawCalls", [] { return Engine::Get().CountDrawCalls(); })
        .FunctionX("resize", Screen::Resize)
        .FunctionX("closeWindow", Application::RequestClose);
}
