#pragma once

#include "engine/math/Vector3.h"

namespace vd {

// Offsets the car works out every step and the race camera adds to its own settings: pull-back
// distance (far), pitch (tilt), field of view, height, sideways strafe and a shake offset, for
// the chase, cockpit and top cameras. The car owns it; the camera keeps a reference.
class CameraFollowData {
public:
    struct CBack {
        float CameraFar = 0.0f;
        float CameraTilt = 0.0f;
        float CameraFOV = 61.0f;
        float CameraHeight = 0.0f;
        float CameraStrafe = 0.0f;
    };
    struct CInside {
        float CameraFar = 0.0f;
        float CameraFOV = 61.0f;
    };
    struct CTFRacer {
        float CameraFar = 0.0f;
        float CameraTilt = 0.0f;
        float CameraHeight = 0.0f;
    };

    engine::Vector3 Shake{0.0f, 0.0f, 0.0f};
    CBack Back;
    CInside Inside;
    CTFRacer TFRacer;
};

}  // namespace vd
