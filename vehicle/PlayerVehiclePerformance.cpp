// The car's offline performance tests and the camera and feel data of each step.
#include <array>
#include <span>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "vehicle/EngineSimulator.h"
#include "vehicle/PlayerVehicleController.h"
#include "vehicle/PlayerVehicleSetup.h"
#include "vehicle/VehiclePerformanceDump.h"
#include "vehicle/WheelController.h"

namespace vd {

using engine::Mathf;

namespace {

// NaN and negative steps fail the first test, and infinity, which passes it, fails the second. The
// tests advance their clock by multiples of dT, so a zero step would leave them standing still.
bool UsableStep(float dT) { return dT >= 0.001f && Mathf::IsFinite(dT); }

}  // namespace

// One step of the tests: the wheels and the engine run simulate-only, the car stays put.
void PlayerVehicleController::PerformanceTestStep(float h) {
    // The acceleration model gets the step divided by the time scale, while the movement gets it
    // whole: with a TimeScale of 2 and h of 0.02 they receive 0.01 and 0.02. The acceleration
    // comes first because the movement is fed with its result.
    const float a = AccelerationSimulation(h / Config::Game::TimeScale, mCurrentSpeedMs, 0.0f, 0.0f,
                                           0.0f, true);
    mCurrentAcceleration = a;
    MovementSimulation(h, a, true);
}

// Both tests start alike: automatic, out of the pre-race mode, braked on the race floor for a
// while in steps of h.
void PlayerVehicleController::SettleForTest(float seconds, float h) {
    // Setup and Wheels are used unchecked here, so both tests make sure of them before calling.
    Wheels()->mWheelRadius = Setup()->WheelRadius;
    SetAutomaticTransmission(true);
    mAwakeMode = false;
    mCurrentSpeedMs = Conf::MinSpeedMs;
    SetBrake(1.0f);
    SetThrottle(0.0f);
    // The brake is held while the simulation runs, so what an earlier drive left in it can die
    // down before the timing begins. With seconds at 1 and h at 0.25 this runs four steps.
    for (float settled = 0.0f; settled < seconds; settled += h) PerformanceTestStep(h);
}

// Measures by driving the real simulation: settle, full throttle for maxSeconds, then full brake.
// Times are sums of the steps whose resulting speed lies inside a band. The runs use the car's own
// speed, pedals and transmission mode and do not put them back. Bad arguments or a missing part
// return the data untouched, before the car's state is changed.
VehiclePerformanceData PlayerVehicleController::PerformanceSimulation(float dT, float maxSeconds) {
    VehiclePerformanceData data;
    // A test without a usable step or a finite length would never end or mean nothing.
    if (!UsableStep(dT) || !Mathf::IsFinite(maxSeconds)) return data;
    if (!Engine() || !Wheels() || !Setup()) return data;

    SettleForTest(1.0f, 10.0f * dT);

    SetBrake(0.0f);
    SetThrottle(1.0f);
    float top = mCurrentSpeed;
    // The step length is a variable because accuracy matters only inside the bands; outside them
    // longer steps save work.
    float h = dT;
    for (float t = 0.0f; t < maxSeconds;) {
        PerformanceTestStep(h);
        const float v = mCurrentSpeed;
        // A step counts whole or not at all, judged by the speed it ends with. A step ending at 49
        // or 151 adds to the wide band only, one ending at 100 adds to both, and one ending at
        // exactly 50 is not yet in the narrow band.
        if (48.0f < v && v < 152.0f) data.AccTimeMil += h;
        if (50.0f < v && v < 150.0f) data.AccTime += h;
        t += h;  // the step just run, before any coarser step takes over
        top = Mathf::Max(top, v);
        // The threshold sits just above the wide band's upper limit of 152, so fine steps last
        // until the car has left it. With dT at 0.02 the step grows to 0.4 and stays there for the
        // rest of the run.
        if (v > 153.0f) h = 20.0f * dT;  // past the band only the top speed is left to find
    }
    data.TopSpeed = top;

    // Braking starts from whatever speed the throttle run ended with, not from its top speed. The
    // clock starts again, so this half has maxSeconds of its own.
    SetBrake(1.0f);
    SetThrottle(0.0f);
    h = 10.0f * dT;
    float t = 0.0f;
    float v = 0.0f;
    // The body runs before the test because v must hold a measured speed before it can end the
    // loop.
    do {
        PerformanceTestStep(h);
        v = mCurrentSpeed;
        if (48.0f < v && v < 152.0f) data.BrakingTimeMil += h;
        if (50.0f < v && v < 150.0f) data.BrakingTime += h;
        t += h;
        // With dT at 0.02 the step drops from 0.2 to 0.004 once the speed is under 156, a little
        // before the band begins at 152. The change applies from the next step on.
        if (v < 156.0f) h = dT / 5.0f;  // fine steps through the measured band
    } while (!(t >= maxSeconds || v <= 45.0f));

    // Only the narrow-band times are divided by the time scale; the Mil pair stays in the time of
    // the steps. With a TimeScale of 2, a sum of 8 becomes 4.
    data.AccTime /= Config::Game::TimeScale;
    data.BrakingTime /= Config::Game::TimeScale;
    return data;
}

// Drives at full throttle along z and notes the time at which each marked distance is passed. Each
// mark pairs a distance with a pointer to the data field that receives its time. The car really
// moves, so it ends the test far from where it started.
VehiclePerformanceData PlayerVehicleController::CarrierPerformanceSimulation(float dT) {
    VehiclePerformanceData data;
    if (!UsableStep(dT)) return data;
    if (!Engine() || !Wheels() || !Setup() || !mTransform) return data;

    SettleForTest(5.0f, 5.0f * dT);

    // Every distance but the last, 20,000 m, which also waits for all the others.
    const std::span<const DistanceMark> kMarks(kDistanceMarks.data(), kDistanceMarks.size() - 1);

    // Read after settling, so distances count from where the car stands when the throttle opens.
    const float startZ = mTransform->position().z;
    SetBrake(0.0f);
    SetThrottle(1.0f);
    float t = 0.0f;
    while (true) {
        // The same pair of calls as in PerformanceTestStep, written out because the movement needs
        // the other flag here.
        const float a = AccelerationSimulation(dT / Config::Game::TimeScale, mCurrentSpeedMs, 0.0f,
                                               0.0f, 0.0f, true);
        mCurrentAcceleration = a;
        MovementSimulation(dT, a, false);  // this test does move the car
        t += dT;
        const float distance = mTransform->position().z - startZ;
        bool allSet = true;
        bool filled = false;
        for (const DistanceMark& mark : kMarks) {
            float& field = data.*mark.field;
            // Zero means not reached yet, which works because t is already above zero at the first
            // check. If one step passes two marks, the earlier in the table gets t and the other
            // gets the next step's time, t + dT.
            if (!filled && field == 0.0f && distance > static_cast<float>(mark.metres)) {
                field = t;  // one field per step
                filled = true;
            }
            // Checked after the assignment, so a mark filled in this very step no longer holds up
            // the end.
            if (field == 0.0f) allSet = false;
        }
        if (distance > 20000.0f && allSet) {
            data._20000MeterSeconds = t;
            break;
        }
    }
    return data;
}

// ---------------------------------------------------------------------------------------------
// Camera and feel

void PlayerVehicleController::CalculateAcceleratioDatas(float dT, float longitudalAcc,
                                                        float lateralAcc) {
    const float a = longitudalAcc;
    const float la = lateralAcc;
    const float v = mCurrentSpeed;
    const float u = mCurrentSpeedMs;
    // The part of the view that grows with speed. At 40 m/s above the minimum d is 6, so a camera
    // with a base of 60 aims for a field of view of 66.
    const float d = (u - Conf::MinSpeedMs) * 0.15f;
    const int c = PlayerData::Instance().CameraMode();
    const bool nitro = UsingNitro();

    // Feel vector: a smoothed part and a speed-dependent jitter.
    mLonAccData = Mathf::Lerp(mLonAccData, (1.0f + 0.01f * v) * a, 7.0f * dT);
    // Each Lerp here moves a value part of the way to its target: 12 * dT is 0.24 at a step of
    // 0.02, about a quarter of the gap. The minus sign makes the feel point against the sideways
    // motion.
    mTotalSmoothAcceleration.x = Mathf::Lerp(
        mTotalSmoothAcceleration.x, -(0.15f * la + 3.0f * mCurrentLateralSpeed), 12.0f * dT);
    // Smoothed twice, since mLonAccData is itself eased towards the acceleration at the slower
    // rate of 7.
    mTotalSmoothAcceleration.y = Mathf::Lerp(mTotalSmoothAcceleration.y, mLonAccData, 12.0f * dT);
    // The target falls from 1 to 0.97 at a speed of 100 and stops at 0.9 from about 333 on.
    mTotalSmoothAcceleration.z = Mathf::Lerp(
        mTotalSmoothAcceleration.z, Mathf::Clamp(1.0f - 0.0003f * v, 0.9f, 1.0f), 12.0f * dT);
    const float r1 = engine::Random::Range(-10.0f, 10.0f);
    const float r2 = engine::Random::Range(-10.0f, 10.0f);
    // The jitter follows its random target faster at low speed: at 100 and a step of 0.02 the
    // fraction is 0.1, or 0.4 with nitro. Near standstill 200 / v grows without bound, and the
    // clamp holds the fraction at 1.
    float f = (200.0f / v + 3.0f) * dT;
    if (nitro) f *= 4.0f;
    f = Mathf::Clamp01(f);
    // The reach of the jitter grows with speed, up to 6 either way at 100.
    mTotalNoiseAcceleration.x = Mathf::Lerp(mTotalNoiseAcceleration.x, 0.006f * r1 * v, f);
    mTotalNoiseAcceleration.y = Mathf::Lerp(mTotalNoiseAcceleration.y, 0.006f * r2 * v, f);
    mTotalNoiseAcceleration.z = Mathf::Lerp(mTotalNoiseAcceleration.z, 0.0f, f);
    mTotalAcceleration = mTotalSmoothAcceleration + mTotalNoiseAcceleration;

    CameraFollowData::CBack& back = mCameraFollowData.Back;
    CameraFollowData::CInside& inside = mCameraFollowData.Inside;
    CameraFollowData::CTFRacer& top = mCameraFollowData.TFRacer;
    bool hasShake = false;
    float shakeX = 0.0f, shakeY = 0.0f, shakeRate = 0.0f;
    const float b = mInputBrake;

    // Braking or sliding takes precedence over nitro and throttle. The margin of 0.1 sends a car
    // resting at minimum speed to the gear branches instead, even with the brake held.
    if ((b > 0.01f || mCrashCameraSlideTimer.IsRunning()) && u >= Conf::MinSpeedMs + 0.1f) {
        // Braking or sliding after a knock.
        if (c == 2) back.CameraTilt = Mathf::Lerp(back.CameraTilt, 5.0f, 3.0f * dT);
        inside.CameraFOV = Mathf::Lerp(inside.CameraFOV, d + 61.0f, 2.0f * dT);
        back.CameraFOV = Mathf::Lerp(back.CameraFOV, d + 60.0f, 2.0f * dT);
        if (b > 0.01f) {
            back.CameraHeight = Mathf::Lerp(back.CameraHeight, 0.1f * b, 3.0f * dT);
            back.CameraFar = Mathf::Lerp(back.CameraFar, 0.0285f * d + 0.7f * b, 5.0f * dT);
            inside.CameraFar = Mathf::Lerp(inside.CameraFar, 0.0065f * d + 0.055f * b, 10.0f * dT);
            // One figure drives both distance and tilt of this camera. At 50 m/s above the minimum
            // with full brake it is 0.3 + 1.2 = 1.5, and the tilt aims for 2.55.
            const float t = 0.006f * (u - Conf::MinSpeedMs) + 1.2f * b;
            top.CameraFar = Mathf::Lerp(top.CameraFar, t, 5.0f * dT);
            top.CameraTilt = Mathf::Lerp(top.CameraTilt, 1.7f * t, 10.0f * dT);
            // Taken straight from the back camera's height, so it must follow that height's update
            // in the same step.
            top.CameraHeight = -7.0f * back.CameraHeight;
        } else {
            // Without the brake, half the knock's magnitude stands in for the pedal in the same
            // formulas. The back and TFRacer cameras move at higher rates here, so a knock shows
            // sooner than braking does.
            const float s = 0.5f * mSmallCrashMagnitude;
            back.CameraFar = Mathf::Lerp(back.CameraFar, 0.0285f * d + 0.7f * s, 12.5f * dT);
            back.CameraHeight = Mathf::Lerp(back.CameraHeight, 0.1f * s, 7.5f * dT);
            inside.CameraFar = Mathf::Lerp(inside.CameraFar, 0.0065f * d + 0.055f * s, 10.0f * dT);
            const float t = 0.006f * (u - Conf::MinSpeedMs) + 1.2f * s;
            top.CameraFar = Mathf::Lerp(top.CameraFar, t, 15.0f * dT);
            top.CameraTilt = Mathf::Lerp(top.CameraTilt, 1.7f * t, 15.0f * dT);
            top.CameraHeight = -6.0f * back.CameraHeight;
        }
    } else if (mCurrentGear >= 2) {
        if (nitro) {
            float range = 0.0f;
            // The range and rate of the shake depend on the camera mode; a mode not listed keeps a
            // range of zero and gets no new shake.
            switch (c) {
                case 3: range = 0.0025f; shakeRate = 20.0f; break;
                case 2: range = 0.015f; shakeRate = 30.0f; break;
                case 1: range = 0.03f; shakeRate = 30.0f; break;
                default: break;
            }
            if (range > 0.0f) {
                hasShake = true;
                shakeX = engine::Random::Range(-range, range);
                shakeY = engine::Random::Range(-range, range);
            }
            back.CameraFar = Mathf::Lerp(back.CameraFar, 0.03f * d - 0.15f, 2.0f * dT);
            back.CameraTilt = Mathf::Lerp(back.CameraTilt, c == 2 ? -2.0f : 0.0f, 3.0f * dT);
            // The base is 75 against 60 without nitro, so the view opens by 15 at the same speed.
            back.CameraFOV = Mathf::Lerp(back.CameraFOV, d + 75.0f, 2.0f * dT);
            back.CameraHeight = Mathf::Lerp(back.CameraHeight, c == 2 ? -0.1f : 0.0f, 3.0f * dT);
            inside.CameraFar = Mathf::Lerp(inside.CameraFar, 0.0065f * d + 0.0005f, 3.0f * dT);
            inside.CameraFOV = Mathf::Lerp(inside.CameraFOV, d + 67.0f, 3.0f * dT);
            top.CameraFar =
                Mathf::Lerp(top.CameraFar, 0.003f * (u - Conf::MinSpeedMs) - 1.0f, 3.0f * dT);
            top.CameraTilt = Mathf::Lerp(top.CameraTilt, -0.5f, 3.0f * dT);
            top.CameraHeight = -6.0f * back.CameraHeight;
        } else {
            // A throttle of 0.01 or less counts as released. Above that it pulls the cameras the
            // opposite way to the brake: with d at 6 and full throttle the back distance aims for
            // 0.264 - 0.6 = -0.336.
            const float w = mInputThrottle > 0.01f ? mInputThrottle : 0.0f;
            back.CameraFar = Mathf::Lerp(back.CameraFar, 0.044f * d - 0.6f * w, 2.0f * dT);
            back.CameraTilt = Mathf::Lerp(back.CameraTilt, w > 0.0f ? -1.5f : 0.0f, 3.0f * dT);
            back.CameraFOV = Mathf::Lerp(back.CameraFOV, d + 60.0f, 2.0f * dT);
            back.CameraHeight = Mathf::Lerp(back.CameraHeight, 0.0f, 3.0f * dT);
            inside.CameraFar = Mathf::Lerp(inside.CameraFar, 0.0065f * d - 0.02f * w, 3.0f * dT);
            inside.CameraFOV = Mathf::Lerp(inside.CameraFOV, d + 61.0f, 3.0f * dT);
            top.CameraFar =
                Mathf::Lerp(top.CameraFar, 0.003f * (u - Conf::MinSpeedMs) - 0.4f * w, 3.0f * dT);
            top.CameraTilt = Mathf::Lerp(top.CameraTilt, w > 0.0f ? -0.5f : 0.0f, 3.0f * dT);
            top.CameraHeight = -6.0f * back.CameraHeight;
        }
    } else {
        // Neutral or reverse requested.
        back.CameraFar = Mathf::Lerp(back.CameraFar, 0.0f, 3.0f * dT);
        back.CameraTilt = Mathf::Lerp(back.CameraTilt, 0.0f, 3.0f * dT);
        // The target has no speed term here, so the view settles at 61 however fast the car rolls.
        back.CameraFOV = Mathf::Lerp(back.CameraFOV, 61.0f, 2.0f * dT);
        back.CameraHeight = Mathf::Lerp(back.CameraHeight, 0.0f, 3.0f * dT);
        top.CameraFar = Mathf::Lerp(Mathf::Lerp(back.CameraFar, 0.0f, 3.0f * dT), 0.0f, 3.0f * dT);
        top.CameraTilt =
            Mathf::Lerp(Mathf::Lerp(back.CameraTilt, 0.0f, 3.0f * dT), 0.0f, 3.0f * dT);
        top.CameraHeight = -6.0f * back.CameraHeight;
    }

    // The clamp keeps a violent sideways acceleration from throwing the camera aside: its share
    // ends at 0.819 either way, and the sideways speed adds to that.
    back.CameraStrafe = Mathf::Lerp(
        back.CameraStrafe,
        0.00819f * Mathf::Clamp(la, -100.0f, 100.0f) + 0.05f * mCurrentLateralSpeed, 5.0f * dT);

    engine::Vector3& shake = mCameraFollowData.Shake;
    if (hasShake) {
        // Eased towards this step's random offsets rather than set to them, so the shake does not
        // jump. At a rate of 30 and a step of 0.02 it covers 0.6 of the gap.
        shake.x = Mathf::Lerp(shake.x, shakeX, shakeRate * dT);
        shake.y = Mathf::Lerp(shake.y, shakeY, shakeRate * dT);
        shake.z = Mathf::Lerp(shake.z, 0.0f, shakeRate * dT);
    } else if (!nitro) {
        // Fades out what nitro left behind. While nitro runs in a case that gives no shake,
        // neither branch applies and the vector keeps its value.
        shake.x = Mathf::Lerp(shake.x, 0.0f, 10.0f * dT);
        shake.y = Mathf::Lerp(shake.y, 0.0f, 10.0f * dT);
        shake.z = Mathf::Lerp(shake.z, 0.0f, 10.0f * dT);
    }
}

}  // namespace vd
