/*
 * Orbits a camera by turning its parent transform with a steady spin plus the speed of the
 * player's drags. The drag handler only records speeds and the phase; Update applies them once a
 * frame. A drag takes the spin through Stopping, Waiting and Starting back to Idle.
 */
#include "menus/garage/RTSCam.h"

#include <algorithm>

#include "core/ui/transitions/TweenedPositionObjectTransition.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Gestures.h"
#include "engine/time/Time.h"
#include "profile/Config.h"

namespace vd {

void RTSCam::OnEnable() {
    mConstantRotationSpeed = ConstantRotationSpeed;
    engine::Ref<RTSCam> self(this);
    mDragToken = engine::Gestures::OnSingleFingerDrag().Subscribe(this, [self](const engine::DragGesture& drag) {
        if (RTSCam* cam = self.get()) cam->OnDrag(drag);
    });
}

void RTSCam::OnDisable() {
    if (mDragToken >= 0) engine::Gestures::OnSingleFingerDrag().Unsubscribe(mDragToken);
    // Reset so that a second disable does not unsubscribe an old token.
    mDragToken = -1;
}

void RTSCam::Start() {
    transform()->SetLocalPosition({0.0f, 0.3f, mDistance});
    mAutoRotationEnabled = true;
}

void RTSCam::SetDistance(float distance, float strafe, float up) {
    TweenedPositionObjectTransition(gameObject(), {strafe, up, distance}, kMoveTime, 0.0f, {}, {}, 0, true);
}

void RTSCam::OnDrag(const engine::DragGesture& drag) {
    if (drag.isMouse && drag.fingerIndex == 1) return;
    orbitSpeedX = -drag.delta.y * rotXSpeedModifier;
    orbitSpeedY = drag.delta.x * rotYSpeedModifier;
    mPhase = Phase::Stopping;
    mPhaseTime = 0.0f;
    // Each drag event restarts the slowdown from the present speed, so the spin fades without a
    // jump even when a drag interrupts Starting.
    mPhaseFrom = mConstantRotationSpeed;
}

// Takes unscaled time, so the phases last equally long at any time scale.
void RTSCam::StepConstantSpeed(float realDt) {
    if (mPhase == Phase::Idle) return;
    mPhaseTime += realDt;
    switch (mPhase) {
        case Phase::Stopping:
            // Halfway through kStopTime the spin is at half of mPhaseFrom; min ends it at exactly
            // zero.
            mConstantRotationSpeed = mPhaseFrom * (1.0f - std::min(1.0f, mPhaseTime / kStopTime));
            if (mPhaseTime >= kStopTime) {
                mPhase = Phase::Waiting;
                mPhaseTime = 0.0f;
            }
            break;
        case Phase::Waiting:
            if (mPhaseTime >= kRestartWait) {
                mPhase = Phase::Starting;
                mPhaseTime = 0.0f;
            }
            break;
        case Phase::Starting:
            mConstantRotationSpeed = ConstantRotationSpeed * std::min(1.0f, mPhaseTime / kRestartTime);
            if (mPhaseTime >= kRestartTime) mPhase = Phase::Idle;
            break;
        case Phase::Idle: break;
    }
}

void RTSCam::Update() {
    const float dt = engine::Time::deltaTime();
    StepConstantSpeed(engine::Time::unscaledDeltaTime());
    const float turn = orbitSpeedY + (mAutoRotationEnabled ? mConstantRotationSpeed : 0.0f);
    // The rig's speeds are per 60 fps frame of game time at the menu's time scale.
    mYaw += turn * 60.0f * dt / Config::Game::TimeScale;
    // Only the pitch is limited; the yaw may turn without end.
    mPitch = std::clamp(mPitch + orbitSpeedX * 60.0f * dt, minRotX, maxRotX);
    // Turning the parent leaves the camera's own local position to SetDistance.
    if (engine::Transform* parent = transform()->parent()) parent->SetLocalEulerAngles({mPitch, mYaw, 0.0f});
    // At 60 frames a second 12 * dt is 0.2, so a drag keeps 0.8 of its speed each frame.
    const float damp = 1.0f - 12.0f * dt;
    orbitSpeedX *= damp;
    orbitSpeedY *= damp;
}

}  // namespace vd
