/*
 * Checks how MBLocalization turns an id of the form file.KEY into text: the current zone comes
 * first, then the base language en_us, and for an unknown id the id itself. The tests call Init
 * before they use `instance`, and then change the zone in place with RetryLoad. Scripts take
 * another path and get a whole file as one Lua table. The last tests cover texts that are laid
 * over each other and the random player names.
 */
#include "data/localization.h"

#include <set>

#include "data/data_test.h"
#include "data/player_names.h"

namespace {

using testing::Contains;
using Localization = DataTest;
using PlayerNames = DataTest;

// Sets the global `texts`.
bool LoadForScripts(std::string_view name) {
    const bool loaded = MBLocalization::LoadLuaTextFile(name);
    // Takes the top value off the Lua stack after a failed load as well, so LoadLuaTextFile is
    // expected to push one either way.
    lua_setglobal(LuaToAddonMgr::m_L, "texts");
    return loaded;
}

TEST_F(Localization, FindsTextsAndShowsTheIdOfAMissingOne) {
    // Before Init the answer is no text at all, not the id.
    EXPECT_EQ(MBLocalization::Find("sample.HELLO"), std::nullopt);
    MBLocalization::Init();
    EXPECT_EQ(MBLocalization::Find("sample.BASE-ONLY"), "Two\nlines");
    // An empty text, a key without a text and an unknown key are three different results: "",
    // nullopt and the id. Keys are case-sensitive, so sample.hello below is unknown although
    // sample.HELLO exists.
    EXPECT_EQ(MBLocalization::Find("sample.EMPTY"), "");
    EXPECT_EQ(MBLocalization::Find("sample.NO-TEXT"), std::nullopt);
    EXPECT_EQ(MBLocalization::Find(""), std::nullopt);
    for (const char* id : {"sample", ".HELLO", "sample.", "sample.hello"}) EXPECT_EQ(MBLocalization::Find(id), id);
}

TEST_F(Localization, AZoneLiesOverTheBaseLanguage) {
    MBLocalization::Init();
    EXPECT_EQ(MBLocalization::Find("sample.HELLO"), "Hello");
    EXPECT_EQ(MBLocalization::MakeLangAssetUri("ui/title"), "ui/title");

    MBLocalization::instance->RetryLoad("zh_cn");
    EXPECT_EQ(MBLocalization::Find("sample.HELLO"), "你好");
    EXPECT_EQ(MBLocalization::Find("sample.BASE-ONLY"), "Two\nlines");
    // The zone lacks this whole file, while for sample.BASE-ONLY it lacks just the key. Both fall
    // back on en_us.
    EXPECT_EQ(MBLocalization::Find("base_only.KEY"), "base");
    EXPECT_EQ(Ostrel::AssetBundleManager::LoadText(MBLocalization::MakeLangAssetUri("UI/title")), "标题\n");
    EXPECT_EQ(Ostrel::AssetBundleManager::LoadText(MBLocalization::MakeLangAssetUri("Assets/map.v2")), "地图\n");

    // A file without a base is not read, and is reported once however the zone is spelled.
    EXPECT_EQ(MBLocalization::Find("zone_only.KEY"), "zone_only.KEY");
    MBLocalization::instance->RetryLoad("ZH_CN");
    MBLocalization::Find("zone_only.KEY");
    EXPECT_THAT(TakeErrors(), Contains("failed load gui text file l10n-stable/en_us/text/zone_only").Times(1));

    MBLocalization::instance->RetryLoad("en_us");
    EXPECT_EQ(MBLocalization::Find("sample.HELLO"), "Hello");
    EXPECT_EQ(MBLocalization::MakeLangAssetUri("ui/title"), "ui/title");
}

TEST_F(Localization, ScriptsGetOneWholeFile) {
    MBLocalization::Init();
    EXPECT_TRUE(LoadForScripts("sample"));
    // A key without a text is an empty string for scripts, where Find gives nullopt.
    EXPECT_EQ(Eval("texts['BASE-ONLY'], #texts['NO-TEXT'], texts['']"), "Two\nlines, 0, nil");

    MBLocalization::instance->RetryLoad("zh_cn");
    EXPECT_TRUE(LoadForScripts("sample"));
    // Find would fall back on "Two\nlines" here, but a script sees only the zone's file. The base
    // language steps in only when the zone has no such file, as for base_only.
    EXPECT_EQ(Eval("texts.HELLO, texts['BASE-ONLY']"), "你好, nil");
    EXPECT_TRUE(LoadForScripts("base_only"));
    EXPECT_EQ(Eval("texts.KEY"), "base");
    EXPECT_FALSE(LoadForScripts("absent"));
    EXPECT_THAT(TakeErrors(), Contains("failed load ui lua text file l10n-stable/en_us/text/absent"));
}

// The fixtures' configuration is empty; the game's names a zone and ends in a line feed.
TEST_F(Localization, TheStoredZoneServesOnlyWithoutAConfiguration) {
    RestartWith({{"cfg/l10n.db", "zh_cn"}});
    MBLocalization::Init();
    EXPECT_EQ(MBLocalization::instance->zoneName(), "zh_cn");

    Restart({.package = BuildDir() / "base.apk"});
    StartAssetSystem();
    MBLocalization::Init();
    // The zone name has to come out without the line feed that ends the configuration.
    EXPECT_EQ(MBLocalization::instance->zoneName(), "en_us");
}

TEST(LoadedTexts, TheSecondTextOverridesTheFirst) {
    // The keys are neither sorted nor of one length, so a lookup must not rely on their order in
    // the text. B is in both texts, and the second gives 4.
    const auto texts = MBLocalization::LoadTexts("LONGER\t1\nB\t2\nAA\t3", "B\t4");
    EXPECT_EQ(MBLocalization::Find(texts, "update.B"), "4");
    EXPECT_EQ(MBLocalization::Find(texts, "AA"), "3");
    // The part up to the dot may be left out or given; when nothing is found, the id comes back
    // with it.
    EXPECT_EQ(MBLocalization::Find(texts, "update.LONGER"), "1");
    EXPECT_EQ(MBLocalization::Find({}, "update.B"), "update.B");
}

TEST_F(PlayerNames, JoinAFirstPartOfTheRightLineToASecond) {
    // The second line holds first parts for boys, the third those for girls, and the fourth the
    // second parts. That line fills only one of the two columns, and the other counts as an empty
    // part, hence both "Al." and "Al.K".
    RestartWith({{"res/en/player_name.txt", "1\t2\nAl\tBo\nDi\tFlo\nK\n"}});
    std::set<std::string> boys, girls;
    // Four names are possible for each, so with even draws 200 rounds practically never miss one.
    for (int i = 0; i < 200; ++i) {
        boys.insert(TidyAutoNamed::Get1(true));
        girls.insert(TidyAutoNamed::Get1(false));
        RunFrames();
    }
    EXPECT_THAT(boys, testing::ElementsAre("Al.", "Al.K", "Bo.", "Bo.K"));
    EXPECT_THAT(girls, testing::ElementsAre("Di.", "Di.K", "Flo.", "Flo.K"));

    // Without a line of second parts the name is empty.
    RestartWith({{"res/en/player_name.txt", "1\nAl\nDi\n"}});
    EXPECT_EQ(TidyAutoNamed::Get1(true), "");
}

}  // namespace
