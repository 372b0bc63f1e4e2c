/*
 * Holds the text of a one-line field, edits it at its end and mirrors it in a label. Insert
 * filters typed code points through Validate and, like Backspace, hands the result to SetValue.
 * SetValue applies the length limit but not the validation, then refreshes the label and runs
 * onChange. While the field is selected, Update polls the Return and Backspace keys.
 */
#include "engine/ui/controls/UIInput.h"
#include "engine/core/GameObject.h"

#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/widgets/Markup.h"
#include "engine/ui/events/UICamera.h"
#include "engine/ui/widgets/UILabel.h"

namespace engine::ui {

namespace {
UIInput* sCurrentInput = nullptr;

struct CurrentScope {
    UIInput* previous;
    explicit CurrentScope(UIInput* in) : previous(sCurrentInput) { sCurrentInput = in; }
    ~CurrentScope() { sCurrentInput = previous; }
};

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

}  // namespace

UIInput* UIInput::current() {
    return sCurrentInput;
}

// Returns 0 to drop the code point. The text is what was accepted so far, and some rules depend on
// it: in Float mode with "1.5", a second '.' is refused, and so is '-', which may only come first.
char32_t UIInput::Validate(const std::string& text, char32_t ch) const {
    // Control characters never enter a one-line field.
    if (ch < 0x20 || ch == 0x7F || ch == 0xFFFD) return 0;
    switch (validation) {
        case Validation::None:
            break;
        case Validation::Integer:
            if (!(IsDigit(ch) || (ch == U'-' && text.empty()))) return 0;
            break;
        case Validation::Float:
            if (!(IsDigit(ch) || (ch == U'-' && text.empty()) ||
                  (ch == U'.' && text.find('.') == std::string::npos)))
                return 0;
            break;
        case Validation::Alphanumeric:
            if (!(IsDigit(ch) || IsLetter(ch))) return 0;
            break;
        case Validation::Username:
            if (!(IsDigit(ch) || IsLetter(ch) || ch == U'_')) return 0;
            if (ch >= U'A' && ch <= U'Z') ch = ch - U'A' + U'a';
            break;
        case Validation::Name:
            if (!(IsLetter(ch) || ch == U' ' || ch == U'\'')) return 0;
            if (ch == U' ' && (text.empty() || text.back() == ' ')) return 0;
            break;
    }
    // Runs last, so it sees only code points the built-in rule accepted, with usernames already in
    // lower case.
    if (onValidate) ch = onValidate(text, ch);
    return ch;
}

void UIInput::SetValue(std::string value) {
    // The limit counts code points, not bytes, so the cut never splits a multi-byte character.
    if (characterLimit > 0 && text::Utf8Length(value) > characterLimit)
        value = std::string(text::Utf8Prefix(value, characterLimit));
    // An equal value still refreshes the label, which picks up a changed defaultText, but does not
    // run onChange.
    if (value == mValue) {
        UpdateLabel();
        return;
    }
    mValue = std::move(value);
    UpdateLabel();
    CurrentScope scope(this);
    onChange.Execute();
}

void UIInput::SetSelected(bool selected) {
    if (mSelected == selected) return;
    mSelected = selected;
    if (!selected && gameObject() && UICamera::selectedObject() == gameObject()) UICamera::SetSelectedObject(nullptr);
}

void UIInput::Insert(std::string_view utf8) {
    // Edits a copy, so onChange runs at most once per call. Each code point is checked against the
    // growing copy: inserting "1-2" into an empty Integer field gives "12".
    std::string next = mValue;
    int length = text::Utf8Length(next);
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t ch = text::NextCodePoint(utf8, i);
        if (characterLimit > 0 && length >= characterLimit) break;
        ch = Validate(next, ch);
        if (ch == 0) continue;
        text::AppendUtf8(ch, next);
        ++length;
    }
    if (next != mValue) SetValue(std::move(next));
}

void UIInput::Backspace() {
    if (mValue.empty()) return;
    int n = text::Utf8Length(mValue);
    SetValue(std::string(text::Utf8Prefix(mValue, n - 1)));
}

void UIInput::Submit() {
    CurrentScope scope(this);
    onSubmit.Execute();
}

void UIInput::UpdateLabel() {
    UILabel* l = label.get();
    if (!l) return;
    // The default text goes in unescaped, unlike the typed value.
    l->SetText(mValue.empty() ? defaultText : EscapeMarkup(mValue));
}

void UIInput::Start() {
    UpdateLabel();
}

void UIInput::Update() {
    if (!mSelected) return;
    if (Input::GetKeyDown(KeyCode::Return)) {
        // Submitting first means the submit list still finds the field selected.
        Submit();
        RemoveFocus();
    } else if (Input::GetKeyDown(KeyCode::Backspace)) {
        Backspace();
    }
}

void UIInput::OnPress(bool pressed) {
    if (pressed) mSelected = true;
}

void UIInput::OnSelect(bool selected) {
    mSelected = selected;
}

void UIInput::OnCloned(const CloneMap& map) {
    map.Remap(label);
}

}  // namespace engine::ui
