/*
 * Converts between cells and positions and collects the cells around a point, all through the
 * shared BubblesFooter::coordinate, whose width and mIsEven must be set for the level first. Every
 * set of adjoining cells goes through AddSides, which alone knows how columns shift between long
 * and short rows; the public functions choose the sides and their order. The two segment functions
 * at the end are plain geometry and do not use the lattice.
 */
#include "board/model/lattice.h"

#include <initializer_list>

#include "foundation/text/format.h"

namespace {

enum class Side { Left, Right, LowerLeft, LowerRight, UpperLeft, UpperRight };

// A cell of a neighbouring row is held to the width of a long row only.
void AddSides(PointList& list, BlockPoint point, std::initializer_list<Side> sides) {
    const Coordinate& lattice = BubblesFooter::coordinate;
    const auto [x, y] = point;
    const bool isShort = lattice.IsShortRow(y);
    // A short row sits half a cell to the right, so the columns it touches above and below differ
    // from a long row's: cell 3 of a short row touches columns 3 and 4, cell 3 of a long row
    // columns 2 and 3.
    const int left = isShort ? x : x - 1;
    const int right = left + 1;
    const bool hasRight = !isShort || right < lattice.width();
    const auto add = [&](bool exists, BlockPoint neighbor) {
        if (exists) list.Add(neighbor);
    };
    for (const Side side : sides) {
        switch (side) {
            case Side::Left: add(x > 0, {x - 1, y}); break;
            case Side::Right: add(x + 1 < lattice.CellsInRow(y), {x + 1, y}); break;
            case Side::LowerLeft: add(left >= 0, {left, y + 1}); break;
            case Side::LowerRight: add(hasRight && (isShort || x >= 0), {right, y + 1}); break;
            case Side::UpperLeft: add(y > 0 && (isShort || left >= 0), {left, y - 1}); break;
            case Side::UpperRight: add(y > 0 && hasRight, {right, y - 1}); break;
        }
    }
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

std::string BlockPoint::ToString() const {
    return Format("[{0},{1}]", x, y);
}

// Read afresh from PixelF at each call, so a position must be converted back under the same pitch
// that produced it.
float Coordinate::SizeX() const {
    return BubblesFooter::zoom * BubblesFooter::PixelF;
}

float Coordinate::SizeY() const {
    return SizeX() * ROW_PITCH;
}

// The row has to be found first, because it decides whether the half-cell shift is taken off
// before the column is rounded. With width 10 and pitch 60, x = 30 on a long row gives 0.5 + 5 -
// 0.5, column 5; on a short row column 5 lies at x = 60.
BlockPoint Coordinate::WorldToPuzzle(Vector3 position, bool isReverse) const {
    const int row = RoundToInt((isReverse ? -position.y : position.y) / SizeY());
    const float x = IsShortRow(row) ? position.x - SizeX() * 0.5f : position.x;
    return {RoundToInt(x / SizeX() + ToFloat(mWidth) * 0.5f - 0.5f), row};
}

Vector3 Coordinate::PuzzleToWorld(BlockPoint point, bool isReverse) const {
    return PuzzleToWorld(ToFloat(point.x), ToFloat(point.y), isReverse);
}

Vector3 Coordinate::PuzzleToWorld(float x, float y, bool isReverse) const {
    // Only a whole even y counts as an even row; a fractional y is placed like an odd one.
    const bool isShort = mIsEven == (std::fmod(y, 2.0f) == 0);
    const float across = SizeX() * (x - ToFloat(mWidth) * 0.5f + 0.5f);
    const float down = SizeY() * y;
    // Subtracting from 0 keeps row 0 at plain zero, where negating it would give -0.
    return {isShort ? across + SizeX() * 0.5f : across, isReverse ? 0 - down : down, 0};
}

void BubblesFooter::GetNeighborPoints(BlockPoint point, PointList& list) {
    using enum Side;
    AddSides(list, point, {Left, Right, LowerLeft, LowerRight, UpperLeft, UpperRight});
}

void BubblesFooter::GetClockwisePoints(BlockPoint point, PointList& list) {
    using enum Side;
    AddSides(list, point, {UpperLeft, UpperRight, Right, LowerRight, LowerLeft, Left});
}

void BubblesFooter::GetNeighbor2Points(PointList& list, BlockPoint point, int count) {
    list.Clear();
    GetNeighborPoints(point, list);
    // The end is fixed before a ring is expanded, so cells added meanwhile wait for the next ring,
    // and done carries over so that no cell is expanded twice. The first ring is already in the
    // list, so a count of 1 or less adds nothing more.
    for (int ring = 1, done = 0; ring < count; ++ring) {
        for (const int end = list.Count(); done < end; ++done) {
            PointList neighbors;
            GetNeighborPoints(list[done], neighbors);
            for (const BlockPoint neighbor : neighbors) list.AddUnique(neighbor);
        }
    }
}

void BubblesFooter::GetSameLinePoints(BlockPoint point, PointList& list) {
    for (int x = 0; x < coordinate.width(); ++x) list.Add({x, point.y});
}

void BubblesFooter::GetWoodTwoPoints(PointList& list, BlockPoint point) {
    if (point.x + 1 < coordinate.width()) list.Add({point.x + 1, point.y});
}

void BubblesFooter::GetWoodTriPoints(PointList& list, BlockPoint point) {
    AddSides(list, point, {Side::UpperLeft, Side::UpperRight});
}

void BubblesFooter::GetIceCubeTriPoints(PointList& list, BlockPoint point) {
    // The cell in the anchor's own column comes first.
    if (coordinate.IsShortRow(point.y)) return AddSides(list, point, {Side::LowerLeft, Side::LowerRight});
    AddSides(list, point, {Side::LowerRight, Side::LowerLeft});
}

void BubblesFooter::GetIceCubeDimondPoints(PointList& list, BlockPoint point) {
    GetWoodTwoPoints(list, point);
    AddSides(list, point, {Side::UpperRight, Side::LowerRight});
}

Vector3 BubblesFooter::GetIntersectPoint(Vector2 AP1, Vector2 AP2, Vector2 BP1, Vector2 BP2) {
    const Vector2 a = AP2 - AP1;
    const Vector2 b = BP2 - BP1;
    const float denominator = Cross(a, b);
    // Parallel segments stop here, before the division, and so does a segment of no length.
    if (denominator == 0) return {};

    // Both are fractions of their segment, and the segments meet only if each lies from 0 to 1.
    // For (0,0)-(10,0) and (5,-5)-(5,5) the denominator is 100 and both fractions are 0.5, which
    // gives (5,0).
    const float alongA = Cross(b, AP1 - BP1) / denominator;
    const float alongB = Cross(a, AP1 - BP1) / denominator;
    if (alongA < 0 || alongA > 1 || alongB < 0 || alongB > 1 || (alongA == 0 && alongB == 0)) return {};
    return {AP1 + a * alongA, 0};
}

float BubblesFooter::GetDistancePointToLine(Vector2 point, Vector2 start, Vector2 end) {
    const Vector2 segment = end - start;
    const float lengthSquared = glm::dot(segment, segment);
    if (lengthSquared == 0) return FAR_AWAY;
    // The fraction of the segment at which the point's perpendicular falls. For (0,0)-(10,0), the
    // point (4,3) gives 0.4 and distance 3, while (12,0) gives 1.2 and so FAR_AWAY.
    const float along = glm::dot(point - start, segment) / lengthSquared;
    return along < 0 || along > 1 ? FAR_AWAY : glm::length(start + segment * along - point);
}
