/*
 * Keeps a value within 0..1 and draws it by cutting the foreground off at that fraction, with the
 * thumb moved to the cut. SetValue reports changes; enabling only clamps and redraws the value
 * that is there.
 */
#include "widgets/controls/ui_progress_bar.h"

#include "widgets/sprites/ui_basic_sprite.h"
#include "widgets/ui_tools.h"

REGISTER_TYPE(UIProgressBar, Component, "UIProgressBar") {
    type.Field("value", &UIProgressBar::mValue)
        .Field("foreground", &UIProgressBar::foregroundWidget)
        .Field("thumb", &UIProgressBar::thumb)
        .Field("onChange", &UIProgressBar::onChange)
        .Animated("value", &UIProgressBar::SetValue);
}

void UIProgressBar::SetValue(float value) {
    value = Clamp01(value);
    // An unchanged value stops here, which also ends the recursion when an onChange handler sets
    // the same value again.
    if (std::exchange(mValue, value) == value) return;
    ShowValue();
    onChange.Execute();
}

void UIProgressBar::OnEnable() {
    mValue = Clamp01(mValue);
    ShowValue();
}

float UIProgressBar::ValueAt(Vector3 worldPoint) const {
    const Ref<UIWidget> track = foregroundWidget ? foregroundWidget : GetComponent<UIWidget>();
    if (!track) return mValue;
    // On a track 200 wide with its pivot in the middle, a point at x = 50 gives 50 / 200 + 0.5 =
    // 0.75.
    return track->transform()->InverseTransformPoint(worldPoint).x / ToFloat(track->width()) + track->pivotOffset().x;
}

void UIProgressBar::ShowValue() {
    if (!foregroundWidget) return;
    const auto sprite = foregroundWidget.As<UIBasicSprite>();
    if (sprite && sprite->type() == UIBasicSprite::Type::Filled) {
        sprite->SetFillAmount(mValue);
    } else {
        foregroundWidget->SetDrawRegion({0, 0, mValue, 1});
        // Or the two ends of a sliced sprite would show on an empty bar.
        foregroundWidget->SetTint(mValue > 0 ? Color::WHITE : Color::CLEAR);
    }
    if (thumb) PlaceThumb();
}

void UIProgressBar::PlaceThumb() {
    const Ref<Transform> track = foregroundWidget->transform();
    const Rect rect = foregroundWidget->localRect();
    // Leads from the space of the thumb's parent through the bar's space into the track's, so both
    // have to lie at or below the bar.
    const Matrix thumbToTrack = glm::inverse(UIMath::LocalToAncestor(track, transform())) *
                                UIMath::LocalToAncestor(thumb->parent(), transform());
    Vector3 local = MultiplyPoint(thumbToTrack, thumb->localPosition());
    // Only x changes, so the thumb keeps its height relative to the track.
    local.x = Lerp(rect.x, rect.xMax(), mValue);
    thumb->SetLocalPosition(MultiplyPoint(glm::inverse(thumbToTrack), local));
}
