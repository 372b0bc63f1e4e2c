#pragma once

#include <functional>
#include <string_view>

namespace engine {
class GameObject;
}

namespace vd {

// The six race scenes (Highway, Desert, City and their night forms) as scene builders: the
// controller object with road, traffic, career goals, the world they form and the race
// controller; the HUD; the input mapping; the sun, time of day, environment, skid marks and the
// race camera (RacePresentation). The player's car comes from its template when the
// scene has loaded. The scene's authored parts come from the content folder, which hands in
// the functions that place the road pieces and build the HUD facade's layout; without a HUD
// layout (or when it fails to build) the scene gets the headless HUD.
class RaceScenes {
public:
    using ScenePieces = std::function<void(std::string_view sceneName)>;
    // True when a UIManager now stands in the scene.
    using HudLayout = std::function<bool()>;
    // Adds what the race uses from outside it (the achievement tick) to the controller object.
    using ControllerParts = std::function<void(engine::GameObject& controller)>;
    // The scene's sound player (an object carrying the menu sound player, with its sounds); a
    // silent one when none is handed in.
    using SoundPlayer = std::function<engine::GameObject*()>;
    static void Register(ScenePieces placeScenePieces, HudLayout buildHud = {}, ControllerParts addParts = {},
                         SoundPlayer makeSounds = {});
};

}  // namespace vd
