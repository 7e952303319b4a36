/*
 * Checks three pieces of the board's screens: the row of level buttons on the map, the score bar
 * with its stars, and the area between whose edges blocks flow. The first and last are registered
 * with Lua and driven mostly by script, with results compared as text, while the bar is called
 * from C++. The bar and the area are built from JSON, where the component fields name child
 * objects by path, so names in the JSON and in the lookups have to agree.
 */
#include "board/screens/block_flow_handler.h"
#include "board/screens/bubble_line.h"
#include "board/screens/bubble_progress.h"
#include "board_test.h"
#include "ui/w4ui_prefs.h"
#include "widgets/controls/ui_progress_bar.h"
#include "widgets/text/ui_label.h"

namespace {

using Screens = BoardTest;

TEST_F(Screens, AMapButtonShowsWhatItsLevelIntroduces) {
    StartLua({BubbleLINE::Register});
    const auto line = Spawn<BubbleLINE>(mStage, "addons/parvos/BubbleLINE");
    SetGlobal("line", line);
    // Button indices count from 0 in Lua as well. Of the eight buttons the last is 7, which is why
    // index 8 is refused further down.
    EXPECT_EQ(Run("line:SetLinePosition(32) line:SetItemGainStar(3, 2) return line:GetRadioArray().Length"), "8");
    const auto button = line->radios()[3];
    EXPECT_EQ(button->transform()->localPosition(), Vector3(170, -96, 0));
    // Two stars were gained, so the second shows the earned sprite and the third the empty one.
    EXPECT_EQ(W4UIPrefs::FindCall_sprite(button, "STAR-3/2")->spriteName(), "star");
    EXPECT_EQ(W4UIPrefs::FindCall_sprite(button, "STAR-3/3")->spriteName(), "BIGSTAR-02");

    struct Case {
        int level, type, children;
    };
    const auto holder = W4UIPrefs::GO_FindCall_X(button, "SPEC");
    // The cases run on the same button one after another, so each also proves that the previous
    // bubble has gone: a leftover would be found first or raise the child count. Level 2
    // introduces nothing and must leave the holder empty.
    for (const Case c : {Case{34, BubbleType::Copy, 2},
                         {4, BubbleType::WaterBomb, 1},
                         {50, BubbleType::Cat, 1},
                         {43, BubbleType::Rope, 2},
                         {2, BubbleType::None, 0}}) {
        line->SetItemSpecial(3, c.level);
        const auto bubble = holder->GetComponentInChildren<BubbleWidget>();
        EXPECT_EQ(bubble ? bubble->type() : BubbleType::None, c.type);
        EXPECT_EQ(holder->transform()->childCount(), c.children) << c.level;
    }
    EXPECT_THAT(ErrorOf("line:SetItemSpecial(8, 1)"), HasSubstr("[SafeCall]"));
    // With nil in place of the line, the calls have to come back with nil instead of stopping the
    // script.
    EXPECT_EQ(Run("line.SetComeSoon(nil, true) return line.GetRadioArray(nil)"), "nil");
    // Empties the error log of whatever the deliberately wrong calls left there.
    TakeErrors();
}

TEST_F(Screens, StarsAreAnnouncedEveryTimeAndFlyOnce) {
    const std::string stars =
        R"([{"name": "STAR-1", "components": {"UISprite": {}}}, {"name": "STAR-2", "components": {"UISprite": {}}},
                                  {"name": "STAR-3", "components": {"UISprite": {}}}])";
    // Only one marker with a label of its score.
    const std::string marks =
        R"([{"name": "STAR-1", "components": {"UISprite": {}}}, {"name": "STAR-2", "components": {"UISprite": {}}},
            {"name": "STAR-3", "components": {"UISprite": {}}, "children": [{"name": "Score", "components": {"UILabel": {}}}]}])";
    const auto root = Show(
        R"({"components": {"UIProgressBar": {}, "BubbleProgress": {"kPROGRESS": ".", "kStarBoard": "Stars", "kGAINSTAR": "Marks"}},
        "children": [{"name": "Stars", "position": [0, -300, 0], "children": )" +
        stars + R"(}, {"name": "Marks", "children": )" + marks + "}]}");
    const auto bar = root->GetComponent<BubbleProgress>();
    const auto place = [&](std::string_view path) {
        return root->transform()->InverseTransformPoint(root->transform()->Find(path)->position());
    };
    StarScore score{3000};
    // Before Init there are no thresholds to reach, so even a score of 3000 announces nothing.
    bar->SetProgress(score);
    EXPECT_THAT(mEvents, IsEmpty());

    bar->Init({1000, 3000, 6000, 9000});
    EXPECT_EQ(W4UIPrefs::FindCall_label(root, "Marks/STAR-3/Score")->text(), "6,000");
    bar->SetProgress(score);
    // Halfway along its flight a star is still upright: it does not spin on its way to the bar.
    RunSeconds(0.75f);
    EXPECT_LT(glm::length(W4UIPrefs::GO_FindCall_X(root, "Stars/STAR-1")->transform()->localEulerAngles()), 0.01f);
    // With the 0.75 s before, two seconds have passed, which is beyond the end of the flight.
    RunSeconds(1.25f);
    // The same score again: both stars are announced a second time, but they have to stay where
    // they landed.
    bar->SetProgress(score);
    EXPECT_EQ(score.star, 2);
    // The third threshold fills the bar, not the fourth: 3000 / 6000 = 0.5.
    EXPECT_EQ(bar->kPROGRESS->value(), 0.5f);
    EXPECT_THAT(mEvents, ElementsAre("ZANDROVE_GAINSTAR 1", "ZANDROVE_GAINSTAR 2", "ZANDROVE_GAINSTAR 1",
                                     "ZANDROVE_GAINSTAR 2"));
    // The landing places follow the same scale. The thresholds 1000 and 3000 are a third of 6000
    // apart and the stars 120 units, so the whole bar spans 360.
    EXPECT_LT(glm::distance(place("Stars/STAR-1"), Vector3(-124, 0, 0)), 0.1f);
    EXPECT_LT(glm::distance(place("Stars/STAR-2"), Vector3(-4, 0, 0)), 0.1f);
    EXPECT_FALSE(W4UIPrefs::GO_FindCall_X(root, "Stars/STAR-3")->activeSelf());
    // Whatever the flight borrowed has to be given back by now.
    EXPECT_EQ(CountHandedOut(), 0);
}

TEST_F(Screens, BlocksFlowBetweenTheEdgesOfTheirArea) {
    StartLua({BlockFlowHandler::Register});
    const auto area = Show(R"({
        "components": {"StretchedSticker": {}, "BlockFlowHandler": {"Container": ".", "topPosition": "A", "bottomPosition": "B"}},
        "children": [{"name": "A", "position": [-300, 500, 0]}, {"name": "B", "position": [301, -499, 0]}]})");
    RunFrames();
    // The x is only checked against a range, while the heights are exact and have the opposite
    // sign: A at 500 gives -500, and B at -499 gives 500.
    EXPECT_EQ(Run("local x, top = BlockFlowing.GetTopPosition() local _, bottom = BlockFlowing.GetBottomPosition() "
                  "return math.abs(x) <= 300, top, bottom"),
              "true, -500, 500");
    DestroyImmediate(area);
    // The Lua functions outlive the area and then answer with zeros instead of failing.
    EXPECT_EQ(Run("return BlockFlowing.GetTopPosition()"), "0, 0");
}

}  // namespace
