/*
 * Follows a level frame by frame and judges the board after each turn. AfterFrame gathers what
 * cannot be seen later: the moment of a shot, the lives of creatures, and the cells that bees may
 * fill. AfterTurn compares the board with these notes and throws at the first rule that is broken.
 * FindUnrest only reports, and leaves it to the caller how long to wait. Widgets are matched with
 * the board through the cell and type in their own records.
 */
#include "soak/referee.h"

#include <fmt/format.h>

#include "puzzle/creatures/entity_ai_handler.h"

namespace {

// Longer than any pop, fall or death.
constexpr double LONGEST_STRAY_SECONDS = 5;
// Some moves end on whole units.
constexpr float PLACE_TOLERANCE = 1.5f;

std::string Describe(Ref<BubbleWidget> widget) {
    const auto [x, y, c, t] = *widget->mBubbleInfo;
    return fmt::format("t{} c{} of ({}, {}) in state {}", t, c, x, y, widget->mBubbleState);
}

// The description is put together only on failure, so the checks stay cheap when they pass.
void Require(bool holds, Ref<BubbleWidget> widget, std::string_view otherwise) {
    if (!holds) throw std::runtime_error(fmt::format("{} {}", Describe(widget), otherwise));
}

void ForEachIn(const BubbleGrid& layer, auto visit) {
    layer.Scan(0, layer.height(), visit);
}

void ForEachWidget(const CrossBoard& board, auto visit) {
    for (const BubbleGrid* layer : {&board.grid, &board.gridCover, &board.gridCreator}) ForEachIn(*layer, visit);
}

// The widget's type chooses the layer and its record the cell, wherever the widget was found.
Ref<BubbleWidget> OccupantFor(const CrossBoard& board, Ref<BubbleWidget> widget) {
    const BlockPoint cell = widget->GetIsPoint();
    if (CrossBoard::IsCreatorType(widget->type())) return board.GetCreator(cell);
    return CrossBoard::IsCoverType(widget->type()) ? board.GetCover(cell) : board.Get(cell);
}

bool IsOnBoard(const CrossBoard& board, Ref<BubbleWidget> widget) {
    // Compares the widgets themselves, so one whose cell has been taken over by another of the
    // same type does not pass.
    return OccupantFor(board, widget) == widget;
}

}  // namespace

std::string PictureOf(const CrossBoard& board) {
    std::string picture;
    for (int y = 0; y <= board.GetHighY(); ++y) {
        // Five blanks are half of a ten-character cell, which shifts the short rows as on the
        // board.
        picture += fmt::format("{:3} {}", y, BubblesFooter::coordinate.IsShortRow(y) ? "     " : "");
        for (int x = 0; x < board.grid.width(); ++x) {
            const auto bubble = board.grid.At(x, y);
            // A bubble of type 3 and color 2 under a cover of type 40 shows as 3:2+40.
            std::string cell = bubble ? fmt::format("{}:{}", bubble->type(), bubble->color()) : ".";
            for (const auto over : {board.gridCover.At(x, y), board.gridCreator.At(x, y)}) {
                if (over) cell += fmt::format("+{}", over->type());
            }
            picture += fmt::format("{:^10}", cell);
        }
        picture += '\n';
    }
    return picture;
}

// Takes the level's full move count, so shots made before this would be missing from the tally.
Referee::Referee(BubblePuzzle& puzzle)
    : mPuzzle(puzzle), mBoard(*puzzle.grid), mMovesLeft(puzzle.mCurrentLevel->boardCondition.moveCount) {}

void Referee::AfterFrame() {
    const int score = mPuzzle.mComboScore.score;
    // The new score is stored before the comparison. An equal score passes.
    if (score < std::exchange(mScore, score)) throw std::runtime_error("the score fell");
    WatchShot();
    WatchLives();
    WatchBees();
}

void Referee::WatchShot() {
    const bool wasParking = std::exchange(mIsParking, mPuzzle.mShooterState == ShooterState::Park);
    // Counts a shot only on the frame in which the shooter enters Park, however long it stays
    // there. This needs a call after each frame, or a short stay could be missed.
    if (wasParking || !mIsParking) return;
    ++mShots;
    --mMovesLeft;
    mIsShotLost = !mPuzzle.moveShooter;
    // A shot that lands brings a new floating test, which ends the excuse for cells filled by
    // bees. After a lost shot the excuse stays.
    if (!mIsShotLost) mBeeFills.Clear();
}

void Referee::WatchLives() {
    for (const auto& host : mBoard.mBossAIBubbles) {
        const auto creature = EntityAIHandler::Of(host);
        Require(static_cast<bool>(creature), host, "is listed without a creature");
        const auto known = std::ranges::find(mLives, host, [](const Life& life) { return life.host.ref(); });
        if (known == mLives.end()) {
            // The first sight of a creature only notes its life. From then on it may stay or fall:
            // 3 then 2 passes, and 3 after that throws.
            mLives.push_back({host, creature->life()});
        } else {
            Require(creature->life() <= std::exchange(known->left, creature->life()), host, "has gained life");
        }
    }
}

void Referee::WatchBees() {
    mBoard.gridCreator.Scan(0, mBoard.GetLastCols(), [this](Ref<BubbleWidget> creator, BlockPoint cell) {
        // Noted while the cell is still empty, because the bubble that fills it later does not
        // show where it came from. The same cell is seen on many frames, hence the unique add.
        if (creator->type() == BubbleType::BeeCreator && !mBoard.Get(cell)) mBeeFills.AddUnique(cell);
    });
}

// The cells come first, since the later checks look widgets up by the records that CheckCells has
// compared with the layers.
void Referee::AfterTurn() {
    CheckCells();
    CheckLists();
    CheckCreatures();
    CheckMoves();
    CheckNothingFloats();
    CheckStrays();
}

// A record names one cell of one layer, so a widget that passes is in no other.
void Referee::CheckCells() const {
    for (const BubbleGrid* layer : {&mBoard.grid, &mBoard.gridCover, &mBoard.gridCreator}) {
        ForEachIn(*layer, [&](Ref<BubbleWidget> widget, BlockPoint cell) {
            // A lease on a widget that is back in the pool is empty, which is how one that was
            // returned but left on the board shows up.
            Require(static_cast<bool>(Lease(widget)), widget, "is on the board and in the pool");
            Require(widget->GetIsPoint() == cell, widget, "lies in another cell");
            Require(IsOnBoard(mBoard, widget), widget, "lies in the wrong layer or in no valid cell");
            const bool isTwice = layer != &mBoard.grid && mBoard.Get(cell) == widget;
            Require(!isTwice, widget, "lies in two layers");
        });
    }
}

void Referee::CheckLists() const {
    for (const BubbleList* list :
         {&mBoard.mCloudBubbles, &mBoard.mGhostBubbles, &mBoard.mSpikeBubbles, &mBoard.mRotaryWheels,
          &mBoard.mWaterBombBubbles, &mBoard.mCopyBubbles, &mBoard.mBossAIBubbles}) {
        // Tests one direction only: what is listed must be on the board. Whether something on the
        // board is missing from its list is tested just for creatures.
        for (const auto& widget : *list) Require(IsOnBoard(mBoard, widget), widget, "is listed but not on the board");
    }
}

void Referee::CheckCreatures() const {
    const BubbleList& hosts = mBoard.mBossAIBubbles;
    ForEachIn(mBoard.grid, [&](Ref<BubbleWidget> bubble, BlockPoint) {
        const bool isHost = CrossBoard::IsCreatureType(bubble->type());
        // A creature must be listed exactly once and other bubbles not at all, so both a missing
        // and a doubled entry throw.
        Require(std::ranges::count(hosts, bubble) == (isHost ? 1 : 0), bubble, "disagrees with the creature list");
        Require(!CrossBoard::BossAIBubble_IsDead(bubble), bubble, "is dead but on the board");
        if (!bubble->mBossAIObj) return;
        // A bubble that names a creature as its owner needs the host of that creature in the list.
        // Bubbles without an owner are done by now.
        const bool isListed = std::ranges::find(hosts, bubble->mBossAIObj, BoardCreature::Of) != hosts.end();
        Require(isListed && !bubble->mBossAIObj->IsDead(), bubble, "is claimed by no living creature");
    });
}

// The clear sequence turns what is left into score.
void Referee::CheckMoves() const {
    // With 20 moves, 3 shots and 2 moves added, 3 must be made and 19 left. The final state
    // excuses only the moves left, not the moves made.
    if (mPuzzle.moveCount == mShots && (mPuzzle.remainCount == mMovesLeft || mPuzzle.mIsGameState == GAME_STATE::FINAL))
        return;
    throw std::runtime_error(fmt::format("{} moves are made and {} left, instead of {} and {}", mPuzzle.moveCount,
                                         mPuzzle.remainCount, mShots, mMovesLeft));
}

void Referee::CheckNothingFloats() const {
    if (mIsShotLost) return;
    using namespace BubbleType;
    PointList held;
    ForEachIn(mBoard.grid, [&](Ref<BubbleWidget> bubble, BlockPoint cell) {
        const bool holdsItself = CrossBoard::IsOneOf(bubble->type(), {Cloud, Worm, CreatureFiller});
        const bool isRoped = CrossBoard::IsCoverFixedType(mBoard.GetCover(cell));
        // These cells need no support: the top row, the types that hold themselves, roped bubbles,
        // and cells where a bee may have put a bubble.
        if (cell.y == 0 || holdsItself || isRoped || mBeeFills.Contains(cell)) held.Add(cell);
    });
    // The list grows while it is walked, so the hold spreads from neighbor to neighbor. The unique
    // add lets the walk end once no new cell is reached.
    for (int i = 0; i < held.Count(); ++i) {
        BubbleList neighbors;
        mBoard.GetNeighborBubbles(neighbors, held[i].x, held[i].y);
        for (const auto& neighbor : neighbors) held.AddUnique(neighbor->GetIsPoint());
    }
    ForEachIn(mBoard.grid,
              [&](Ref<BubbleWidget> bubble, BlockPoint cell) { Require(held.Contains(cell), bubble, "floats"); });
}

std::vector<Ref<BubbleWidget>> Referee::FindStrays() const {
    const std::array queue{mPuzzle.mShooter, mPuzzle.mNextShooter, mPuzzle.mItemShooter};
    std::vector<Ref<BubbleWidget>> strays;
    for (const Ref<GameObject>& root : GameObject::Roots()) {
        for (const auto widget : root->GetComponentsInChildren<BubbleWidget>(true)) {
            // A stray is leased, absent from the cell its record names, and not waiting to be
            // shot.
            if (Lease(widget) && !IsOnBoard(mBoard, widget) && std::ranges::count(queue, widget) == 0)
                strays.push_back(widget);
        }
    }
    return strays;
}

// The next shot does not wait for what is still falling, so each stray is given its time.
void Referee::CheckStrays() {
    const double now = Time::preciseTime();
    std::vector<Stray> strays;
    for (const auto widget : FindStrays()) {
        const auto known = std::ranges::find(mStrays, widget, [](const Stray& stray) { return stray.widget.ref(); });
        // The time runs from the first check that finds the stray: one seen at 10 s fails at a
        // check after 15 s.
        strays.push_back({widget, known == mStrays.end() ? now : known->since});
        Require(now - strays.back().since <= LONGEST_STRAY_SECONDS, widget, "has not gone back to the pool");
    }
    // Replacing the list forgets those that went home, so a widget that strays again later gets
    // its full time.
    mStrays = std::move(strays);
}

std::optional<std::string> Referee::FindUnrest() const {
    std::optional<std::string> unrest;
    ForEachWidget(mBoard, [&](Ref<BubbleWidget> widget, BlockPoint cell) {
        // The scan cannot be stopped, so the remaining widgets are passed over and the first
        // unrest is kept.
        if (unrest) return;
        const Vector3 off = widget->transform()->localPosition() - BubblesFooter::coordinate.PuzzleToWorld(cell);
        // Measures the distance and not each axis: an offset of (1, 1) is about 1.41 and passes,
        // while (1.5, 0.5) is about 1.58 and does not.
        if (glm::length(off) > PLACE_TOLERANCE) {
            unrest = fmt::format("{} is drawn ({}, {}) from its cell", Describe(widget), off.x, off.y);
        } else if (std::abs(widget->transform()->localScale().x - 1) > 0.01f) {
            unrest = Describe(widget) + " is not drawn at its size";
        } else if (!widget->GetIsStay()) {
            unrest = Describe(widget) + " is not idle";
        }
    });
    if (unrest) return unrest;
    // Strays get no grace here, unlike in CheckStrays, since a board at rest has none.
    const auto strays = FindStrays();
    if (!strays.empty()) return Describe(strays[0]) + " has not gone back to the pool";
    return {};
}
