// A fixture with a UI root and camera, a Lua state with the module "probe", and fingers.
#pragma once

#include <gmock/gmock.h>

#include "platform/engine/assets/document.h"
#include "platform/engine/system/application.h"
#include "support/gestures.h"
#include "support/lua_test.h"
#include "ui/animation/popup_animation.h"
#include "ui/frames/w4ui_2d_parent.h"
#include "ui/w4ui_prefs.h"
#include "widgets/events/ui_camera.h"
#include "widgets/sprites/ui_texture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

MATCHER_P(IsAt, wanted, "is at " + testing::PrintToString(std::array{wanted.x, wanted.y})) {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return glm::length(Vector2(arg) - wanted) < 0.01f;
}
inline auto At(float x, float y) {
    return IsAt(Vector2(x, y));
}

class UiTest : public LuaTest {
protected:
    explicit UiTest(EngineOptions options = {}) : LuaTest("ui.apk", std::move(options)) {
        StartLua({RegisterVexilPopup, [this] { RegisterProbe(); }});
        mStage = GameObject::Instantiate(Template(R"({
            "components": {"UIRoot": {"manualWidth": 0}, "UIPanel": {}},
            "children": [{"name": "Camera", "components": {"Camera": {}, "UICamera": {}}}]})"));
        W4UI2DParent::Clear();
        W4UI2DParent::ParentCanvas = mStage;
        W4UI2DParent::VexilCamera = mStage->GetComponentInChildren<UICamera>();
        // The UI camera reads input from its second frame on.
        RunFrames();
    }
    // What the scripts report to goes before the engine does.
    ~UiTest() override { DestroyImmediate(mStage); }

    // The texture "white" may be named.
    Hold<GameObject> Template(std::string_view json) {
        return LoadDocument("Test", json, [this](const std::string&) { return Hold<Object>(mWhite); }).As<GameObject>();
    }
    Ref<GameObject> Show(std::string_view json) { return W4UI2DParent::AddChild(mStage, Template(json)); }
    static Ref<Transform> Child(Ref<GameObject> root, std::string_view path) { return root->transform()->Find(path); }

    // The screen point at an offset from the middle, which is how the two below take theirs.
    static Vector2 Pixel(Vector2 offset = {}) { return offset + Vector2(Screen::width(), Screen::height()) * 0.5f; }
    // Presses, moves far enough for a drag to be recognised, and then goes the way. Returns the screen point at
    // which the finger still is.
    static Vector2 Pull(Vector2 from, Vector2 way, int frames = 10) {
        PressAt(Pixel(from));
        const Vector2 start = Pixel(from) + glm::normalize(way) * 50.0f;
        for (int i = 0; i <= frames; ++i) MoveTo(start + way * ToFloat(i) / ToFloat(frames));
        return start + way;
    }
    static void Fling(Vector2 from, Vector2 way, int frames = 10) { ReleaseAt(Pull(from, way, frames)); }

    Color32 CenterPixel() const { return mEngine->CaptureScreen().At(Screen::width() / 2, Screen::height() / 2); }
    // What the probe has reported since the last call, each as "object: text".
    std::vector<std::string> TakeNotes() { return std::exchange(mNotes, {}); }

    Ref<GameObject> mStage;
    std::function<void(Ref<GameObject>, const std::string&)> mOnNote;

private:
    void RegisterProbe() {
        Lua::RgsM("Probe").FunctionX("Note", [this](Ref<GameObject> object, std::string text) {
            mNotes.push_back(object->name() + ": " + text);
            if (mOnNote) mOnNote(object, text);
        });
    }

    Hold<Texture> mWhite = Assets::Create<Texture>(Image(2, 2, {255, 255, 255, 255}));
    std::vector<std::string> mNotes;
};
