#pragma once

namespace vd {

// What a traffic car is asked to do, written by its driver and its contacts and applied by the
// car. Kept between frames: a step that decides nothing leaves the last frame's pedals as they
// were.
struct AIVehicleControls {
    float gas = 0.0f;    // 0.1 holds the speed
    float brake = 0.0f;  // 0 to 1; a hard external stop asks for 5
    float steer = 0.0f;  // the sideways speed the lane keeping steers toward (m/s)
    float lateralSpeed = 0.0f;  // the sideways speed the lane keeping settled on this frame
};

}  // namespace vd
