/*
 * Fits cars with a wheel controller and a car controller by means of a build hook.
 * CarTemplates::Build installs the hook itself and runs it while the car is still inactive, so the
 * references are wired before the new components wake.
 */
#include "content/cars/PlayerVehicleTemplate.h"

#include "content/cars/CarTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "vehicle/PlayerVehicleController.h"
#include "vehicle/WheelController.h"

namespace vd {

namespace {

// Each controller is added only when the car has none, so one that an earlier hook attached keeps
// its own wiring.
void AttachDrivingParts(engine::GameObject& car, const CarPivots& pivots,
                        const CarTemplateData& data) {
    if (!car.GetComponent<WheelController>()) {
        auto* wheels = car.AddComponent<WheelController>();
        wheels->fwd = data.wheels.FrontDriven;
        wheels->rwd = data.wheels.RearDriven;
        wheels->mWheelRadius = data.setup.WheelRadius;
        wheels->FrontLeftAxis = pivots.frontLeftAxis;
        wheels->FrontRightAxis = pivots.frontRightAxis;
        wheels->RearLeftAxis = pivots.rearLeftAxis;
        wheels->RearRightAxis = pivots.rearRightAxis;
    }
    // This ends the function for cars that already have a controller; a step meant for them too
    // belongs above it.
    if (car.GetComponent<PlayerVehicleController>()) return;
    auto* controller = car.AddComponent<PlayerVehicleController>();
    controller->MainCollider = pivots.mainCollider;
    controller->SteeringRotationPoint = pivots.steeringRotationPoint;
    controller->LongitudalRotationPoint = pivots.longitudalRotationPoint;
    controller->LateralRotationPoint = pivots.lateralRotationPoint;
    controller->TopCamRefPos = pivots.topCamRefPos;
    controller->DriverPos = pivots.driverPos;
    controller->HoodPos = pivots.hoodPos;
    controller->BackPos = pivots.backPos;
    controller->RightParticles = pivots.rightParticles;
    controller->LeftParticles = pivots.leftParticles;
    controller->ExplostionTransform = pivots.explosion;
    controller->ShadowPlane = pivots.shadowPlane;
    // The controller wants the mirror's object rather than its transform, so the pivot is
    // dereferenced and needs the check.
    if (pivots.mirror) controller->Mirror = pivots.mirror->gameObject();
}

}  // namespace

void InstallPlayerVehicleBuildHook() {
    // A local static is initialised once, so later calls add no second hook.
    static const int token = CarTemplates::AddBuildHook(AttachDrivingParts);
    (void)token;
}

}  // namespace vd
