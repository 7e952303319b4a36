/*
 * Writes level packages as JSON, loads them through the script interface and checks the levels,
 * the answers to scripts and the error messages. Each test starts with the package Good, which
 * holds two levels. The current package is static state, so a refused load can be recognised by
 * its name and count staying as they were.
 */
#include "board/model/bubble_global.h"
#include "board_test.h"

namespace {

class Levels : public BoardTest {
protected:
    Levels() {
        // The functions must be registered before Run can call LoadPackage. The file name is the
        // package name in lower case with a suffix, and the field named unknown must be ignored.
        StartLua({BubbleGlobal::Register});
        WriteAsset("bubble-package/good_package.json", R"({"target": [
            {"num": 7, "unknown": [1], "bubbles": [{"x": 1, "y": 2, "c": 99}], "covers": [{"t": 16}],
             "boardCondition": {"color": [2, 3], "starScore": [10, 20, 30], "moveCount": 5}},
            {"num": 7}]})");
        Run("BubbleGlobal.LoadPackage('Good')");
    }
};

TEST_F(Levels, LoadWithDefaultsAndSurviveBeingWritten) {
    const BubbleData::Levels levels = BubbleGlobal::GetLevels();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_THAT(levels[0]->bubbles, ElementsAre(BubbleData::Bubble{1, 2, 99, 0}));
    EXPECT_EQ(levels[0]->boardCondition.moveCount, 5);
    BubbleData::LEVEL second;
    // The file says 7 for both levels, but the number is taken from the position in the list,
    // counted from 0.
    second.num = 1;
    EXPECT_EQ(*levels[1], second);
    EXPECT_EQ(*BubbleData::Json::Deserialize(BubbleData::Json::Serialize(levels)).at(0), *levels[0]);

    // Playing a level leaves it as it was for the next try.
    EXPECT_EQ(mBoard->Create(levels[0]->bubbles[0], std::array{3}, false, 0, 0)->color(), 3);
    // The bubble on the board got colour 3, while the 99 in the level, which is Random, must
    // remain to be drawn again.
    EXPECT_EQ(levels[0]->bubbles[0].c, BubbleColor::Random);
}

TEST_F(Levels, ScriptsCountThemFromOne) {
    constexpr auto VALID = "local f = BubbleGlobal.IsValidLevel return f(0), f(1), f(2), f(3)";
    EXPECT_EQ(Run(VALID), "false, true, true, false");
    Run("BubbleGlobal.LoadPackage('Missing')");
    // A package without a file still becomes the current one. It has no levels, and then 0 is the
    // number that counts as valid.
    EXPECT_EQ(Run(VALID), "true, false, false, false");
    EXPECT_EQ(Run("return BubbleGlobal.GetPackageName(), BubbleGlobal.IsValidPackage('Missing')"), "Missing, false");
    TakeErrors();
}

TEST_F(Levels, ABrokenPackageFailsAndKeepsTheCurrentOne) {
    // Covers text that does not parse, a wrong type at each depth, a fraction, and 4294967296,
    // which is 2 to the power of 32 and would turn into 0 if it were cut to 32 bits.
    for (const char* text :
         {R"({"target": [{})", "[]", R"({"target": 3})", R"({"target": [3]})", R"({"target": [{"bubbles": {}}]})",
          R"({"target": [{"isSpinner": 1}]})", R"({"target": [{"bubbles": [{"x": 1.5}]}]})",
          R"({"target": [{"covers": [{"y": 4294967296}]}]})",
          R"({"target": [{"boardCondition": {"color": ["red"]}}]})"}) {
        WriteAsset("bubble-package/bad_package.json", text);
        EXPECT_THAT(Run("BubbleGlobal.LoadPackage('bad')"),
                    testing::AllOf(testing::StartsWith("error: "), HasSubstr("res/bubble-package/bad_package.json")))
            << text;
        // Nothing of the current package may be replaced until the new one has been read
        // completely.
        EXPECT_EQ(BubbleGlobal::mPackageName, "Good");
        EXPECT_EQ(BubbleGlobal::mPackage.GetCount(), 2);
    }
    TakeErrors();
}

TEST_F(Levels, ValuesThatNoLevelCanBePlayedWithAreRefusedByLevelFieldAndCell) {
    // Messages count levels from 1, so the second entry is level 2, and a coordinate that the file
    // leaves out shows as 0. Numbers beyond an int are refused in both notations, since 1e18 and
    // the same value in digits reach the reader differently.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"target": [{}, {"boardCondition": {"moveCount": -3}}]})", R"(level 2, "moveCount" is -3)"},
        {R"({"target": [{"bubbles": [{"x": 4, "y": 1, "t": 77}]}]})", R"(level 1, bubbles at [4,1]: "t" is 77)"},
        {R"({"target": [{"covers": [{"t": -1}]}]})", R"(level 1, covers at [0,0]: "t" is -1)"},
        {R"({"target": [{"creators": [{"x": 2, "t": 2009}]}]})", R"(level 1, creators at [2,0]: "t" is 2009)"},
        {R"({"target": [{}, {}, {"boardCondition": {"starScore": [10, -7, 30]}}]})",
         R"(level 3, "starScore" holds -7, and must not be negative)"},
        {R"({"target": [{}, {"boardCondition": {"moveCount": 1e18}}]})",
         R"(level 2, "moveCount" is 1e+18, and must be an integer from -2147483648 to 2147483647)"},
        {R"({"target": [{"boardCondition": {"moveCount": 1000000000000000000}}]})",
         R"(level 1, "moveCount" is 1000000000000000000, and must be)"},
        {R"({"target": [{}, {"bubbles": [{"x": 1}, {"y": "top"}]}]})", R"(level 2, "y" must be an integer)"},
    };
    for (const auto& [text, complaint] : cases) {
        WriteAsset("bubble-package/bad_package.json", text);
        EXPECT_THAT(Run("BubbleGlobal.LoadPackage('bad')"), HasSubstr(complaint)) << text;
        EXPECT_EQ(BubbleGlobal::mPackage.GetCount(), 2);
    }
    // The other side of the limits: zero moves and type 2008 are accepted, while -3 and 2009 are
    // refused above.
    WriteAsset("bubble-package/bad_package.json", R"({"target": [{"boardCondition": {"moveCount": 0}},
        {"bubbles": [{"t": 2008}, {"t": 70}, {"t": 43}, {"t": 35}]}]})");
    EXPECT_EQ(Run("BubbleGlobal.LoadPackage('bad') return BubbleGlobal.IsValidLevel(2)"), "true");
    TakeErrors();
}

}  // namespace
