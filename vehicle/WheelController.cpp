/*
 * Turns the car's speed into wheel revolutions and a spin angle, poses the wheel nodes from them,
 * and lays skid marks with a matching squeal. Awake must run after the drive flags are set, since
 * it derives the spin thresholds from them. The skid step carries its spin state and the last mark
 * index of each tyre from one frame to the next.
 */
#include "vehicle/WheelController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "profile/PlayerData.h"
#include "vehicle/CarSoundPort.h"
#include "vehicle/wheels/SkidmarkManager.h"

namespace vd {

void WheelController::Simulate(float dt, float aVehicleSpeedMS, float aSteerAngle,
                               bool simulateOnly) {
    // With a radius of 0.32 m the divisor is 2.0096 m, so 20.096 m/s gives 10 turns a second, or
    // 600 rpm.
    mWheelRPM = Rpm(aVehicleSpeedMS, mWheelRadius);
    mWheelRotation += mWheelRPM * 60.0f * dt;
    // Wrapped so the angle keeps its precision over a long race.
    if (std::isfinite(mWheelRotation)) {
        mWheelRotation = std::fmod(mWheelRotation, 360.0f);
        // fmod keeps the sign of its input, so reversing can leave -30, which becomes 330.
        if (mWheelRotation < 0.0f) mWheelRotation += 360.0f;
    } else {
        // A radius of 0 yields infinity or NaN; without this reset the accumulated angle could
        // never become finite again.
        mWheelRotation = 0.0f;
    }
    if (simulateOnly) return;
    // An axle is posed only when both of its nodes exist.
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

void WheelController::Awake() {
    const SkidDecision::Thresholds th = SkidDecision::ForDrive(fwd, rwd);
    mPowerSpinAccThreshold = th.powerSpin;
    mGearChangeSpinAccThreshold = th.gearChangeSpin;
    mSkidSoundLevel = PlayerData::Instance().SoundLevel();
    // -1 means no previous section, so a copied car does not continue the marks of its source.
    mLastSkidmarkFL = mLastSkidmarkFR = mLastSkidmarkRL = mLastSkidmarkRR = -1;
}

// The index in last links one section to the next. Switching off or losing the node resets it, so
// the next mark starts a new strip instead of bridging the gap.
void WheelController::Mark(engine::Transform* at, bool on, float intensity, int& last) {
    if (!on || !at) {
        last = -1;
        return;
    }
    last = SkidmarkManager::Instance()->AddSkidMark(at->position(), {0.0f, 1.0f, 0.0f},
                                                    intensity, last);
}

void WheelController::HandleWheelSkidmarks2(float dt, float aSpeedMs, float throttle, float brake,
                                            float steering, float acceleration, bool gearChange) {
    // The decision works on this copy of the spin state, which is stored back afterwards for the
    // next frame.
    SkidDecision::Memory memory{mSpinning, mGearChangeSpinTimer};
    const SkidDecision d = SkidDecision::Decide(
        {dt, aSpeedMs, throttle, brake, steering, acceleration, gearChange},
        {mPowerSpinAccThreshold, mGearChangeSpinAccThreshold, fwd, rwd}, memory);
    mSpinning = memory.spinning;
    mGearChangeSpinTimer = memory.gearChangeSpinTimer;

    if (d.front) {
        Mark(FrontLeftSkidPosition.get(), true, d.frontIntensity, mLastSkidmarkFL);
        Mark(FrontRightSkidPosition.get(), true, d.frontIntensity, mLastSkidmarkFR);
    } else {
        mLastSkidmarkFL = mLastSkidmarkFR = -1;
    }
    Mark(RearLeftSkidPosition.get(), d.rearLeft, d.rearLeftIntensity, mLastSkidmarkRL);
    Mark(RearRightSkidPosition.get(), d.rearRight, d.rearRightIntensity, mLastSkidmarkRR);
    Squeal(d.Any());
}

void WheelController::Squeal(bool anyMark) {
    engine::AudioSource* source = WheelSKidSoundSource.get();
    if (!source) return;
    if (!anyMark) {
        CarSoundPort::Stop(source);
        return;
    }
    const float volume = mSkidSoundLevel * WheelSkidSoundLevel *
                         CarSoundPort::EnvironmentSoundLevel(mEnvironment.get());
    // Written negated so that a NaN volume also stops the sound. Levels of 0.5, 0.2 and 0.4
    // multiply to 0.04, which is too quiet to play.
    if (!(volume >= 0.05f)) {
        CarSoundPort::Stop(source);
        return;
    }
    // A squeal already playing keeps the volume it started with.
    if (!CarSoundPort::IsPlaying(source)) {
        CarSoundPort::SetVolume(source, volume);
        CarSoundPort::Play(source);
    }
}

void WheelController::HandleWheelSkidmarks(float, float aSpeedMs, float aLateralSpeed,
                                           float aLateralAcc) {
    if (!(aSpeedMs > 30.0f)) return;
    if (aLateralSpeed > 0.5f && aLateralAcc > 0.6f)
        Mark(RearLeftSkidPosition.get(), true, 0.8f, mLastSkidmarkFL);
    else if (aLateralSpeed < -0.5f && aLateralAcc < -0.6f)
        Mark(RearRightSkidPosition.get(), true, 0.8f, mLastSkidmarkFL);
    else
        mLastSkidmarkFL = -1;
}

// Copying duplicates the references, so each one to a node or sound of the car is remapped here. A
// new reference of that kind needs its own line; mEnvironment keeps the copied one.
void WheelController::OnCloned(const engine::CloneMap& map) {
    map.Remap(FrontLeftAxis);
    map.Remap(FrontRightAxis);
    map.Remap(RearLeftAxis);
    map.Remap(RearRightAxis);
    map.Remap(WheelSKidSoundSource);
    map.Remap(FrontLeftSkidPosition);
    map.Remap(FrontRightSkidPosition);
    map.Remap(RearLeftSkidPosition);
    map.Remap(RearRightSkidPosition);
}

}  // namespace vd
