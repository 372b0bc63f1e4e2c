/*
 * Links a tagged label or popup list to the manager: Awake registers the element, and the
 * manager's registry later calls SetText with the row's text.
 */
#include "localization/UILocalizationElement.h"

#include "localization/UILocalizationManager.h"

namespace vd {

void UILocalizationElement::Awake() {
    UILocalizationManager::Instance()->Add(this);
}

void UILocalizationElement::SetText(std::string_view value) {
    if (engine::ui::UILabel* label = Label.get()) {
        std::string text(value);
        if (AddPrefix) text += Prefix;
        label->SetText(std::move(text));
    }
    if (engine::ui::UIPopupList* popup = PopUpList.get()) {
        popup->Clear();
        std::string_view rest = value;
        for (;;) {
            const auto cut = rest.find(';');
            popup->AddItem(std::string(rest.substr(0, cut)));
            // The last part has no separator after it, and npos + 1 would wrap to 0 and repeat
            // forever. "A;;B" gives "A", "" and "B".
            if (cut == std::string_view::npos) break;
            rest.remove_prefix(cut + 1);
        }
    }
}

void UILocalizationElement::OnCloned(const engine::CloneMap& map) {
    map.Remap(Label);
    map.Remap(PopUpList);
}

}  // namespace vd
