#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/controls/UIPopupList.h"

namespace vd {

// Tags a scene label or popup list with a row of its scene's text table. It registers with the
// scene's UILocalizationManager when its object is first active; the manager writes the row's
// text of the player's language into it.
class UILocalizationElement : public engine::Behaviour {
public:
    int ID = 0;                                   // the row
    engine::Ref<engine::ui::UILabel> Label;       // its text is replaced
    engine::Ref<engine::ui::UIPopupList> PopUpList;  // its items are replaced
    bool AddPrefix = false;
    std::string Prefix;  // appended after the text (despite the name) when AddPrefix is on

    void Awake() override;

    // The label shows the whole text with its suffix; the popup gets the text's ";"-separated
    // parts as items (empty parts kept), its selection untouched.
    void SetText(std::string_view value);

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace vd
