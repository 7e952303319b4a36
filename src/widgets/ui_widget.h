// A rectangle of the user interface. The nearest panel on or above its object draws it; without one it is not drawn.
// A plain UIWidget draws nothing, and serves as a touch area or to fade what lies below it.
//
// Every kind of widget has these fields:
//
//     "width": 0, "height": 0       left out, a picture takes its own size; with one given, it keeps its shape
//     "depth": 0                    higher is in front, within the panel
//     "color": "#ffffff"            its alpha also fades the widgets below this object
//     "pivot": "Center"             TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight
//     "keepAspectRatio": "Free"     or BasedOnWidth, BasedOnHeight
//     "collider": false             keeps the object's box collider at the widget's size, and adds one on waking
//                                   if there is none (so list the widget before components that look for it)
//
// Animation clips may drive "alpha", "width" and "height".
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "widgets/ui_draw_call.h"
#include "widgets/ui_rect.h"

class UIGeometry;
class UIPanel;
struct UIQuads;

class UIWidget : public Component, public UIRect {
public:
    enum class Pivot : std::uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
    enum class AspectRatioSource : std::uint8_t { Free, BasedOnWidth, BasedOnHeight };
    using RenderCallback = std::function<void(Ref<Material>)>;

    static constexpr int SMALLEST_SIDE = 2;

    UIWidget();
    ~UIWidget() override;

    // From (0, 0) at the bottom left to (1, 1).
    static Vector2 GetPivotOffset(Pivot pivot);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    // Under an aspect rule the other side follows.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetDimensions(int width, int height);
    AspectRatioSource keepAspectRatio() const { return mKeepAspectRatio; }
    // Locks the shape that the widget has now.
    void SetKeepAspectRatio(AspectRatioSource source);
    // Takes the size of its picture at once, whatever the aspect rule. The transform stays as it is.
    virtual void MakePixelPerfect();
    // Finds the sides that the template left out. Waking does so, and filling for a picture that comes later.
    virtual void SettleSize();

    Pivot pivot() const { return mPivot; }
    Vector2 pivotOffset() const { return GetPivotOffset(mPivot); }
    Rect localRect() const;

    Color color() const { return mColor; }
    void SetColor(Color color);
    float alpha() const final { return mColor.a; }
    void SetAlpha(float alpha) final { SetColor(mColor.WithAlpha(alpha)); }
    // Multiplies the colour without changing it; a button shows its state so.
    void SetTint(Color tint);

    int depth() const { return mDepth; }
    void SetDepth(int depth);

    // The part of the rectangle that is drawn: left, bottom, right, top, each from 0 to 1.
    void SetDrawRegion(Vector4 region);
    // Left, bottom, right and top of what is drawn, in local units.
    virtual Vector4 drawingDimensions() const;

    bool autoResizeBoxCollider() const { return mAutoResizeBoxCollider; }
    // Switching it on adds a box collider if the object has none.
    void SetAutoResizeBoxCollider(bool on);

    // What the widget is drawn with. The panel asks after each change; they may load.
    virtual Ref<Material> material() { return {}; }
    virtual Ref<Texture> mainTexture() { return {}; }
    virtual Ref<Shader> shader() { return {}; }

    // Empty while the widget is not enabled.
    Ref<UIPanel> panel() const;
    // Null while the widget is not drawn.
    UIDrawCall* drawCall() const { return mDrawCall; }
    // The panel's next update builds the geometry again, and moves the widget to another draw call if its
    // material, texture or shader is another one by then.
    void MarkAsChanged() { mChanged = true; }
    // Finds the panel again. Re-parenting does so by itself.
    void ParentHasChanged();

    // Runs once in every frame in which the widget is drawn, with its draw call's own material.
    void AddOnRender(RenderCallback callback);
    // Runs after each fill and may change the quads, of which the widget's own begin at vertex `offset`.
    std::function<void(UIWidget& widget, int offset, UIQuads& quads)> onPostFill;

protected:
    // A subclass that overrides one of these four calls it.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { ParentHasChanged(); }

    // Each time the widget is enabled.
    virtual void OnInit() {}
    // In each update of its panel, before the geometry is looked at.
    virtual void OnUpdate() {}
    // Appends the widget's quads, in local units.
    virtual void OnFill(UIQuads& /*quads*/) {}
    // The size of its picture, if it has one.
    virtual std::optional<Vector2> nativeSize() { return {}; }

    // The colour for the vertices: tinted, and faded by everything above.
    Color drawingColor() const { return (mColor * mTint).WithAlpha(mDrawnAlpha * mTint.a); }
    // Sets both sides as they are given, whatever the aspect rule.
    void Resize(int width, int height);
    // Narrows left, bottom, right and top to the draw region, of which `kept` of the size is left out.
    Vector4 ApplyDrawRegion(Vector4 edges, Vector2 kept) const;
    // Sets a field that the geometry depends on. True when it was different.
    template <class T, class Value>
    bool Change(T& field, const Value& value) {
        if (field == value) return false;
        field = value;
        MarkAsChanged();
        return true;
    }

private:
    friend UIDrawCall;
    friend UIPanel;
    friend TypeDescription<UIWidget>;

    // 0 without a rule or a size.
    float LockedAspectRatio();
    void FitCollider();
    void LeavePanel();
    void UpdateGeometry(UIPanel& panel);
    void Refill(UIPanel& panel);
    // Gives what the quads are to be drawn with.
    UIDrawCall::Key FillQuads(UIQuads& quads);
    void PlaceInPanel(const UIPanel& panel);
    bool hasVertices() const;

    int mWidth = 0;
    int mHeight = 0;
    int mDepth = 0;
    Color mColor;
    Pivot mPivot = Pivot::Center;
    AspectRatioSource mKeepAspectRatio = AspectRatioSource::Free;
    bool mAutoResizeBoxCollider = false;

    Color mTint;
    // Width over height under an aspect rule; 0 until it is known.
    float mAspectRatio = 0;
    Vector4 mDrawRegion{0, 0, 1, 1};
    std::vector<RenderCallback> mOnRender;

    Ref<UIPanel> mPanel;
    std::size_t mPlaceInPanel = 0;
    UIDrawCall* mDrawCall = nullptr;
    UIDrawCall::Key mKey;
    std::unique_ptr<UIGeometry> mGeometry;
    float mDrawnAlpha = 0;
    std::uint32_t mPlacedVersion = 0;
    bool mChanged = true;
};

EnumTable<UIWidget::Pivot> EnumNames(UIWidget::Pivot);
EnumTable<UIWidget::AspectRatioSource> EnumNames(UIWidget::AspectRatioSource);
