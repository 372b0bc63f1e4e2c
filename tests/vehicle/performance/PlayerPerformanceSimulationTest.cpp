/*
 * Runs the performance simulation on a fake car with fixed acceleration rates, so its timings can
 * be worked out by hand. The simulation sets the pedals and steps the car, which records what was
 * asked of it. One run times acceleration and braking in place; the carrier run moves the car
 * through a list of distances. Unusable inputs must be refused before the car is touched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "profile/Config.h"
#include "vehicle/VehiclePerformanceDump.h"
#include "vehicle/performance/PlayerPerformanceSimulation.h"

namespace vd::testing {
namespace {

// A car with a fixed pull and brake, so the band times are known in closed form.
class FakeCar final : public PlayerPerformanceSimulation::Car {
public:
    // About 40 km/h, under both the 50 km/h band start and the 45 km/h allowed after braking.
    static constexpr float kFloorMs = 11.111f;
    static constexpr float kPull = 10.0f, kBrake = 20.0f;  // m/s^2

    void PrepareForTest() override { ++prepared; speedMs = kFloorMs; }
    void SetThrottle(float value) override { throttle = value; }
    void SetBrake(float value) override { brake = value; }
    void Step(float h, bool move) override {
        ++steps;
        if (move) {
            ++moves;
            // Uses the speed from before this step's pedals take effect.
            z += speedMs * h;
        }
        speedMs = std::max(kFloorMs, speedMs + h * (kPull * throttle - kBrake * brake));
    }
    float SpeedKmh() const override { return speedMs * 3.6f; }
    float DistanceZ() const override { return z; }

    int prepared = 0, steps = 0, moves = 0;
    float throttle = 0.0f, brake = 0.0f, speedMs = 0.0f, z = 0.0f;
};

constexpr float kBandMs = 100.0f / 3.6f;  // 50..150 km/h

TEST(PlayerPerformanceSimulation, TimesBothBandsInPlaceAndEndsBraked) {
    FakeCar car;
    const VehiclePerformanceData data = PlayerPerformanceSimulation{}.Run(car, 0.01f, 5.0f);
    EXPECT_EQ(car.prepared, 1);
    EXPECT_EQ(car.moves, 0);
    // 27.78 / 10 gives 2.778 s, with a margin of two 0.01 s steps.
    EXPECT_NEAR(data.AccTime * Config::Game::TimeScale, kBandMs / FakeCar::kPull, 0.02f);
    EXPECT_NEAR(data.BrakingTime * Config::Game::TimeScale, kBandMs / FakeCar::kBrake, 0.01f);
    EXPECT_GT(data.AccTimeMil, data.AccTime * Config::Game::TimeScale);  // the wider band
    EXPECT_GT(data.TopSpeed, 150.0f);
    EXPECT_LE(car.SpeedKmh(), 45.0f);
    EXPECT_EQ(car.brake, 1.0f);
    EXPECT_EQ(car.throttle, 0.0f);
}

TEST(PlayerPerformanceSimulation, CarrierRunMovesTheCarAndFillsEveryDistanceInOrder) {
    FakeCar car;
    const VehiclePerformanceData data = PlayerPerformanceSimulation{}.RunCarrier(car, 0.05f);
    EXPECT_EQ(car.prepared, 1);
    EXPECT_GT(car.moves, 0);
    // At full throttle, 5t² + 11.1t passes 20000 m after about 62 s, some 1240 steps.
    EXPECT_GT(car.z, 20000.0f);
    // One distance a step, and the last only once every other one is in.
    float last = 0.0f;
    // Starting from 0 makes an unfilled mark fail.
    for (size_t i = 0; i + 1 < kDistanceMarks.size(); ++i) {
        const float t = data.*kDistanceMarks[i].field;
        EXPECT_GT(t, last) << kDistanceMarks[i].metres << " m";
        last = t;
    }
    EXPECT_GE(data.*kDistanceMarks.back().field, last);
}

TEST(PlayerPerformanceSimulation, UnusableStepsOrLengthsNeverDriveTheCar) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // 0.0005 is positive yet refused, while 0.01 works above, so a lower limit lies between them.
    for (float dT : {0.0f, 0.0005f, -0.01f, nan, inf}) {
        FakeCar car;
        EXPECT_EQ(PlayerPerformanceSimulation{}.Run(car, dT, 5.0f).TopSpeed, 0.0f) << dT;
        EXPECT_EQ(PlayerPerformanceSimulation{}.RunCarrier(car, dT)._20000MeterSeconds, 0.0f) << dT;
        // The counters never go down, so a zero sum means both runs left the car alone.
        EXPECT_EQ(car.prepared + car.steps, 0) << dT;
    }
    for (float length : {nan, inf}) {
        FakeCar car;
        EXPECT_EQ(PlayerPerformanceSimulation{}.Run(car, 0.01f, length).TopSpeed, 0.0f);
        EXPECT_EQ(car.prepared + car.steps, 0);
    }
}

}  // namespace
}  // namespace vd::testing
