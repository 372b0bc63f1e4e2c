#pragma once

#include "engine/core/Behaviour.h"

namespace vd {

class CarController;
class CarWheel;

// The wheel-collider car's four wheels: drive torque split by the differential setting (0 rear,
// 1 front, 2 all four at 48/52), brake torque 45/55 front to rear, steering on the front pair,
// and the smoothed speed of the driven wheels for the engine.
class CarWheelController : public engine::Behaviour {
public:
    CarWheelController() = default;
    CarWheelController(const CarWheelController& other);

    int DiffType = 0;
    engine::Ref<CarWheel> mWheelZorvFL, mWheelZorvFR, mWheelZorvRL, mWheelZorvRR;

    void Init(CarController* carController);
    void SetMotorTorque(float aTorque);
    void SetBrakeTorque(float aTorque);
    void SetHandBrakeTorque(float aTorque);
    void SetSteer(float aSteer);
    // The driven wheels' mean rpm, smoothed: every call advances the smoothing once.
    float GetTotalRPM();
    float GetRPM(int aWheeIndex) const;
    CarWheel* GetWheelZorvByIndex(int aWheelIndex) const;
    void SetParticleEmissionsEnabled(bool enabled);
    float GetAllWheelDriftSum() const;
    void Tick(float dt);
    void TickNonPhysical(float dt);
    bool AreWheelsReady();
    float SmoothedMotorTorque() const { return mMotorTorque; }

    void OnCloned(const engine::CloneMap& map) override;

private:
    float mMotorTorque = 0;
    engine::Ref<CarController> mCarcontroller;
    float mRpm = 0;
    bool mWheelsReady = false;
};

}  // namespace vd
