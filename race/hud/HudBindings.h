#pragma once

namespace engine::ui {
class BindingRegistry;
}

namespace vd {

// The race HUD's bindable components: the event forwarder's handlers, the control layouts,
// the steering wheel, the drag detector, the calibration marker and the input mapping's
// button operations. Called once at start-up, after the widget kit's own.
void RegisterRaceHudBindings(engine::ui::BindingRegistry& registry);

}  // namespace vd
