/*
 * Tracks the chosen text and the open flag of a drop-down. Clicks flip the flag; SelectIndex turns
 * an index into text for Set, which closes the list, updates the label and may run onChange.
 */
#include "engine/ui/controls/UIPopupList.h"
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/ui/controls/UIButtonColor.h"
#include "engine/ui/widgets/UILabel.h"

namespace engine::ui {

namespace {
UIPopupList* sCurrentPopup = nullptr;
}

UIPopupList* UIPopupList::current() {
    return sCurrentPopup;
}

void UIPopupList::Set(const std::string& value, bool notify) {
    // Done before the equality check, so choosing the current item again still closes the list.
    mOpen = false;
    if (value == mValue) return;
    mValue = value;
    if (UILabel* l = textLabel.get()) l->SetText(EscapeMarkup(mValue));
    if (!notify) return;
    UIPopupList* previous = sCurrentPopup;
    sCurrentPopup = this;
    onChange.Execute();
    sCurrentPopup = previous;
}

int UIPopupList::selectedIndex() const {
    // The choice is kept as text, so duplicates report the first match: choosing index 2 of {"A",
    // "B", "A"} gives 0 here.
    auto it = std::find(items.begin(), items.end(), mValue);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

void UIPopupList::SelectIndex(int index, bool notify) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    Set(items[static_cast<std::size_t>(index)], notify);
}

void UIPopupList::Open() {
    if (!items.empty()) mOpen = true;
}

void UIPopupList::Close() {
    mOpen = false;
}

void UIPopupList::OnClick() {
    if (auto* b = GetComponent<UIButtonColor>(); b && !b->isEnabled()) return;
    if (mOpen) {
        Close();
    } else {
        Open();
    }
}

void UIPopupList::OnSelect(bool selected) {
    // Touching anything else closes the list.
    if (!selected) Close();
}

void UIPopupList::OnCloned(const CloneMap& map) {
    map.Remap(textLabel);
}

}  // namespace engine::ui
