#pragma once

namespace engine {
class GameObject;
}

namespace vd {

class RTSCam;

// The showroom's render data in the menu scene: a lit turntable floor under the shown car, a
// key and a fill light, and the camera on its orbiting rig (pivot above the turntable, camera
// at the menu's distance). The cars themselves come from the garage's carousel.
class ShowroomScene {
public:
    // The menu's view; the garage narrows it (the presenter's camera move).
    static constexpr float kFieldOfView = 63.0f;
    static constexpr float kNearClipPlane = 1.1f;
    struct Parts {
        engine::GameObject* root = nullptr;
        engine::GameObject* floor = nullptr;
        engine::GameObject* camera = nullptr;
        RTSCam* rig = nullptr;
    };
    static Parts Build();
};

}  // namespace vd
