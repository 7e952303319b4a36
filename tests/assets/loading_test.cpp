/*
 * Checks how AssetBundleManager finds, loads, shares and unloads assets. A test usually starts the
 * engine on the files of a bundle and a pack, loads by name, and compares the assets with the
 * errors and log lines that were taken. Two small components act in the late update, which lets a
 * test look or load in the middle of an unload. The last test leaves the manager aside and starts
 * the loader's threads in a process of its own.
 */
#include <sys/resource.h>
#include <unistd.h>

#include "assets/loading/asset_refs.h"
#include "assets/loading/loader_threads.h"
#include "assets/package_test.h"
#include "assets/scenes/low_memory_manager.h"
#include "foundation/config/asset_bundle_uri.h"
#include "platform/engine/draw/particle_system.h"
#include "platform/engine/parts/mesh_parts.h"
#include "platform/engine/system/application.h"
#include "platform/pack/signature.h"
#include "widgets/sprites/ui_texture.h"

// Notes in each late update, which comes after the asset manager's step, whether its asset is still there.
class LateLook final : public Component {
public:
    // A Ref does not keep its asset alive and turns empty once the asset is destroyed, so looking
    // at it does not change what the unload sweeps.
    Ref<Object> asset;
    std::vector<bool> seen;

private:
    void LateUpdate() override { seen.push_back(static_cast<bool>(asset)); }
};

REGISTER_TYPE(LateLook, Component, "Test.LateLook") {}

// Loads its asset in the next late update, while the unload that the asset manager started in that frame runs:
// at once from its source, or by a request once the unload is under way.
class LateLoad final : public Component {
public:
    std::string name;
    bool async = false;

private:
    void LateUpdate() override {
        if (name.empty()) return;
        // Taking the name out empties it, so each name is loaded once. The asynchronous way keeps
        // the name through the frames in which no unload is posted, and tries again in the next.
        if (!async) {
            Ostrel::AssetBundleManager::Load(std::exchange(name, ""));
        } else if (Ostrel::AssetBundleManager::unloadUnusedAssetsPosted()) {
            // Only the start of the load matters here, so the reference that LoadAsync counted is
            // given back at once.
            Ostrel::AssetBundleManager::LoadAsync(std::exchange(name, {}))->Release();
        }
    }
};

REGISTER_TYPE(LateLoad, Component, "Test.LateLoad") {}

namespace {

using Ostrel::RawAsset;
using Loading = PackageTest;

Pack::Item TemplateWithReferences(const std::string& name, const std::string& json) {
    // The entry's type carries PREFAB_REF_KIND beside the bundle type. Tests that expect the
    // references in a PrefabRef to be bound build their templates here.
    return {name, BuildBundle({{name + ".prefab", json}}),
            Pack::EntryType(Pack::FileType::Bundle, Pack::PREFAB_REF_KIND)};
}

TEST_F(Loading, SignedUpdatesWinOverThePackageAndOverridesOverBoth) {
    const Pack::KeyPair keys = Pack::GenerateKeys();
    Pack::SetPublicKey(keys.publicKey);
    Start({}, {{"lua/main", "installed"}});
    EXPECT_EQ(AssetBundleManager::ABLoadText("LUA/Main", ".lua"), "installed");

    WriteData("update/patch.vlk3", Pack::Sign(BuildPack({{"lua/main", "updated"}}), keys.privateKey));
    StartAgain();
    EXPECT_EQ(AssetBundleManager::ABLoadText("lua/main", ".lua"), "updated");

    // The byte order mark is dropped from the override, in the text as in the bytes. Load does not
    // look at overrides, so the raw asset below is still the signed update.
    WriteData("res/lua/main.lua", "\xEF\xBB\xBFmine");
    StartAgain();
    EXPECT_EQ(AssetBundleManager::ABLoadText("lua/main", ".lua"), "mine");
    EXPECT_EQ(AssetBundleManager::ABLoadBytes("lua/main", ".lua"), "mine");
    EXPECT_EQ(AssetBundleManager::Load<RawAsset>("lua/main")->bytes(), "updated");
}

TEST_F(Loading, AlteredUpdatesAreLoggedAndTheInstalledCopyServes) {
    const Pack::KeyPair keys = Pack::GenerateKeys();
    Pack::SetPublicKey(keys.publicKey);
    const auto altered = [&](const std::string& file) {
        std::string bytes = Pack::Sign(file, keys.privateKey);
        // Changes one letter after signing, so the signature no longer fits. This relies on the
        // builders storing the word as plain bytes: if it were not found, the index would lie far
        // outside the string.
        bytes[bytes.find("updated")] = 'U';
        return bytes;
    };
    WriteData("update/patch.vlk3", altered(BuildPack({{"script", "updated"}})));
    WriteData("update/game.bytes", altered(BuildBundle({{"note.txt", "updated"}})));
    Start({{"note.txt", "installed"}}, {{"script", "installed"}});

    // One line for each file.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("\nfail ab : "), HasSubstr("game.bytes\nfail vlk3 : "))));
    EXPECT_EQ(AssetBundleManager::LoadText("script"), "installed");
    EXPECT_EQ(AssetBundleManager::Load<TextAsset>("note")->bytes(), "installed");
}

TEST_F(Loading, ListsFoldersWithoutRegardToCase) {
    Start({{"UI/b.txt", ""}}, {{"ui/a", ""}, {"ui/sub/c", ""}, {"ui_old/d", ""}, {"uia", ""}});
    // Subfolders are included and the extension of a bundled file is dropped. The order ignores
    // case as well, which puts the bundle's UI/b between two names from the pack. ui_old/d and uia
    // only begin with the same letters and stay out.
    EXPECT_THAT(AssetBundleManager::GetFiles("Ui"), ElementsAre("ui/a", "UI/b", "ui/sub/c"));
    EXPECT_THAT(AssetBundleManager::GetFiles(""), IsEmpty());
}

TEST_F(Loading, FileLoadsSeePacksAndResourcesButNoBundles) {
    Start({{"note.txt", "x"}}, {{"empty", ""}});
    EXPECT_EQ(AssetBundleManager::LoadText("motd"), "hello");
    // A size of 0 means that the file is there and empty, -1 that it was not found. The note
    // exists, but only in a bundle, where LoadRaw does not look.
    EXPECT_EQ(AssetBundleManager::LoadRaw("empty").byteCount(), 0);
    EXPECT_EQ(AssetBundleManager::LoadRaw("note").byteCount(), -1);
    // Both kinds of line end are cut off and the blank line is dropped, which leaves three lines.
    EXPECT_THAT(AssetBundleManager::ABLoadLines("a\r\nb\n\nc\r"), ElementsAre("a", "b", "c"));

    // UTF-16 with its byte order mark, low byte first. The length is given because the text holds
    // zero bytes. It comes back as UTF-8, with a mark of that encoding in front.
    WriteData("wide.txt", std::string("\xFF\xFEh\0i\0", 6));
    EXPECT_EQ(AssetBundleManager::LoadReplacementBytes(mDataDir.path().string(), "/wide", ".txt"), "\xEF\xBB\xBFhi");
}

TEST_F(Loading, AFailedNameIsLoggedOnceAndStaysFailed) {
    Start({});
    EXPECT_FALSE(AssetBundleManager::Load("missing"));
    EXPECT_FALSE(AssetBundleManager::Load("missing"));
    // A name that has failed is not tried again, so its request is done from the start, and the
    // three calls together log one error.
    EXPECT_TRUE(AssetBundleManager::LoadAsync("missing")->isDone());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Asset Error : Commit null missing")));
}

TEST_F(Loading, ADisposedRawAssetIsReadAgain) {
    Start({}, {{"mb/table", "rows"}});
    AssetBundleManager::Load<RawAsset>("mb/table")->Dispose();
    // The manager must notice that its asset was disposed of and read the file again, instead of
    // handing out the emptied one.
    const auto again = AssetBundleManager::Load<RawAsset>("mb/table");
    EXPECT_EQ(again->bytes(), "rows");
    EXPECT_EQ(again->name(), "table");
}

// The warning comes as the system's signal or as a message to the root; each frees the assets and the scripts.
TEST_F(Loading, LowMemoryUnloadsAllButWhatIsCachedAndCollectsTheScripts) {
    Start({{"a.png", Png(RED)}, {"b.png", Png(RED)}});
    LowMemoryManager::Load(AppRoot::rootObject());
    // Loading the manager a second time must not make it answer twice: the two warnings below have
    // to give two collections, not four.
    LowMemoryManager::Load(AppRoot::rootObject());
    int collections = 0;
    LowMemoryManager::SetScriptCollector([&] { ++collections; });
    const Ref<Object> cached = AssetBundleManager::Cache("b");
    for (const bool bySignal : {true, false}) {
        // Only a Ref, so nothing keeps this asset and the warning frees it. The other one survives
        // because Cache keeps it.
        const Ref<Object> loose = AssetBundleManager::Load("a");
        if (bySignal) {
            Application::NotifyLowMemory();
        } else {
            EXPECT_TRUE(AppRoot::rootObject()->SendMessage("ReceivedMemoryWarning", "low"));
        }
        EXPECT_FALSE(loose);
        EXPECT_TRUE(cached);
    }
    EXPECT_EQ(collections, 2);
    EXPECT_TRUE(AssetBundleManager::Load("a"));
}

TEST_F(Loading, ShortTextureRecordsAreRefused) {
    EXPECT_EQ(AssetBundleManager::LoadTexture("t", TextureRecord())->width(), 2);
    // Seven bytes are fewer than the eight that come before the pixels in a record, and are
    // refused without an error. A record whose header can be read but whose content is wrong is
    // refused with one.
    EXPECT_FALSE(AssetBundleManager::LoadTexture("t", "1234567"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_FALSE(AssetBundleManager::LoadTexture("t", TextureRecord(7)));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("LoadTexture error : ")));
}

// A record of one pixel in that format, and its codes for the mip count, the filter and the wrap mode.
std::string OnePixelRecord(int format, std::string_view pixel, std::string_view codes = "\1\1\1") {
    // Width and height come first, two bytes each with the low byte in front. The length of 4
    // keeps the zero bytes, at which a C string would end. The format and the three codes bring
    // the header to eight bytes.
    return std::string("\1\0\1\0", 4) + static_cast<char>(format) + std::string(codes) + std::string(pixel);
}

TEST_F(Loading, TextureRecordsInEveryUncompressedFormatGiveTheirColours) {
    struct Case {
        int format;
        std::string pixel;
        Color32 color;
    };
    // Two-byte pixels are stored low byte first. In format 2, 4c f8 is the number 0xF84C: its
    // digits F, 8, 4 and C are alpha, red, green and blue, and each times 17 gives 255, 136, 68
    // and 204.
    for (const auto& [format, pixel, color] : {
             Case{1, "\x80", {255, 255, 255, 128}},
             Case{2, "\x4c\xf8", {136, 68, 204, 255}},
             Case{3, "\x10\x20\x30", {16, 32, 48, 255}},
             Case{4, "\x10\x20\x30\x40", {16, 32, 48, 64}},
             Case{5, "\x40\x10\x20\x30", {16, 32, 48, 64}},
             Case{7, std::string("\x1f\xf8", 2), {255, 0, 255, 255}},
             Case{13, "\x8f\x4c", {68, 204, 136, 255}},
             Case{14, "\x30\x20\x10\x40", {16, 32, 48, 64}},
         }) {
        const Hold<Texture> texture = AssetBundleManager::LoadTexture("t", OnePixelRecord(format, pixel));
        ASSERT_TRUE(texture) << format;
        EXPECT_EQ(texture->image().At(0, 0), color) << format;
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Loading, TextureRecordsKeepTheirModesAndRefuseUnknownCodes) {
    // The codes need their length of 3, since one of them is a zero byte. A mip count of 4 is kept
    // even for a single pixel, while a count of 0, further down, becomes 1.
    const Hold<Texture> texture =
        AssetBundleManager::LoadTexture("t", OnePixelRecord(4, "rgba", std::string("\4\0\2", 3)));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->mipmapCount(), 4);
    EXPECT_EQ(texture->filterMode(), FilterMode::Point);
    EXPECT_EQ(texture->wrapMode(), TextureWrapMode::Mirror);
    EXPECT_EQ(AssetBundleManager::LoadTexture("t", OnePixelRecord(4, "rgba", std::string("\0\2\0", 3)))->mipmapCount(),
              1);

    // Each case spoils one thing and leaves the rest valid. The last gives two bytes of colour to
    // format 3, which needs three for its pixel.
    for (const auto& [format, codes, error] :
         {std::tuple{10, "\1\1\1", "unknown texture format 10"}, std::tuple{4, "\1\3\1", "unknown filter mode 3"},
          std::tuple{4, "\1\1\4", "unknown wrap mode 4"}, std::tuple{3, "\1\1\1", "2 bytes are no picture"}}) {
        EXPECT_FALSE(AssetBundleManager::LoadTexture("t", OnePixelRecord(format, format == 3 ? "rg" : "rgba", codes)));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error))) << error;
    }
}

TEST_F(Loading, LoadsOfOneNameShareARequestFromEverySource) {
    Start({{"listed.png", Png(RED)}},
          {{"raw", "x"},
           {"texture", TextureRecord(), Pack::EntryType(Pack::FileType::Texture)},
           {"stored", BuildBundle({{"s.prefab", "{}"}}), Pack::EntryType(Pack::FileType::Bundle)}});
    // One name for each source: a bundle, a raw pack entry, a texture record, a bundle stored in
    // the pack, and the built-in resources.
    for (const char* name : {"listed", "raw", "texture", "stored", "motd"}) {
        const auto request = AssetBundleManager::LoadAsync(name);
        // The second call gives the same request but counts another reference. That is why the
        // data outlasts the first Release below and is gone after the second.
        EXPECT_EQ(AssetBundleManager::LoadAsync(name), request) << name;
        Await(request);
        request->Release();
        EXPECT_TRUE(request->data() && request->data() == AssetBundleManager::GetAsset(name)) << name;
        request->Release();
        EXPECT_FALSE(request->data()) << name;
    }
}

TEST_F(Loading, AnUnloadWaitsForActiveRequests) {
    Start({{"a.png", Png(RED)}});
    const auto request = AssetBundleManager::LoadAsync("a");
    AssetBundleManager::UnloadUnusedAssets();
    Await(request);
    // The request has only just ended, so the unload is still pending. It needs the next frames to
    // run, and the asset survives it because the request was not released.
    EXPECT_TRUE(AssetBundleManager::unloadUnusedAssetsPosted());
    RunFrames(2);
    EXPECT_FALSE(AssetBundleManager::unloadUnusedAssetsPosted());
    EXPECT_TRUE(request->asset());
}

TEST_F(Loading, AnUnloadSweepsAtTheSafePointAndEndsInTheNextFrame) {
    Start({{"a.png", Png(RED)}});
    const auto look = GameObject::Create("Look")->AddComponent<LateLook>();
    look->asset = AssetBundleManager::Load("a");
    AssetBundleManager::UnloadUnusedAssets();
    TakeLog();
    RunFrames();
    // The late update runs after the manager has started the unload, and the asset is still there.
    // It is gone by the end of that same frame, so the sweep comes after the late update.
    EXPECT_THAT(look->seen, ElementsAre(true));
    EXPECT_FALSE(look->asset);
    EXPECT_TRUE(AssetBundleManager::unloadUnusedAssetsPosted());
    RunFrames();
    EXPECT_FALSE(AssetBundleManager::unloadUnusedAssetsPosted());
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Resources.UnloadUnusedAssets, wait"),
                                       HasSubstr("Resources.UnloadUnusedAssets, done")));
}

TEST_F(Loading, ALoadFromItsSourceDuringAnUnloadIsNoted) {
    Start({{"a.png", Png(RED)}, {"b.png", Png(RED)}});
    // Held through both unloads, so asking for it again finds it in memory and leaves no note. The
    // other asset has to come from its source and does leave one.
    const Hold<Object> held = AssetBundleManager::Load("a");
    const auto loader = GameObject::Create("Loader")->AddComponent<LateLoad>();
    const auto notes = [&] {
        std::vector<std::string> lines = TakeLog();
        std::erase_if(lines, [](const std::string& line) {
            return line.find("Vlk3 UnloadUnusedAssets Load") == std::string::npos;
        });
        return lines;
    };
    TakeLog();
    for (const char* name : {"a", "b"}) {
        AssetBundleManager::UnloadUnusedAssets();
        loader->name = name;
        // The unload starts in the first frame, in which the component loads, and ends in the
        // second, so the next round begins with a new one.
        RunFrames(2);
    }
    // No unload is running any more, so this load must not add a second note.
    AssetBundleManager::Load("b");
    EXPECT_THAT(notes(), ElementsAre(HasSubstr("Vlk3 UnloadUnusedAssets Load b")));
}

TEST_F(Loading, ALoadStartedDuringAnUnloadIsNoted) {
    Start({{"a.png", Png(RED)}, {"b.png", Png(BLUE)}});
    const auto requestedBefore = AssetBundleManager::LoadAsync("a");
    AssetBundleManager::UnloadUnusedAssets();
    Await(requestedBefore);
    requestedBefore->Release();
    // Added only after the unload has stopped waiting for the first request, so that its own load
    // falls between the lines for the start and the end of the unload.
    const auto loader = GameObject::Create("Late")->AddComponent<LateLoad>();
    loader->async = true;
    loader->name = "b";
    TakeLog();
    RunFrames(3);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Resources.UnloadUnusedAssets, wait"),
                                       HasSubstr("Inner UnloadUnusedAssets LoadAsync b"),
                                       HasSubstr("Resources.UnloadUnusedAssets, done")));
}

TEST_F(Loading, ReferencesAreBoundAlsoWhenAWaitingRequestIsBoosted) {
    // Each reference names its target by object and component, with a dot for the template's own
    // object, then the kind of asset and the asset to put there.
    const std::string model = R"({"components": {"MeshFilter": {}, "MeshRenderer": {}, "PrefabRef": {"objData": [
        {"obj": ".:MeshFilter", "type": "MeshFilter", "fileUrl": "cube"},
        {"obj": ".:MeshRenderer", "type": "Material", "fileUrl": "paint"}]}}})";
    Start({{"red.png", Png(RED)},
           {"Assets/Artists/Scene/_Mesh/cube.asset", R"({"type": "MeshRef", "mMesh": {"isReadable": true}})"},
           {"Assets/Artists/Scene/_Material/paint.asset",
            R"({"type": "MaterialRef", "mMaterial": {}, "mTextures": [{"mKey": "_MainTex", "mValue": "red"}]})"}},
          {TemplateWithReferences("model", model)});

    const auto request = AssetBundleManager::LoadAsyncBoost("model");
    ASSERT_FALSE(request->isDone());
    // Asking again while the request waits must neither start another nor lose its references. It
    // counts twice, hence the two releases below.
    EXPECT_EQ(AssetBundleManager::LoadAsyncBoost("model"), request);
    Await(request);
    // The Hold is taken before the releases, so the model and what is bound to it outlive the
    // request.
    const Hold<GameObject> loaded = request->asset().As<GameObject>();
    request->Release();
    request->Release();
    RunFrames(3);

    EXPECT_TRUE(loaded->GetComponent<MeshFilter>()->sharedMesh);
    EXPECT_EQ(loaded->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture, AssetBundleManager::Load("red"));
    // The component that listed the references is removed once they are all bound.
    EXPECT_FALSE(loaded->GetComponent<PrefabRef>());
}

TEST_F(Loading, ABadReferenceIsSkippedAndTheOthersAreBound) {
    // The texture is named twice, first by a missing asset and last by a good one, so the failure
    // at the head of the list must not stop the rest. The unreadable mesh is tried for both uses
    // that a particle system has for one.
    const std::string effect =
        R"({"components": {"Animation": {}, "Animator": {}, "ParticleSystem": {}, "UITexture": {},
      "PrefabRef": {"objData": [
        {"obj": ".:UITexture", "type": "VexilTexture", "fileUrl": "missing"},
        {"obj": ".:ParticleSystem", "type": "ParticleMesh", "fileUrl": "sealed"},
        {"obj": ".:ParticleSystem", "type": "ParticleShapeMesh", "fileUrl": "sealed"},
        {"obj": ".:Animation", "type": "Animation", "fileUrl": "idle"},
        {"obj": ".:Animation", "type": "AnimationAdd", "fileUrl": "jump"},
        {"obj": ".:Animator", "type": "Animator", "fileUrl": "moves"},
        {"obj": ".:UITexture", "type": "VexilTexture", "fileUrl": "red"}]}}})";
    Start({{"red.png", Png(RED)},
           {"idle.asset", R"({"type": "AnimationClip"})"},
           {"jump.asset", R"({"type": "AnimationClip"})"},
           {"moves.asset", R"({"type": "AnimatorController"})"},
           {"Assets/Artists/Scene/_Mesh/sealed.asset", R"({"type": "MeshRef", "mMesh": {"isReadable": false}})"}},
          {TemplateWithReferences("effect", effect)});

    const auto loaded = AssetBundleManager::Load<GameObject>("effect");
    // The errors follow the order of the list. The missing asset gives two, one from the load and
    // one from the reference that wanted it; the mesh gives one, for the first of its two uses.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Commit null missing"), "PrefabRef effect: bad asset missing",
                                          HasSubstr("mesh depends by effect is not readable : ")));
    // An unreadable mesh is refused as the particles' mesh but accepted as their shape.
    EXPECT_FALSE(loaded->GetComponent<ParticleSystem>()->mesh);
    EXPECT_TRUE(loaded->GetComponent<ParticleSystem>()->shapeMesh);
    EXPECT_EQ(loaded->GetComponent<Animation>()->clip->name(), "idle");
    // The main clip counts among the clips too, so the added one makes two.
    EXPECT_EQ(loaded->GetComponent<Animation>()->clips.size(), 2);
    EXPECT_TRUE(loaded->GetComponent<Animator>()->controller);
    EXPECT_TRUE(loaded->GetComponent<UITexture>()->GetTexture());
}

TEST_F(Loading, ATargetOfTheWrongKindIsLoggedAndTheRequestStillEnds) {
    Start({{"red.png", Png(RED)}}, {TemplateWithReferences("wrong", R"({"components": {"MeshFilter": {}, "PrefabRef":
        {"objData": [{"obj": ".:MeshFilter", "type": "VexilTexture", "fileUrl": "red"}]}}})")});
    const auto request = AssetBundleManager::LoadAsync("wrong");
    Await(request);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PrefabRef error : ")));
    // The PrefabRef is still there, unlike after a binding that succeeds. Even so the request has
    // ended, and none is left under this name.
    EXPECT_TRUE(PrefabRef::Of(request->asset()));
    EXPECT_FALSE(AssetBundleManager::CheckAsyncRequest("wrong"));
}

TEST_F(Loading, AFrameFinishesOnlyItsShareOnceTheGameHasStarted) {
    struct Case {
        bool started;
        const char* folder;
        int finished;
    };
    Items bundle, pack;
    for (int i = 0; i < 15; ++i) {
        bundle.push_back({fmt::format("listed/{}.txt", i), "x"});
        pack.push_back({fmt::format("packed/{}", i), "x"});
    }
    // Before the game has started, a frame finishes all fifteen. Afterwards it finishes ten from a
    // bundle, but only two from a pack.
    for (const Case& c :
         {Case{false, "listed", 15}, {true, "listed", 10}, {false, "packed", 15}, {true, "packed", 2}}) {
        Start(bundle, pack);
        Ostrel::AssetBundleWorker::MakeRepeatable();
        GameGlobal::IsAppStarted = c.started;
        AssetBundleManager::forceSync = true;
        std::vector<Ostrel::RequestPtr> requests;
        for (const std::string& name : AssetBundleManager::GetFiles(c.folder)) {
            requests.push_back(AssetBundleManager::LoadAsync(name));
        }
        const auto finished = [&] { return std::ranges::count_if(requests, &Ostrel::Request::isDone); };
        // Stops at the first frame in which anything finishes, so the count is the share of one
        // frame. The second frame is there in case the first finishes nothing.
        for (int frame = 0; frame < 2 && finished() == 0; ++frame) RunFrames();
        EXPECT_EQ(finished(), c.finished) << c.folder;
        // All fifteen were forced in every case, so the limit lies in how many are finished, not
        // in how many are loaded.
        EXPECT_EQ(AssetBundleManager::forceSyncCount, 15);
    }
}

TEST_F(Loading, ATimingNoteNamesTheInnermostStep) {
    Start({}, {{"raw", "x"}});
    TakeLog();
    Ostrel::AssetBundleUri::m_abnote_enable = true;
    AssetBundleManager::Load("raw");
    // Switched off before the second load, which must leave no note. The flag is static and would
    // otherwise stay on for later tests.
    Ostrel::AssetBundleUri::m_abnote_enable = false;
    AssetBundleManager::LoadText("raw");
    EXPECT_THAT(TakeLog(), ElementsAre(testing::MatchesRegex("Large Asset : [0-9]+ms, LoadPackage.Raw, raw")));
}

TEST_F(Loading, QuitsInTheMiddleOfLoads) {
    Items files;
    // Two hundred files of 20,000 bytes, four megabytes in all, give the loader enough work to be
    // interrupted in.
    for (int i = 0; i < 200; ++i) files.push_back({std::to_string(i), std::string(20'000, 'x')});
    Start({}, files);
    for (int run = 0; run < 10; ++run) {
        Ostrel::AssetBundleWorker::EnableWork2(true);
        for (const Pack::Item& file : files) AssetBundleManager::LoadAsync(file.name);
        // Each run passes another number, and the sixth also resets the worker, so the engine is
        // started again from different states of the loader.
        Ostrel::AssetBundleWorker::Flush(run);
        if (run == 5) Ostrel::AssetBundleWorker::Reset();
        StartAgain();
    }
    // After ten restarts a single file is open, so each run closed what it had opened, even with
    // loads unfinished.
    EXPECT_EQ(Ostrel::PkgTools::PkgFunctions::Get().countOfFileOpened(), 1);
}

// As a user of its own, whose only process this is, and who may start one thread more: exits with 0 when the loader's
// threads fail to start with the error that says so.
[[noreturn]] void StartLoaderThreadsWithRoomForOne() {
    // RLIMIT_NPROC counts every thread of the user, so no other process may run under this id. A
    // limit of 2 leaves room for this thread and one more.
    constexpr uid_t LONE_USER = 64991;
    const rlimit oneMore{2, 2};
    // The group changes first, because the process may no longer change it once it has given up
    // root. Root itself would not be held to the limit, which is why the user has to change at
    // all.
    if (setresgid(LONE_USER, LONE_USER, LONE_USER) != 0 || setresuid(LONE_USER, LONE_USER, LONE_USER) != 0 ||
        setrlimit(RLIMIT_NPROC, &oneMore) != 0)
        _exit(3);
    try {
        const Ostrel::LoaderThreads threads;
    } catch (const std::system_error& failure) {
        // Each way out has its own status: 3 when the user or the limit could not be set, 4 for
        // another error, 2 when both threads started after all. _exit skips the exit handlers
        // copied from the test program.
        _exit(failure.code() == std::errc::resource_unavailable_try_again ? 0 : 4);
    }
    _exit(2);
}

// The second thread cannot start: the first is stopped, and the start fails with the error instead of ending the
// process.
TEST(LoaderThreads, ASecondThreadThatCannotStartStopsTheFirstAndFailsTheStart) {
    if (geteuid() != 0) GTEST_SKIP() << "a user of its own needs root";
    // The statement runs in a child process, so the changed user and the limit do not reach the
    // other tests. If the start ended the process instead of throwing, the status would not be 0.
    EXPECT_EXIT(StartLoaderThreadsWithRoomForOne(), testing::ExitedWithCode(0), "");
}

}  // namespace
