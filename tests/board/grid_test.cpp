/*
 * Drives the board through its own calls: layout, storing and clearing cells, large objects and
 * their fillers, displaced ghosts, scans for colours and landing cells, collisions and hits on
 * creatures. Most tests fill cells with Put or Fill, ask the board one question and compare the
 * answer with a written list, often including its order. Bubbles, covers and creators share a cell
 * in separate layers, and several tests depend on that. Tables of cases clear the board with Init
 * before each row, so that no row sees the bubbles of the one before.
 */
#include "board_test.h"
#include "platform/engine/system/application.h"

// Lets a prefab name this class as its component. The registration holds for the whole program, so
// the cats in animations_test.cpp are TestCreatures through it as well.
REGISTER_TYPE(TestCreature, BoardCreature, "TestCreature") {}

namespace {

using namespace BubbleType;
using Grid = BoardTest;

TEST_F(Grid, LayoutIsTheSameAtAnyUiHeight) {
    for (const int height : {1136, 1280}) {
        SCOPED_TRACE(height);
        mStage->GetComponent<UIRoot>()->SetManualSize(0, height);
        // Takes off whatever the stage has beyond 725 units of width, so both heights must lead to
        // the same board. The multiplication comes first because the integer quotient of width and
        // height would be 0 on an upright screen.
        const int padding = Screen::width() * height / Screen::height() - 725;
        const auto root =
            Show(R"({"extends": "addons/parvos/CrossBoard", "components": {"StretchedSticker": {"borderPadding": [)" +
                 std::to_string(padding) + ", 0]}}}");
        const auto board = root->GetComponentInChildren<CrossBoard>();
        RunFrames();

        EXPECT_EQ(std::tuple(board->mDrawWidth, board->mDrawHeight, board->mDrawTop3, board->mDrawFirstY),
                  std::tuple(724, 1106, 50, 90));
        EXPECT_EQ(board->mDrawArea, (RectInt{-362, -550, 724, 1102}));
        EXPECT_EQ(std::pair(BubblesFooter::PixelSizeF, BubblesFooter::PixelF), std::pair(74.0f, 70.0f));
        EXPECT_EQ(board->TopSticker->transform()->localPosition().y, 50);
        EXPECT_EQ(board->transform()->localPosition().y, -516);
        EXPECT_EQ(board->leftPosition->transform()->localPosition().x, 325);
        EXPECT_EQ(std::pair(board->GetGridAreaY(), board->GetBoardAreaY()), std::pair(8, 7));
    }
}

TEST_F(Grid, GrowsForFarRowsAndSkipsCellsOutOfRange) {
    const auto rope = Put({3, 2}, Rope);
    const auto bee = Put({3, 2}, BeeCreator);
    // The balloon's fillers reach into row 250, so storing it has to make the grid grow past the
    // anchor's own row.
    Put({4, 249}, LargeBalloon);
    EXPECT_EQ(mBoard->Get(4, 250)->type(), BalloonFiller);
    EXPECT_EQ(mBoard->GetHighY(), 250);
    // Rope and creator lie in layers of their own, so Get still finds no bubble in the cell.
    EXPECT_TRUE(mBoard->GetCover(3, 2) == rope && mBoard->GetCreator(3, 2) == bee && !mBoard->Get(3, 2));

    // One step outside on the left, right and top, and a row too far down to grow to. Each attempt
    // yields no widget and logs one error that names the cell.
    for (const BlockPoint cell : Cells{{-1, 0}, {10, 0}, {0, -1}, {0, 10'001}}) {
        EXPECT_FALSE(Put(cell));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(cell.ToString())));
    }
    // Rows 0 to 250 make 251: the refused cells must not have made the grid larger.
    EXPECT_EQ(mBoard->GetLastCols(), 251);

    mBoard->Init();
    EXPECT_EQ(CountHandedOut(), 0);
    EXPECT_FALSE(mBoard->IsValidPoint(0, 100));
}

TEST_F(Grid, ALevelsRecordIsCopiedWithItsColourDrawn) {
    // The record says row 7, but the row passed to Create wins, and Random becomes Pink as the one
    // colour on offer. Without colours to draw from, the bubble turns out Red and an error is
    // logged.
    const BubbleData::Bubble record{3, 7, BubbleColor::Random, Morph};
    const std::array colors{BubbleColor::Pink};
    EXPECT_EQ(*mBoard->Create(record, colors, false, 0, 1)->mBubbleInfo,
              (BubbleData::Bubble{3, 1, BubbleColor::Pink, Morph}));
    EXPECT_EQ(mBoard->Create(record, colors, true, 0, 2)->type(), Event);
    EXPECT_EQ(mBoard->Create(record, {}, false, 0, 3)->color(), BubbleColor::Red);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("without colours")));
}

TEST_F(Grid, ClearingLeavesNoWidgetBehind) {
    Put({2, 1}, GhostOff);
    // The shot takes the cell and the ghost is set aside, where a walk over the cells would miss
    // it. Init has to return it all the same.
    mBoard->Set({2, 1}, BubbleWidget::Create(mStage));
    mBoard->Init();
    EXPECT_THAT(HandedOut(), IsEmpty()) << "the displaced ghost is in no cell";

    Put({4, 4}, Rope);
    Put({4, 4});
    // Overwrites the plain bubble in the same cell, which then can be reached only as a child of
    // drawBoard.
    Put({4, 4}, Cloud);
    mBoard->ClearRecycleBubble();
    EXPECT_EQ(mBoard->drawBoard->transform()->childCount(), 0) << "nor is a bubble that was overwritten";
    EXPECT_EQ(mBoard->GetRemainCount(), 0);
}

TEST_F(Grid, LargeObjectsGetFillers) {
    struct Case {
        BlockPoint anchor;
        int type, shape, filler;
        Cells cells;
    };
    // Odd rows lie half a cell further right, so the same shape needs other columns there: the
    // upper right neighbour of 4,4 is 4,3, but that of 4,3 is 5,2. Cells past the edge are left
    // out, which is why the balloon at 9,4 gets five fillers and not six.
    const Case cases[] = {
        {{4, 4}, IceCube, IceShape::Single, IceFiller, {}},
        {{4, 4}, IceCube, IceShape::Triangle, IceFiller, {{3, 5}, {4, 5}}},
        {{4, 4}, IceCube, IceShape::Diamond, IceFiller, {{4, 3}, {5, 4}, {4, 5}}},
        {{4, 3}, IceCube, IceShape::Diamond, IceFiller, {{5, 2}, {5, 3}, {5, 4}}},
        {{8, 3}, Wood, WoodShape::Pair, WoodFiller, {{9, 3}}},
        {{4, 3}, Wood, WoodShape::Triangle, WoodFiller, {{4, 2}, {5, 2}}},
        {{9, 4}, LargeBalloon, 2, BalloonFiller, {{8, 3}, {9, 3}, {8, 4}, {8, 5}, {9, 5}}},
        {{9, 4}, Owl, 0, CreatureFiller, {{8, 3}, {8, 4}, {8, 5}}},
    };
    for (const Case& c : cases) {
        mBoard->Init();
        Put(c.anchor, c.type, c.shape);
        BubbleList fillers;
        mBoard->GetBubbles(fillers, c.filler);
        EXPECT_EQ(CellsOf(fillers), c.cells) << c.type << " " << c.shape;
        // Each filler points back to the anchor, which is how a hit on it can find the object.
        for (const auto& filler : fillers) EXPECT_EQ(filler->mBoxingPoint, c.anchor);
    }
    mBoard->Init();
    Put({4, 0}, Worm);
    EXPECT_EQ(mBoard->GetRemainCount(), 19);
}

TEST_F(Grid, ListsForgetWhatLeavesTheBoardWhateverItHasBecome) {
    // The copy is turned into a green bubble before it is destroyed, so removal must not go by its
    // present type. The creature is different: it stays listed after its cell is destroyed.
    CrossBoard::CreateVaryBubble(Put({0, 0}, Copy), BubbleColor::Green);
    Put({1, 0}, Cat);
    EXPECT_EQ(mBoard->GetCopyBubbles().Count(), 1);
    mBoard->Destroy(0, 0);
    mBoard->Destroy(1, 0);
    EXPECT_TRUE(mBoard->GetCopyBubbles().empty());
    EXPECT_EQ(mBoard->GetBossAIBubbles().Count(), 1);
}

TEST_F(Grid, ADisplacedGhostReturnsOnlyIfTheShotPopped) {
    const Lease ghost = Put({2, 1}, GhostOff);
    // The order matters: when the shot pops, the ghost comes back and can be displaced again. When
    // the second shot stays, the ghost is given up and the lease runs empty.
    for (const bool pops : {true, false}) {
        const auto shot = BubbleWidget::Create(mStage);
        mBoard->Set({2, 1}, shot);
        EXPECT_EQ(shot->name(), "bubble[2,1]");
        EXPECT_EQ(shot->transform()->position(), ghost->transform()->position());
        if (pops) mBoard->Destroy(2, 1);
        mBoard->SetRemainGhost();
        EXPECT_EQ(mBoard->Get(2, 1) == shot, !pops);
        EXPECT_EQ(static_cast<bool>(ghost), pops);
        EXPECT_EQ(mBoard->GetGhostBubbles().Count(), pops ? 1 : 0);
    }
}

TEST_F(Grid, ScansCrossGapsAndCanKeepToTheScreen) {
    ASSERT_EQ(mBoard->GetGridAreaY(), 9);
    // The gaps between these rows must not end a scan. With nine rows on the screen and 20 as the
    // last, 20 - 9 = 11 is the first visible row, and an offset of 1 lets row 10 in as well. The
    // leaves take 1,20 out of the coverable bubbles.
    for (const int y : {0, 10, 11, 20}) Put({1, y});
    Put({1, 20}, Leaves);
    BubbleList visible, offset, uncovered;
    mBoard->GetRemainBubbles(visible, 0, true);
    mBoard->GetRemainBubbles(offset, 1, true);
    mBoard->GetRemainCoverableBubbles(uncovered, 0);
    EXPECT_EQ(CellsOf(visible), (Cells{{1, 11}, {1, 20}}));
    EXPECT_EQ(offset.Count(), 3);
    EXPECT_EQ(CellsOf(uncovered), (Cells{{1, 0}, {1, 10}, {1, 11}}));
}

TEST_F(Grid, ColoursForTheShooter) {
    const auto colors = [&](auto query, int rows) {
        SharedList<int> list;
        (*mBoard.*query)(list, rows);
        return std::vector(list.begin(), list.end());
    };
    // The lower edge holds two touching 3s, and only that colour is returned. The next board has
    // no such pair there, so all colours of its edge come back. The 4s are buried above and count
    // in neither.
    Fill({"4444444444", "012332101", "5........."});
    EXPECT_THAT(colors(&CrossBoard::GetEdgeColors, 1), ElementsAre(3));
    Fill({"4444444444", "012012012", "5........."});
    EXPECT_THAT(colors(&CrossBoard::GetEdgeColors, 1), testing::UnorderedElementsAre(0, 1, 2, 5));

    Fill({"1"});
    // Code 36 holds two colours and yields 6, then 2. With the last bubble in row 3, a limit of
    // two rows reaches up to row 1 and leaves out the 1 in row 0; a limit of 0 reads the whole
    // board.
    Put({0, 1}, Normal, 36);
    Put({0, 3}, Wood);
    EXPECT_THAT(colors(&CrossBoard::GetRemainColor, 2), ElementsAre(6, 2));
    EXPECT_THAT(colors(&CrossBoard::GetRemainColor, 0), ElementsAre(1, 6, 2));
}

TEST_F(Grid, LandingCellsHangFromABubbleOrTheCeiling) {
    Fill({"0.000.0000", "000...00."});
    // A falling bubble carries nothing: its own cell 0,1 is offered, because 0,0 is above it,
    // while 0,2, which touches no other bubble, is not. The holes in the top row are offered
    // because the ceiling holds a shot.
    mBoard->Get(0, 1)->mBubbleState = BubbleState::Dropping;
    PointList points;
    mBoard->GetEdgeBubblePointsInScreen(points);
    EXPECT_EQ(Cells(points.begin(), points.end()),
              (Cells{{1, 2}, {2, 2}, {3, 2}, {6, 2}, {7, 2}, {8, 2}, {0, 1}, {3, 1}, {4, 1}, {5, 1}, {1, 0}, {5, 0}}));
}

TEST_F(Grid, AShotStopsAtWhatItCannotPass) {
    struct Case {
        int type, cover;
        float sideways;
        bool stopsAim, stopsFlight;
    };
    // The limit lies between 0.57 and 0.59 of a bubble's size, about 42 and 44 units at a size of
    // 74. Aim and flight differ: a ghost stops only the shot, and a coin under leaves stops only
    // the aim. A plain or roped coin stops neither.
    const Case cases[] = {
        {Normal, None, 0.57f, true, true}, {Normal, None, 0.59f, false, false}, {GhostOff, None, 0, false, true},
        {GoldCoin, None, 0, false, false}, {GoldCoin, Rope, 0, false, false},   {GoldCoin, Leaves, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        mBoard->Init();
        const auto bubble = Put({4, 3}, c.type);
        if (c.cover != None) Put({4, 3}, c.cover);
        // The collision calls expect points in the space of TopSticker, so the bubble's world
        // position is converted first.
        const Vector3 middle = mBoard->TopSticker->transform()->InverseTransformPoint(bubble->transform()->position()) +
                               Vector3(c.sideways * BubblesFooter::PixelSizeF, 0, 0);
        const Vector3 half{0, 15, 0};
        BubbleList passed;
        EXPECT_EQ(mBoard->IsCollidingBubble(middle - half, middle + half), c.stopsAim);
        EXPECT_EQ(mBoard->GetCollidingArea(passed, middle - half, middle + half), c.stopsFlight);
        EXPECT_EQ(passed.Count(), c.type == GoldCoin ? 1 : 0);
    }
}

TEST_F(Grid, ALandingShotHurtsCreaturesWithinTheirReach) {
    struct Case {
        int shot, distance, reach, hits;
    };
    // A hit needs a distance within the creature's reach, yet at distance 3 even a reach of 3 does
    // not help. A BombShot does no harm by landing, however near.
    for (const Case c : {Case{Normal, 1, 1, 1},
                         {Normal, 2, 1, 0},
                         {Normal, 2, 2, 1},
                         {Normal, 3, 3, 0},
                         {Normal, 1, 0, 0},
                         {BombShot, 1, 2, 0}}) {
        mBoard->Init();
        mDead.clear();
        const auto cat = BoardCreature::Of(Put({2, 2}, Cat)).As<TestCreature>();
        cat->reach = c.reach;
        const auto shot = Put({2 + c.distance, 2}, c.shot);
        mBoard->BossAIBubble_CheckHitted(shot);
        EXPECT_EQ(cat->hits, c.hits) << c.distance << " " << c.reach;
        EXPECT_THAT(mDead, IsEmpty());
        // A TestCreature dies of its second hit, so the same shot is checked twice: the first
        // leaves mDead empty and the second reports the cat's cell once.
        mBoard->BossAIBubble_CheckHitted(shot);
        EXPECT_EQ(mDead, (c.hits ? Cells{{2, 2}} : Cells{}));
    }
}

}  // namespace
