/*
 * Draws sprites, textures and animations through the WidgetTest fixture and compares sizes, log
 * lines and screen pixels with worked values. A test adds widgets under the fixture's root,
 * changes them through setters and runs frames; Pixel and Ink then read the picture that the last
 * Shoot kept. Places are in the root's units, with the origin at the centre of the screen.
 */
#include "widget_test.h"
#include "widgets/events/ui_camera.h"
#include "widgets/sprites/ui_sprite_animation.h"
#include "widgets/sprites/ui_texture.h"
#include "widgets/widget_assets.h"

using Sprite = WidgetTest;

TEST_F(Sprite, FillsByItsType) {
    struct Case {
        std::string_view name, fields;
        std::vector<std::tuple<int, int, Color32>> pixels;
    };
    // But for the pivot case, the sprite reaches from -50 to 50. Tiled repeats its 32 units at
    // natural size: red from -50, green from -34, red from -18, up to a last red strip at 46 that
    // is cut at 50. Radial360 at 0.3 covers 108 degrees clockwise from the top, so at x 45 it ends
    // near y -15. Sliced keeps a border of 5; stretched, it would be 25 wide and (-35, 35) would
    // be red.
    const std::vector<Case> cases{
        {"redgreen", R"("flip": "Horizontally")", {{-25, 0, GREEN}, {25, 0, RED}}},
        {"redgreen", R"("pivot": "BottomLeft")", {{-5, 5, BLACK}, {5, 95, RED}, {95, 5, GREEN}}},
        {"redgreen",
         R"("type": "Tiled")",
         {{-42, 0, RED}, {-26, 0, GREEN}, {-10, 40, RED}, {48, 0, RED}, {51, 0, BLACK}}},
        {"redgreen", R"("type": "Filled", "fillAmount": 0.3, "invert": true)", {{15, 0, BLACK}, {25, 0, GREEN}}},
        {"red",
         R"("type": "Filled", "fillAmount": 0.3, "fillDirection": "Vertical")",
         {{0, -25, RED}, {0, -15, BLACK}}},
        {"red",
         R"("type": "Filled", "fillAmount": 0.3, "fillDirection": "Radial360")",
         {{47, 45, RED}, {45, -10, RED}, {45, -20, BLACK}, {-5, 45, BLACK}}},
        {"frame", R"("type": "Sliced")", {{-48, 0, RED}, {-35, 35, WHITE}, {0, 47, RED}}},
        {"frame", R"("type": "Advanced", "centerType": "Invisible")", {{-48, 0, RED}, {0, 0, BLACK}}},
        {"unknown", R"("depth": 0)", {{0, 0, BLACK}}},
    };
    for (const Case& c : cases) {
        const auto sprite = AddSprite(c.name, fmt::format(R"("width": 100, "height": 100, {})", c.fields));
        Shoot();
        for (const auto& [x, y, color] : c.pixels) EXPECT_THAT(Pixel(x, y), Shows(color)) << c.fields << x << "," << y;
        // Otherwise the sprites of earlier cases would still be drawn at points that are expected
        // to be BLACK.
        DestroyImmediate(sprite->gameObject());
    }
}

// A name that the atlas lacks, as in an update's template, draws nothing, and a warning names it once.
TEST_F(Sprite, AnUnknownNameIsNamedOnce) {
    TakeLog();
    for (int copy = 0; copy < 2; ++copy) AddSprite("unknown");
    Shoot();
    Shoot();
    EXPECT_THAT(TakeLog(), testing::ElementsAre(testing::HasSubstr(R"(has no sprite "unknown", so it draws nothing)")));
}

TEST_F(Sprite, ATrimmedSpriteKeepsItsSizeAndPlace) {
    UISpriteData trimmed = *mAtlas->GetSprite("red");
    // Padding runs left, bottom, right, top, so the 16 x 16 picture becomes the lower right
    // quarter of a 32 x 32 sprite. At 100 x 100 that quarter is 50 units a side, and flipping both
    // ways moves it to the upper left.
    trimmed.padding = {trimmed.rect.width, 0, 0, trimmed.rect.height};
    mAtlas->AddSprite("corner", trimmed);
    EXPECT_EQ(ToFloat(AddSprite("corner", R"("color": "#0000ff")")->width()), 2 * trimmed.rect.width);

    const auto sprite = AddSprite("corner", R"("width": 100, "height": 100, "depth": 1)");
    Shoot();
    EXPECT_EQ(Ink(RED), (Rect{0, -50, 50, 50}));
    sprite->SetFlip(UIBasicSprite::Flip::Both);
    Shoot();
    EXPECT_EQ(Ink(RED), (Rect{-50, 0, 50, 50}));
}

TEST_F(Sprite, KeepsItsShapeUnderAnAspectRuleAndItsColliderFollows) {
    const auto sprite = AddSprite("redgreen", R"("height": 50, "pivot": "Left", "collider": true)");
    const auto size = [&] { return std::pair(sprite->width(), sprite->height()); };
    EXPECT_EQ(size(), std::pair(100, 50));
    sprite->SetKeepAspectRatio(UIWidget::AspectRatioSource::BasedOnWidth);
    // A width of 3 cannot hold 2:1 in whole units. Were the ratio taken again from a rounded 3 x
    // 2, a width of 200 would give 133, not 100.
    sprite->SetWidth(3);
    sprite->SetWidth(200);
    EXPECT_EQ(size(), std::pair(200, 100));
    EXPECT_TRUE(UICamera::Raycast(At(195, 45)));
    EXPECT_FALSE(UICamera::Raycast(At(-5, 0)));

    sprite->SetSpriteName("red");
    // The new natural size also renews the kept ratio: the old 2:1 would turn a width of 40 into a
    // height of 20.
    sprite->MakePixelPerfect();
    EXPECT_EQ(size(), std::pair(16, 16));
    sprite->SetWidth(40);
    EXPECT_EQ(size(), std::pair(40, 40));
}

TEST_F(Sprite, TexturesRoundUpToEvenAndKeepAFixedAspect) {
    const auto widget = Add<UITexture>("UITexture", R"("width": 200, "height": 100, "fixedAspect": true)");
    widget->SetMainTexture(Assets::Create<Texture>(Image(100, 100, RED)));
    Shoot();
    EXPECT_EQ(Ink(RED), (Rect{-50, -50, 100, 100}));

    widget->SetFixedAspect(false);
    widget->SetMainTexture(Assets::Create<Texture>(Image(101, 51, RED)));
    widget->MakePixelPerfect();
    EXPECT_EQ(std::pair(widget->width(), widget->height()), std::pair(102, 52));
    // The widget spans -51 to 51, but the picture's right edge stops at 50, so its 101 columns
    // still take 101 units.
    EXPECT_NEAR(widget->drawingDimensions().z, 50, 0.02f);

    DestroyImmediate(widget->mainTexture());
    RunFrames();
    EXPECT_EQ(widget->drawCall(), nullptr);
}

TEST_F(Sprite, AnimationRunsInNumberOrderAndStopsWithoutALoop) {
    const auto object = Add({}, R"("UISprite": {"atlas": "atlas"},
        "UISpriteAnimation": {"namePrefix": "run_", "framesPerSecond": 10, "loop": false, "baseWidth": 32})");
    const auto sprite = object->GetComponent<UISprite>();
    const auto animation = object->GetComponent<UISpriteAnimation>();
    RunFrames(9);
    // Second by number, where text order would put run_10. Its 8 x 16 picture is scaled by 32 / 8
    // = 4 to 32 x 64.
    EXPECT_EQ(std::tuple(sprite->spriteName(), sprite->width(), sprite->height()), std::tuple("run_2", 32, 64));
    RunFrames(30);
    EXPECT_EQ(sprite->spriteName(), "run_10");
    EXPECT_FALSE(animation->isPlaying());

    animation->loop = true;
    animation->ResetToBeginning();
    EXPECT_EQ(sprite->spriteName(), "run_1");
    // Nine frames led to the second picture, so 27 go past the third: run_2 now means that the
    // animation has wrapped.
    RunFrames(27);
    EXPECT_EQ(sprite->spriteName(), "run_2");
}

TEST_F(Sprite, LazyAtlasUnloadsOnlyWhileUndrawnAndLoadsAgain) {
    struct Loader final : WidgetAssets {
        Loader() { Install(this); }
        ~Loader() override { Install(nullptr); }
        Hold<Material> LoadMaterial(const std::string& uri) override {
            ++loads;
            if (uri != "good") return {};
            const auto material = Assets::Create<Material>();
            material->mainTexture = Assets::Create<Texture>(Image(100, 20, BLUE));
            return material;
        }
        int loads = 0;
    } loader;
    mAtlas->SetSpriteMaterial({});
    mAtlas->SetLazy(true);
    mAtlas->SetFileUri("missing");
    // An empty first texture makes || ask again, so a single load shows that a failure is not
    // retried for the same uri.
    EXPECT_FALSE(mAtlas->texture() || mAtlas->texture());
    EXPECT_EQ(loader.loads, 1);

    mAtlas->SetFileUri("good");
    const auto sprite = AddSprite("red");
    RunFrames();
    EXPECT_FALSE(mAtlas->Unload());
    sprite->SetEnabled(false);
    RunFrames();
    EXPECT_TRUE(mAtlas->Unload());
    sprite->SetEnabled(true);
    Shoot();
    EXPECT_THAT(Pixel(0, 0), Shows(BLUE));
    // One for the missing uri, one for the first drawing and one after Unload.
    EXPECT_EQ(loader.loads, 3);
}
