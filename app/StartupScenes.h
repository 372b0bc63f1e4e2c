#pragma once

namespace vd::app {

// The builders of the start-up scenes ("Loading", "Splash") and of the menu scene.
void RegisterStartupScenes();
// The scene-manager layer of the game, installed before the first scene loads.
void RegisterStartupHooks();

}  // namespace vd::app
