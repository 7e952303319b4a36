/*
 * Turns pointer events into one of four states and shows it as a tint and, on a sprite, a sprite
 * name. Hover, press, enabling and disabling go through SetState, which checks whether the button
 * is usable and then calls Show. Show remembers the normal sprite while that of another state is
 * up.
 */
#include "widgets/controls/ui_button.h"

#include "platform/engine/parts/collider.h"
#include "widgets/sprites/ui_sprite.h"

REGISTER_TYPE(UIButton, Component, "UIButton") {
    type.Field("onClick", &UIButton::onClick)
        .Field("target", &UIButton::kTarget)
        .Field("hoverColor", &UIButton::hoverColor)
        .Field("pressedColor", &UIButton::pressedColor)
        .Field("disabledColor", &UIButton::disabledColor)
        .Field("hoverSprite", &UIButton::hoverSprite)
        .Field("pressedSprite", &UIButton::pressedSprite)
        .Field("disabledSprite", &UIButton::disabledSprite);
}

bool UIButton::isEnabled() const {
    const auto collider = GetComponent<Collider>();
    return enabled() && (!collider || collider->enabled());
}

void UIButton::SetIsEnabled(bool on) {
    // The collider is used unchecked below, so it has to exist even if this runs before Awake.
    EnsureTouchArea(gameObject());
    GetComponent<Collider>()->SetEnabled(on);
    // Asking for Normal yields Disabled when the button is off. Switching on a button that is
    // already on keeps its hover or pressed look.
    if (!on || mState == State::Disabled) SetState(State::Normal);
}

std::string UIButton::normalSprite() const {
    const auto sprite = Target().As<UISprite>();
    return mNormalSprite.value_or(sprite ? sprite->spriteName() : "");
}

void UIButton::SetNormalSprite(std::string_view name) {
    // While the sprite of another state shows, only the remembered name changes; it appears on the
    // way back to normal.
    if (mNormalSprite) {
        mNormalSprite = name;
    } else if (const auto sprite = Target().As<UISprite>()) {
        sprite->SetSpriteName(name);
    }
}

void UIButton::OnHover(bool isOver) {
    SetState(isOver ? State::Hover : State::Normal);
}

void UIButton::OnPress(bool isPressed) {
    if (IsPrimaryTouch()) SetState(isPressed ? State::Pressed : State::Normal);
}

void UIButton::OnClick() {
    if (isEnabled() && IsPrimaryTouch()) onClick.Execute();
}

Ref<UIWidget> UIButton::Target() const {
    return kTarget ? kTarget : gameObject()->GetComponentInChildren<UIWidget>();
}

void UIButton::SetState(State state) {
    mState = isEnabled() ? state : State::Disabled;
    const Ref<UIWidget> target = Target();
    if (!target) return;
    switch (mState) {
        case State::Normal: return Show(target, Color::WHITE, {});
        case State::Hover: return Show(target, hoverColor, hoverSprite);
        case State::Pressed: return Show(target, pressedColor, pressedSprite);
        case State::Disabled: return Show(target, disabledColor, disabledSprite);
    }
}

void UIButton::Show(Ref<UIWidget> target, Color tint, const std::string& spriteName) {
    target->SetTint(tint);
    const auto sprite = target.As<UISprite>();
    if (!sprite) return;
    if (!spriteName.empty()) {
        // normalSprite gives the remembered name if there is one, so going from hover to pressed
        // does not store the hover sprite as the normal one.
        mNormalSprite = normalSprite();
        sprite->SetSpriteName(spriteName);
    } else if (mNormalSprite) {
        // Emptying the memory makes the sprite's own name the normal one again.
        sprite->SetSpriteName(*std::exchange(mNormalSprite, {}));
    }
}
