// A frame's draw calls turned into plain textured triangles, which is all that the window and the rasteriser
// know how to draw. Only the engine's own sources include this.
#pragma once

#include <vector>

#include "platform/engine/draw/camera.h"
#include "platform/engine/draw/draw_list.h"

class Picture {
public:
    // Pixels and texture coordinates count from the top left here, and the coordinates stay within 0..1.
    struct Vertex {
        Vector2 position;
        Color32 color;
        Vector2 uv;
    };
    struct Paint {
        const Texture* texture = nullptr;
        bool gray = false;
        bool additive = false;

        bool operator==(const Paint&) const = default;
    };
    struct Batch {
        Paint paint;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    // Each starts anew: with every camera and the raw images over black, or with one camera over nothing.
    void ComposeScreen();
    void Compose(const Camera& camera);

    Color background() const { return mBackground; }
    const std::vector<Batch>& batches() const { return mBatches; }
    std::span<const Vertex> VerticesOf(const Batch& batch) const { return {&mVertices[batch.first], batch.count}; }

    // Draws it in software, the same on every machine.
    Image Rasterise() const;

    static Color32 ToGray(Color32 color);

private:
    class CallPainter;

    void Clear(Color background);
    void AddCamera(const Camera& camera);
    void AddScreenQuad(const Texture* texture, Color color);
    void AddTriangle(const Paint& paint, const Vertex& a, const Vertex& b, const Vertex& c);

    Color mBackground;
    std::vector<Vertex> mVertices;
    std::vector<Batch> mBatches;
    DrawList mCalls;
};
