/*
 * Feeds small tab-separated tables to MBContext by name and reads the rows back through the static
 * views of the mb_data_ classes. The fixture turns column names into raw fields and puts a title
 * line before the data. The views are static and outlive a test, so the destructor unloads them
 * all; without it a case would start with the rows of the one before.
 */
#include "data/typed_rows.h"

#include <gmock/gmock.h>

#include "data/row_context.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class TypedRows : public EngineTest {
protected:
    ~TypedRows() override { Ostrel::MBContext::UnloadAll(); }

    // The result is MBContext's own: false for a name it doesn't know, as "levels" shows below.
    static bool Load(std::string_view name, const std::vector<std::string>& columns, const std::string& lines) {
        std::vector<Ostrel::RawField> fields(columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i) fields[i].name = columns[i];
        Ostrel::Excel::RawTable table(fields);
        // The title line yields no row, so the first line of `lines` becomes row 0.
        table.LoadChars("title\r\n" + lines);
        return Ostrel::MBContext::Load(name, table);
    }
};

TEST_F(TypedRows, ReadColumnsByNameWithQuotingAndCrLf) {
    EXPECT_EQ(mb_data_store_list::Find(11001), nullptr);
    // The columns are not in id order, and addGold is cut off in the second row. Inside quotes a
    // tab is kept and a doubled quote counts as one. A backslash before a real line break is
    // dropped, while a backslash followed by the letter n stays as two characters.
    ASSERT_TRUE(Load("store_list", {"cost", "id", "prop", "addGold"},
                     "\"$1\t\"\"net\"\"\"\t11001\t\"a\\\nb\\nc\"\t200\r\n$2\t11003\r\n"));

    const auto* full = mb_data_store_list::Find(11001);
    ASSERT_TRUE(full);
    EXPECT_EQ(full->cost, "$1\t\"net\"");
    EXPECT_EQ(full->prop, "a\nb\\nc");
    EXPECT_EQ(full->addGold, 200);
    EXPECT_EQ(full->discount, "");
    const auto* cutOff = mb_data_store_list::Find(11003);
    ASSERT_TRUE(cutOff);
    EXPECT_EQ(cutOff->addGold, 0);
    for (const int id : {11000, 11002, 11004}) EXPECT_EQ(mb_data_store_list::Find(id), nullptr);
}

TEST_F(TypedRows, IntegersAreLenientAndMayBeFourCharacterCodes) {
    // "12ab" and "3.5" stop at the first character that is no digit, and " 1" gives 0 because a
    // leading space is not skipped. "A123" packs four codes, 41 31 32 33 in hex. "é" counts as one
    // character, E9, though it takes two bytes in UTF-8. 4294967297 is 2^32 + 1 and wraps to 1.
    const std::pair<std::string, int> cases[] = {
        {"", 0},   {"+7", 7},    {"-12", -12},         {"12ab", 12},         {"3.5", 3},
        {" 1", 0}, {"ABCDE", 0}, {"A123", 0x41313233}, {"é123", 0xE9313233}, {"4294967297", 1},
    };
    for (const auto& [cell, expected] : cases) {
        Load("monster_list", {"id", "health"}, "1\t" + cell);
        EXPECT_EQ(mb_data_monster_list::view.rows().at(0).health, expected) << cell;
    }
}

TEST_F(TypedRows, ArraysComeFromOneCellOrFromRepeatedColumns) {
    const auto& rows = mb_data_sound_random::view.rows();
    Load("sound_random", {"id", "sounds"}, "1\t1#2##4#\n2\t\n");
    // Each # separates, so "1#2##4#" has five parts and the empty ones read as 0. An empty cell
    // gives no elements, not a single 0.
    EXPECT_THAT(rows.at(0).sounds, ElementsAre(1, 2, 0, 4, 0));
    EXPECT_THAT(rows.at(1).sounds, IsEmpty());

    Load("sound_random", {"sounds", "id", "sounds", "sounds"}, "50\t1\t622#9\n");
    ASSERT_EQ(rows.size(), 1u);
    // With repeated columns each cell gives one number: "622#9" is read as an integer and stops at
    // the #, and the missing third cell gives 0.
    EXPECT_THAT(rows[0].sounds, ElementsAre(50, 622, 0));
}

TEST_F(TypedRows, AnUnknownTableAndARowWithoutRoomAreLogged) {
    EXPECT_FALSE(Load("levels", {"id"}, "1"));
    mb_data_define row;
    row.id = 9;
    mb_data_define::view.Add(row);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("MB : bad class name levels", StartsWith("表格[mb_data_define] id:9\n error:")));

    // Add needs a place that was counted beforehand; with one more the same row goes in and can be
    // found.
    mb_data_define::view.AddCount(1);
    mb_data_define::view.Add(row);
    EXPECT_TRUE(mb_data_define::Find(9));
}

}  // namespace
