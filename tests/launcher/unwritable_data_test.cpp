#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "launcher/game_test.h"
#include "platform/host/host.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

// Writing to the folder fails for as long as it lives.
class Obstacle {
public:
    virtual ~Obstacle() = default;
};

// Files can be made, and are cut off after a few bytes.
class FullDisk final : public Obstacle {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &mFormerLimit);
        const rlimit limit{ROOM, mFormerLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() override {
        setrlimit(RLIMIT_FSIZE, &mFormerLimit);
        std::signal(SIGXFSZ, mFormerHandler);
    }

private:
    static constexpr rlim_t ROOM = 8;

    rlimit mFormerLimit{};
    void (*mFormerHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class ReadOnlyFolder final : public Obstacle {
public:
    explicit ReadOnlyFolder(fs::path folder) : mFolder(std::move(folder)) { SetWritable(false); }
    ~ReadOnlyFolder() override { SetWritable(true); }

private:
    // Root heeds permissions only without this capability.
    static void SetOverride(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &header, sets);
        sets[0].effective = sets[0].permitted & ~(on ? 0U : 1U << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header, sets);
    }

    void SetWritable(bool writable) const {
        const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
        fs::permissions(mFolder, fs::perms::owner_write, change);
        for (const auto& entry : fs::recursive_directory_iterator(mFolder)) {
            fs::permissions(entry, fs::perms::owner_write, change);
        }
        SetOverride(writable);
    }

    fs::path mFolder;
};

enum class Trouble { FullDisk, ReadOnlyFolder };

std::ostream& operator<<(std::ostream& out, Trouble trouble) {
    return out << (trouble == Trouble::FullDisk ? "FullDisk" : "ReadOnlyFolder");
}

class UnwritableData : public GameTest, public testing::WithParamInterface<Trouble> {
protected:
    std::unique_ptr<Obstacle> Obstruct() const {
        if (GetParam() == Trouble::FullDisk) return std::make_unique<FullDisk>();
        return std::make_unique<ReadOnlyFolder>(mDataDir.path());
    }

    void Start() { Launch().RunToFirstScreen(); }

    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) mGame->RunFrame();
    }

    std::map<fs::path, std::string> Files() const {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(mDataDir.path())) {
            if (entry.is_regular_file()) files[entry.path()] = ReadFile(entry);
        }
        return files;
    }

    // A new player has 300, and the map gives 50 more on the first day.
    static std::string Gold() { return RunLua("return Import('game.save').Count('gold')"); }
    static void AddGold() { RunLua("Import('game.save').Add('gold', 1)"); }
};

TEST_P(UnwritableData, ASaveFailsWithItsErrorAndTheEarlierOneStays) {
    Start();
    AddGold();
    RunLua("Quorril.Game_SetMusicVolume(0.5); Quorril.SaveDataText('note', 'the earlier text')");
    const auto earlier = Files();
    const std::string reason = GetParam() == Trouble::FullDisk ? "File too large" : "Permission denied";

    auto obstacle = Obstruct();
    EXPECT_THAT(RunLua("Quorril.SaveDataText('note', 'the later text')"), HasSubstr(reason));
    for (const char* change : {"Import('game.save').Add('gold', 1)", "Quorril.Game_SetMusicVolume(1)"}) {
        EXPECT_EQ(RunLua(change), "");
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(reason))) << change;
    }
    Play(60);
    EXPECT_EQ(Gold(), "352");
    Start();
    EXPECT_EQ(Gold(), "351");
    obstacle.reset();
    EXPECT_EQ(Files(), earlier);
}

TEST_P(UnwritableData, WhatWasEarnedOrBoughtMeanwhileIsSavedOnceItCanBe) {
    auto obstacle = Obstruct();
    Start();
    AddGold();
    Host::Reply("buy_rst gold_1 ORDER-1 store receipt");
    Play(2);
    EXPECT_EQ(Gold(), "551");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("fail save file")));

    obstacle.reset();
    AddGold();
    Start();
    EXPECT_EQ(Gold(), "552");
}

INSTANTIATE_TEST_SUITE_P(, UnwritableData, testing::Values(Trouble::FullDisk, Trouble::ReadOnlyFolder),
                         testing::PrintToStringParamName());

}  // namespace
