/*
 * Runs the table load from Init to LoadCheck and checks where the rows end up: in _PreloadMB for
 * scripts, in typed rows, in the SoundTable and in the constants of GameDefine. Later tests put
 * broken schemas, a broken index list or old version folders into the data folder with RestartWith
 * and then load again. What went wrong is read from the logged errors, since the load itself still
 * has to reach its end.
 */
#include "assets/audio/sound_table.h"
#include "data/data_test.h"
#include "data/game_define.h"
#include "data/typed_rows.h"
#include "foundation/config/asset_bundle_uri.h"

namespace {

using Ostrel::MBLoadAssistor;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;
using TableLoad = DataTest;

constexpr const char* MISSING_FILE = "[MBLoadAssistor] failed commit async file : mb/absent";

TEST_F(TableLoad, BuildsEachTableForItsUsersAndSkipsOneWithAMissingFile) {
    // With nothing started there is nothing to wait for, so the check is true. After Init it stays
    // false until frames have run.
    EXPECT_TRUE(MBLoadAssistor::LoadCheck());
    MBLoadAssistor::Init();
    EXPECT_EQ(Eval("Quorril.MB.LoadCheck()"), "false");
    LoadTables();
    EXPECT_THAT(TakeErrors(), Contains(MISSING_FILE).Times(1));

    // The table sound_list is nil for scripts, yet the SoundTable below knows its sound 7: a table
    // reaches only the users that the list names for it.
    ExpectValues({
        {"_PreloadMB.broken, _PreloadMB.sound_list, _PreloadMB.monster_list", "nil, nil, nil"},
        {"_PreloadMB.split[3], #_PreloadMB.split[2], _PreloadMB.split[1].name[2]", "2, 2, two"},
        {"_PreloadMB.store_list[1].prop[1]", "say \"hi\""},
    });
    EXPECT_EQ(mb_data_store_list::view.rows().at(0).prop, "say \"hi\"");
    EXPECT_EQ(mb_data_monster_list::Find(2000), nullptr);
    EXPECT_EQ(Service<SoundTable>::Get().FindSoundPath(7), "pop");
    EXPECT_EQ(Service<SoundTable>::Get().FindSoundPath(8), std::nullopt);

    // After a finished load another Init starts nothing, so LoadCheck is true at once, unlike
    // after the first Init.
    MBLoadAssistor::Init();
    EXPECT_TRUE(MBLoadAssistor::LoadCheck());
}

TEST_F(TableLoad, SetsTheConstantsUntilTheEngineEnds) {
    LoadTables();
    TakeErrors();
    EXPECT_THAT(GameDefine::clickSize, ElementsAre(1.5f, 2, 0));
    EXPECT_EQ(GameDefine::goldinit, 12);
    EXPECT_EQ(GameDefine::golddaily, 0) << "12.5 is no integer";
    EXPECT_EQ(GameDefine::goldads, 0) << "too large";
    EXPECT_EQ(GameDefine::radishSpin, 5000);

    // No tables are loaded after this restart, so the zeros show that the old constants were
    // cleared. The define table had set attackSpin to 20.
    RestartWith({});
    EXPECT_EQ(GameDefine::attackSpin, 0);
    EXPECT_EQ(GameDefine::GetInt(530), 0);
}

TEST_F(TableLoad, GoesOnPastBadSchemas) {
    std::string list = "file\tuse\nbad\tx\nnull\tx\nno_files\tx\nno_fields\tx\n";
    // More than are requested at a time.
    constexpr int ABSENT_TABLES = 50;
    for (int i = 0; i < ABSENT_TABLES; ++i) list += "absent\tu\n";
    // The define table comes last in the list, so its constant can only be set if the load got
    // past every bad entry before it.
    RestartWith({{"res/mb/index_list.txt", list + "define\tc\n"},
                 {"res/mb/json/bad.json", "{"},
                 {"res/mb/json/null.json", "null"},
                 {"res/mb/json/no_files.json", R"({"fields": [], "files": []})"},
                 {"res/mb/json/no_fields.json", R"({"files": ["split_1"]})"}});
    LoadTables();
    const auto errors = TakeErrors();
    // Each entry reports its own failure, even when the same name is listed 50 times.
    EXPECT_THAT(errors, Contains("MBLoadVer: failed load config : mb/json/absent").Times(ABSENT_TABLES));
    EXPECT_THAT(errors, IsSupersetOf({StartsWith("bad config file mb/json/bad \ntext{,Exception "),
                                      StartsWith("MBLoadVer: bad json format : mb/json/null"),
                                      StartsWith("MBLoadVer: json empty files : mb/json/no_files"),
                                      StartsWith("failed load table : no_fields, "),
                                      StartsWith("LuaToMB.RawTable failed load table : mb/json/no_fields\n")}));
    EXPECT_EQ(GameDefine::attackSpin, 20);
}

TEST_F(TableLoad, ABadListEndsTheLoadWithNothing) {
    // The index list is itself a table with a schema. The cases break it in three ways: a field
    // without a type, a file that does not exist, and JSON that is no object.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"fields": [{"name": "file"}], "files": ["index_list"]})",
         "BoostCoroutine MBLoadAssistor.LoadAll Error : "},
        {R"({"fields": [], "files": ["absent"]})", "[MBLoadAssistor] failed load index_list"},
        {"[]", "failed load table : mb/json/index_list\n"},
    };
    for (const auto& [schema, message] : cases) {
        RestartWith({{"res/mb/json/index_list.json", schema}});
        // LoadCheck has to turn true here too, or whoever waits for the tables would wait for
        // ever.
        LoadTables();
        EXPECT_THAT(TakeErrors(), Contains(StartsWith(message)));
        // Scripts get no _PreloadMB at all, not an empty one.
        EXPECT_EQ(Eval("_PreloadMB"), "nil");
    }
}

TEST_F(TableLoad, RemovesTheFoldersOfOtherVersions) {
    const std::string current = "vers/" + Ostrel::AssetBundleUri::currentVersion() + "/a";
    // The old folder holds a nested one, so removing it has to go all the way down. A plain file
    // beside the folders stays.
    RestartWith({{current, ""}, {"vers/0.0.old/deep/a", ""}, {"vers/file", ""}});
    LoadTables();
    TakeErrors();
    EXPECT_TRUE(exists(mDataDir / current));
    EXPECT_TRUE(exists(mDataDir / "vers/file"));
    EXPECT_FALSE(exists(mDataDir / "vers/0.0.old"));
}

}  // namespace
