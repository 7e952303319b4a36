// A panel draws the widgets below it, down to the next panel. Panels are drawn in order of depth.
//
//     "UIPanel": {"depth": 0, "alpha": 1,
//                 "startingRenderQueue": 0,            lifts this panel and all later ones to at least that queue
//                 "clipping": "None" or "SoftClip",
//                 "clipRegion": [0, 0, 300, 200],      centre and size; it also clips the panels below this one
//                 "clipSoftness": [4, 4],              the width of the fading edge
//                 "softBorderPadding": true}           content is kept clear of the fading edge
//
// Animation clips may drive "alpha".
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/draw/draw_list.h"
#include "widgets/ui_draw_call.h"
#include "widgets/ui_rect.h"

class UIWidget;

class UIPanel final : public Drawable, public UIRect {
public:
    enum class Clipping : std::uint8_t { None, SoftClip };

    // Draw calls get every second render queue from here on, which leaves a place between any two of them.
    static constexpr int FIRST_QUEUE = Material::DEFAULT_QUEUE;
    static constexpr int QUEUE_STEP = 2;

    // Brings the draw calls of all panels up to date now, as every frame does before it draws.
    static void RefreshAll();

    // The nearest panel on or above a transform.
    static Ref<UIPanel> Find(Ref<Transform> start);

    int depth() const { return mDepth; }
    void SetDepth(int depth);
    float alpha() const override { return mAlpha; }
    void SetAlpha(float alpha) override { mAlpha = Clamp01(alpha); }

    bool hasClipping() const { return clipping != Clipping::None; }
    // Centre and size in local units; the size of the screen for a panel that does not clip.
    Vector4 finalClipRegion() const;
    // The offset that moves a local rectangle inside the clip area. Along an axis on which it is larger than the
    // area, it only has to cover the area.
    Vector3 CalculateConstrainOffset(Vector2 min, Vector2 max) const;
    // False where this panel or one above it clips the point away.
    bool IsVisible(Vector3 worldPoint) const;

    // The next update batches the widgets anew.
    void RebuildAllDrawCalls() { mRebuild = true; }
    const std::vector<std::unique_ptr<UIDrawCall>>& drawCalls() const { return mDrawCalls; }

    void Draw(const Camera& camera, DrawList& list) override;

    int startingRenderQueue = 0;
    Clipping clipping = Clipping::None;
    Vector4 baseClipRegion{0, 0, 300, 200};
    Vector2 clipSoftness{4};
    bool softBorderPadding = true;

private:
    friend class UITools;
    friend UIWidget;
    friend TypeDescription<UIPanel>;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override;
    void PrepareDrawing() override;

    static void RunRenderCallbacks();
    void AddWidget(UIWidget& widget);
    void RemoveWidget(UIWidget& widget);
    void UpdateWidgets();
    void SortWidgets();
    void BatchWidgets();
    void DropDrawCalls(std::size_t keep);
    std::unique_ptr<UIDrawCall> NewDrawCall();
    std::optional<ClipRegion> WorldClip() const;

    int mDepth = 0;
    float mAlpha = 1;

    Ref<UIPanel> mParentPanel;
    Matrix mWorldToLocal{1};
    // A widget that leaves empties its place, so that the list may be walked meanwhile; one that is destroyed
    // without leaving is skipped all the same.
    std::vector<Ref<UIWidget>> mWidgets;
    std::vector<std::unique_ptr<UIDrawCall>> mDrawCalls;
    // Dropped by a batch and parked, for the next batch that needs more: a widget that fades out and in again
    // then makes nothing new.
    std::vector<std::unique_ptr<UIDrawCall>> mSpareDrawCalls;
    bool mSort = false;
    bool mRebuild = false;
    bool mDestroyed = false;
};

inline EnumTable<UIPanel::Clipping> EnumNames(UIPanel::Clipping) {
    return {{"None", UIPanel::Clipping::None}, {"SoftClip", UIPanel::Clipping::SoftClip}};
}
