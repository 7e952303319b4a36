// One batch of a panel: the quads of neighbouring widgets that share a material, a texture and a shader.
#pragma once

#include <vector>

#include "platform/engine/draw/draw_list.h"

class UIWidget;

// Its panel owns it and may drop it in any frame: keep no pointer to one.
class UIDrawCall {
public:
    // What widgets must have in common to be drawn together.
    struct Key {
        Ref<Material> material;
        Ref<Texture> texture;
        Ref<Shader> shader;

        bool operator==(const Key&) const = default;
        // Whether one of the three has been destroyed since.
        bool IsStale() const;
    };

    UIDrawCall();
    ~UIDrawCall();
    UIDrawCall(const UIDrawCall&) = delete;
    UIDrawCall& operator=(const UIDrawCall&) = delete;

    // Advances whenever a panel batches its widgets anew.
    static inline int drawIndex = 0;
    static void UpdateIndex();
    // The draw calls of all enabled panels, with or without a display.
    static const std::vector<UIDrawCall*>& activeList();
    static bool CheckActiveTexture(Ref<Texture> texture);

    Ref<Texture> mainTexture() const { return mTexture; }
    int renderQueue() const { return mRenderQueue; }
    // This call's own copy of the widgets' material, which render callbacks may change. Made on first use.
    Ref<Material> dynamicMaterial();

private:
    friend class UIPanel;
    friend UIWidget;

    void Begin(const Key& key);
    void Fill();
    // Leaves the active list and lets go of what it drew with and of its widgets, keeping the room of its
    // buffers for a later batch; Unpark brings it back for Begin.
    void Park();
    void Unpark();
    // False when what it draws with has been destroyed.
    bool Describe(DrawCall& call) const;

    Key mKey;
    Hold<Material> mMaterial;
    Hold<Texture> mTexture;
    Hold<Shader> mShader;
    Hold<Material> mDynamicMaterial;
    std::vector<Ref<UIWidget>> mWidgets;
    std::vector<Vector3> mPositions;
    std::vector<Vector2> mUvs;
    std::vector<Color32> mColors;
    int mRenderQueue = Material::DEFAULT_QUEUE;
    bool mDirty = false;
    bool mHasRenderCallbacks = false;
};
