/*
 * Turns widgets into draw calls, once a frame and for all enabled panels together. The first panel
 * that is asked to prepare runs a pass which updates the widgets' geometry, sorts and batches
 * widgets where that is due, fills draw calls and numbers their render queues across panels;
 * render callbacks follow. Between passes, changes only raise flags such as `mSort`, `mRebuild`
 * and `mDirty`, on which the next pass acts. A panel owns its draw calls, while widgets merely
 * point at them, so those pointers must be emptied or renewed whenever calls are dropped.
 */
#include "widgets/ui_panel.h"

#include "platform/engine/system/application.h"
#include "widgets/ui_root.h"
#include "widgets/ui_tools.h"
#include "widgets/ui_widget.h"

// Loading writes `alpha` straight into the field, while an animation goes through `SetAlpha`,
// which clamps it.
REGISTER_TYPE(UIPanel, Component, "UIPanel") {
    type.Field("depth", &UIPanel::mDepth)
        .Field("alpha", &UIPanel::mAlpha)
        .Field("startingRenderQueue", &UIPanel::startingRenderQueue)
        .Field("clipping", &UIPanel::clipping)
        .Field("clipRegion", &UIPanel::baseClipRegion)
        .Field("clipSoftness", &UIPanel::clipSoftness)
        .Field("softBorderPadding", &UIPanel::softBorderPadding)
        .Animated("alpha", &UIPanel::SetAlpha);
}

namespace {

// The enabled panels in drawing order: by depth, and the older one first.
std::vector<Ref<UIPanel>> gPanels;
bool gSortPanels = false;
bool gRefreshing = false;
int gRefreshedFrame = -1;

template <class T>
bool DrawnBefore(const T& a, const T& b) {
    return std::pair(a->depth(), a->GetInstanceID()) < std::pair(b->depth(), b->GetInstanceID());
}

// Content larger than the area may overhang by the excess. With an area of 0 to 100 and content
// from -80 to 70, the excess is 50, so `min` may go down to -50 and the result is 30: the content
// then spans -50 to 100 and covers the area.
float ConstrainAxis(float min, float max, float areaMin, float areaMax) {
    const float excess = std::max((max - min) - (areaMax - areaMin), 0.0f);
    if (min < areaMin - excess) return areaMin - excess - min;
    if (max > areaMax + excess) return areaMax + excess - max;
    return 0;
}

// Where two regions overlap, each axis fades as the region does that bounds it more closely.
ClipRegion Intersect(const ClipRegion& a, const ClipRegion& b) {
    ClipRegion both{glm::max(a.min, b.min), glm::min(a.max, b.max), a.softness};
    // Regions that do not overlap would end up with `max` below `min`; this makes them an empty
    // region instead.
    both.max = glm::max(both.min, both.max);
    for (const int axis : {0, 1}) {
        if (b.max[axis] - b.min[axis] < a.max[axis] - a.min[axis]) both.softness[axis] = b.softness[axis];
    }
    return both;
}

}  // namespace

void UIPanel::RefreshAll() {
    // Widget code that runs during the pass may ask for a refresh itself; that inner call does
    // nothing.
    if (std::exchange(gRefreshing, true)) return;
    // Widgets run code of their own here, which may enable and disable panels.
    static std::vector<Ref<UIPanel>> snapshot;
    snapshot = gPanels;
    for (const Ref<UIPanel>& panel : snapshot) {
        if (panel && panel->isActiveAndEnabled()) panel->UpdateWidgets();
    }

    // Sorting waits until the widgets have run, because they may have changed depths or enabled
    // panels. From here on `gPanels` itself is walked, so it has to be in its final order.
    if (std::exchange(gSortPanels, false)) std::ranges::sort(gPanels, DrawnBefore<Ref<UIPanel>>);
    int queue = FIRST_QUEUE;
    for (const Ref<UIPanel>& panel : gPanels) {
        // Sorting also asks for a rebuild, so it must come before the test of `mRebuild`.
        if (panel->mSort) panel->SortWidgets();
        if (panel->mRebuild) panel->BatchWidgets();
        // The queue never goes back. If it stands at 5000 and the panel starts at 5100, its two
        // calls get 5100 and 5102 and the next panel goes on from 5104; a start below 5000 would
        // change nothing.
        queue = std::max(queue, panel->startingRenderQueue);
        for (const auto& call : panel->mDrawCalls) {
            if (call->mDirty) call->Fill();
            call->mRenderQueue = std::exchange(queue, queue + QUEUE_STEP);
        }
    }
    gRefreshing = false;
}

void UIPanel::RunRenderCallbacks() {
    static std::vector<Ref<UIWidget>> widgets;
    // The widgets are copied out first, since a callback may disable panels and so change the list
    // of active calls.
    widgets.clear();
    for (const UIDrawCall* call : UIDrawCall::activeList()) {
        if (call->mHasRenderCallbacks) widgets.insert(widgets.end(), call->mWidgets.begin(), call->mWidgets.end());
    }
    for (const Ref<UIWidget>& widget : widgets) {
        // Checked again before each callback, as the one before may have destroyed the widget or
        // taken it out of its draw call.
        for (std::size_t i = 0; widget && widget->mDrawCall && i < widget->mOnRender.size(); ++i) {
            // A copy, because the callback may add another one and so move the list's elements.
            const UIWidget::RenderCallback callback = widget->mOnRender[i];
            Guarded("render callback", [&] { callback(widget->mDrawCall->dynamicMaterial()); });
        }
    }
}

// Render queues run across panels, so the first panel to be asked in a frame serves them all.
void UIPanel::PrepareDrawing() {
    if (std::exchange(gRefreshedFrame, Time::frameCount()) == Time::frameCount()) return;
    RefreshAll();
    RunRenderCallbacks();
}

void UIPanel::SetDepth(int depth) {
    if (std::exchange(mDepth, depth) != depth) gSortPanels = true;
}

void UIPanel::Awake() {
    // A panel that is added to a live object takes over what lies below it.
    OnParentChanged();
    UITools::MarkParentAsChanged(gameObject());
}

void UIPanel::OnEnable() {
    Drawable::OnEnable();
    OnParentChanged();
    gPanels.emplace_back(this);
    gSortPanels = true;
    // Disabling dropped the draw calls but left `mWidgets` as it was, so one rebuild brings
    // everything back.
    mRebuild = true;
}

void UIPanel::OnDisable() {
    Drawable::OnDisable();
    std::erase(gPanels, Ref(this));
    // Lets a panel that is enabled later in this same frame start a new pass.
    if (gPanels.empty()) gRefreshedFrame = -1;
    // Must precede the dropping of the calls: a widget left pointing at one would mark or use a
    // call that is spare or gone.
    for (const Ref<UIWidget>& widget : mWidgets) {
        if (widget) widget->mDrawCall = nullptr;
    }
    // A texture may have gone out of use, as in any other rebuild.
    if (!mDrawCalls.empty()) UIDrawCall::UpdateIndex();
    DropDrawCalls(0);
    // A panel that is not drawn holds no buffers.
    mSpareDrawCalls.clear();
}

// When only the panel goes, the one above takes over.
void UIPanel::OnDestroy() {
    // Set before the widgets look for their panel again, or `Find` would still return this one,
    // which is on its object until destruction is complete.
    mDestroyed = true;
    UITools::MarkParentAsChanged(gameObject());
}

Ref<UIPanel> UIPanel::Find(Ref<Transform> start) {
    for (auto above = start; above; above = above->parent()) {
        const auto panel = above->GetComponent<UIPanel>();
        if (panel && !panel->mDestroyed) return panel;
    }
    return {};
}

void UIPanel::OnParentChanged() {
    const Ref<Transform> parent = transform()->parent();
    // The search starts at the parent, because `Find` looks at the given transform first and would
    // return this very panel.
    mParentPanel = Find(parent);
    InheritAlphaFrom(parent);
}

void UIPanel::AddWidget(UIWidget& widget) {
    widget.mPlaceInPanel = mWidgets.size();
    mWidgets.emplace_back(&widget);
    mSort = true;
}

// The widget's place is checked before it is emptied: a stale one must not empty another's.
void UIPanel::RemoveWidget(UIWidget& widget) {
    const std::size_t place = widget.mPlaceInPanel;
    if (place < mWidgets.size() && mWidgets[place].get() == &widget) {
        mWidgets[place] = nullptr;
    } else {
        // The noted place was out of date, so the whole list is searched.
        std::ranges::replace_if(
            mWidgets, [&](const Ref<UIWidget>& listed) { return listed.get() == &widget; }, nullptr);
    }
    mSort = true;
}

void UIPanel::UpdateWidgets() {
    mWorldToLocal = transform()->worldToLocal();
    // Walked by index, as widget code may add widgets meanwhile and move the list's storage; those
    // added are reached in the same walk.
    for (std::size_t i = 0; i < mWidgets.size(); ++i) {
        if (UIWidget* widget = mWidgets[i].get()) Guarded("widget update", [&] { widget->UpdateGeometry(*this); });
    }
}

void UIPanel::SortWidgets() {
    // Empty places go first, since the comparison and the renumbering below both use every entry.
    std::erase_if(mWidgets, std::logical_not());
    std::ranges::sort(mWidgets, DrawnBefore<Ref<UIWidget>>);
    for (std::size_t i = 0; i < mWidgets.size(); ++i) mWidgets[i]->mPlaceInPanel = i;
    mSort = false;
    mRebuild = true;
}

void UIPanel::BatchWidgets() {
    UIDrawCall::UpdateIndex();
    std::size_t used = 0;
    UIDrawCall* call = nullptr;
    for (const Ref<UIWidget>& widget : mWidgets) {
        if (!widget) continue;
        widget->mDrawCall = nullptr;
        if (!widget->hasVertices()) continue;
        // Only the current call is compared, never an earlier one, because joining that would
        // break the drawing order. Widgets with the keys A, A, B, A give three calls. A widget
        // without vertices is passed over and does not split a batch.
        if (!call || call->mKey != widget->mKey) {
            // Calls of the last batch are used again from the front; a new one is fetched only
            // when they run out.
            if (used == mDrawCalls.size()) mDrawCalls.push_back(NewDrawCall());
            call = mDrawCalls[used++].get();
            call->Begin(widget->mKey);
        }
        call->mWidgets.emplace_back(widget);
        widget->mDrawCall = call;
    }
    DropDrawCalls(used);
    mRebuild = false;
}

void UIPanel::DropDrawCalls(std::size_t keep) {
    // Takes calls from the end: with five calls and `keep` at 3, the fifth and then the fourth are
    // parked.
    for (; mDrawCalls.size() > keep; mDrawCalls.pop_back()) {
        mDrawCalls.back()->Park();
        mSpareDrawCalls.push_back(std::move(mDrawCalls.back()));
    }
}

std::unique_ptr<UIDrawCall> UIPanel::NewDrawCall() {
    if (mSpareDrawCalls.empty()) return std::make_unique<UIDrawCall>();
    std::unique_ptr<UIDrawCall> call = std::move(mSpareDrawCalls.back());
    mSpareDrawCalls.pop_back();
    call->Unpark();
    return call;
}

void UIPanel::Draw(const Camera&, DrawList& list) {
    // The buffers hold positions in the panel's space, so one matrix and one clip region serve all
    // batches.
    DrawCall call{.toWorld = transform()->localToWorld(), .clip = WorldClip()};
    for (const auto& batch : mDrawCalls) {
        if (batch->Describe(call)) list.push_back(call);
    }
}

Vector4 UIPanel::finalClipRegion() const {
    if (hasClipping()) return baseClipRegion;
    const auto root = gameObject()->GetComponentInParent<UIRoot>();
    const float unitsPerPixel = root ? root->pixelSizeAdjustment() : 1;
    // On a screen of 1080 by 1920 pixels with an active height of 1280, this gives 720 by 1280
    // units around the origin.
    return {0, 0, ToFloat(Screen::width()) * unitsPerPixel, ToFloat(Screen::height()) * unitsPerPixel};
}

Vector3 UIPanel::CalculateConstrainOffset(Vector2 min, Vector2 max) const {
    const Vector4 region = finalClipRegion();
    Vector2 half = Vector2(region.z, region.w) * 0.5f;
    // The fading edge is taken off both sides: a width of 300 with a softness of 4 leaves -146 to
    // 146, so content from -160 to -60 moves by 14.
    if (hasClipping() && softBorderPadding) half -= clipSoftness;
    return {ConstrainAxis(min.x, max.x, region.x - half.x, region.x + half.x),
            ConstrainAxis(min.y, max.y, region.y - half.y, region.y + half.y), 0};
}

std::optional<ClipRegion> UIPanel::WorldClip() const {
    const std::optional<ClipRegion> inherited = mParentPanel ? mParentPanel->WorldClip() : std::nullopt;
    if (!hasClipping()) return inherited;

    const Matrix& toWorld = transform()->localToWorld();
    // Half-extents add up this way to the upright box around a turned region. A region of 300 by
    // 200 at unit scale, turned by 90 degrees, gives 200 by 300.
    const auto reach = [&](Vector2 size) {
        return Vector2(glm::abs(MultiplyVector(toWorld, {size.x, 0, 0})) +
                       glm::abs(MultiplyVector(toWorld, {0, size.y, 0})));
    };
    const Vector2 center(MultiplyPoint(toWorld, {baseClipRegion.x, baseClipRegion.y, 0}));
    const Vector2 half = reach({baseClipRegion.z, baseClipRegion.w}) * 0.5f;
    const ClipRegion own{center - half, center + half, reach(clipSoftness)};
    return inherited ? Intersect(own, *inherited) : own;
}

bool UIPanel::IsVisible(Vector3 worldPoint) const {
    const std::optional<ClipRegion> clip = WorldClip();
    return !clip || (worldPoint.x >= clip->min.x && worldPoint.x <= clip->max.x && worldPoint.y >= clip->min.y &&
                     worldPoint.y <= clip->max.y);
}
