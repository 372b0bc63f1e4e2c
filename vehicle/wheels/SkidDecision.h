#pragma once

namespace vd {

// Which tyres leave marks in a frame, and how dark. Braking hard at speed marks all four; a
// driven axle spinning under power (or just after a gear change) marks with the throttle; hard
// steering at speed marks the outer rear tyre.
struct SkidDecision {
    static constexpr float kFastMs = 27.77777f;  // 100 km/h

    // What the decision carries from frame to frame.
    struct Memory {
        bool spinning = false;         // the driven wheels spun last frame (hysteresis)
        float gearChangeSpinTimer = 0.0f;
    };
    struct Inputs {
        float dt = 0.0f;
        float speedMs = 0.0f;
        float throttle = 0.0f;
        float brake = 0.0f;
        float steering = 0.0f;
        float acceleration = 0.0f;
        bool gearChange = false;
    };
    struct Thresholds {
        float powerSpin = 4.2f;
        float gearChangeSpin = 2.3f;
        bool fwd = true;
        bool rwd = false;
    };
    // The spin thresholds of a drive layout.
    static Thresholds ForDrive(bool fwd, bool rwd);

    bool front = false;
    float frontIntensity = 0.0f;
    bool rearLeft = false;
    float rearLeftIntensity = 0.0f;
    bool rearRight = false;
    float rearRightIntensity = 0.0f;

    bool Any() const { return front || rearLeft || rearRight; }

    static SkidDecision Decide(const Inputs& in, const Thresholds& th, Memory& memory);
};

}  // namespace vd
