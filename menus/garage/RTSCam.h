#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace engine {
struct DragGesture;
}

namespace vd {

// The showroom camera rig (the camera, child of a pivot above the turntable): the pivot turns
// slowly round the car on its own, and a one-finger drag swings
// it (the swing dies away); the automatic turn fades out while the player drags and comes back
// 5 s after, on real time. SetDistance moves the rig between its menu and garage places.
class RTSCam : public engine::Behaviour {
public:
    float orbitSpeedX = 0.0f;
    float orbitSpeedY = 0.0f;
    float zoomSpeed = 0.0f;
    float ConstantRotationSpeed = 0.05f;
    float rotXSpeedModifier = 0.25f;
    float rotYSpeedModifier = 0.25f;
    float zoomSpeedModifier = 5.0f;
    float minRotX = -20.0f;
    float maxRotX = 70.0f;
    float panSpeedModifier = 1.0f;

    static constexpr float kStopTime = 1.5f;
    static constexpr float kRestartWait = 5.0f;
    static constexpr float kRestartTime = 0.5f;
    static constexpr float kMoveTime = 0.2f;

    // Moves the rig, in its parent's space, to (strafe, up, distance) in 0.2 s, linearly.
    void SetDistance(float distance, float strafe, float up);
    void SetAutoRotationEnabled(bool enabled) { mAutoRotationEnabled = enabled; }
    bool AutoRotationEnabled() const { return mAutoRotationEnabled; }
    float CurrentConstantRotationSpeed() const { return mConstantRotationSpeed; }
    // A drag step (the second mouse button's is ignored).
    void OnDrag(const engine::DragGesture& drag);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    enum class Phase { Idle, Stopping, Waiting, Starting };
    void StepConstantSpeed(float realDt);

    float mDistance = -5.8f;
    float mConstantRotationSpeed = 0.05f;
    bool mAutoRotationEnabled = false;
    float mYaw = 0.0f;
    float mPitch = 0.0f;
    Phase mPhase = Phase::Idle;
    float mPhaseTime = 0.0f;
    float mPhaseFrom = 0.0f;
    int mDragToken = -1;
};

}  // namespace vd
