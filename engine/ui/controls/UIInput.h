#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/ui/events/EventDelegate.h"
#include "engine/ui/events/UIEventReceiver.h"

namespace engine::ui {

class UILabel;

// A one-line text field. Pressing it selects it; typed text is inserted at the end within the
// character limit and the validation; Return (or Submit) runs the submit list.
class UIInput : public Behaviour, public UIEventReceiver {
public:
    enum class Validation { None, Integer, Float, Alphanumeric, Username, Name };

    UIInput() = default;
    UIInput(const UIInput&) = default;

    // Shows the value (escaped, so typed brackets stay text), or the default text when empty.
    Ref<UILabel> label;
    std::string defaultText;
    // Most code points the value may hold; 0 means no limit.
    int characterLimit = 0;
    Validation validation = Validation::None;
    // Extra check per typed code point: return 0 to refuse it, or the code point to insert.
    std::function<char32_t(const std::string& text, char32_t ch)> onValidate;

    EventDelegateList onSubmit;
    EventDelegateList onChange;
    // The input whose submit or change list runs now.
    static UIInput* current();

    const std::string& value() const { return mValue; }
    // Cut to the character limit; the change list runs when it changes.
    void SetValue(std::string value);

    bool isSelected() const { return mSelected; }
    void SetSelected(bool selected);
    void RemoveFocus() { SetSelected(false); }

    // Typing: each code point passes the validation and the limit, or is dropped.
    void Insert(std::string_view utf8);
    // Deletes the last code point.
    void Backspace();
    void Submit();

    void Start() override;
    void Update() override;
    void OnPress(bool pressed) override;
    void OnSelect(bool selected) override;

protected:
    void OnCloned(const CloneMap& map) override;

private:
    char32_t Validate(const std::string& text, char32_t ch) const;
    void UpdateLabel();
    std::string mValue;
    bool mSelected = false;
};

}  // namespace engine::ui
