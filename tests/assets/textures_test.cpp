/*
 * Checks textures, atlases and the widgets that show them, mostly by drawing a frame and reading
 * the pixel in the middle of the screen. The Textures fixture packs plain red and blue pictures,
 * so a colour tells which asset was drawn. Tests describe widgets in JSON, hang them under a panel
 * with a camera and run frames until loads, unloads or effects have taken place. The last two
 * tests use AssetTest instead of this small package.
 */
#include "assets/package_test.h"
#include "assets/scenes/game_resident.h"
#include "assets/textures/screen_sticker.h"
#include "assets/textures/tp_sprite_atlas.h"
#include "assets/textures/vexil_http_texture.h"
#include "assets/textures/vexil_lazy_texture.h"
#include "assets/textures/vexil_photo.h"
#include "assets/textures/vexil_shader_mgr.h"
#include "platform/engine/assets/document.h"
#include "widgets/sprites/ui_atlas.h"

namespace {

// The first 32 of the 64 pixels are the upper four rows.
std::string RedOverBlue() {
    Image image(8, 8, {0, 0, 255, 255});
    std::fill_n(image.pixels().begin(), 32, Color32{255, 0, 0, 255});
    return image.EncodePng();
}

class Textures : public PackageTest {
protected:
    // The lazy atlas leads to paint and paint to blue, so a sprite of this atlas is drawn blue.
    Textures() {
        Start({{"red.png", Png(RED)},
               {"blue.png", Png(BLUE)},
               {"halves.png", RedOverBlue()},
               {"paint.mat", R"({"type": "Material", "mainTexture": "blue"})"},
               {"atlas.asset", R"({"type": "UIAtlas", "fileUri": "paint", "lazy": true,
                                   "sprites": {"dot": {"rect": [0, 0, 4, 4]}}})"},
               {"gl-shader/Vexil/EffectFlowLight.asset", R"({"type": "Shader", "effect": "FlowLight"})"}});
        mPanel =
            Make(R"({"components": {"UIPanel": {}}, "children": [{"name": "Eye", "components": {"Camera": {}}}]})");
    }

    // The resolver loads the assets that the JSON mentions by name, which is how a sprite gets its
    // atlas. The loaded object serves as a template, and the caller gets an instance of it.
    static Ref<GameObject> Make(std::string_view json) {
        const auto resolve = [](const std::string& name) { return AssetBundleManager::Load(name); };
        return GameObject::Instantiate(LoadDocument("test", json, resolve).As<GameObject>());
    }
    Ref<GameObject> Show(const std::string& components) {
        const auto object = Make("{\"components\": {" + components + "}}");
        object->transform()->SetParent(mPanel->transform());
        return object;
    }
    Color32 CenterPixel() { return mEngine->CaptureScreen().At(32, 32); }

    Ref<GameObject> mPanel;
};

TEST_F(Textures, AnAsynchronousTextureIsDrawnOnceItArrives) {
    const auto widget = Show(R"("VexilLazyTexture": {"fileUri": "red", "async": true, "width": 4, "height": 4})")
                            ->GetComponent<VexilLazyTexture>();
    // No frame has run yet, so the asynchronous load cannot have been delivered.
    EXPECT_FALSE(widget->GetTexture());
    RunFrames(5);
    EXPECT_EQ(CenterPixel(), RED);
    widget->SetFileUri("blue");
    RunFrames(5);
    EXPECT_EQ(CenterPixel(), BLUE);
}

// The rectangle covers the range from 0 to 0.5 in height. Measured from the bottom, that is the
// blue half; counted from the top, it is the red one.
TEST_F(Textures, ASamplingOffsetCountsTheShownPartFromTheTop) {
    for (const bool offset : {false, true}) {
        const auto object = Show(fmt::format(
            R"("VexilLazyTexture": {{"fileUri": "halves", "uvRect": [0, 0, 1, 0.5], "samplingOffset": {}}})", offset));
        RunFrames();
        EXPECT_EQ(CenterPixel(), offset ? RED : BLUE);
        // Removed at once, so that the widget of the next round is alone at the centre.
        DestroyImmediate(object);
    }
}

TEST_F(Textures, ALazyAtlasUnloadsWhileNotDrawnAndComesBack) {
    const auto sprite = Show(R"("UISprite": {"atlas": "atlas", "spriteName": "dot"})");
    const auto atlas = AssetBundleManager::Load<UIAtlas>("atlas");
    RunSeconds(50);
    // This reference does not keep the texture alive. It turns false by itself when the atlas lets
    // go, which is what the test waits for.
    const Ref<Texture> texture = atlas->GetTexture();
    EXPECT_TRUE(texture);
    sprite->SetActive(false);
    RunSeconds(16);
    EXPECT_FALSE(texture);
    sprite->SetActive(true);
    RunFrames();
    EXPECT_EQ(CenterPixel(), BLUE);
}

// The six atlases are never drawn themselves, but they share their texture with the atlas of the
// sprite. While the sprite is drawn, none of them may lose it; once it is hidden, a single tick
// must release it for all six.
TEST_F(Textures, ManyAtlasesOfOneTextureAreUnloadedTogetherOrNotAtAll) {
    const auto sprite = Show(R"("UISprite": {"atlas": "atlas", "spriteName": "dot"})");
    std::vector<Hold<UIAtlas>> atlases;
    while (atlases.size() < 6) {
        const auto atlas = atlases.emplace_back(Assets::Create<UIAtlas>());
        atlas->SetLazy(true);
        atlas->SetFileUri("paint");
        // Asking for the material makes the atlas load it, so that there is something to unload.
        atlas->GetMaterial();
    }
    // The drawn round has to come first, since the other one leaves the atlases without a texture.
    for (const bool drawn : {true, false}) {
        sprite->SetActive(drawn);
        RunFrames();
        EXPECT_TRUE(AssetPoolManager::texturesPool()->TickLazyAtlas());
        for (const auto& atlas : atlases) EXPECT_EQ(static_cast<bool>(atlas->GetTexture()), drawn);
    }
}

// Reports that the stretch has not happened yet and keeps the callbacks, so the test itself
// decides when the photos are fitted.
struct ManualSticker final : Component, ScreenSticker {
    bool hasStretched() const override { return false; }
    bool runsOnlyOnce() const override { return true; }
    void AddOnAfterStretched(std::function<void()> callback, bool) override { callbacks.push_back(callback); }

    std::vector<std::function<void()>> callbacks;
};

TEST_F(Textures, PhotosFitTheirAnchorsAfterTheStretch) {
    // The screen is built inactive so that the sticker is in place before the photo components
    // wake up and look for it.
    const auto screen = Make(R"({"active": false, "children": [
        {"name": "Top", "position": [7, 50.5]}, {"name": "Bottom", "position": [0, -50]},
        {"name": "Fill", "components": {"VexilLazyTexture": {"fileUri": "red"}, "VexilPhotoFill":
            {"Container": ".", "topPosition": "Top", "bottomPosition": "Bottom", "scalingInt": "Portrait"}}},
        {"name": "Tack", "position": [1, 2], "components": {"VexilPhotoTack":
            {"widgetContainer": ".", "tackPosition": "Top", "tackingInt": "Horizontal"}}}]})");
    const auto sticker = screen->AddComponent<ManualSticker>();
    screen->SetActive(true);
    for (const auto& callback : sticker->callbacks) callback();

    const auto fill = screen->transform()->Find("Fill")->GetComponent<UIWidget>();
    // The anchors are 50.5 + 50 = 100.5 apart, and the height of 102 covers that in full, fraction
    // included.
    EXPECT_EQ(std::pair(fill->width(), fill->height()), std::pair(4, 102));
    // Horizontal tacking takes x = 7 from the anchor and keeps the object's own y = 2.
    EXPECT_EQ(screen->transform()->Find("Tack")->localPosition(), Vector3(7, 2, 0));
}

TEST_F(Textures, TheLightSweepsPausesAndSweepsAgain) {
    const auto widget = Show(R"("VexilLazyTexture": {"fileUri": "red"}, "VexilFlowTexture": {"mTimeInteval": 1})")
                            ->GetComponent<VexilLazyTexture>();
    // The frames add up: the sweep is on after 60, paused after 70 and on again after 130.
    for (const auto& [frames, open] : {std::pair(60, 1), std::pair(10, 0), std::pair(60, 1)}) {
        RunFrames(frames);
        EXPECT_EQ(widget->drawCall()->dynamicMaterial()->GetFloat("_IsOpenFlowLight"), open);
    }
}

TEST_F(Textures, APictureFileIsShownAndANewAddressClearsIt) {
    WriteData("photo.png", Png(RED));
    WriteData("broken.png", "no picture");
    const std::string component = R"("VexilHttpTexture": {"width": 4, "height": 4})";
    // A file that cannot be decoded, shown under the same panel, must not hinder the good one.
    Show(component)->GetComponent<VexilHttpTexture>()->SetHttpUri(mDataDir / "broken.png");
    const auto widget = Show(component)->GetComponent<VexilHttpTexture>();
    widget->SetHttpUri(mDataDir / "photo.png");
    RunFrames();
    EXPECT_EQ(CenterPixel(), RED);
    // The old picture has to go as soon as the address changes, without waiting for an answer. The
    // invalid domain is reserved and never resolves.
    widget->SetHttpUri("HTTPS://example.invalid/photo.png");
    RunFrames();
    EXPECT_NE(CenterPixel(), RED);
}

TEST_F(Textures, ASpriteAtlasFindsByNameAlsoAfterASort) {
    const auto atlas = Make(R"({"components": {"TPSpriteAtlas": {"spriteList": [
        {"spriteName": "Red_big"}, {"spriteName": "coin_1"}, {"spriteName": "coin"}]}}})")
                           ->GetComponent<TPSpriteAtlas>();
    // The full name wins over a longer one that begins with it, so the result is not random here.
    // For "coin_" there is no such name, and coin_1 is the single sprite that begins with it.
    EXPECT_EQ(atlas->GetRandomSprite("coin"), "coin");
    EXPECT_EQ(atlas->GetRandomSprite("coin_"), "coin_1");
    atlas->SortAlphabetically();
    // Sorting moves the sprites within the list, so a lookup by name must not rely on their
    // earlier positions.
    EXPECT_EQ(atlas->GetSprite("coin")->name(), "coin");
    // Case is ignored, and a full match again keeps coin_1 out of the list.
    EXPECT_THAT(atlas->GetListOfSprites("COIN"), ElementsAre("coin"));
    // The words are looked for separately, in any order, and the double space does no harm.
    EXPECT_THAT(atlas->GetListOfSprites("big  red"), ElementsAre("Red_big"));
}

class GameContent : public AssetTest {};

// UnloadUnused drops what nobody refers to, so the four must be held from LoadToGame on.
TEST_F(GameContent, TheWordArtOutlastsAnUnload) {
    GameResident::LoadToGame();
    Assets::UnloadUnused();
    EXPECT_TRUE(GameResident::WORDART_1002 && GameResident::WORDART_1004 && GameResident::WORDART_2002 &&
                GameResident::WORDART_2004);
}

TEST_F(GameContent, HoldsTheShadersThatTheGameAsksFor) {
    for (const char* name : {"Unlit/Transparent Colored", "Unlit/GrayShader", "Unlit/EffectFlowLight"}) {
        // Both ways of looking up a shader name must lead to the same effect.
        EXPECT_EQ(VexilShaderMgr::Load(name)->effect, Shader::Find(name)->effect) << name;
    }
}

}  // namespace
