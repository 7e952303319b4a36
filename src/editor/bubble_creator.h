// AddTowLinesInGrid and DeleteTowLinesInGrid ("two") keep their spelling, so that they keep one name everywhere.
// The editing model of the level editor. The widgets on its board are the level being drawn. As in a level's file,
// and unlike in play, rows count upward from 0 at the bottom, and the odd ones are short.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "board/grid/cross_board.h"

class Camera;
class CrossBoardWidget;

// A preset's value is its digit key.
enum class BOARD_SHAPE : std::uint8_t {
    CUSTOM,
    HEXAGON,
    TRIANGLE,
    STAR,
    CIRCLE,
    DIAMOND,
    PARALLELOGRAM,
    RECTANGLE,
    MAX_COUNT,
};

class BubbleCreator {
public:
    using Cells = std::vector<BubbleData::Bubble>;

    static constexpr int ROWS = 100;
    // The index with which Save appends.
    static constexpr int APPEND = -1;

    // An empty board with its markers, and the brush that was last chosen in this run (at first a red bubble).
    void Init();
    void SetViewCamera();
    // One frame's mouse and keys.
    void OnBoardUpdate();

    // Replaces the board's content by a preset of randomly coloured bubbles.
    void OnMakeBoard(BOARD_SHAPE shape, int shapeSize);
    // The size that fills the board's width; 0 for what is no preset.
    static int GetMaxShapeSize(BOARD_SHAPE shape);

    // Adds the level's cells to the board, apart from those outside it. The records above the board's rows are kept
    // aside as they are, until the next Init.
    void LoadLevel(const BubbleData::LEVEL& currentLevel);
    // All four go row by row, and end with the records kept above the board. On the board, a cover or creator counts
    // only over a bubble.
    Cells GetBubbles() const;
    // With one of the colours for each random one. Throws when one is needed and there is none.
    Cells GetColorMakeBubbles(std::span<const int> colors) const;
    Cells GetCovers() const { return CellsOverBubbles(editCtrl->gridCover, mAbove.covers); }
    Cells GetCreators() const { return CellsOverBubbles(editCtrl->gridCreator, mAbove.creators); }

    // Puts the level into the loaded package, over the one at the index or before it, and replaces the package's
    // file in the data folder's "res/". The file comes first: when writing throws, the package in memory is unchanged.
    static void Save(BubbleData::LevelPtr level, int index, bool isUpdate);
    // Throws until a package is loaded: saving the empty one would wipe out the real file.
    static void RequirePackage();
    // Throws, naming the level by its number, for one that the game cannot play: a package with it would be refused
    // whole, and the game would play the installed levels.
    static void RequirePlayable(const BubbleData::LEVEL& level, int number);
    // Whether the package's file holds other levels than the loaded package: another program wrote it since the
    // package was read or last saved. A file that is gone is no change, and the next save writes it again.
    static bool IsFileChanged();

    // The editor's own clipboard. It gives a fresh copy each time, and null while it is empty.
    static void CopyToJsonInfo(BubbleData::LevelPtr level);
    static BubbleData::LevelPtr ReadFromJsonInfo();

    Ref<CrossBoard> editCtrl;
    // The brush: a type and a colour. Null before Init.
    BubbleData::BubblePtr currentBubble;

private:
    // One of the board's grids, and the depth offset of its widgets.
    struct Layer {
        BubbleGrid& grid;
        int depth;
    };

    static constexpr BlockPoint NO_POINT{-1, -1};

    static bool IsCell(BlockPoint point) { return BubblesFooter::coordinate.Contains(point) && point.y < ROWS; }
    Layer bubbles() const { return {editCtrl->grid, CrossBoard::BUBBLE_DEPTH}; }
    Layer covers() const { return {editCtrl->gridCover, CrossBoard::COVER_DEPTH}; }
    Layer creators() const { return {editCtrl->gridCreator, CrossBoard::CREATOR_DEPTH}; }
    Layer LayerOf(int type) const;

    // bubble_creator.cpp
    void ClearRecycleBoard();
    void DefaultBoardMake();
    // Takes the place of an occupant.
    Ref<BubbleWidget> PutBubble(const BubbleData::Bubble& record, Layer layer);
    bool BrushFits(BlockPoint point) const;
    // Fills an empty cell with the brush, or mixes the brush's colour into a plain bubble.
    void SetBubble(BlockPoint point, Layer layer);
    static void DeleteBubble(BlockPoint point, BubbleGrid& grid);
    // These act on the group of cells that a held letter key chooses, or else on the one cell.
    void SetBubbles(BlockPoint point, Layer layer);
    static void DeleteBubbles(BlockPoint point, BubbleGrid& grid);
    // Rows come and go in pairs, so that short rows stay short. The brush is left as the last cell that moved.
    void AddTowLinesInGrid(BlockPoint point);
    void DeleteTowLinesInGrid(BlockPoint point);
    bool BeginRowMove(BlockPoint point);
    void ReplaceCell(BlockPoint point, std::optional<int> sourceRow);

    // board_input.cpp
    std::optional<BlockPoint> CellUnder(Vector2 mousePosition) const;
    void OnMouseLeftDrag(Vector2 mousePosition);
    void OnMouseRightDrag(Vector2 mousePosition);
    void OnMouseLeftClick(Vector2 mousePosition);
    void OnMouseRightClick(Vector2 mousePosition);
    void HandleMouse();
    // True when that ends the frame's input.
    bool HandleViewKeys();
    void HandleShapeKeys();

    // level_storage.cpp
    Cells CellsOverBubbles(const BubbleGrid& layer, const Cells& above) const;

    static inline std::string JsonLevelInfo;

    // The loaded level's records above the board's rows, by the array that they came in.
    struct {
        Cells bubbles, covers, creators;
    } mAbove;
    std::vector<Ref<CrossBoardWidget>> mCrossBoardWidgets;
    // Where rows were last moved while the button has been down.
    BlockPoint editPrevPoint = NO_POINT;
    // By mouse button: it went down on this screen, over no widget, and has been held since.
    std::array<bool, 2> mBoardPress{};
    Ref<Camera> viewCamera;
};
