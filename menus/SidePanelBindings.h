#pragma once

namespace engine::ui {
class BindingRegistry;
}

namespace vd {

// Registers what the settings controls and the achievements list name in a layout: the widget
// kit's toggles, popups and grids, the settings panel's widget references, the achievements
// list, its rows and the claim popup's payments.
void RegisterSidePanelBindings(engine::ui::BindingRegistry& registry);

}  // namespace vd
