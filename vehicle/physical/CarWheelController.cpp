/*
 * Spreads the car's drive, brake and steer commands over four wheels and gathers their rpm and
 * drift back into single figures. Commands are stored on the wheels by the setters and take effect
 * when Tick runs the wheels, so set them before Tick within a step. The setters and both step
 * methods touch no wheel unless all four are present. Motor torque and total rpm are smoothed per
 * call, so the number of calls in a step matters.
 */
#include "vehicle/physical/CarWheelController.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "vehicle/physical/CarController.h"
#include "vehicle/physical/CarWheel.h"

namespace vd {

CarWheelController::CarWheelController(const CarWheelController& other)
    : engine::Behaviour(other),
      DiffType(other.DiffType),
      mWheelZorvFL(other.mWheelZorvFL),
      mWheelZorvFR(other.mWheelZorvFR),
      mWheelZorvRL(other.mWheelZorvRL),
      mWheelZorvRR(other.mWheelZorvRR) {}

// The copy constructor takes over the source car's wheel references, so each one has to go through
// the map to lead to the clone's own wheel.
void CarWheelController::OnCloned(const engine::CloneMap& map) {
    map.Remap(mWheelZorvFL);
    map.Remap(mWheelZorvFR);
    map.Remap(mWheelZorvRL);
    map.Remap(mWheelZorvRR);
}

// A missing wheel is skipped here. The wheels that exist need this call, since their steps do
// nothing without the car.
void CarWheelController::Init(CarController* carController) {
    mCarcontroller = engine::Ref<CarController>(carController);
    for (CarWheel* w : {mWheelZorvFL.get(), mWheelZorvFR.get(), mWheelZorvRL.get(), mWheelZorvRR.get()})
        if (w) w->Init(carController);
}

// Checked afresh on each call, so wheels may be assigned late or lost without any further notice
// to this class.
bool CarWheelController::AreWheelsReady() {
    mWheelsReady = mWheelZorvFL && mWheelZorvFR && mWheelZorvRL && mWheelZorvRR;
    return mWheelsReady;
}

void CarWheelController::SetMotorTorque(float aTorque) {
    // With a 0.02 s step the factor is 0.1: a request of 1000 from rest gives 100, then 190. The
    // smoothing advances even while wheels are missing.
    mMotorTorque = engine::Mathf::Lerp(mMotorTorque, aTorque, std::clamp(engine::Time::fixedDeltaTime() * 5.0f, 0.0f, 1.0f));
    if (!AreWheelsReady()) return;
    switch (DiffType) {
        case 2:
            // The axle share is halved between its two wheels: a smoothed torque of 1000 puts 240
            // on each front wheel and 260 on each rear one.
            mWheelZorvFL->SetMotorTorque(mMotorTorque * 0.48f * 0.5f);
            mWheelZorvFR->SetMotorTorque(mMotorTorque * 0.48f * 0.5f);
            mWheelZorvRL->SetMotorTorque(mMotorTorque * 0.52f * 0.5f);
            mWheelZorvRR->SetMotorTorque(mMotorTorque * 0.52f * 0.5f);
            break;
        case 1:
            mWheelZorvFL->SetMotorTorque(mMotorTorque * 0.5f);
            mWheelZorvFR->SetMotorTorque(mMotorTorque * 0.5f);
            break;
        case 0:
            mWheelZorvRL->SetMotorTorque(mMotorTorque * 0.5f);
            mWheelZorvRR->SetMotorTorque(mMotorTorque * 0.5f);
            break;
        default: break;
    }
}

void CarWheelController::SetBrakeTorque(float aTorque) {
    if (!AreWheelsReady()) return;
    // These factors apply per wheel, not per axle: 1000 gives 450 on each front wheel and 550 on
    // each rear one, 2000 in total.
    mWheelZorvFL->SetBrakeTorque(0.45f * aTorque);
    mWheelZorvFR->SetBrakeTorque(0.45f * aTorque);
    mWheelZorvRL->SetBrakeTorque(0.55f * aTorque);
    mWheelZorvRR->SetBrakeTorque(0.55f * aTorque);
}

void CarWheelController::SetHandBrakeTorque(float aTorque) {
    if (!AreWheelsReady()) return;
    // Kept apart from the foot brake on the wheel, which applies the larger of the two and cuts
    // its forward grip when this one exceeds 1.
    mWheelZorvRL->SetHandBrakeTorque(aTorque);
    mWheelZorvRR->SetHandBrakeTorque(aTorque);
}

void CarWheelController::SetSteer(float aSteer) {
    if (!AreWheelsReady()) return;
    mWheelZorvFL->SetSteer(aSteer);
    mWheelZorvFR->SetSteer(aSteer);
}

float CarWheelController::GetTotalRPM() {
    float target = 0;
    if (AreWheelsReady()) {
        switch (DiffType) {
            case 2:
                target = (mWheelZorvFL->getRPM() + mWheelZorvFR->getRPM() + mWheelZorvRL->getRPM() +
                          mWheelZorvRR->getRPM()) / 4.0f;
                break;
            case 1: target = (mWheelZorvFL->getRPM() + mWheelZorvFR->getRPM()) / 2.0f; break;
            case 0: target = (mWheelZorvRL->getRPM() + mWheelZorvRR->getRPM()) / 2.0f; break;
            default: break;
        }
    }
    // The factor is the bare step length, so this follows slowly: with 0.02 s steps, a target of
    // 500 from rest gives 10, then 19.8. Without all four wheels the target is 0 and the value
    // decays.
    mRpm = engine::Mathf::Lerp(mRpm, target, std::clamp(engine::Time::fixedDeltaTime(), 0.0f, 1.0f));
    return mRpm;
}

float CarWheelController::GetRPM(int aWheeIndex) const {
    const CarWheel* w = GetWheelZorvByIndex(aWheeIndex);
    return w ? w->getRPM() : 0.0f;
}

CarWheel* CarWheelController::GetWheelZorvByIndex(int aWheelIndex) const {
    switch (aWheelIndex) {
        case 0: return mWheelZorvFL.get();
        case 1: return mWheelZorvFR.get();
        case 2: return mWheelZorvRL.get();
        case 3: return mWheelZorvRR.get();
        default: return nullptr;
    }
}

void CarWheelController::SetParticleEmissionsEnabled(bool enabled) {
    for (CarWheel* w : {mWheelZorvFL.get(), mWheelZorvFR.get(), mWheelZorvRL.get(), mWheelZorvRR.get()})
        if (w) w->SetParticleEmissionsEnabled(enabled);
}

// Each wheel adds 0 or 2, so the sum runs from 0 to 8.
float CarWheelController::GetAllWheelDriftSum() const {
    float sum = 0;
    for (const CarWheel* w : {mWheelZorvFL.get(), mWheelZorvFR.get(), mWheelZorvRL.get(), mWheelZorvRR.get()})
        if (w) sum += w->GetDrift();
    return sum;
}

void CarWheelController::Tick(float dt) {
    if (!AreWheelsReady()) return;
    mWheelZorvFL->Tick(dt);
    mWheelZorvFR->Tick(dt);
    mWheelZorvRL->Tick(dt);
    mWheelZorvRR->Tick(dt);
}

void CarWheelController::TickNonPhysical(float dt) {
    if (!AreWheelsReady()) return;
    mWheelZorvFL->TickNonPhysical(dt);
    mWheelZorvFR->TickNonPhysical(dt);
    mWheelZorvRL->TickNonPhysical(dt);
    mWheelZorvRR->TickNonPhysical(dt);
}

}  // namespace vd
