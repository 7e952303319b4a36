/*
 * Keeps a widget's size, its place in a panel and its filled quads up to date. Enabling it finds
 * the nearest panel and joins that panel's list; from then on the panel calls `UpdateGeometry` in
 * each pass. That refills the quads when the widget has changed, only places them anew when its
 * transform has moved, and otherwise does nothing. A refill asks for new batches only if the
 * drawing key changes or the widget gains or loses its vertices; otherwise marking its draw call
 * dirty is enough.
 */
#include "widgets/ui_widget.h"

#include "platform/engine/parts/collider.h"
#include "widgets/ui_geometry.h"
#include "widgets/ui_panel.h"

// Loaded sizes go straight into the fields and may be 0, which `SettleSize` resolves later.
// Animated ones pass through the setters, so the aspect ratio and the collider follow.
REGISTER_TYPE(UIWidget, Component, "UIWidget") {
    type.Field("width", &UIWidget::mWidth)
        .Field("height", &UIWidget::mHeight)
        .Field("depth", &UIWidget::mDepth)
        .Field("color", &UIWidget::mColor)
        .Field("pivot", &UIWidget::mPivot)
        .Field("keepAspectRatio", &UIWidget::mKeepAspectRatio)
        .Field("collider", &UIWidget::mAutoResizeBoxCollider)
        .Animated("alpha", &UIWidget::SetAlpha)
        .Animated("width", [](UIWidget& widget, float width) { widget.SetWidth(RoundToInt(width)); })
        .Animated("height", [](UIWidget& widget, float height) { widget.SetHeight(RoundToInt(height)); });
}

EnumTable<UIWidget::Pivot> EnumNames(UIWidget::Pivot) {
    using enum UIWidget::Pivot;
    return {{"TopLeft", TopLeft},        {"Top", Top},     {"TopRight", TopRight},     {"Left", Left},
            {"Center", Center},          {"Right", Right}, {"BottomLeft", BottomLeft}, {"Bottom", Bottom},
            {"BottomRight", BottomRight}};
}

EnumTable<UIWidget::AspectRatioSource> EnumNames(UIWidget::AspectRatioSource) {
    using enum UIWidget::AspectRatioSource;
    return {{"Free", Free}, {"BasedOnWidth", BasedOnWidth}, {"BasedOnHeight", BasedOnHeight}};
}

namespace {

// Below this not even the lowest step of a vertex's alpha is reached.
constexpr float LEAST_VISIBLE_ALPHA = 0.001f;

int Side(float length) {
    return std::max(RoundToInt(length), UIWidget::SMALLEST_SIDE);
}

}  // namespace

UIWidget::UIWidget() : mGeometry(std::make_unique<UIGeometry>()) {}

UIWidget::~UIWidget() = default;

Vector2 UIWidget::GetPivotOffset(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    // Counts row by row from the top left, three to a row: index 0 gives (0, 1), index 4 gives
    // (0.5, 0.5) and index 8 gives (1, 0).
    return {ToFloat(index % 3) / 2, 1 - ToFloat(index / 3) / 2};
}

float UIWidget::LockedAspectRatio() {
    if (mKeepAspectRatio == AspectRatioSource::Free) return 0;
    // Taken once and then kept, so that rounding does not add up. From 300 by 200 the ratio is
    // 1.5: a width of 101 gives a height of 67, and going back to 300 gives 200 again, where a
    // ratio of 101 / 67 would give 199.
    if (mAspectRatio == 0 && mHeight > 0) mAspectRatio = ToFloat(mWidth) / ToFloat(mHeight);
    return mAspectRatio;
}

void UIWidget::SetWidth(int width) {
    width = std::max(width, SMALLEST_SIDE);
    const float ratio = LockedAspectRatio();
    Resize(width, ratio > 0 ? Side(ToFloat(width) / ratio) : mHeight);
}

void UIWidget::SetHeight(int height) {
    height = std::max(height, SMALLEST_SIDE);
    const float ratio = LockedAspectRatio();
    Resize(ratio > 0 ? Side(ToFloat(height) * ratio) : mWidth, height);
}

void UIWidget::SetDimensions(int width, int height) {
    // With a locked ratio only the leading side counts, and the other argument is ignored.
    if (LockedAspectRatio() == 0) return Resize(std::max(width, SMALLEST_SIDE), std::max(height, SMALLEST_SIDE));
    if (mKeepAspectRatio == AspectRatioSource::BasedOnWidth) return SetWidth(width);
    SetHeight(height);
}

void UIWidget::SetKeepAspectRatio(AspectRatioSource source) {
    // Only a change from `Free` measures the ratio anew; switching between the two locked modes
    // keeps it.
    if (std::exchange(mKeepAspectRatio, source) == AspectRatioSource::Free) mAspectRatio = 0;
}

void UIWidget::MakePixelPerfect() {
    const std::optional<Vector2> size = nativeSize();
    if (!size) return;
    // The native size brings its own ratio, which the next locked resize measures.
    mAspectRatio = 0;
    Resize(Side(size->x), Side(size->y));
}

void UIWidget::SettleSize() {
    if (mWidth > 0 && mHeight > 0) return;
    const std::optional<Vector2> size = nativeSize();
    if (!size || size->x <= 0 || size->y <= 0) return;
    // A single missing side follows the one that is set: 128 by 0 with a native size of 64 by 32
    // has scale 2 and becomes 128 by 64.
    const float scale = mWidth > 0 ? ToFloat(mWidth) / size->x : mHeight > 0 ? ToFloat(mHeight) / size->y : 1;
    Resize(Side(size->x * scale), Side(size->y * scale));
}

void UIWidget::Resize(int width, int height) {
    if (width == mWidth && height == mHeight) return;
    mWidth = width;
    mHeight = height;
    MarkAsChanged();
    FitCollider();
}

Rect UIWidget::localRect() const {
    const Vector2 size(mWidth, mHeight);
    const Vector2 corner = -pivotOffset() * size;
    return {corner.x, corner.y, size.x, size.y};
}

void UIWidget::SetColor(Color color) {
    Change(mColor, color);
}

void UIWidget::SetTint(Color tint) {
    Change(mTint, tint);
}

void UIWidget::SetDepth(int depth) {
    if (std::exchange(mDepth, depth) != depth && mPanel) mPanel->mSort = true;
}

void UIWidget::SetDrawRegion(Vector4 region) {
    Change(mDrawRegion, region);
}

Vector4 UIWidget::drawingDimensions() const {
    return ApplyDrawRegion(EdgesOf(localRect()), {});
}

Vector4 UIWidget::ApplyDrawRegion(Vector4 edges, Vector2 kept) const {
    // `kept` is a length that the region cannot shrink away. For edges 0 to 100, 20 kept and a
    // region from 0 to 0.5, the right edge is halfway from 20 to 100, at 60; with nothing kept it
    // is at 50.
    return {Lerp(edges.x, edges.z - kept.x, mDrawRegion.x), Lerp(edges.y, edges.w - kept.y, mDrawRegion.y),
            Lerp(edges.x + kept.x, edges.z, mDrawRegion.z), Lerp(edges.y + kept.y, edges.w, mDrawRegion.w)};
}

void UIWidget::SetAutoResizeBoxCollider(bool on) {
    mAutoResizeBoxCollider = on;
    if (on && !GetComponent<Collider>()) gameObject()->AddComponent<BoxCollider>();
    FitCollider();
}

void UIWidget::FitCollider() {
    if (!mAutoResizeBoxCollider) return;
    const auto collider = GetComponent<Collider>();
    if (!collider) return;
    const Rect rect = localRect();
    // Only x and y follow the widget; the collider keeps its own z.
    collider->center = {rect.x + rect.width / 2, rect.y + rect.height / 2, collider->center.z};
    collider->size = {rect.width, rect.height, 0};
}

Ref<UIPanel> UIWidget::panel() const {
    return mPanel;
}

void UIWidget::AddOnRender(RenderCallback callback) {
    mOnRender.push_back(std::move(callback));
    MarkAsChanged();
}

void UIWidget::Awake() {
    SettleSize();
    SetAutoResizeBoxCollider(mAutoResizeBoxCollider);
}

void UIWidget::OnEnable() {
    ParentHasChanged();
    OnInit();
}

void UIWidget::OnDisable() {
    LeavePanel();
    mGeometry->Clear();
    MarkAsChanged();
}

void UIWidget::ParentHasChanged() {
    // Also while disabled, for it still fades the widgets below it.
    InheritAlphaFrom(transform()->parent());
    const Ref<UIPanel> panel = UIPanel::Find(transform());
    // The search above began at the parent, so a panel on the widget's own object has to be put in
    // here.
    if (panel && panel->gameObject() == gameObject()) mParentRect = panel;
    if (!isActiveAndEnabled() || panel == mPanel) return;
    // Leaves by way of the old `mPanel`, so this must come before the new one is stored.
    LeavePanel();
    mPanel = panel;
    if (panel) panel->AddWidget(*this);
    MarkAsChanged();
}

void UIWidget::LeavePanel() {
    if (mPanel) mPanel->RemoveWidget(*this);
    mPanel = {};
    mDrawCall = nullptr;
}

bool UIWidget::hasVertices() const {
    return mGeometry->hasVertices();
}

void UIWidget::UpdateGeometry(UIPanel& panel) {
    OnUpdate();
    // `OnUpdate` may have moved the widget to another panel or disabled it; this panel must then
    // leave it alone.
    if (mPanel != &panel) return;
    // Multiplied up afresh each time, because a panel above does not tell its widgets when its
    // alpha is set.
    Change(mDrawnAlpha, finalAlpha());
    if (mChanged || mKey.IsStale()) {
        Refill(panel);
        // Its fill callback may have taken it out of the panel, or destroyed it.
        if (mPanel != &panel) return;
    } else if (mPlacedVersion == transform()->version()) {
        return;
    }
    PlaceInPanel(panel);
}

UIDrawCall::Key UIWidget::FillQuads(UIQuads& quads) {
    // Tried again here, since the native size may not have been known on waking.
    SettleSize();
    OnFill(quads);
    // Runs before the test for emptiness, so the callback may add the first quads or remove them
    // all. The local copy stays valid if the callback replaces `onPostFill`.
    if (const auto callback = onPostFill) callback(*this, 0, quads);
    if (quads.verts.empty()) return {};
    return {material(), mainTexture(), shader()};
}

void UIWidget::Refill(UIPanel& panel) {
    static UIQuads quads;
    quads.Clear();
    UIDrawCall::Key key;
    const bool visible = mDrawnAlpha >= LEAST_VISIBLE_ALPHA;
    // A fill that fails halfway leaves no partial quads, and `key` stays blank.
    if (visible && !Guarded("widget fill", [&] { key = FillQuads(quads); })) quads.Clear();
    // Cleared after the fill, so that a resize within it does not cause another refill, and a
    // failed fill is not repeated until something changes.
    mChanged = false;

    const bool wasDrawn = hasVertices();
    mGeometry->Set(quads);
    if (std::exchange(mKey, key) != key || wasDrawn != hasVertices()) panel.RebuildAllDrawCalls();
}

void UIWidget::PlaceInPanel(const UIPanel& panel) {
    // Noted even without vertices, so an empty widget is not placed again in each pass.
    mPlacedVersion = transform()->version();
    if (!hasVertices()) return;
    mGeometry->ApplyTransform(panel.mWorldToLocal * transform()->localToWorld());
    // A widget that has just gained vertices may have no draw call yet; the rebuild requested in
    // `Refill` gives it one.
    if (mDrawCall) mDrawCall->mDirty = true;
}
