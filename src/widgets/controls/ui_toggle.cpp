#include "widgets/controls/ui_toggle.h"

#include "widgets/ui_widget.h"

REGISTER_TYPE(UIToggle, Component, "UIToggle") {
    type.Field("value", &UIToggle::mValue)
        .Field("activeSprite", &UIToggle::activeSprite)
        .Field("group", &UIToggle::group)
        .Field("onChange", &UIToggle::onChange);
}

namespace {

std::vector<Ref<UIToggle>> gEnabled;

}  // namespace

Ref<UIToggle> UIToggle::GetActiveToggle(int group) {
    const auto found = std::ranges::find_if(
        gEnabled, [group](const Ref<UIToggle>& toggle) { return toggle->group == group && toggle->value(); });
    return found == gEnabled.end() ? nullptr : *found;
}

void UIToggle::SetValue(bool value) {
    if (std::exchange(mValue, value) == value) return;
    ShowValue();
    UncheckOthers();
    onChange.Execute();
}

void UIToggle::Awake() {
    EnsureTouchArea(gameObject());
    ShowValue();
}

void UIToggle::OnEnable() {
    gEnabled.emplace_back(this);
    UncheckOthers();
}

void UIToggle::OnDisable() {
    std::erase(gEnabled, Ref(this));
}

void UIToggle::OnClick() {
    if (!enabled() || !IsPrimaryTouch()) return;
    if (!mValue || group == 0) SetValue(!mValue);
}

void UIToggle::UncheckOthers() {
    if (group == 0 || !isActiveAndEnabled()) return;
    for (const Ref<UIToggle>& other : std::vector(gEnabled)) {
        if (mValue && other && other != this && other->group == group) other->SetValue(false);
    }
}

void UIToggle::ShowValue() {
    if (activeSprite) activeSprite->SetAlpha(mValue ? 1 : 0);
}
