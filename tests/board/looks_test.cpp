/*
 * Puts bubbles of many types on a real board and checks what is drawn. One test captures the
 * screen and compares a small square around each bubble; the others read sprite names, sizes,
 * depths and offsets straight from the widgets and their handler children. The fixture supplies
 * the board, the stage and the logs that the tests share.
 */
#include <set>

#include "assets/textures/vexil_lazy_texture.h"
#include "board_test.h"
#include "platform/engine/draw/camera.h"
#include "platform/engine/parts/animator.h"
#include "ui/effects/skins/skins.h"

namespace {

using namespace BubbleType;

class Looks : public BoardTest {
protected:
    // One of everything that has a look, but for the creatures.
    std::vector<Ref<BubbleWidget>> PutEveryLook() {
        // Holds just the bubbles placed through the lower-case helper. A bubble placed with Put
        // directly is on the board but is not compared.
        std::vector<Ref<BubbleWidget>> all;
        const auto put = [&](BlockPoint cell, int type, int color = 0) { all.push_back(Put(cell, type, color)); };
        // Colours run along the columns, so columns 7 to 9 of rows 0 to 3 stay free for the shapes
        // below as long as colour numbers stay under 7.
        for (int color = 0; color < BubbleColor::ColorMax; ++color) {
            put({color, 0}, Normal, color);
            // A code with two colours in its digits: colour 0 gives 10 + 3 = 13.
            put({color, 1}, Normal, (color + 1) * 10 + (color + 3) % BubbleColor::ColorMax);
            put({color, 2}, Morph, color);
            put({color, 3}, ColorMine, color);
            // Every second column, five to a row: colour 4 lands in column 8 of row 4, colour 5 in
            // column 0 of row 5.
            put({color % 5 * 2, 4 + color / 5}, Wing, color);
        }
        const int singles[] = {Copy,       PinkSpike,   Lightning,    GoldenKey,  BombShot,    RainbowShot, Cloud,
                               RocketShot, GoldCoin,    ColorBottle,  GhostOn,    GhostOff,    WaterBomb,   SilverKey,
                               AwakeSpike, SleepySpike, WaterBalloon, BombBubble, RocketBubble};
        // Ten to a row from row 6 on, so the entry with index 12 goes to cell {2, 7}.
        for (int i = 0; const int type : singles) {
            put({i % 10, 6 + i / 10}, type);
            ++i;
        }
        put({7, 0}, RainbowBubble);
        put({8, 0}, Paint);
        put({9, 0}, Wood, WoodShape::Stone);
        put({7, 1}, Wood, WoodShape::Single);
        put({8, 1}, IceCube, IceShape::Single);
        // These types lie over another bubble, so a blue one goes into the cell first, unrecorded.
        for (const auto& [cell, cover] :
             {std::pair{BlockPoint{7, 2}, Leaves}, {{9, 2}, WaterFog}, {{5, 5}, Rope}, {{7, 5}, RotaryWheel}}) {
            Put(cell, Normal, BubbleColor::Blue);
            put(cell, cover);
        }
        put({7, 3}, Wood, WoodShape::Pair);
        put({0, 9}, Wood, WoodShape::Triangle);
        put({2, 9}, Wood, WoodShape::Large);
        put({5, 8}, IceCube, IceShape::Triangle);
        put({7, 9}, IceCube, IceShape::Diamond);
        put({1, 12}, IceCube, IceShape::Large);
        const BlockPoint balloons[] = {{4, 12}, {7, 12}, {1, 15}, {4, 15}, {7, 15}, {2, 18}, {6, 18}};
        for (int color = 0; const BlockPoint cell : balloons) put(cell, LargeBalloon, color++);
        return all;
    }
};

// Leaves its picture in the build folder; docs/bubbles.png is a copy.
TEST_F(Looks, EachShowsAndDiffersFromTheOthers) {
    const auto camera = mStage->GetComponentInChildren<Camera>();
    camera->backgroundColor = {0.17f, 0.3f, 0.42f};
    mBoard->transform()->SetLocalPosition({0, 540, 0});
    const auto all = PutEveryLook();
    RunFrames(2);
    const Image screen = mEngine->CaptureScreen();
    ReplaceFile(BuildDir() / "bubbles.png", screen.EncodePng(false));

    // Starts with the empty corner of the screen, so a bubble that draws nothing over the same
    // background counts as a duplicate too.
    std::set<std::string> seen{screen.Crop(0, 0, 32, 32).EncodePng()};
    for (const auto& bubble : all) {
        const Vector3 centre = camera->WorldToScreenPoint(bubble->transform()->position());
        // Equal pixels encode to equal bytes, so a failed insert means that two bubbles look the
        // same.
        EXPECT_TRUE(seen.insert(screen.Crop(ToInt(centre.x) - 16, ToInt(centre.y) - 16, 32, 32).EncodePng()).second)
            << "type " << bubble->type() << ", colour " << bubble->color();
    }
    EXPECT_THAT(TakeLog(), testing::Not(testing::Contains(HasSubstr("parvos"))));
}

TEST_F(Looks, BodiesAreFittedToTheCellsAndLayered) {
    struct Case {
        BlockPoint cell;
        int type, color, width, extraDepth;
        Vector3 offset = {};
    };
    // Set before the first Put, as the widths in the table belong to these values: a pair of wood
    // spans two cells, 2 * 60 = 120.
    BubblesFooter::PixelSizeF = 64;
    BubblesFooter::PixelF = 60;
    // The three leaves sit in adjoining cells and expect extra depths of 3, 2 and 0, which gives
    // their overlap a fixed order.
    const Case cases[] = {
        {{4, 4}, Wood, WoodShape::Pair, 120, 0, {30, 0, 0}},
        {{4, 4}, Wood, WoodShape::Triangle, 120, 0, {0, 25, 0}},
        {{4, 4}, Wood, WoodShape::Large, 155, 0},
        {{4, 4}, Rope, 0, 111, 8},
        {{2, 4}, Leaves, 0, 72, 3},
        {{2, 5}, Leaves, 0, 72, 2},
        {{3, 5}, Leaves, 0, 72, 0},
        {{4, 4}, GhostOn, 0, 64, 0},
    };
    for (const Case& c : cases) {
        // Prints the index of the case. This needs the loop to bind by reference, as a copy would
        // not lie within the array.
        SCOPED_TRACE(&c - cases);
        // Most cases reuse cell {4, 4}, so each starts from a fresh board.
        mBoard->Init();
        const auto bubble = Put(c.cell, c.type, c.color);
        const auto body = bubble->mBubbleSprite;
        EXPECT_EQ(body->width(), c.width);
        EXPECT_EQ(body->depth(), bubble->mDepthSprite + bubble->mDepthOffset + c.extraDepth);
        EXPECT_EQ(body->transform()->localPosition(), c.offset);
    }
}

TEST_F(Looks, CodesOutsideTheTablesShowNoSprite) {
    for (const int code : {-1, 8, 77}) {
        EXPECT_EQ(Put({4, 4}, Wing, code)->animator->GetComponent<WingBalloonHandler>()->mBalloon->spriteName(), "");
        EXPECT_EQ(Put({4, 4}, ColorMine, code)->ChildAs<ColorMineHandler>()->mColorMine->spriteName(), "");
        EXPECT_EQ(Put({4, 4}, Morph, code)->mBubbleInSpr->spriteName(), "");
        const auto ice = Put({4, 4}, IceCube, code);
        // The picture is chosen in this call, so it has to come before the check.
        ice->SetIceLongstop();
        EXPECT_EQ(ice->ChildAs<IceCubeBubbleHandler>()->mIceCube->fileUri(), "");
        for (const int type : {LargeBalloon, Wood}) EXPECT_EQ(Put({4, 4}, type, code)->mBubbleSprite->spriteName(), "");
    }
    RunFrames();
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // A plain bubble treats an unknown colour differently from the types above: its sprite is
    // switched off and exactly one error is logged.
    EXPECT_FALSE(Put({0, 0}, Normal, 100)->mBubbleSprite->isActiveAndEnabled());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bubble color is not match - 100")));
}

TEST_F(Looks, ANewRecordReplacesTheChild) {
    const auto bubble = Put({0, 0}, Wing);
    for (const int type : {GoldCoin, Cat, Wing, Normal}) {
        bubble->SetData(BubbleData::Share({0, 0, 23, type}), BubbleState::Idle, 0);
        // One for the bubble itself and one for its child; a plain bubble has no child. If a
        // former child were kept, the count would rise to 3.
        EXPECT_EQ(CountHandedOut(), type == Normal ? 1 : 2);
    }
    // Colour 23 is drawn as two colours, yellow on the first sprite and green on the second, and
    // counts as no single matched colour.
    EXPECT_EQ(bubble->mBubbleSprite->spriteName(), "BBL-YELLOW");
    EXPECT_EQ(bubble->mBubbleSprite2->spriteName(), "FUSION-GREEN");
    EXPECT_EQ(bubble->matchedColor, BubbleColor::None);
}

TEST_F(Looks, IceCracksAsItsHitsRunOut) {
    const auto ice = Put({4, 4}, IceCube, IceShape::Diamond);
    for (const char* stage : {"1", "2", "3"}) {
        ice->SetIceLongstop();
        EXPECT_EQ(ice->ChildAs<IceCubeBubbleHandler>()->mIceCube->fileUri(),
                  std::string("png/ICE-BIG-DIAMOND-") + stage);
        // The next round's SetIceLongstop reads the lowered count, so the stage in the file name
        // rises as the remaining hits fall.
        --ice->mBrokenState;
    }
}

}  // namespace
