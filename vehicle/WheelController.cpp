#include "vehicle/WheelController.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace vd {

void WheelController::Simulate(float dt, float aVehicleSpeedMS, float aSteerAngle,
                               bool simulateOnly) {
    mWheelRPM = Rpm(aVehicleSpeedMS, mWheelRadius);
    mWheelRotation += mWheelRPM * 60.0f * dt;
    if (simulateOnly) return;
    if (FrontLeftAxis && FrontRightAxis) {
        const engine::Quaternion front = engine::Quaternion::Euler(mWheelRotation, aSteerAngle, 0.0f);
        FrontLeftAxis->SetLocalRotation(front);
        FrontRightAxis->SetLocalRotation(front);
    }
    if (RearLeftAxis && RearRightAxis) {
        const engine::Quaternion rear = engine::Quaternion::Euler(mWheelRotation, 0.0f, 0.0f);
        RearLeftAxis->SetLocalRotation(rear);
        RearRightAxis->SetLocalRotation(rear);
    }
}

void WheelController::HandleWheelSkidmarks2(float, float, float, float, float, float, bool) {}

void WheelController::OnCloned(const engine::CloneMap& map) {
    map.Remap(FrontLeftAxis);
    map.Remap(FrontRightAxis);
    map.Remap(RearLeftAxis);
    map.Remap(RearRightAxis);
}

}  // namespace vd
