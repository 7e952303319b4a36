// The board: three layers of widgets over the lattice (bubbles, covers, creators), the lists of the bubbles that
// act between turns, and the layout on the screen. Taking a widget out of a cell does not recycle it.
//
// The template "addons/parvos/CrossBoard" has the scene that it needs. Put it under a panel, at the screen's centre:
//
//     (root)               `Container`: its StretchedSticker gives the width, and starts the layout
//       Top, Bottom        `topPosition`, `bottomPosition`: the edges of the area that the board may use
//       TopSticker         the space of the shot's path; at the origin until the layout centres it on the area
//         Board            this component, in the space of the cells: row 0 is at its origin. It moves to scroll.
//           Bubbles        `drawBoard`: the widgets, and nothing else
//           Marks          `editorBoard`: carries a widget, without which there is no layout
//           Side           `leftPosition`: put at the middle of the last column
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>

#include "board/grid/bubble_grid.h"
#include "board/running_puzzle.h"

class StretchedSticker;
class UISpriteAnimation;

struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;

    int xMin() const { return x; }
    int yMin() const { return y; }
    int xMax() const { return x + width; }
    int yMax() const { return y + height; }
    bool operator==(const RectInt&) const = default;
};

// The queries append to the caller's list, in the order of rows and then columns.
class CrossBoard final : public Component, public BubblePredicates {
public:
    // The depth offset of each layer.
    static constexpr int BUBBLE_DEPTH = 0;
    static constexpr int COVER_DEPTH = 4;
    static constexpr int CREATOR_DEPTH = 6;
    static constexpr int MAX_ROW = 10'000;

    // Null when no level is being played.
    static RunningPuzzle* PC() { return Service<RunningPuzzle>::Find(); }

    // Fits the cells to the sticker's width and the drawing area to the markers.
    void DoSticker();
    // Recycles every widget, and starts again with empty layers and lists.
    void Init();
    // Logs a fault of the level's cells once, however often it comes again before the next Init.
    void LogLevelFault(const std::string& text);
    // Recycles every widget and destroys whatever else is under drawBoard; the lists stay as they are.
    void ClearRecycleBubble();

    // Lookups give nothing for a point that is no cell.
    bool IsValidPoint(int x, int y) const { return BubblesFooter::coordinate.Contains({x, y}) && y < grid.height(); }
    bool IsValidPoint(BlockPoint point) const { return IsValidPoint(point.x, point.y); }
    Ref<BubbleWidget> Get(int x, int y) const { return IsValidPoint(x, y) ? grid.At(x, y) : nullptr; }
    Ref<BubbleWidget> Get(BlockPoint point) const { return Get(point.x, point.y); }
    Ref<BubbleWidget> GetCover(int x, int y) const { return IsValidPoint(x, y) ? gridCover.At(x, y) : nullptr; }
    Ref<BubbleWidget> GetCover(BlockPoint point) const { return GetCover(point.x, point.y); }
    Ref<BubbleWidget> GetCreator(int x, int y) const { return IsValidPoint(x, y) ? gridCreator.At(x, y) : nullptr; }
    Ref<BubbleWidget> GetCreator(BlockPoint point) const { return GetCreator(point.x, point.y); }
    // One past the lowest row that was ever filled.
    int GetLastCols() const { return mBoardLastCols; }

    // Makes a widget, with its fillers, from a copy of a level's record, in row `highY` of the layer for its type.
    // A cell out of range is logged and gives nothing. These and the Set family overwrite an occupant.
    Ref<BubbleWidget> Create(const BubbleData::Bubble& bubble, std::span<const int> color, bool isEvent, int depth,
                             int highY);
    Ref<BubbleWidget> CreateFogCover(BlockPoint point, int coverType, int depth);
    Ref<BubbleWidget> BossAIBubble_CreateNormal(BlockPoint point, int color);
    // These turn a widget into a plain or a copy bubble where it is.
    static void CreateVaryBubble(Ref<BubbleWidget> bubbleItem, int color);
    static void CreateCopyBubble(Ref<BubbleWidget> bubbleItem);

    // Parks a widget. A disabled ghost that was in the cell is kept for SetRemainGhost.
    void Set(BlockPoint point, Ref<BubbleWidget> bubble);
    void SetCover(BlockPoint point, Ref<BubbleWidget> bubble);
    // For what a wheel has carried there: the widget is not moved.
    void SetRotaryToWheel(BlockPoint point, Ref<BubbleWidget> bubble);
    void SetRotaryCoverToWheel(BlockPoint point, Ref<BubbleWidget> bubble);
    // The displaced ghost goes back if its cell is free again, and is recycled if not.
    void SetRemainGhost();

    // These empty a cell and unlist its widget; a creature stays listed until RemoveBossAI.
    void Destroy(int x, int y);
    void Destroy(BlockPoint point) { Destroy(point.x, point.y); }
    void DestroyCover(int x, int y);
    void DestroyCover(BlockPoint point) { DestroyCover(point.x, point.y); }
    void DestroyCreator(int x, int y) { gridCreator.Put({x, y}, nullptr); }
    void DestroyCreator(BlockPoint point) { DestroyCreator(point.x, point.y); }

    // The board's own lists, which change as it does.
    const BubbleList& GetSpikeBubbles() const { return mSpikeBubbles; }
    const BubbleList& GetGhostBubbles() const { return mGhostBubbles; }
    const BubbleList& GetWaterBombBubbles() const { return mWaterBombBubbles; }
    const BubbleList& GetCopyBubbles() const { return mCopyBubbles; }
    const BubbleList& GetRotaryWheels() const { return mRotaryWheels; }
    const BubbleList& GetBossAIBubbles() const { return mBossAIBubbles; }
    void RemoveCloud(Ref<BubbleWidget> bubble) { mCloudBubbles.Remove(bubble); }
    void RemoveSpike(Ref<BubbleWidget> bubble) { mSpikeBubbles.Remove(bubble); }
    void RemoveGhost(Ref<BubbleWidget> bubble) { mGhostBubbles.Remove(bubble); }
    void RemoveWaterBomb(Ref<BubbleWidget> bubble) { mWaterBombBubbles.Remove(bubble); }
    void RemoveCopy(Ref<BubbleWidget> bubble) { mCopyBubbles.Remove(bubble); }
    void RemoveRotaryWheel(Ref<BubbleWidget> bubble) { mRotaryWheels.Remove(bubble); }
    void RemoveBossAI(Ref<BubbleWidget> bubble) { mBossAIBubbles.Remove(bubble); }

    // The lowest row that holds a bubble, or 0.
    int GetHighY() const;
    // The rows that fit above the resting row: in all, and below the screen's top bar.
    int GetGridAreaY() const;
    int GetBoardAreaY() const;
    // Fillers count.
    int GetRemainCount() const;
    int GetRemainColorBubbleCount() const;
    bool IsRemainGateKeeper() const;
    // In screen means from the highest visible row on, and `offset` rows above it.
    void GetRemainBubbles(BubbleList& list, int offset, bool isInScreen = false) const;
    void GetRemainCoverableBubbles(BubbleList& list, int offset, bool isInScreen = false) const;
    void GetRemainNormalBubbles(BubbleList& list, int offset, int excludeColor, bool isInScreen = false) const;
    void GetRemainReplacementBubbles(BubbleList& list, int offset, bool isInScreen = false) const;
    void GetBubbles(BubbleList& list, int byType, bool isInScreen = false) const;
    void GetCovers(BubbleList& list, int coverType, bool isInScreen = false) const;
    void GetCreators(BubbleList& list, int creatorType) const;
    // Those marked as remaining.
    void GetCloudBubbles(BubbleList& list) const;
    // Marks the whole list as dropping.
    void GetAllDropBubbles(BubbleList& list);
    // A random one of those below the row, or nothing.
    static Ref<BubbleWidget> GetBubbleBelowY(const BubbleList& remainList, int y);

    void GetNeighborBubbles(BubbleList& list, int x, int y) const;
    // Those in place, without creatures' fillers; the point itself need not be a cell.
    void GetNeighborBubblesByState(BubbleList& list, int x, int y) const;
    static bool ContainPoint(const PointList& list, BlockPoint point) { return list.Contains(point); }
    static bool RoundAdjacent(const PointList& list, BlockPoint point) { return list.Contains(point); }

    // The colours in so many of the lowest rows or, when they have none, in the rest.
    void GetRemainColor(SharedList<int>& list, int calculateColorLineCount) const;
    // The colours in which a bubble at the open edge matches a neighbour or, failing that, that it has.
    void GetEdgeColors(SharedList<int>& list, int calculateColorLineCount) const;
    // The visible cells on which a flying bubble may land, from the bottom up.
    void GetEdgeBubblePointsInScreen(PointList& list) const;

    // The bubbles that nothing holds any more. Every bubble but the matched ones is left idle.
    void GetUnLinkBubble(BubbleList& unLinklist, int parkingY);
    // The clouds that have no neighbour in place.
    void GetUnLinkCloud(BubbleList& list) const;

    // Whether a step of the shot, in the space of TopSticker, touches a bubble that stops it.
    bool IsCollidingBubble(Vector3 startPos, Vector3 endPos) const;
    // The same without regard to covers and ghosts; collects the bubbles passed over before the hit.
    bool GetCollidingArea(BubbleList& list, Vector3 startPos, Vector3 endPos) const;

    // Appends the further cells of an ice cube, wood block, large balloon or large creature, and gives the type of
    // their fillers; BubbleType::None for anything else.
    int GetBoxingPoints(PointList& list, const BubbleData::Bubble& anchor) const;
    // Makes a filler for the anchor; the caller stores it.
    Ref<BubbleWidget> CreateBoxingItem(Ref<BubbleWidget> item, BlockPoint point, int t);

    // These do nothing, or answer false, for a bubble without a creature.
    static void BossAIBubble_SpellCast(Ref<BubbleWidget> bubble);
    static void BossAIBubble_SkipCast(Ref<BubbleWidget> bubble);
    static void BossAIBubble_InitBoard(Ref<BubbleWidget> bubble);
    static void BossAIBubble_HideLifeBar(Ref<BubbleWidget> bubble);
    // Deals one hit, and tells whether the creature is dead.
    static bool BossAIBubble_Hitted(Ref<BubbleWidget> bubble);
    static bool BossAIBubble_IsDead(Ref<BubbleWidget> bubble);
    // Hurts the creatures within reach of a shot that has landed, and reports the dead ones to the puzzle.
    void BossAIBubble_CheckHitted(Ref<BubbleWidget> shooter);
    // Shows a creature's idle frames on a sprite.
    static void BossAIBubble_TutoFace(Ref<UISprite> face, int bossType);
    static void BossAIBubble_PlayAnimation(Ref<UISpriteAnimation> animCtrl, std::string_view prefix, bool isLoop,
                                           int fps);
    static void BossAIBubble_LockFrame(Ref<UISpriteAnimation> animCtrl);

    Ref<GameObject> Container;
    Ref<GameObject> TopSticker;
    Ref<GameObject> drawBoard;
    Ref<GameObject> editorBoard;
    Ref<GameObject> topPosition;
    Ref<GameObject> bottomPosition;
    Ref<GameObject> leftPosition;

    // The layout's results. The area, and the height at which the lowest row rests, are in the space of TopSticker.
    RectInt mDrawArea;
    int mDrawFirstY = 0;
    int mDrawWidth = 0;
    int mDrawHeight = 0;
    int mDrawTop3 = 0;
    // Where TopSticker rests while the board is taller than the screen, and otherwise.
    Vector3 mDrawParentOrigPosition;
    Vector3 mDrawOrigOffset;

    // The layers have one size, and none before Init.
    BubbleGrid grid;
    BubbleGrid gridCover;
    BubbleGrid gridCreator;
    BubbleList mCloudBubbles;
    BubbleList mGhostBubbles;
    BubbleList mSpikeBubbles;
    BubbleList mRotaryWheels;
    BubbleList mWaterBombBubbles;
    BubbleList mCopyBubbles;
    BubbleList mBossAIBubbles;

private:
    void Awake() override;
    void FitScrollView();

    // Grows the layers until they hold the cell; false, and logged, for one that is out of range.
    bool MakeRoom(BlockPoint point);
    void ExtendGrid();
    void RecycleLayers();
    Ref<BubbleWidget> CreateWidget(const BubbleData::Bubble& record, int depth);
    void CreateFillers(Ref<BubbleWidget> anchor);
    // Makes the widget an idle child of drawBoard that knows its cell, and stores it.
    void Adopt(BubbleGrid& layer, BlockPoint point, Ref<BubbleWidget> bubble);
    void NoteFilled(int row) { mBoardLastCols = std::max(mBoardLastCols, row + 1); }
    // Of two records of a level that share a cell, the later one stays.
    void Occupy(BubbleGrid& layer, BlockPoint cell, Ref<BubbleWidget> widget);
    void Enlist(Ref<BubbleWidget> bubble);
    void Unlist(Ref<BubbleWidget> bubble);

    int FirstRow(int offset, bool isInScreen) const;
    void GetEdgeBubbles(BubbleList& edge, int rowCount) const;
    void MarkRoots(int lastRow);
    void SpreadLinks();
    void GetTouchedBubbles(BubbleList& list, Vector3 startPos, Vector3 endPos) const;

    int mBoardLastCols = 0;
    std::unordered_set<std::string> mLoggedFaults;
    Ref<BubbleWidget> mRemainGhostBubble;
    // The queue of the floating search, kept for its memory.
    std::vector<Ref<BubbleWidget>> mLinked;
};
