// The tables and texts that the game ships.
#include <regex>
#include <set>

#include "data/data_test.h"
#include "data/game_define.h"
#include "data/localization.h"
#include "data/player_names.h"
#include "data/typed_rows.h"

namespace {

// Takes the real package instead of the small test one, and has its tables loaded before a test
// body starts.
class GameContent : public DataTest {
protected:
    GameContent() : DataTest("base.apk") { LoadTables(); }
};

// The ids have to rise strictly. greater_equal stops at the first pair that does not, so 1, 2, 2
// fails at the first 2 and a duplicate counts as bad order.
template <class Row>
void ExpectAscendingIds() {
    const auto& rows = Row::view.rows();
    const auto bad = std::ranges::adjacent_find(rows, std::greater_equal(), &Row::id);
    // The message is only built on failure, so `bad` is not dereferenced when it is the end.
    EXPECT_TRUE(bad == rows.end()) << Row::CLASS_NAME << " is out of order after id " << bad->id;
}

// By file and key, the placeholders of each text.
std::map<std::string, std::set<std::string>> KeysOf(const std::string& zone) {
    const std::string dir = "l10n-stable/" + zone + "/text/";
    // Matches the brace and the number alone, so {0} and a form with a format behind the number
    // both give "{0".
    const std::regex placeholder(R"(\{\d+)");
    std::map<std::string, std::set<std::string>> keys;
    for (const std::string& file : Ostrel::AssetBundleManager::GetFiles(dir)) {
        for (const auto& info : MBLocalization::LoadTexts(Ostrel::AssetBundleManager::LoadText(file).value(), "")) {
            // Gives ids as the game looks them up, such as text_app.SHARE-TITLE.
            const std::string id = file.substr(dir.size()) + "." + info.name;
            const std::string text = info.text.value_or("");
            EXPECT_NE(text, "") << zone << ": " << id;
            // A set ignores order and repeats: "{1} of {0}" matches "{0} of {1}", but a text that
            // lacks {1} differs.
            keys[id] = {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
        }
    }
    return keys;
}

TEST_F(GameContent, EveryRowCanBeFound) {
    ExpectAscendingIds<mb_data_define>();
    ExpectAscendingIds<mb_data_monster_list>();
    ExpectAscendingIds<mb_data_store_list>();
    ExpectAscendingIds<mb_data_sound_list>();
    ExpectAscendingIds<mb_data_sound_random>();
    for (int id = 11000; id <= 11011; ++id) EXPECT_TRUE(mb_data_store_list::Find(id)) << id;
    // Both parts of the name need at least one letter, and a stray blank or line end fails the
    // match.
    EXPECT_THAT(TidyAutoNamed::Get1(true), testing::MatchesRegex("[A-Za-z]+\\.[A-Za-z]+"));
}

TEST_F(GameContent, CreaturesCanBeBeatenAndKeysCanBeSpent) {
    for (int type = 2000; type <= 2008; ++type) {
        const auto* creature = mb_data_monster_list::Find(type);
        ASSERT_TRUE(creature) << type;
        EXPECT_GT(creature->CastRound, 0) << type;
        EXPECT_GT(creature->health, 0) << type;
        // With an attackSpin of 20, for example, health could be 100 at most.
        EXPECT_LE(creature->health, 5 * GameDefine::attackSpin) << type;
    }
    EXPECT_GT(GameDefine::luckySpin, 0);
    EXPECT_LE(GameDefine::luckySpin, GameDefine::GetInt(GameDefine::MOST_SILVER_KEYS));
}

TEST_F(GameContent, RandomSoundsAlwaysDrawAListedSound) {
    for (const auto& row : mb_data_sound_random::view.rows()) {
        int weights = 0;
        // The list holds pairs of a weight and a sound id: 60, 3, 40, 5 adds up 60 + 40 = 100 and
        // looks up the sounds 3 and 5. An odd length makes at() throw, which fails the test.
        for (std::size_t i = 0; i < row.sounds.size(); i += 2) {
            weights += row.sounds[i];
            EXPECT_TRUE(mb_data_sound_list::Find(row.sounds.at(i + 1))) << row.id;
        }
        EXPECT_EQ(weights, 100) << row.id;
    }
}

// Scripts do not fall back on English for a single key.
TEST_F(GameContent, EveryLanguageHasEveryEnglishText) {
    const auto english = KeysOf("en_us");
    EXPECT_TRUE(english.contains("text_app.SHARE-TITLE"));
    for (const auto& entry : std::filesystem::directory_iterator(SourceDir() / "content/l10n-stable")) {
        // Compares whole maps, so a missing key, a surplus key and a different set of placeholders
        // each fail.
        if (entry.is_directory()) EXPECT_THAT(KeysOf(entry.path().filename()), testing::ContainerEq(english)) << entry;
    }
}

}  // namespace
