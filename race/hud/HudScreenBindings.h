#pragma once

namespace engine::ui {
class BindingRegistry;
}

namespace vd {

// The HUD facade, its gauges, count-down, popups, badge, progress gauges, offers and game-over
// screen, with the widget-kit parts they reference (tweeners, typewriter). Called from the race
// HUD's registration.
void RegisterRaceHudScreenBindings(engine::ui::BindingRegistry& registry);

}  // namespace vd
