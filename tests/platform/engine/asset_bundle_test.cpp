/*
 * Builds archives in memory, writes them to a file and loads them back as bundles. Names are
 * looked up inside the bundle first and then through a resolver or the engine's resources, which
 * is how a material finds its texture. Pictures differ only in width, so a width tells which one
 * was found. The later tests cover deferred loading, members of a package and signed files.
 */
#include "platform/engine/assets/asset_bundle.h"

#include <gmock/gmock.h>

#include "platform/engine/assets/material.h"
#include "platform/pack/files.h"
#include "platform/pack/library.h"
#include "platform/pack/package.h"
#include "platform/pack/signature.h"
#include "support/engine_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

std::string Bundle(std::vector<Pack::Item> items) {
    // The items are a copy, so the prefix does not reach the caller's names.
    for (Pack::Item& item : items) item.name.insert(0, Pack::ASSET_PREFIX);
    return Pack::Archive::Build(Pack::Format::Bundle, items);
}

Pack::Item Picture(const std::string& name, int width = 1) {
    return {name + ".png", Image(width, 1).EncodePng()};
}

Pack::Item MaterialOf(const std::string& name, const std::string& texture) {
    return {name + ".mat", R"({"type": "Material", "mainTexture": ")" + texture + "\"}"};
}

class AssetBundleTest : public EngineTest {
protected:
    std::shared_ptr<AssetBundle> Open(std::vector<Pack::Item> items) {
        // Each call reuses the same path, and a bundle opened earlier must go on reading its old
        // contents after the file is replaced.
        ReplaceFile(mFile, Bundle(std::move(items)));
        return AssetBundle::LoadFromFile(mFile);
    }

    std::string mFile = mDataDir / "file";
};

TEST_F(AssetBundleTest, EntriesBecomeAssetsByExtensionAndOutliveTheFile) {
    const auto bundle = Open({Picture("png/Star", 3), {"updateScript.lua", "x = 1"}, {"ui/Lamp.prefab", "{}"}});
    // Nothing has been loaded yet, so the bundle has to read from what it already holds open.
    std::filesystem::remove(mFile);

    const auto star = bundle->LoadAsset<Texture>("assets/data/png/Star.png");
    EXPECT_EQ(star->width(), 3);
    EXPECT_EQ(star->name(), "Star");
    // Extension, prefix and case may all vary, and each spelling must return the very same object.
    // A wrong extension, as in Star.wav below, finds nothing.
    for (const char* name : {"png/star", "PNG/STAR.png", "Assets/Data/png/Star"})
        EXPECT_EQ(bundle->LoadAsset(name), star);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("updateScript")->bytes(), "x = 1");
    EXPECT_TRUE(bundle->LoadAsset<GameObject>("ui/Lamp.prefab")->isTemplate());
    EXPECT_FALSE(bundle->LoadAsset("png/Star.wav"));
    EXPECT_EQ(bundle->GetAllAssetNames().at(1), "assets/data/updateScript.lua");

    // The bundle must notice that its remembered asset is dead and load it afresh.
    DestroyImmediate(star);
    EXPECT_EQ(bundle->LoadAsset<Texture>("png/Star")->width(), 3);
}

TEST_F(AssetBundleTest, AnUnloadKeepsOrDestroysWhatWasLoaded) {
    for (const bool destroy : {false, true}) {
        const auto bundle = Open({Picture("a"), {"b.prefab", "{}"}});
        const auto assets = bundle->LoadAllAssets();
        // This request is still open when the bundle is unloaded, so it ends without an asset in
        // both rounds.
        const auto pending = bundle->LoadAssetAsync("a");
        bundle->Unload(destroy);
        ASSERT_EQ(assets.size(), 2u);
        for (const auto& asset : assets) EXPECT_EQ(!asset, destroy);
        EXPECT_FALSE(bundle->LoadAsset("a"));
        EXPECT_FALSE(pending->asset());
    }
}

TEST_F(AssetBundleTest, NamesResolveInTheOwnBundleFirst) {
    const auto other = Open({Picture("near", 7), Picture("far", 8)});
    AssetBundle::SetResolver([other](const std::string& name) { return other->LoadAsset(name); });
    // Both bundles have a near, and the own one with width 2 wins over 7. Only the other has far,
    // with width 8.
    const auto bundle = Open({Picture("near", 2), MaterialOf("a", "near"), MaterialOf("b", "far")});
    EXPECT_EQ(bundle->LoadAsset<Material>("a")->mainTexture->width(), 2);
    EXPECT_EQ(bundle->LoadAsset<Material>("b")->mainTexture->width(), 8);

    // After the restart far can no longer be found, so the material fails to load and the error
    // names the texture.
    Restart();
    EXPECT_FALSE(bundle->LoadAsset("b"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("far")));
}

TEST_F(AssetBundleTest, ADamagedAssetIsLoggedAndTheOthersLoad) {
    // The junk sound cannot be read, and the two prefabs extend each other in a circle. The empty
    // text file is valid and is the one asset left.
    const auto bundle = Open({{"noise.wav", "junk"},
                              {"hen.prefab", R"({"extends": "egg.prefab"})"},
                              {"egg.prefab", R"({"extends": "hen.prefab"})"},
                              {"fine.txt", ""}});
    EXPECT_EQ(bundle->LoadAllAssets().size(), 1u);
    EXPECT_THAT(TakeErrors(), AllOf(Contains(HasSubstr("noise")), Contains(HasSubstr("needs itself"))));
}

TEST_F(AssetBundleTest, ARequestIsDoneInTheNextFrameAndHoldsItsAssets) {
    const auto request = Open({Picture("a"), Picture("b")})->LoadAllAssetsAsync();
    EXPECT_FALSE(request->isDone());
    RunFrames();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->allAssets().size(), 2u);
    // The test holds no reference to the assets, only the request does, and that must keep them
    // from being unloaded.
    Assets::UnloadUnused();
    EXPECT_EQ(request->asset()->name(), "a");
}

TEST_F(AssetBundleTest, ResourcesAndMembersComeFromTheEnginesPackage) {
    EXPECT_FALSE(Resources::Load("logo"));
    // The material's bundle has no logo of its own, so the name has to lead to the resources
    // member.
    ReplaceFile(mFile, Pack::Package::Build({{{"resources.bytes", Bundle({Picture("logo", 5), {"list.txt", "a"}})},
                                              {"game.bytes", Bundle({MaterialOf("m", "logo")})}}}));
    Restart({.package = mFile});

    EXPECT_EQ(Resources::ReadBytes("list"), "a");
    const auto material = AssetBundle::LoadFromFile(mFile + "!assets/game.bytes")->LoadAsset<Material>("m");
    EXPECT_EQ(material->mainTexture->width(), 5);
    // No frame runs in between: asking for the asset completes the request at once, with the
    // object the material already uses.
    EXPECT_EQ(Resources::LoadAsync("logo")->asset(), material->mainTexture);
    // The path after the exclamation mark picks a member, and this one names none.
    EXPECT_FALSE(AssetBundle::LoadFromFile(mFile + "!assets/"));
    EXPECT_THAT(TakeLog(), Contains(HasSubstr("no member")));
}

TEST_F(AssetBundleTest, UpdatesAreReadOnlyThroughTheHandleThatWasChecked) {
    const Pack::KeyPair keys = Pack::GenerateKeys();
    Pack::SetPublicKey(keys.publicKey);
    Open({{"a.txt", "good"}});
    EXPECT_FALSE(AssetBundle::LoadFromSignedFile(mFile));
    ReplaceFile(mFile, Pack::Sign(ReadFile(mFile), keys.privateKey));
    EXPECT_EQ(AssetBundle::LoadFromSignedFile(mFile)->ReadBytes("a"), "good");

    // Both texts have four letters, so the inner bundle sits at the same position in either pack.
    const auto packOf = [](const char* text) {
        const Pack::Item bundle{"a", Bundle({{"a.txt", text}}), Pack::EntryType(Pack::FileType::Bundle)};
        return Pack::Archive::Build(Pack::Format::Pack, {&bundle, 1});
    };
    // The position is taken from the unsigned pack and still holds for the signed one.
    const std::size_t position = packOf("good").find("vlkb");
    ReplaceFile(mFile, Pack::Sign(packOf("good"), keys.privateKey));
    // A bundle inside the pack cannot be loaded until the pack has been opened through the
    // function below.
    EXPECT_FALSE(AssetBundle::LoadFromFile(mFile, position));
    const auto open = reinterpret_cast<Pack::OpenPkg>(getPkgFunction(static_cast<int>(Pack::Function::OpenPkg)));
    ASSERT_TRUE(open(mFile.c_str(), nullptr));
    // The path now leads to other contents, but the load must use the handle opened above and
    // still read good.
    ReplaceFile(mFile, packOf("evil"));
    EXPECT_EQ(AssetBundle::LoadFromFileAsync(mFile, position)->assetBundle()->ReadBytes("a"), "good");
}

}  // namespace
