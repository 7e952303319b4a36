/*
 * Sets up the scene that the widget tests share and measures its picture. The constructor loads
 * the sheet, the atlas and the font in that order, since the atlas names the sheet, the font names
 * the atlas, and Load looks such names up in mAssets. The Add functions wrap components in a
 * template and put it under mRoot. Shoot runs a frame and keeps the screen in mScreen, which Pixel
 * and Ink read.
 */
#include "widget_test.h"

namespace {

// Squares of 20: red, green, blue, white, and a white one with a red border of 5.
Image Sheet() {
    Image sheet(100, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 100; ++x) {
            const bool border = x < 85 || x >= 95 || y < 5 || y >= 15;
            sheet.At(x, y) =
                std::array{RED, GREEN, BLUE, WHITE, border ? RED : WHITE}.at(static_cast<std::size_t>(x / 20));
        }
    }
    return sheet;
}

}  // namespace

WidgetTest::WidgetTest() {
    UseInstalledFonts();
    mAssets["sheet"] = Assets::Create<Texture>(Sheet());
    // The plain sprites are inset by 2 in their squares, so that a sample at their edge does not
    // mix in the next colour. redgreen straddles x 20, with 16 columns of each colour.
    mAtlas = Load("atlas", R"({"type": "UIAtlas", "material": {"mainTexture": "sheet"}, "sprites": {
        "red": {"rect": [2, 2, 16, 16]}, "green": {"rect": [22, 2, 16, 16]}, "blue": {"rect": [42, 2, 16, 16]},
        "white": {"rect": [62, 2, 16, 16]}, "frame": {"rect": [80, 0, 20, 20], "border": [5, 5, 5, 5]},
        "redgreen": {"rect": [4, 2, 32, 16]},
        "run_1": {"rect": [2, 2, 10, 10]}, "run_2": {"rect": [2, 2, 8, 16]}, "run_10": {"rect": [2, 2, 16, 8]}}})")
                 .As<UIAtlas>();
    Load("font",
         R"({"components": {"UIFont": {"atlas": "atlas", "size": 16, "glyphs": {"1": "red", "七": "green"}}}})");
    mRoot = GameObject::Instantiate(Load("root", R"({"components": {"UIRoot": {}, "UIPanel": {}}, "children": [
        {"name": "Camera", "components": {"Camera": {"backgroundColor": "#000000"}, "UICamera": {}}}]})")
                                        .As<GameObject>());
    // The UI camera takes input once it has started.
    RunFrames();
}

Hold<Object> WidgetTest::Load(const std::string& name, std::string_view json) {
    return mAssets[name] = LoadDocument(name, json, [this](const std::string& wanted) { return mAssets[wanted]; });
}

Ref<GameObject> WidgetTest::Add(std::string_view json) {
    return UITools::AddChild(mRoot, Load("added", json).As<GameObject>());
}

Ref<GameObject> WidgetTest::Add(Vector2 position, std::string_view components) {
    // Doubled braces stand for single ones: "UISprite": {} becomes {"components": {"UISprite":
    // {}}}.
    const Ref<GameObject> object = Add(fmt::format(R"({{"components": {{{}}}}})", components));
    object->transform()->SetLocalPosition({position, 0});
    return object;
}

Ref<UISprite> WidgetTest::AddSprite(std::string_view name, std::string_view fields) {
    // The fields follow a comma, so an empty text would leave invalid JSON.
    return Add<UISprite>("UISprite", fmt::format(R"("atlas": "atlas", "spriteName": "{}", {})", name, fields));
}

void WidgetTest::Shoot() {
    RunFrames();
    mScreen = mEngine->CaptureScreen();
}

Rect WidgetTest::Ink(Color32 color) const {
    std::optional<Bounds> box;
    for (int y = -640; y < 640; ++y) {
        for (int x = -360; x < 360; ++x) {
            const Color32 pixel = Pixel(x, y);
            if (std::abs(pixel.r - color.r) + std::abs(pixel.g - color.g) + std::abs(pixel.b - color.b) > 60) continue;
            const Vector3 point(x, y, 0);
            if (!box) box = Bounds{point, point};
            box->Encapsulate(point);
        }
    }
    // Points are whole pixels: columns 0 to 49 are 49 apart but 50 wide, hence the 1.
    return box ? Rect{box->min.x, box->min.y, box->size().x + 1, box->size().y + 1} : Rect{};
}
