#include "vehicle/performance/PlayerPerformanceSimulation.h"

#include <span>

#include "engine/math/Mathf.h"
#include "profile/Config.h"
#include "vehicle/VehiclePerformanceDump.h"

namespace vd {

using engine::Mathf;

namespace {

bool UsableStep(float dT) { return dT >= 0.001f && Mathf::IsFinite(dT); }

}  // namespace

void PlayerPerformanceSimulation::Settle(Car& car, float seconds, float h) {
    car.PrepareForTest();
    car.SetBrake(1.0f);
    car.SetThrottle(0.0f);
    for (float settled = 0.0f; settled < seconds; settled += h) car.Step(h, false);
}

VehiclePerformanceData PlayerPerformanceSimulation::Run(Car& car, float dT,
                                                        float maxSeconds) const {
    VehiclePerformanceData data;
    // A test without a usable step or a finite length would never end or mean nothing.
    if (!UsableStep(dT) || !Mathf::IsFinite(maxSeconds)) return data;

    Settle(car, 1.0f, 10.0f * dT);

    car.SetBrake(0.0f);
    car.SetThrottle(1.0f);
    float top = car.SpeedKmh();
    float h = dT;
    for (float t = 0.0f; t < maxSeconds;) {
        car.Step(h, false);
        const float v = car.SpeedKmh();
        if (48.0f < v && v < 152.0f) data.AccTimeMil += h;
        if (50.0f < v && v < 150.0f) data.AccTime += h;
        t += h;  // the step just run, before any coarser step takes over
        top = Mathf::Max(top, v);
        if (v > 153.0f) h = 20.0f * dT;  // past the band only the top speed is left to find
    }
    data.TopSpeed = top;

    car.SetBrake(1.0f);
    car.SetThrottle(0.0f);
    h = 10.0f * dT;
    float t = 0.0f;
    float v = 0.0f;
    do {
        car.Step(h, false);
        v = car.SpeedKmh();
        if (48.0f < v && v < 152.0f) data.BrakingTimeMil += h;
        if (50.0f < v && v < 150.0f) data.BrakingTime += h;
        t += h;
        if (v < 156.0f) h = dT / 5.0f;  // fine steps through the measured band
    } while (!(t >= maxSeconds || v <= 45.0f));

    data.AccTime /= Config::Game::TimeScale;
    data.BrakingTime /= Config::Game::TimeScale;
    return data;
}

VehiclePerformanceData PlayerPerformanceSimulation::RunCarrier(Car& car, float dT) const {
    VehiclePerformanceData data;
    if (!UsableStep(dT)) return data;

    Settle(car, 5.0f, 5.0f * dT);

    // Every distance but the last, 20,000 m, which also waits for all the others.
    const std::span<const DistanceMark> kMarks(kDistanceMarks.data(), kDistanceMarks.size() - 1);

    const float startZ = car.DistanceZ();
    car.SetBrake(0.0f);
    car.SetThrottle(1.0f);
    float t = 0.0f;
    while (true) {
        car.Step(dT, true);  // this test does move the car
        t += dT;
        const float distance = car.DistanceZ() - startZ;
        bool allSet = true;
        bool filled = false;
        for (const DistanceMark& mark : kMarks) {
            float& field = data.*mark.field;
            if (!filled && field == 0.0f && distance > static_cast<float>(mark.metres)) {
                field = t;  // one field per step
                filled = true;
            }
            if (field == 0.0f) allSet = false;
        }
        if (distance > 20000.0f && allSet) {
            data._20000MeterSeconds = t;
            break;
        }
    }
    return data;
}

}  // namespace vd
