// The hexagonal lattice of the board. Rows count down from 0 at the top; every second row is short by one cell
// and sits half a cell further right.
#pragma once

#include <string>
#include <utility>

#include "foundation/containers/shared_list.h"
#include "platform/engine/core/math.h"
#include "ui/frames/w4ui_2d_parent.h"

struct BlockPoint {
    int x = 0;
    int y = 0;

    // Also the top-left cell: it cannot stand for "no cell".
    static const BlockPoint Empty;

    std::string ToString() const;
    bool operator==(const BlockPoint&) const = default;
};

inline constexpr BlockPoint BlockPoint::Empty{};

using PointList = SharedList<BlockPoint>;

class Coordinate {
public:
    // The height of a row in cell pitches.
    static constexpr float ROW_PITCH = 0.866f;

    // The cells of a long row.
    int width() const { return mWidth; }
    void SetWidth(int width) { mWidth = width; }
    float SizeX() const;
    float SizeY() const;

    bool IsShortRow(int y) const { return mIsEven == ((y & 1) == 0); }
    int CellsInRow(int y) const { return IsShortRow(y) ? mWidth - 1 : mWidth; }
    // There is no last row.
    bool Contains(BlockPoint point) const { return point.x >= 0 && point.y >= 0 && point.x < CellsInRow(point.y); }
    // Brings a column beyond the right end back to the row's last cell.
    BlockPoint CorrectPoint(BlockPoint point) const { return {std::min(point.x, CellsInRow(point.y) - 1), point.y}; }

    // "World" is the board's local space; reversed, the rows run downward. The nearest cell may be off the lattice.
    BlockPoint WorldToPuzzle(Vector3 position, bool isReverse = true) const;
    Vector3 PuzzleToWorld(BlockPoint point, bool isReverse = true) const;
    Vector3 PuzzleToWorld(float x, float y, bool isReverse = true) const;

    // The even rows are the short ones. Whoever lays out a level sets it.
    bool mIsEven = false;

private:
    int mWidth = 10;
};

// The board's sizes, and sets of cells. A set is appended to the list, and may hold column 9 of a short row or a
// row below the board: the board's lookups answer nothing there.
class BubblesFooter {
public:
    // What GetDistancePointToLine gives for a point that is not beside the segment.
    static constexpr float FAR_AWAY = 999;
    // The radius of the moving shot, against the walls.
    static constexpr float PixelBall = 32;
    static constexpr float zoom = 1;

    static inline int& rows = PortraitFit::rows;
    static inline float& zoomTree = PortraitFit::zoomTree;
    // The drawn size of a bubble, and the distance between two cells of a row.
    static inline float PixelSizeF = 64;
    static inline float PixelF = 60;
    // The pair that the layout fitted to the screen, to switch back to.
    static inline float k_PixelSizeF = 64;
    static inline float k_PixelF = 60;
    // The pair of bubbles shown off the board, whatever the board's shape.
    static constexpr float FIXED_SIZE = 64;
    static constexpr float FIXED_PITCH = 60;

    // Bubbles made while it lives take the fixed pair; the board's comes back after it.
    class FixedSize {
    public:
        FixedSize() : mSize(std::exchange(PixelSizeF, FIXED_SIZE)), mPitch(std::exchange(PixelF, FIXED_PITCH)) {}
        ~FixedSize() {
            PixelSizeF = mSize;
            PixelF = mPitch;
        }
        FixedSize(const FixedSize&) = delete;
        FixedSize& operator=(const FixedSize&) = delete;

    private:
        float mSize;
        float mPitch;
    };
    static inline Coordinate coordinate;

    // Left, right, lower left, lower right, upper left, upper right.
    static void GetNeighborPoints(BlockPoint point, PointList& list);
    // From the upper left.
    static void GetClockwisePoints(BlockPoint point, PointList& list);
    // Replaces the list's content by the cells within so many rings; from two on, the centre is among them.
    static void GetNeighbor2Points(PointList& list, BlockPoint point, int count = 1);
    // All columns, also on a short row.
    static void GetSameLinePoints(BlockPoint point, PointList& list);
    static int GetWidthSameLine(BlockPoint point) { return coordinate.CellsInRow(point.y); }

    // The further cells of an object anchored at the point.
    static void GetWoodTwoPoints(PointList& list, BlockPoint point);
    static void GetWoodTriPoints(PointList& list, BlockPoint point);
    static void GetIceCubeTriPoints(PointList& list, BlockPoint point);
    static void GetIceCubeDimondPoints(PointList& list, BlockPoint point);

    // Zero when the segments do not cross, or both start at one point.
    static Vector3 GetIntersectPoint(Vector2 AP1, Vector2 AP2, Vector2 BP1, Vector2 BP2);
    static float GetDistancePointToLine(Vector2 point, Vector2 start, Vector2 end);
};
