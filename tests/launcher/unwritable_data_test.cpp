#include <fmt/format.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "foundation/text/format.h"
#include "launcher/game_test.h"
#include "platform/host/host.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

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

// A folder where a file must be, or a file where a folder must be. What was there comes back after.
class InTheWay final : public Obstacle {
public:
    enum Kind { Folder, File };

    InTheWay(fs::path path, Kind kind) : mPath(std::move(path)), mAside(mPath.string() + ".aside") {
        if (fs::exists(mPath)) fs::rename(mPath, mAside);
        if (kind == Folder) {
            fs::create_directory(mPath);
        } else {
            WriteFile(mPath, "");
        }
    }
    ~InTheWay() override {
        fs::remove(mPath);
        if (fs::exists(mAside)) fs::rename(mAside, mPath);
    }

private:
    fs::path mPath;
    fs::path mAside;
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
    Play(1);
    RunLua("Quorril.Game_SetMusicVolume(0.5); Quorril.SaveDataText('note', 'the earlier text')");
    const auto earlier = Files();
    const std::string reason = GetParam() == Trouble::FullDisk ? "File too large" : "Permission denied";

    auto obstacle = Obstruct();
    EXPECT_THAT(RunLua("Quorril.SaveDataText('note', 'the later text')"), HasSubstr(reason));
    for (const char* change : {"Import('game.save').Add('gold', 1)", "Quorril.Game_SetMusicVolume(1)"}) {
        EXPECT_EQ(RunLua(change), "");
        Play(1);
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(reason))) << change;
    }
    Play(60);
    EXPECT_EQ(Gold(), "352");
    // The end tries once more.
    mGame.reset();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(reason)));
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

// The sandbox's test store, which keeps its orders in the preferences.
class SandboxStore : public GameTest {
protected:
    void Start(std::optional<Clock::Calendar> calendar = {}) {
        Launch({.engine = {.calendarStart = calendar}, .settingsText = R"({"host": "sandbox"})", .seed = 1})
            .RunToFirstScreen();
    }

    void Buy() {
        RunLua("Quorril.BuyItem('gold_1')");
        for (int frame = 0; frame < 3; ++frame) mGame->RunFrame();
    }

    static int Gold() { return std::stoi(RunLua("return Import('game.save').Count('gold')")); }
    fs::path Data(const char* name) const { return mDataDir.path() / name; }

    static constexpr int PRICE = 200;
};

// Were an order answered whose number is not on the disk, the next start would hand that number out again, and the
// save would take the new order for one that it has delivered.
TEST_F(SandboxStore, AnOrderWhoseNumberCannotBeStoredIsRefusedAndNoNumberComesTwice) {
    for (const bool fullDisk : {false, true}) {
        Start();
        Buy();
        const int gold = Gold();
        {
            const auto obstacle = fullDisk ? std::unique_ptr<Obstacle>(std::make_unique<FullDisk>())
                                           : std::make_unique<InTheWay>(Data("prefs.json"), InTheWay::Folder);
            Buy();
            EXPECT_EQ(Gold(), gold) << "a full disk: " << fullDisk;
            EXPECT_THAT(TakeErrors(), Contains(HasSubstr("prefs.json")));
        }
        // The preferences are written once they can be, and no later change is needed for it.
        for (int frame = 0; frame < 10; ++frame) mGame->RunFrame();
        Start();
        Buy();
        EXPECT_EQ(Gold(), gold + PRICE) << "a full disk: " << fullDisk;
    }
    EXPECT_EQ(RunLua("local save = Import('game.save') "
                     "return save.HasOrder('TEST-2'), save.HasOrder('TEST-3'), save.HasOrder('TEST-5'), "
                     "save.HasOrder('TEST-6')"),
              "false, true, false, true");
}

// The count of orders lives in the preferences. Whatever becomes of them, a new order goes past every one that the save
// or a purchase record knows, or the save would take it for one that it has delivered; also with a clock before 2020.
TEST_F(SandboxStore, LostPreferencesStartNoOrderNumberAgain) {
    using namespace std::chrono;
    struct Case {
        const char* prefs;
        sys_days calendar;
        // The number of a purchase record that cannot be read, and is kept aside.
        int unreadableRecord = 0;
    };
    constexpr sys_days TODAY = 2026y / December / 29;
    constexpr sys_days BEFORE_2020 = 2019y / June / 1;
    Start();
    Buy();
    int orders = 1;
    for (const Case& c :
         {Case{nullptr, TODAY}, Case{"{}", TODAY}, Case{"not JSON", BEFORE_2020}, Case{nullptr, BEFORE_2020, 9}}) {
        const std::string what = c.prefs ? c.prefs : "no file";
        mGame.reset();
        fs::remove(Data("prefs.json"));
        if (c.prefs) WriteFile(Data("prefs.json"), c.prefs);
        if (c.unreadableRecord > 0) {
            WriteFile(Data("bill") / Format("TEST-{0}", c.unreadableRecord), "cut sh");
            orders = c.unreadableRecord;
        }
        Start(c.calendar);
        // The damaged file and record are named, as the tests of damaged files check.
        TakeErrors();
        const int gold = Gold();
        Buy();
        EXPECT_EQ(Gold(), gold + PRICE) << what;
        EXPECT_EQ(RunLua(Format("return Import('game.save').HasOrder('TEST-{0}')", ++orders)), "true") << what;
    }
}

// A count at the top, or beyond an int, would wrap round to a negative number, and then to numbers given before.
TEST_F(SandboxStore, ACountThatCanGoNoHigherRefusesTheOrder) {
    for (const char* count : {"2147483647", "4294967297"}) {
        WriteFile(Data("prefs.json"), fmt::format(R"({{"sandboxOrders": {}}})", count));
        Start();
        const int gold = Gold();
        Buy();
        EXPECT_EQ(Gold(), gold) << count;
        EXPECT_THAT(ReadFile(Data("prefs.json")), Not(HasSubstr("TEST-"))) << count;
        mGame.reset();
    }
}

TEST_F(SandboxStore, PaidGoodsThatReachNoDiskAreDeliveredAgainAtTheNextStart) {
    Start();
    const int gold = Gold();
    {
        const InTheWay save(Data("save.dat"), InTheWay::Folder);
        const InTheWay records(Data("bill"), InTheWay::File);
        Buy();
        EXPECT_EQ(Gold(), gold + PRICE);
        EXPECT_THAT(TakeErrors(), AllOf(Contains(HasSubstr("bill")), Contains(HasSubstr("save.dat"))));
        mGame.reset();
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("save.dat")));
    }
    for (int start = 0; start < 2; ++start) {
        Start();
        for (int frame = 0; frame < 3; ++frame) mGame->RunFrame();
        EXPECT_EQ(Gold(), gold + PRICE) << "start " << start;
    }
    EXPECT_EQ(RunLua("return Quorril.IsFileExists('bill/TEST-1')"), "false");
    EXPECT_THAT(ReadFile(Data("prefs.json")), Not(HasSubstr("TEST-1"))) << "the store is told that it arrived";
}

}  // namespace
