// The quads that a widget fills, and the copy of them that it keeps between frames.
#pragma once

#include "foundation/containers/raw_list.h"

// Four vertices a quad: bottom left, top left, top right, bottom right.
struct UIQuads {
    // `area` and `uv` are left, bottom, right, top.
    void Add(Vector4 area, Vector4 uv, Color32 color) { Add(area, uv, color, color); }
    void Add(Vector4 area, Vector4 uv, Color32 bottom, Color32 top);
    void AddVertex(Vector2 position, Vector2 uv, Color32 color);
    void Clear();

    BetterList<Vector3> verts;
    BetterList<Vector2> uvs;
    BetterList<Color32> cols;
};

// Left, bottom, right, top.
inline Vector4 EdgesOf(Rect rect) {
    return {rect.x, rect.y, rect.xMax(), rect.yMax()};
}

class UIGeometry {
public:
    bool hasVertices() const { return mVerts.size() > 0; }
    void Set(const UIQuads& quads);
    // Keeps the memory: some widgets, like the dots of the aim, come and go from frame to frame.
    void Clear();
    void ApplyTransform(const Matrix& widgetToPanel);
    // Appends, with the positions in the panel's space.
    void WriteToBuffers(std::vector<Vector3>& positions, std::vector<Vector2>& uvs, std::vector<Color32>& colors) const;

private:
    RawListVector3 mVerts;
    RawListVector2 mUvs;
    RawListColor32 mCols;
    RawListVector3 mPanelVerts;
};
