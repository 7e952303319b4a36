/*
 * Checks which configuration, script and texts the game starts with, and when it wipes its
 * downloads. The first three tests pack their entries into a package, restart the engine on it and
 * compare what GameAppVers loaded. The last two install nothing: they arrange files and version
 * records and call CheckFirstRun directly.
 */
#include "app/game_app_vers.h"

#include <gmock/gmock.h>

#include "foundation/log/debug_util.h"
#include "platform/engine/system/application.h"
#include "platform/pack/files.h"
#include "platform/pack/package.h"
#include "platform/pack/signature.h"
#include "support/engine_test.h"

namespace {

using Items = std::vector<Pack::Item>;
using testing::ElementsAre;

std::string PackOf(const Items& entries) {
    return Pack::Archive::Build(Pack::Format::Pack, entries);
}

Pack::Item Route(const std::string& address) {
    // The port is a number and "none" is null, so that RouteText can be asked for values that are
    // not text. The address goes in unescaped and must hold no quote or backslash.
    return {"update/clicfg", R"({"Pro": {"address": ")" + address + R"(", "port": 80, "none": null}})"};
}

class VersionPack : public EngineTest {
protected:
    ~VersionPack() override { Pack::SetPublicKey(""); }

    void Install(const Items& entries, const std::string& language = "en") {
        // The file must be in place before the restart, which is given its path. The archive lies
        // inside the package under PACK_NAME.
        ReplaceFile(mDataDir / "test.apk", Pack::Package::Build(Items{{GameAppVers::PACK_NAME, PackOf(entries)}}));
        Restart({.package = mDataDir / "test.apk", .language = language});
    }
};

TEST_F(VersionPack, ABadConfigurationIsRefusedWithItsReason) {
    // Without the entry there is nothing to load; broken JSON and a JSON array give the same parse
    // error; an object without Pro, or with null there, counts as having no route.
    const std::pair<Items, std::string> cases[] = {
        {{}, "load update config failed."},
        {{{"update/clicfg", "{"}}, "包内clicfg.txt解析json失败 !!!"},
        {{{"update/clicfg", "[]"}}, "包内clicfg.txt解析json失败 !!!"},
        {{{"update/clicfg", R"({"Dev": {}})"}}, "RouteCfg == null   SignName:Pro"},
        {{{"update/clicfg", R"({"Pro": null})"}}, "RouteCfg == null   SignName:Pro"},
    };
    for (const auto& [entries, error] : cases) {
        Install(entries);
        EXPECT_FALSE(GameAppVers::LoadConfig());
        EXPECT_EQ(GameAppVers::mRouteCfg(), nullptr);
        EXPECT_THAT(TakeErrors(), ElementsAre(error));
    }
}

TEST_F(VersionPack, OnlyASignedUpdateWinsAndOnlyWithTheEntriesThatItHas) {
    const Pack::KeyPair keys = Pack::GenerateKeys();
    Pack::SetPublicKey(keys.publicKey);
    const std::string update = PackOf({Route("updated")});
    // The matching key wins; a signature by another key pair, or none at all, leaves the installed
    // address.
    const std::pair<std::string, std::string> cases[] = {
        {Pack::Sign(update, keys.privateKey), "updated"},
        {Pack::Sign(update, Pack::GenerateKeys().privateKey), "installed"},
        {update, "installed"},
    };
    for (const auto& [file, address] : cases) {
        WriteData("update/vers-config.vlk3", file);
        Install({Route("installed"), {"update/updateScript", "return 1"}});
        ASSERT_TRUE(GameAppVers::LoadConfig());
        EXPECT_EQ(GameAppVers::RouteText("address"), address);
        // The update holds only the route, so this entry comes from the package even when the
        // update wins.
        EXPECT_EQ(GameAppVers::updateScript(), "return 1");
    }
    // Null reads as nothing at all, a number as an empty text.
    EXPECT_EQ(GameAppVers::RouteText("none"), std::nullopt);
    EXPECT_EQ(GameAppVers::RouteText("port"), "");
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(VersionPack, ChineseTextsLieOverTheEnglishOnes) {
    // zh_TW also takes the zh_cn text, while ja takes the English one. DONE is missing in zh_cn
    // and falls through to en_us; a key found in neither comes back as it was asked for.
    for (const auto& [language, wait] : {std::pair("zh_TW", "请稍候"), std::pair("ja", "Wait")}) {
        Install({Route(""),
                 {"update/l10n/en_us/text/update", "WAIT\tWait\nDONE\tDone\n"},
                 {"update/l10n/zh_cn/text/update", "WAIT\t请稍候\n"}},
                language);
        ASSERT_TRUE(GameAppVers::LoadConfig());
        EXPECT_EQ(GameAppVers::getLocaleText("update.WAIT"), wait);
        EXPECT_EQ(GameAppVers::getLocaleText("update.DONE"), "Done");
        EXPECT_EQ(GameAppVers::getLocaleText("update.OTHER"), "update.OTHER");
    }
}

TEST_F(VersionPack, ANewVersionWipesOnceAndAFailedWipeIsTriedAgain) {
    PlayerPrefs::SetString(GameAppVers::mPrefsClientVer, "old");
    // A plain file where the folder belongs makes the wipe fail. The old record must then stay,
    // since it is what makes the next call try again.
    WriteData("vers", "in the way of the folder");
    GameAppVers::CheckFirstRun();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("[GameAppVers]delete file error！！！")));
    EXPECT_NE(PlayerPrefs::GetString(GameAppVers::mPrefsClientVer, "none"), "none");
    std::filesystem::remove(mDataDir / "vers");

    // The game reads only packs and bundles in the update folder; anything else there is someone else's.
    const auto files = {"update/a.bytes", "update/b.vlk3", "vers/list.txt"};
    // The first pass wipes; after that success the second leaves the same files alone, though they
    // were written again.
    for (const bool kept : {false, true}) {
        for (const char* file : files) WriteData(file);
        WriteData("update/notes");
        GameAppVers::CheckFirstRun();
        for (const char* file : files) EXPECT_EQ(std::filesystem::exists(mDataDir / file), kept) << file;
        EXPECT_TRUE(std::filesystem::exists(mDataDir / "update/notes"));
        EXPECT_EQ(PlayerPrefs::GetString(GameAppVers::mPrefsClientVer, "none"), "none");
    }
}

// Downloads can be fetched again, but a player who misses them can read why they went.
TEST_F(VersionPack, AWipeNamesEachFileThatItRemovesAndWhy) {
    const bool logged = FWDebugUtil::EnableLog.exchange(true);
    for (const auto& [record, why] :
         {std::pair("", "there is no version record"), std::pair("0.9", "record says 0.9")}) {
        if (*record) {
            PlayerPrefs::SetString(GameAppVers::mPrefsAppVer, record);
        } else {
            PlayerPrefs::DeleteKey(GameAppVers::mPrefsAppVer);
        }
        const auto files = {"update/a.bytes", "vers/list.txt"};
        for (const char* file : files) WriteData(file);
        GameAppVers::CheckFirstRun();
        const auto log = TakeLog();
        for (const char* file : files) {
            EXPECT_THAT(log, testing::Contains(testing::AllOf(testing::HasSubstr((mDataDir / file).string()),
                                                              testing::HasSubstr(why))))
                << file;
        }
    }
    // The flag is shared by the whole process, so its old value goes back for the tests that
    // follow.
    FWDebugUtil::EnableLog = logged;
}

}  // namespace
