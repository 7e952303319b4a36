/*
 * Checks how panels gather widgets into draw calls, when they rebuild them, and how alpha,
 * activity and destruction pass through the hierarchy. Changes to widgets take effect when frames
 * run, so a test changes something, runs frames or takes a picture, and then looks at draw calls
 * or pixels. Counting fills and comparing draw indices tells a mere move from a rebuild, which the
 * picture alone could not. The last tests cover the arithmetic of clipping offsets, bounds and the
 * root's scale.
 */
#include "widget_test.h"
#include "widgets/sprites/ui_texture.h"
#include "widgets/ui_geometry.h"
#include "widgets/ui_root.h"

using Panel = WidgetTest;

TEST_F(Panel, BatchesNeighboursByTextureAndQueuesPanelsByDepth) {
    const auto first = AddSprite("red", R"("depth": 1)");
    const auto last = AddSprite("green", R"("depth": 3)");
    const auto between = Add<UITexture>("UITexture", R"("texture": "sheet", "depth": 2)");
    const auto other = Add({}, R"("UIPanel": {"depth": -1}, "UISprite": {"atlas": "atlas", "spriteName": "blue"})");
    // Needs a widget that is being drawn, as one without a draw call gives null here.
    const auto queue = [](Ref<UIWidget> widget) { return widget->drawCall()->renderQueue(); };
    RunFrames();
    // The panel of depth -1 comes first, and each further draw call takes a queue 2 higher. The
    // red and green sprites share an atlas but not a call, because the sheet lies between them in
    // depth.
    EXPECT_EQ(std::tuple(queue(other->GetComponent<UIWidget>()), queue(first), queue(between), queue(last)),
              std::tuple(3000, 3002, 3004, 3006));

    between->SetAlpha(0);
    other->GetComponent<UIPanel>()->SetDepth(1);
    RunFrames();
    EXPECT_EQ(between->drawCall(), nullptr);
    // With the sheet faded out the two are neighbours and merge. Their panel now needs a single
    // call, so the other panel, raised above it, follows at 3002.
    EXPECT_EQ(first->drawCall(), last->drawCall());
    EXPECT_EQ(queue(other->GetComponent<UIWidget>()), 3002);

    first->panel()->startingRenderQueue = 5000;
    RunFrames();
    EXPECT_EQ(std::tuple(queue(first), queue(other->GetComponent<UIWidget>())), std::tuple(5000, 5002));
}

// A faded widget leaves the batch; the call that it leaves waits, out of the active list, for the next batch.
TEST_F(Panel, AWidgetThatFadesOutAndInAgainGetsItsDrawCallBack) {
    const auto sprite = AddSprite("red");
    RunFrames();
    // Kept for comparing addresses later, not for reading through.
    const UIDrawCall* call = sprite->drawCall();
    sprite->SetAlpha(0);
    RunFrames();
    ASSERT_EQ(sprite->drawCall(), nullptr);
    EXPECT_TRUE(UIDrawCall::activeList().empty());
    // These take the memory that a new call would otherwise be given.
    std::vector<std::unique_ptr<std::array<char, sizeof(UIDrawCall)>>> fillers(64);
    for (auto& filler : fillers) filler = std::make_unique<std::array<char, sizeof(UIDrawCall)>>();
    sprite->SetAlpha(1);
    Shoot();
    EXPECT_EQ(sprite->drawCall(), call);
    EXPECT_EQ(Ink(RED), (Rect{-8, -8, 16, 16}));
}

TEST_F(Panel, RefillsOnlyWhatChangedAndMovesWithoutRefilling) {
    int fills = 0;
    const auto sprite = AddSprite("red");
    const auto neighbour = AddSprite("green", R"("depth": -1)");
    sprite->onPostFill = [&](UIWidget&, int, UIQuads&) { ++fills; };
    RunFrames();
    const int drawIndex = UIDrawCall::drawIndex;

    // The new sprite lies in the same atlas, so the draw call is refilled in place. Setting the
    // name that is already set must cost nothing, and the move must not count as a fill.
    neighbour->SetSpriteName("blue");
    sprite->SetSpriteName("red");
    sprite->transform()->SetLocalPosition({100, 0, 0});
    Shoot();
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(UIDrawCall::drawIndex, drawIndex);
    EXPECT_EQ(Ink(RED), (Rect{92, -8, 16, 16}));
    EXPECT_THAT(Pixel(0, 0), Shows(BLUE));
}

TEST_F(Panel, WidgetsFollowTheirHierarchy) {
    const auto sprite = AddSprite("white");
    const auto group = Add({}, R"("UIWidget": {"color": [1, 1, 1, 0.5]})");
    sprite->transform()->SetParent(group->transform());
    const auto panel = group->AddComponent<UIPanel>();
    panel->SetAlpha(0.5f);
    Shoot();
    EXPECT_EQ(sprite->panel(), panel);
    // Both halves multiply: 0.5 of the widget and 0.5 of the panel leave a quarter of 255, about
    // 64.
    EXPECT_THAT(Pixel(0, 0), Shows(Color32{64, 64, 64}));

    DestroyImmediate(panel);
    mRoot->GetComponent<UIPanel>()->SetAlpha(0.5f);
    Shoot();
    EXPECT_THAT(Pixel(0, 0), Shows(Color32{64, 64, 64})) << "the panel above takes over";

    group->SetActive(false);
    Shoot();
    EXPECT_THAT(Pixel(0, 0), Shows(BLACK));
    EXPECT_TRUE(UIDrawCall::activeList().empty());
}

TEST_F(Panel, RenderCallbacksRunEachFrameWithoutADisplayAndMayDestroyTheirWidget) {
    const auto sprite = AddSprite("white");
    sprite->material()->SetName("Sheet");
    int calls = 0;
    // The callback gets a material of its own, with a prefixed name; painting it green must leave
    // the sprite's material white.
    sprite->AddOnRender([&](Ref<Material> material) {
        EXPECT_EQ(material->name(), "[Vexil] Sheet");
        material->color = {0, 1, 0};
        // Two frames and the picture make three calls, so this happens in the first of the last
        // three frames, and the other two must not call again.
        if (++calls == 4) DestroyImmediate(sprite->gameObject());
    });
    RunFrames(2);
    Shoot();
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(Pixel(0, 0), Shows(GREEN));
    EXPECT_EQ(sprite->material()->color, Color::WHITE);
    RunFrames(3);
    EXPECT_EQ(calls, 4);
}

TEST_F(Panel, WidgetsDestroyedWhileThePanelRebuildsAreSkipped) {
    const auto sprite = AddSprite("red");
    const auto before = AddSprite("green", R"("depth": -1)");
    const auto after = AddSprite("blue", R"("depth": 1)");
    before->transform()->SetLocalPosition({100, 0, 0});
    after->transform()->SetLocalPosition({-100, 0, 0});
    // While the sprite is red its fill destroys the neighbours below and above it. Renamed to
    // white, it fails the test for red itself and is destroyed within its own fill.
    sprite->onPostFill = [&](UIWidget& widget, int, UIQuads&) {
        for (const Ref<UISprite>& doomed : {before, after, Ref<UISprite>(&static_cast<UISprite&>(widget))}) {
            if (doomed && doomed->spriteName() != "red") DestroyImmediate(doomed->gameObject());
        }
    };
    Shoot();
    EXPECT_EQ(Ink(RED), (Rect{-8, -8, 16, 16}));
    EXPECT_TRUE(Ink(GREEN).width == 0 && Ink(BLUE).width == 0);

    sprite->SetSpriteName("white");
    Shoot();
    EXPECT_FALSE(sprite);
    EXPECT_EQ(Ink(WHITE).width, 0);
    EXPECT_TRUE(UIDrawCall::activeList().empty());
}

TEST_F(Panel, ConstrainOffsetBringsContentInsideOrMakesItCover) {
    const auto panel =
        Add<UIPanel>("UIPanel", R"("clipping": "SoftClip", "clipRegion": [10, 0, 108, 208], "clipSoftness": [4, 4])");
    struct Case {
        Vector2 min, max, offset;
    };
    // The region is centred on x 10; less the soft edge it spans -40 to 60 across and -100 to 100
    // up. The second box sticks out by 10 on the right and 30 at the bottom, so it moves by -10
    // and 30. A box larger than the region must cover it instead: the last one starts at 0 and
    // ends at 60, so it moves by -40 and 40.
    for (const auto& c : {Case{{0, 0}, {20, 20}, {0, 0}}, Case{{50, -130}, {70, -110}, {-10, 30}},
                          Case{{-100, -400}, {200, 300}, {0, 0}}, Case{{0, -400}, {300, 60}, {-40, 40}}}) {
        EXPECT_EQ(panel->CalculateConstrainOffset(c.min, c.max), Vector3(c.offset, 0)) << c.min.x;
    }
}

TEST_F(Panel, BoundsCountLiveWidgetsAndFollowMovesAtOnce) {
    const auto list = Add(R"({"children": [
        {"name": "A", "scale": 2, "components": {"UIWidget": {"width": 10, "height": 20, "pivot": "TopLeft"}}},
        {"name": "B", "active": false, "components": {"UIWidget": {"width": 500, "height": 500}}},
        {"name": "C", "components": {"UIWidget": {"enabled": false, "width": 500, "height": 500}}}]})");
    // Read back without a frame in between. A is 20 by 40 after scaling and hangs from its top
    // left corner, so it spans 5 to 25 and -40 to 0; B is inactive and C disabled, so neither
    // counts.
    list->transform()->Find("A")->SetLocalPosition({5, 0, 0});
    const Bounds bounds = UIMath::CalculateRelativeWidgetBounds(list->transform());
    EXPECT_EQ(std::pair(bounds.min, bounds.max), std::pair(Vector3(5, -40, 0), Vector3(25, 0, 0)));
}

TEST_F(Panel, RootGrowsUntilItsWidthFits) {
    Restart({.screenWidth = 1080, .screenHeight = 2160});
    const auto root = GameObject::Create("Root")->AddComponent<UIRoot>();
    // The screen is twice as high as wide, so this height gives a width of 720.
    EXPECT_EQ(root->activeHeight(), 1440);
    // A width of 0 sets no demand, so the height stays 1280 and the scale is 2 divided by it.
    root->SetManualSize(0, 1280);
    EXPECT_FLOAT_EQ(root->transform()->localScale().y, 2.0f / 1280);
}
