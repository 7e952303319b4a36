/*
 * Gathers the corners that a widget fills as three parallel lists and turns them into vertices of
 * a panel's batch. `Set` copies the filled quads, `ApplyTransform` works out where they lie in the
 * panel, and `WriteToBuffers` appends them, so after a `Set` the other two must follow in that
 * order.
 */
#include "widgets/ui_geometry.h"

void UIQuads::Add(Vector4 area, Vector4 uv, Color32 bottom, Color32 top) {
    AddVertex({area.x, area.y}, {uv.x, uv.y}, bottom);
    AddVertex({area.x, area.w}, {uv.x, uv.w}, top);
    AddVertex({area.z, area.w}, {uv.z, uv.w}, top);
    AddVertex({area.z, area.y}, {uv.z, uv.y}, bottom);
}

void UIQuads::AddVertex(Vector2 position, Vector2 uv, Color32 color) {
    verts.Add({position, 0});
    uvs.Add(uv);
    cols.Add(color);
}

void UIQuads::Clear() {
    verts.Clear();
    uvs.Clear();
    cols.Clear();
}

void UIGeometry::Set(const UIQuads& quads) {
    const int count = quads.verts.size();
    // Lists of unequal length, such as 8 positions with 4 colours, would put the shared buffers
    // out of step for whatever is appended after them.
    if (count % 4 != 0 || quads.uvs.size() != count || quads.cols.size() != count) {
        throw std::logic_error("a widget's fill must give whole quads");
    }
    mVerts.Reset(quads.verts);
    mUvs.Reset(quads.uvs);
    mCols.Reset(quads.cols);
}

void UIGeometry::Clear() {
    mVerts.Reset(0);
    mUvs.Reset(0);
    mCols.Reset(0);
    mPanelVerts.Reset(0);
}

void UIGeometry::ApplyTransform(const Matrix& widgetToPanel) {
    mPanelVerts.Reset(mVerts.size());
    for (int i = 0; i < mVerts.size(); ++i) mPanelVerts.Set(i, MultiplyPoint(widgetToPanel, mVerts[i]));
}

void UIGeometry::WriteToBuffers(std::vector<Vector3>& positions, std::vector<Vector2>& uvs,
                                std::vector<Color32>& colors) const {
    positions.insert(positions.end(), mPanelVerts.begin(), mPanelVerts.end());
    uvs.insert(uvs.end(), mUvs.begin(), mUvs.end());
    colors.insert(colors.end(), mCols.begin(), mCols.end());
}
