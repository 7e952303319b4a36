// A user interface of one unit a pixel, and an atlas of plain colours to build it from.
#pragma once

#include <gmock/gmock.h>

#include "platform/engine/assets/document.h"
#include "support/engine_test.h"
#include "support/gestures.h"
#include "support/installed_fonts.h"
#include "widgets/sprites/ui_sprite.h"
#include "widgets/ui_panel.h"
#include "widgets/ui_tools.h"

inline constexpr Color32 RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};
inline constexpr Color32 WHITE{255, 255, 255, 255}, BLACK{0, 0, 0, 255};

inline void PrintTo(Color32 c, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}", c.r, c.g, c.b);
}

MATCHER_P(Shows, c, "shows " + testing::PrintToString(c)) {
    return std::max({std::abs(arg.r - c.r), std::abs(arg.g - c.g), std::abs(arg.b - c.b)}) <= 12;
}

class WidgetTest : public EngineTest {
protected:
    WidgetTest();

    // Adds a template to the root's panel. It may name "atlas", "sheet" (its texture) and "font".
    Ref<GameObject> Add(std::string_view json);
    // A child of the root at x, y with these components.
    Ref<GameObject> Add(Vector2 position, std::string_view components);
    template <class T>
    Ref<T> Add(std::string_view type, std::string_view fields) {
        return Add({}, fmt::format(R"("{}": {{{}}})", type, fields))->GetComponent<T>();
    }
    // A sprite of the atlas with these further fields.
    Ref<UISprite> AddSprite(std::string_view name, std::string_view fields = R"("depth": 0)");

    // From the root's units to screen pixels.
    static Vector2 At(float x, float y) { return {x + 360, y + 640}; }
    // Runs a frame and keeps its picture for Pixel and Ink.
    void Shoot();
    Color32 Pixel(int x, int y) const { return mScreen.At(x + 360, y + 640); }
    // The box around the pixels of that colour, in the root's units; empty when there are none.
    Rect Ink(Color32 color) const;

    Ref<GameObject> mRoot;
    Hold<UIAtlas> mAtlas;
    Image mScreen;

private:
    Hold<Object> Load(const std::string& name, std::string_view json);

    NamedValues<Hold<Object>> mAssets;
};
