#include "widgets/controls/ui_progress_bar.h"

#include "widgets/sprites/ui_basic_sprite.h"
#include "widgets/ui_tools.h"

REGISTER_TYPE(UIProgressBar, Component, "UIProgressBar") {
    type.Field("value", &UIProgressBar::mValue)
        .Field("foreground", &UIProgressBar::foregroundWidget)
        .Field("thumb", &UIProgressBar::thumb)
        .Field("direction", &UIProgressBar::fillDirection)
        .Field("numberOfSteps", &UIProgressBar::numberOfSteps)
        .Field("onChange", &UIProgressBar::onChange)
        .Animated("value", &UIProgressBar::SetValue);
}

EnumTable<UIProgressBar::FillDirection> EnumNames(UIProgressBar::FillDirection) {
    using enum UIProgressBar::FillDirection;
    return {{"LeftToRight", LeftToRight},
            {"RightToLeft", RightToLeft},
            {"BottomToTop", BottomToTop},
            {"TopToBottom", TopToBottom}};
}

void UIProgressBar::SetValue(float value) {
    value = Clamp01(value);
    if (numberOfSteps > 1) {
        const float intervals = ToFloat(numberOfSteps - 1);
        value = std::nearbyint(value * intervals) / intervals;
    }
    if (std::exchange(mValue, value) == value) return;
    ShowValue();
    onChange.Execute();
}

void UIProgressBar::OnEnable() {
    mValue = Clamp01(mValue);
    ShowValue();
}

int UIProgressBar::axis() const {
    return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft ? 0 : 1;
}

bool UIProgressBar::isInverted() const {
    return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
}

float UIProgressBar::ValueAt(Vector3 worldPoint) const {
    const Ref<UIWidget> track = foregroundWidget ? foregroundWidget : GetComponent<UIWidget>();
    if (!track) return mValue;
    const Vector2 local(track->transform()->InverseTransformPoint(worldPoint));
    const float along = (local / Vector2(track->width(), track->height()) + track->pivotOffset())[axis()];
    return isInverted() ? 1 - along : along;
}

void UIProgressBar::ShowValue() {
    if (!foregroundWidget) return;
    const float end = isInverted() ? 1 - mValue : mValue;
    const auto sprite = foregroundWidget.As<UIBasicSprite>();
    if (sprite && sprite->type() == UIBasicSprite::Type::Filled) {
        using enum UIBasicSprite::FillDirection;
        if (sprite->fillDirection() != Radial360) {
            sprite->SetFillDirection(axis() == 0 ? Horizontal : Vertical, isInverted());
        }
        sprite->SetFillAmount(mValue);
    } else {
        Vector4 region(0, 0, 1, 1);
        region[isInverted() ? axis() : axis() + 2] = end;
        foregroundWidget->SetDrawRegion(region);
        // Or the two ends of a sliced sprite would show on an empty bar.
        foregroundWidget->SetTint(mValue > 0 ? Color::WHITE : Color::CLEAR);
    }
    if (thumb) PlaceThumb(end);
}

void UIProgressBar::PlaceThumb(float along) {
    const Ref<Transform> track = foregroundWidget->transform();
    const Rect rect = foregroundWidget->localRect();
    const Matrix thumbToTrack = glm::inverse(UIMath::LocalToAncestor(track, transform())) *
                                UIMath::LocalToAncestor(thumb->parent(), transform());
    Vector3 local = MultiplyPoint(thumbToTrack, thumb->localPosition());
    local[axis()] = axis() == 0 ? Lerp(rect.x, rect.xMax(), along) : Lerp(rect.y, rect.yMax(), along);
    thumb->SetLocalPosition(MultiplyPoint(glm::inverse(thumbToTrack), local));
}
