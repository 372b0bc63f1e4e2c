#pragma once

#include <functional>
#include <string_view>

namespace vd {

// The six race scenes (Highway, Desert, City and their night forms) as scene builders: the
// controller object with road, traffic, career goals, the world they form and the race
// controller; the HUD; the input mapping. The player's car comes from its template when the
// scene has loaded. The scene's authored parts (the road pieces) come from the content folder,
// which hands in the function that places them.
class RaceScenes {
public:
    using ScenePieces = std::function<void(std::string_view sceneName)>;
    static void Register(ScenePieces placeScenePieces);
};

}  // namespace vd
