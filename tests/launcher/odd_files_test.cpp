#include <gmock/gmock.h>

#include <functional>

#include "launcher/game_test.h"
#include "platform/engine/system/application.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class OddFiles : public GameTest {
protected:
    void Empty() {
        mGame.reset();
        for (const auto& entry : fs::directory_iterator(mDataDir.path())) fs::remove_all(entry);
    }
};

// A folder in a file's place, or a text that is no JSON, would otherwise be read as nothing and then either
// overwritten or in the way of every later save.
TEST_F(OddFiles, WhatStandsInAFilesPlaceIsKeptAsideInOneLineAndTheFileIsSavedAfterIt) {
    struct Case {
        const char* file;
        const char* text;  // A folder when none.
        std::function<void()> change;
    };
    const auto lua = [](const char* chunk) { return [chunk] { EXPECT_EQ(RunLua(chunk), ""); }; };
    // Deeper than any reader goes: it would overflow the stack once copied or written.
    const std::string deep = "{\"unknown\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const Case cases[] = {
        {"save.dat", nullptr, lua("Import('game.save').Add('gold', 1)")},
        {"prefs.json", nullptr, [] { PlayerPrefs::SetString("key", "value"); }},
        {"cfg/JsonGamePrefs.txt", nullptr, lua("Quorril.Game_SetMusicVolume(0.5)")},
        {"cfg/JsonGamePrefs.txt", "{\"mEnableMusic\": tru", lua("Quorril.Game_SetMusicVolume(0.5)")},
        {"cfg/JsonGamePrefs.txt", deep.c_str(), lua("Quorril.Game_SetMusicVolume(0.5)")},
        {"bill/ORDER-1", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        Empty();
        const fs::path file = mDataDir / c.file;
        if (c.text) {
            WriteData(c.file, c.text);
        } else {
            fs::create_directories(file / "inside");
        }
        Launch().RunToFirstScreen();
        if (c.change) c.change();
        mGame->RunFrame();

        const std::string aside = file.filename().string() + ".unreadable-1";
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(aside))) << c.file;
        if (c.text) {
            EXPECT_EQ(ReadFile(file.parent_path() / aside), c.text);
        } else {
            EXPECT_TRUE(fs::is_directory(file.parent_path() / aside / "inside")) << c.file;
        }
        if (c.change) EXPECT_TRUE(fs::is_regular_file(file)) << c.file;
    }
}

}  // namespace
