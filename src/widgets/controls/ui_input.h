// A field for one line of text. A press gives it the keyboard; Return, Escape or a press elsewhere takes it away.
// It needs no collider in the template.
//
//     "UIInput": {"label": null,             by default the first label on or below the object; its text in the
//                                            template shows, dimmed, while the field is empty
//                 "value": "",
//                 "validation": "None",      Integer: digits after an optional minus
//                 "characterLimit": 0,       0: none
//                 "onChange": [], "onSubmit": []}
#pragma once

#include <optional>
#include <string>

#include "widgets/controls/ui_control.h"

class UILabel;

class UIInput final : public Component, public UIEventHandler {
public:
    enum class Validation : std::uint8_t { None, Integer };

    // The field that has the keyboard. Keyboard shortcuts should wait while there is one.
    static Ref<UIInput> selection();

    Ref<UILabel> label() const;
    const std::string& value() const { return mValue; }
    // Leaves out what could not be typed. A change runs onChange.
    void SetValue(std::string_view value);
    // What shows, dimmed, while the field is empty.
    void SetDefaultText(std::string text);
    bool isSelected() const { return selection() == this; }
    void SetSelected(bool selected);

    Validation validation = Validation::None;
    int characterLimit = 0;
    EventDelegateList onChange;
    EventDelegateList onSubmit;

private:
    friend TypeDescription<UIInput>;

    void Awake() override;
    void OnDisable() override { SetSelected(false); }
    void Update() override;
    void OnPress(bool isPressed) override;

    // At the caret, if the field takes the character there.
    void Insert(std::u32string& text, char32_t character);
    // True when Return was typed.
    bool HandleTyping(std::u32string& text);
    void HandleKeys(std::u32string& text);
    void Commit(const std::u32string& text);
    void ShowValue();

    Ref<UILabel> kLabel;
    std::string mValue;
    std::optional<std::string> mPlaceholder;
    std::size_t mCaret = 0;
    float mBlinkStart = 0;
    int mPressCount = 0;
};

EnumTable<UIInput::Validation> EnumNames(UIInput::Validation);
