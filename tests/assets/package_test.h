// A fixture that runs the asset system on a small package which the test puts together itself.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/config/game_global.h"
#include "foundation/log/debug_util.h"
#include "platform/pack/files.h"
#include "platform/pack/package.h"
#include "support/asset_test.h"
#include "support/kept_value.h"

using Ostrel::AssetBundleManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Items = std::vector<Pack::Item>;

// The items are named by asset name and extension.
inline std::string BuildBundle(Items items) {
    for (Pack::Item& item : items) item.name.insert(0, Pack::ASSET_PREFIX);
    return Pack::Archive::Build(Pack::Format::Bundle, items);
}

inline std::string BuildPack(const Items& items) {
    return Pack::Archive::Build(Pack::Format::Pack, items);
}

inline std::string Png(Color32 color, int width = 4, int height = 4) {
    return Image(width, height, color).EncodePng();
}

// A raw texture of 2 by 1 pixels, when it is given 8 bytes of them.
inline std::string TextureRecord(std::size_t pixelBytes = 8) {
    return std::string("\2\0\1\0\4\1\0\0", 8) + std::string(pixelBytes, '\x7f');
}

class PackageTest : public EngineTest {
protected:
    static constexpr Color32 RED{255, 0, 0, 255};
    static constexpr Color32 BLUE{0, 0, 255, 255};

    KeptValue<std::atomic<bool>> mLogOnConsole{FWDebugUtil::EnableLog, true};

    PackageTest() : EngineTest({.screenWidth = 64, .screenHeight = 64}) {}

    void Start(Items bundle, const Items& pack = {}, bool audio = false) {
        bundle.push_back({"gl-shader/Vexil/Unlit - Transparent Colored.asset", R"({"type": "Shader"})"});
        const Items members = {
            {"resources.bytes",
             BuildBundle({{"ab_idx.txt", "game.bytes"}, {"vlk3_idx.txt", "data.vlk3"}, {"motd.txt", "hello"}})},
            {"game.bytes", BuildBundle(std::move(bundle))},
            {"data.vlk3", BuildPack(pack)}};
        ReplaceFile(mDataDir / "base.apk", Pack::Package::Build(members));
        mOptions.audio = audio;
        StartAgain();
    }

    void StartAgain() {
        mOptions.package = mDataDir / "base.apk";
        Restart(mOptions);
        StartAssetSystem();
    }

    // Lets the loader threads finish too.
    void Await(const Ostrel::RequestPtr& request) {
        while (!request->isDone()) RunFrames();
    }

    EngineOptions mOptions{.screenWidth = 64, .screenHeight = 64};
};
