#pragma once

namespace engine::ui {
class BindingRegistry;
}

namespace vd {

// The garage's, the showroom's, the career list's and the cloud save dialog's bindable
// components, with the widget kit's slider, texture and text input they use. Called once at
// start-up, after the widget kit's own.
void RegisterGarageBindings(engine::ui::BindingRegistry& registry);

}  // namespace vd
