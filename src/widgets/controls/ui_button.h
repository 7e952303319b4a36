// A button: it tints a widget and changes its sprite by state, and reports clicks. It needs no collider in the
// template.
//
//     "UIButton": {"onClick": [],             see event_delegate.h
//                  "target": null,            the widget; by default the first one on or below the object
//                  "hoverColor": "#ffffff", "pressedColor": "#d9d9d9", "disabledColor": "#999999",
//                  "hoverSprite": "", "pressedSprite": "", "disabledSprite": ""}       empty: the normal sprite
#pragma once

#include <string>

#include "widgets/controls/ui_control.h"

class UIWidget;

class UIButton final : public Component, public UIEventHandler {
public:
    enum class State : std::uint8_t { Normal, Hover, Pressed, Disabled };

    State state() const { return mState; }
    bool isEnabled() const;
    // Switches the collider, so that touches pass through a disabled button.
    void SetIsEnabled(bool on);
    std::string normalSprite() const;
    void SetNormalSprite(std::string_view name);

    EventDelegateList onClick;
    // These show from the next change of state on.
    std::string hoverSprite;
    std::string pressedSprite;
    std::string disabledSprite;
    Color hoverColor;
    Color pressedColor{0.85f, 0.85f, 0.85f};
    Color disabledColor{0.6f, 0.6f, 0.6f};

private:
    friend TypeDescription<UIButton>;

    void Awake() override { EnsureTouchArea(gameObject()); }
    void OnEnable() override { SetState(State::Normal); }
    void OnDisable() override { SetState(State::Normal); }
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnClick() override;

    Ref<UIWidget> Target() const;
    void SetState(State state);
    void Show(Ref<UIWidget> target, Color tint, const std::string& spriteName);

    Ref<UIWidget> kTarget;
    State mState = State::Normal;
    // The sprite to go back to, while that of another state shows.
    std::optional<std::string> mNormalSprite;
};
