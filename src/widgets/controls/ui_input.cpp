/*
 * Edits one line of text as code points, with the caret as an index into them. At most one field
 * is selected, the one in gSelection, and only that one reads the keyboard in Update. Typed
 * characters and those of SetValue pass the filter in Insert; Commit then stores the text, redraws
 * the label and reports a change. Update commits on each frame that ends with the field still
 * selected, which is also what makes the caret blink.
 */
#include "widgets/controls/ui_input.h"

#include "widgets/events/ui_camera.h"
#include "widgets/text/code_points.h"
#include "widgets/text/ui_label.h"

REGISTER_TYPE(UIInput, Component, "UIInput") {
    type.Field("label", &UIInput::kLabel)
        .Field("value", &UIInput::mValue)
        .Field("validation", &UIInput::validation)
        .Field("characterLimit", &UIInput::characterLimit)
        .Field("onChange", &UIInput::onChange)
        .Field("onSubmit", &UIInput::onSubmit);
}

EnumTable<UIInput::Validation> EnumNames(UIInput::Validation) {
    return {{"None", UIInput::Validation::None}, {"Integer", UIInput::Validation::Integer}};
}

namespace {

constexpr float BLINK_SECONDS = 1;
constexpr Color PLACEHOLDER_TINT = Color::WHITE.WithAlpha(0.45f);

Ref<UIInput> gSelection;

}  // namespace

Ref<UIInput> UIInput::selection() {
    return gSelection;
}

Ref<UILabel> UIInput::label() const {
    return kLabel ? kLabel : gameObject()->GetComponentInChildren<UILabel>(true);
}

void UIInput::SetValue(std::string_view value) {
    std::u32string text;
    // Insert works at the caret, so it starts at 0 and ends behind the last accepted character.
    // With Integer, "1-2a" becomes "12": the minus is refused behind a digit, the letter anywhere.
    mCaret = 0;
    for (const char32_t character : ToCodePoints(value)) Insert(text, character);
    Commit(text);
}

void UIInput::SetDefaultText(std::string text) {
    mPlaceholder = std::move(text);
    ShowValue();
}

void UIInput::SetSelected(bool selected) {
    if (selected == isSelected()) return;
    // The old field must let go first, while gSelection still points to it, or its label would
    // keep the caret.
    if (selected && gSelection) gSelection->SetSelected(false);
    gSelection = selected ? this : nullptr;
    mCaret = ToCodePoints(mValue).size();
    mBlinkStart = Time::unscaledTime();
    mPressCount = UICamera::pressCount();
    ShowValue();
}

void UIInput::Awake() {
    EnsureTouchArea(gameObject());
    ShowValue();
}

void UIInput::OnPress(bool isPressed) {
    if (!isPressed || !enabled()) return;
    // Recorded even when the field is already selected, or Update would take this press for one
    // elsewhere and drop the selection.
    mPressCount = UICamera::pressCount();
    SetSelected(true);
}

void UIInput::Update() {
    if (!isSelected()) return;
    if (mPressCount != UICamera::pressCount() || Input::GetKeyDown(KeyCode::Escape)) {
        return SetSelected(false);
    }
    std::u32string text = ToCodePoints(mValue);
    const std::size_t caretBefore = mCaret;
    const bool submitted = HandleTyping(text);
    HandleKeys(text);
    if (mCaret != caretBefore) mBlinkStart = Time::unscaledTime();
    Commit(text);
    if (!submitted) return;
    // Deselected before the handlers run, so one that selects a field again is not undone.
    SetSelected(false);
    onSubmit.Execute();
}

void UIInput::Insert(std::u32string& text, char32_t character) {
    if (character < ' ' || (characterLimit > 0 && std::ssize(text) >= characterLimit)) return;
    if (validation == Validation::Integer) {
        // Nothing may go in front of the minus.
        if (mCaret == 0 && text.starts_with('-')) return;
        if ((character < '0' || character > '9') && (character != '-' || mCaret > 0)) return;
    }
    text.insert(mCaret++, 1, character);
}

bool UIInput::HandleTyping(std::u32string& text) {
    for (const char32_t character : ToCodePoints(Input::typedText())) {
        if (character == '\n') return true;
        if (character == '\b' && mCaret > 0) text.erase(--mCaret, 1);
        // A backspace gets here too, but Insert refuses characters below the space.
        Insert(text, character);
    }
    return false;
}

void UIInput::HandleKeys(std::u32string& text) {
    if (Input::GetKeyDown(KeyCode::LeftArrow) && mCaret > 0) --mCaret;
    if (Input::GetKeyDown(KeyCode::RightArrow) && mCaret < text.size()) ++mCaret;
    if (Input::GetKeyDown(KeyCode::Home)) mCaret = 0;
    if (Input::GetKeyDown(KeyCode::End)) mCaret = text.size();
    if (Input::GetKeyDown(KeyCode::Delete)) text.erase(mCaret, 1);
}

void UIInput::Commit(const std::u32string& text) {
    // The new value is in place before onChange runs, so handlers read it through value().
    const bool changed = std::exchange(mValue, FromCodePoints(text)) != mValue;
    ShowValue();
    if (changed) onChange.Execute();
}

void UIInput::ShowValue() {
    const Ref<UILabel> shown = label();
    if (!shown) return;
    // Taken from the label before its text is first overwritten, unless SetDefaultText came
    // earlier.
    if (!mPlaceholder) mPlaceholder = shown->text();
    const bool showsPlaceholder = mValue.empty() && !isSelected();
    shown->SetText(showsPlaceholder ? *mPlaceholder : mValue);
    shown->SetTint(showsPlaceholder ? PLACEHOLDER_TINT : Color::WHITE);
    // Lit for the first half of each second: 2.3 s after the start the caret shows, at 2.7 s it
    // does not.
    const bool caretLit = std::fmod(Time::unscaledTime() - mBlinkStart, BLINK_SECONDS) < BLINK_SECONDS / 2;
    shown->SetCaret(isSelected() && caretLit ? std::optional(static_cast<int>(mCaret)) : std::nullopt);
}
