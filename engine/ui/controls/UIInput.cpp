#include "engine/ui/controls/UIInput.h"
#include "engine/core/GameObject.h"

#include "engine/input/Input.h"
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

// Decodes one code point at text[i]; malformed bytes come back as U+FFFD, one byte each.
char32_t Decode(std::string_view text, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    int extra = 0;
    if (b0 < 0x80) {
        extra = 0;
    } else if ((b0 >> 5) == 0x6) {
        extra = 1;
    } else if ((b0 >> 4) == 0xE) {
        extra = 2;
    } else if ((b0 >> 3) == 0x1E) {
        extra = 3;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = extra == 0 ? b0 : (b0 & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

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
    if (onValidate) ch = onValidate(text, ch);
    return ch;
}

void UIInput::SetValue(std::string value) {
    if (characterLimit > 0 && Utf8Length(value) > characterLimit)
        value = std::string(Utf8Prefix(value, characterLimit));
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
    std::string next = mValue;
    int length = Utf8Length(next);
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t ch = Decode(utf8, i);
        if (characterLimit > 0 && length >= characterLimit) break;
        ch = Validate(next, ch);
        if (ch == 0) continue;
        Encode(ch, next);
        ++length;
    }
    if (next != mValue) SetValue(std::move(next));
}

void UIInput::Backspace() {
    if (mValue.empty()) return;
    int n = Utf8Length(mValue);
    SetValue(std::string(Utf8Prefix(mValue, n - 1)));
}

void UIInput::Submit() {
    CurrentScope scope(this);
    onSubmit.Execute();
}

void UIInput::UpdateLabel() {
    UILabel* l = label.get();
    if (!l) return;
    l->SetText(mValue.empty() ? defaultText : EscapeMarkup(mValue));
}

void UIInput::Start() {
    UpdateLabel();
}

void UIInput::Update() {
    if (!mSelected) return;
    if (Input::GetKeyDown(KeyCode::Return)) {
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
