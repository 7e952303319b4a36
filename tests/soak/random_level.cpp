/*
 * Builds a level from dice throws, working in rows that count from the top and turning them round
 * when a record is stored. The colors are chosen first, since the records draw on them. Creatures
 * and special bubbles are then scattered, and colored bubbles fill the gaps and hold up what hangs
 * free. Overlays and silver keys come last, because they need bubbles that are already in place. A
 * map of cells remembers what is taken, while the lattice shared with the game lends the shapes
 * and gets its parity back at the end.
 */
#include "soak/random_level.h"

#include <map>

namespace {

using namespace BubbleType;
using BubbleData::Bubble;

constexpr int SPECIALS[] = {
    IceCube,    Copy,        PinkSpike,    Morph,      Lightning,    GoldenKey,     Cloud,      Wood,
    Fusion,     GoldCoin,    LargeBalloon, Pinata,     Rope,         ColorBottle,   ColorMine,  Leaves,
    GhostOn,    GhostOff,    WaterBomb,    Wing,       SilverKey,    RotaryWheel,   BeeCreator, LadybirdCreator,
    AwakeSpike, SleepySpike, WaterBalloon, BombBubble, RocketBubble, RainbowBubble, WaterFog};

// Works in the board's rows, which count from the top.
class LevelMaker {
public:
    // One level in five is tall, with 10 to 24 rows; the others have 2 to 9.
    LevelMaker(Dice& dice, const CrossBoard& board)
        : mDice(dice), mBoard(board), mRows(dice.OneIn(5) ? dice.Between(10, 24) : dice.Between(2, 9)) {
        mLattice.mIsEven = mRows % 2 == 0;
    }
    // Runs when Make throws, too, so the game's lattice does not keep this level's parity.
    ~LevelMaker() { mLattice.mIsEven = mWasEven; }

    BubbleData::LEVEL Make(bool withCreatures) {
        ChooseConditions();
        // Each creature gets a single try, so fewer may end up on the board than were drawn.
        for (int count = withCreatures ? mDice.Between(1, 5) : 0; count > 0; --count) {
            Scatter(mDice.Between(Cat, Spider), 1);
        }
        std::vector<int> placedLast;
        for (int kinds = mDice.Between(0, 8); kinds > 0; --kinds) {
            const int type = mDice.Pick(SPECIALS);
            // With 9 rows a type gets 1 to 11 tries. The same type may be drawn more than once.
            IsOverlay(type) || type == SilverKey ? placedLast.push_back(type)
                                                 : Scatter(type, mDice.Between(1, mRows + 2));
        }
        FillWithColors();
        for (const int type : placedLast) Scatter(type, mDice.Between(1, mRows + 2));
        // Moves the level out of the member, so Make can serve only once per maker.
        return std::move(mLevel);
    }

private:
    struct Cell {
        bool hasBubble = false, hasCover = false, hasCreator = false;
        bool isOfLargeObject = false;
        // Nothing may hang from a silver key: a player who has enough of them gets the level without.
        bool holds = false;
    };

    static bool IsOverlay(int type) { return CrossBoard::IsCoverType(type) || CrossBoard::IsCreatorType(type); }

    // Asking creates an empty cell where there was none, so a point outside the lattice simply
    // reads as free and holding nothing.
    Cell& At(BlockPoint point) { return mCells[{point.y, point.x}]; }
    int AnyColor() { return mDice.Pick(mLevel.boardCondition.color); }

    void ChooseConditions() {
        const int first = mDice.Between(0, BubbleColor::ColorMax - 1);
        BubbleData::BoardCondition& condition = mLevel.boardCondition;
        // Takes neighbors in the color circle, which keeps them distinct. If first is the last
        // color and i starts at 3, the colors are 2, 1 and 0.
        for (int i = mDice.Between(2, 4); i > 0; --i) condition.color.push_back((first + i) % BubbleColor::ColorMax);
        condition.starScore = {100, 1000, 5000};
        condition.moveCount = mDice.Between(0, 30);
        mLevel.isSpinner = mDice.OneIn(20);
    }

    Bubble RecordOf(int type, BlockPoint point) {
        Bubble record{point.x, point.y, 0, type};
        if (type == IceCube) record.c = mDice.Between(IceShape::Single, IceShape::Large);
        if (type == Wood) record.c = mDice.Between(WoodShape::Stone, WoodShape::Large);
        if (CrossBoard::IsOneOf(type, {Normal, Morph, LargeBalloon, Wing, ColorMine})) record.c = AnyColor();
        if (type == Normal && mDice.OneIn(10)) record.c = BubbleColor::Random;
        if (type == Fusion) {
            // Two colors share one number: tens 2 and units 4 give 34. The added one keeps color 0
            // visible in the tens, so 0 and 3 give 13 and not a plain 3. Two equal colors give an
            // ordinary bubble.
            const int tens = AnyColor(), units = AnyColor();
            record = {point.x, point.y, tens == units ? units : (tens + 1) * 10 + units, Normal};
        }
        return record;
    }

    void Add(std::vector<Bubble>& layer, Bubble record) {
        // With 9 rows, the top row 0 is stored as 8 and the bottom row 8 as 0. The record is a
        // copy, so the caller's still counts from the top.
        record.y = mRows - 1 - record.y;
        layer.push_back(record);
    }

    // A try that finds its place taken is lost.
    void Scatter(int type, int tries) {
        for (; tries > 0; --tries) {
            // The row comes first, because its length limits the column.
            const int y = mDice.Between(0, mRows - 1);
            const Bubble record = RecordOf(type, {mDice.Between(0, mLattice.CellsInRow(y) - 1), y});
            // Other types may land with nothing above them, since FillWithColors supports them
            // later. A silver key comes after that filling, so it has to find its hold now.
            if (IsOverlay(type)) {
                PlaceOverlay(record);
            } else if (type != SilverKey || HasHold({record.x, record.y})) {
                PlaceBubble(record);
            }
        }
    }

    void PlaceBubble(const Bubble& record) {
        PointList cells;
        const bool isLarge = mBoard.GetBoxingPoints(cells, record) != None;
        // With a width of 11, columns 9 and 10 are refused to large objects, as are the top and
        // bottom rows.
        if (isLarge && (record.y == 0 || record.y == mRows - 1 || record.x >= mLattice.width() - 2)) return;
        cells.Add({record.x, record.y});
        // All cells are tested before one is marked, so an object is placed whole or not at all.
        if (std::ranges::any_of(cells, [this](BlockPoint cell) { return At(cell).hasBubble; })) return;
        for (const BlockPoint cell : cells)
            At(cell) = {.hasBubble = true, .isOfLargeObject = isLarge, .holds = record.t != SilverKey};
        Add(mLevel.bubbles, record);
    }

    void PlaceOverlay(const Bubble& record) {
        const BlockPoint point{record.x, record.y};
        PointList cells;
        // A wheel also needs its ring free of large objects; other overlays only look at their own
        // cell.
        if (record.t == RotaryWheel) BubblesFooter::GetNeighborPoints(point, cells);
        cells.Add(point);
        if (std::ranges::any_of(cells, [this](BlockPoint cell) { return At(cell).isOfLargeObject; })) return;

        const bool isCover = CrossBoard::IsCoverType(record.t);
        // The test of the hold comes first, so a cell is marked only when the overlay is really
        // stored. A cell can carry one cover and one creator together.
        if (!At(point).holds || std::exchange(isCover ? At(point).hasCover : At(point).hasCreator, true)) return;
        Add(isCover ? mLevel.covers : mLevel.creators, record);
    }

    // From the bottom up, so that whatever lacks a bubble above it can be given one.
    void FillWithColors() {
        const int density = mDice.Between(2, 10);
        // Makes sure that the bottom row is not empty, so that the level really reaches its drawn
        // height.
        PlaceBubble(RecordOf(Normal, {mDice.Between(0, mLattice.width() - 1), mRows - 1}));
        for (int y = mRows - 1; y >= 0; --y) {
            for (int x = 0; x < mLattice.CellsInRow(y); ++x) {
                if (mDice.Between(1, 10) <= density) PlaceBubble(RecordOf(Normal, {x, y}));
                // No silver key is placed yet, so a missing hold means that the cells above are
                // all free and the picked one can take the bubble. That bubble lies in the row
                // visited next, where it is supported in turn, up to row 0.
                if (At({x, y}).hasBubble && !HasHold({x, y}))
                    PlaceBubble(RecordOf(Normal, mDice.Pick(CellsAbove({x, y}))));
            }
        }
    }

    std::vector<BlockPoint> CellsAbove(BlockPoint point) const {
        PointList around;
        BubblesFooter::GetNeighborPoints(point, around);
        std::vector<BlockPoint> above;
        for (const BlockPoint cell : around) {
            if (cell.y < point.y && mLattice.Contains(cell)) above.push_back(cell);
        }
        return above;
    }

    bool HasHold(BlockPoint point) {
        return point.y == 0 ||
               std::ranges::any_of(CellsAbove(point), [this](BlockPoint cell) { return At(cell).holds; });
    }

    Dice& mDice;
    const CrossBoard& mBoard;
    // The shapes follow the game's one lattice, so this borrows it from the level being played.
    Coordinate& mLattice = BubblesFooter::coordinate;
    // Must stay a member initializer: it is read before the constructor's body changes the parity.
    const bool mWasEven = mLattice.mIsEven;
    const int mRows;
    std::map<std::pair<int, int>, Cell> mCells;
    BubbleData::LEVEL mLevel;
};

}  // namespace

BubbleData::LEVEL RandomLevel(Dice& dice, const CrossBoard& board, bool withCreatures) {
    return LevelMaker(dice, board).Make(withCreatures);
}
