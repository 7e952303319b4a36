#include <gmock/gmock.h>
#include <sys/stat.h>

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
// overwritten or in the way of every later save. A named pipe would hold the start until a writer came, and a device
// would be read until memory ran out.
TEST_F(OddFiles, WhatStandsInAFilesPlaceIsKeptAsideInOneLineAndTheFileIsSavedAfterIt) {
    enum class Odd { Text, Folder, Pipe, Device };
    struct Case {
        const char* file;
        Odd odd;
        std::function<void()> change;
        const char* text = "";
    };
    const auto lua = [](const char* chunk) { return [chunk] { EXPECT_EQ(RunLua(chunk), ""); }; };
    // Deeper than any reader goes: it would overflow the stack once copied or written.
    const std::string deep = "{\"unknown\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const auto save = lua("Import('game.save').Add('gold', 1)");
    const auto prefs = [] { PlayerPrefs::SetString("key", "value"); };
    const auto sound = lua("Quorril.Game_SetMusicVolume(0.5)");
    const auto diagnostics = lua("Quorril.SetGMConfig('key', 'value')");
    const Case cases[] = {
        {"save.dat", Odd::Folder, save},
        {"prefs.json", Odd::Folder, prefs},
        {"cfg/JsonGamePrefs.txt", Odd::Folder, sound},
        {"cfg/JsonGamePrefs.txt", Odd::Text, sound, "{\"mEnableMusic\": tru"},
        {"cfg/JsonGamePrefs.txt", Odd::Text, sound, deep.c_str()},
        {"bill/ORDER-1", Odd::Folder, nullptr},
        {"gh/RADeri.json", Odd::Text, diagnostics, "{\"server_ip\": 1}"},
        {"prefs.json", Odd::Pipe, prefs},
        {"cfg/JsonGamePrefs.txt", Odd::Pipe, sound},
        {"bill/ORDER-1", Odd::Pipe, nullptr},
        {"gh/RADeri.json", Odd::Pipe, diagnostics},
        {"prefs.json", Odd::Device, prefs},
        {"cfg/JsonGamePrefs.txt", Odd::Device, sound},
        {"bill/ORDER-1", Odd::Device, nullptr},
        {"gh/RADeri.json", Odd::Device, diagnostics},
    };
    for (const Case& c : cases) {
        Empty();
        const fs::path file = mDataDir / c.file;
        fs::create_directories(file.parent_path());
        switch (c.odd) {
            case Odd::Text: WriteData(c.file, c.text); break;
            case Odd::Folder: fs::create_directories(file / "inside"); break;
            case Odd::Pipe: ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); break;
            case Odd::Device: fs::create_symlink("/dev/zero", file); break;
        }
        Launch().RunToFirstScreen();
        if (c.change) c.change();
        mGame->RunFrame();

        const fs::path aside = file.parent_path() / (file.filename().string() + ".unreadable-1");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(aside.filename().string()))) << c.file;
        switch (c.odd) {
            case Odd::Text: EXPECT_TRUE(fs::is_regular_file(aside) && ReadFile(aside) == c.text) << c.file; break;
            case Odd::Folder: EXPECT_TRUE(fs::is_directory(aside / "inside")) << c.file; break;
            case Odd::Pipe: EXPECT_TRUE(fs::is_fifo(aside)) << c.file; break;
            case Odd::Device:
                EXPECT_TRUE(fs::is_symlink(aside) && fs::read_symlink(aside) == "/dev/zero") << c.file;
                break;
        }
        if (c.change) EXPECT_TRUE(fs::is_regular_file(file)) << c.file;
    }
}

}  // namespace
