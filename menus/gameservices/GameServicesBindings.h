#pragma once

namespace engine::ui {
class BindingRegistry;
}

namespace vd {

// Registers what the game-services panel and the leaderboards screen name in their layouts.
void RegisterGameServicesBindings(engine::ui::BindingRegistry& registry);

}  // namespace vd
