#pragma once

namespace engine::ui {
class BindingRegistry;
}

namespace vd {

// Registers the menu's components, the widgets they reference and their button handlers: all
// a menu layout may name.
void RegisterMenuBindings(engine::ui::BindingRegistry& registry);

}  // namespace vd
