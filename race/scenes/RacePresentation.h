#pragma once

#include <string_view>

namespace vd {

class CameraController;
struct RaceContext;

// What a race scene shows and sounds through besides the road and the cars: the sun, the time
// of day with the level's lighting, the environment's flare pass and sound level, the skid-mark
// ribbon and the race camera with its trailing audio listener and sun-flare anchor. The race
// camera is the template "PlayCamera", so that a scene without one still gets it.
class RacePresentation {
public:
    static constexpr const char* kCameraTemplate = "PlayCamera";

    static void RegisterTemplates();
    // Builds the parts in the scene being loaded for the race; the time of day lights it at its
    // first frame.
    static void Build(std::string_view sceneName, const RaceContext& race);
    // Gives a race camera the audio listener and the sun-flare anchor it lacks.
    static void Equip(CameraController& camera);
};

}  // namespace vd
