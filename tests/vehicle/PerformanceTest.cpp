/*
 * Runs the two built-in tests of a car and checks their figures, the camera values derived from
 * acceleration, and the text and rating made from results. PerformanceSimulation measures
 * acceleration and braking and leaves the car's position alone; CarrierPerformanceSimulation
 * drives it over 20 km and fills the distance marks. Both take a time step in seconds and change
 * the car's state, so comparing runs needs a reset or a fresh scene in between. Two of the camera
 * tests call CalculateAcceleratioDatas directly, with the speed set beforehand instead of driven.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <limits>

#include "CarRig.h"
#include "vehicle/VehiclePerformanceDump.h"
#include "vehicle/VehiclePerformanceRating.h"

namespace vd::testing {
namespace {

using Conf = PlayerVehicleController::Conf;

class Performance : public CarRig {
protected:
    void SetUp() override {
        CarRig::SetUp();
        BuildScene();
        fx.Step();
    }
};

TEST_F(Performance, TestMeasuresBothBandsWithoutMovingTheCar) {
    const engine::Vector3 before = car->GetTrasnform()->position();
    const VehiclePerformanceData data = car->PerformanceSimulation(0.01f, 150.0f);

    EXPECT_EQ(car->GetTrasnform()->position(), before);
    EXPECT_GT(data.TopSpeed, 150.0f);
    EXPECT_LT(data.TopSpeed, 400.0f);
    EXPECT_GT(data.AccTime, 2.0f);
    EXPECT_LT(data.AccTime, 60.0f);
    // The acceleration band is the 48..152 km/h one minus its edges, in game seconds.
    EXPECT_GT(data.AccTimeMil, data.AccTime * Config::Game::TimeScale);
    // Brake force 250: about 278 / 250 real seconds, a little less with the rolling friction.
    EXPECT_LT(data.BrakingTime, 278.0f / 250.0f * 1.02f);
    EXPECT_GT(data.BrakingTime, 278.0f / 250.0f * 0.7f);
    EXPECT_GT(data.BrakingTimeMil, data.BrakingTime * Config::Game::TimeScale);
    // This run leaves the rating and the 800 m mark at zero; CalculatePerformanceRating and the
    // distance run are what produce them.
    EXPECT_EQ(data.PerformanceRating, 0);
    EXPECT_FLOAT_EQ(data._800MeterSeconds, 0.0f);

    // Left as the run ends: automatic, braking, slow, and the engine's short shift time.
    EXPECT_TRUE(car->IsAutomaticTransmission());
    EXPECT_LE(car->GetSpeed(), 45.0f);
    EXPECT_FLOAT_EQ(engineSim->GearChangeTime, 0.03f);
    EXPECT_FALSE(car->IsAwakeMode());
}

TEST_F(Performance, TheCoarseStepsBeginOnlyAfterTheStepThatPassed153) {
    // A fresh car for every run, so that runs of different lengths start alike.
    auto topSpeed = [&](int steps) {
        BuildScene();
        fx.Step();
        return car->PerformanceSimulation(0.01f, static_cast<float>(steps) * 0.01f).TopSpeed;
    };
    // The shortest run whose last step passes 153 km/h.
    int below = 0, above = 15000;
    ASSERT_GT(topSpeed(above), 153.0f);
    // Bisection: a run of above steps passes 153 km/h and one of below steps does not, until the
    // two are neighbours. That takes about 14 runs for 15000 steps, and relies on a longer run not
    // having a lower top speed.
    while (above - below > 1) {
        const int mid = (below + above) / 2;
        (topSpeed(mid) > 153.0f ? above : below) = mid;
    }
    const float passing = topSpeed(above);
    // Ten steps longer: that step counts once, so one coarse step of 20 still runs and gains.
    EXPECT_GT(topSpeed(above + 10), passing + 0.1f);
}

TEST_F(Performance, RepeatsToTheSameResult) {
    const VehiclePerformanceData a = car->PerformanceSimulation(0.01f, 150.0f);
    // The first run ends slow, braking and in whatever gear it reached. The reset puts the car in
    // first gear at the floor speed, so the second run does not inherit that.
    car->ResetVehicle(true);
    const VehiclePerformanceData b = car->PerformanceSimulation(0.01f, 150.0f);
    EXPECT_NEAR(a.AccTime, b.AccTime, 0.05f);
    EXPECT_NEAR(a.BrakingTime, b.BrakingTime, 1e-3f);
    EXPECT_NEAR(a.TopSpeed, b.TopSpeed, 0.5f);
}

TEST_F(Performance, UnusableStepsOrLengthsReturnZerosWithoutTouchingTheCar) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    auto untouched = [&](const VehiclePerformanceData& data, float speed, float z) {
        EXPECT_EQ(data.AccTime, 0.0f);
        EXPECT_EQ(data.BrakingTime, 0.0f);
        EXPECT_EQ(data.TopSpeed, 0.0f);
        EXPECT_EQ(data._20000MeterSeconds, 0.0f);
        EXPECT_EQ(car->GetSpeedMs(), speed);
        EXPECT_EQ(Z(), z);
        // A run switches the car to automatic and leaves it so, which makes the manual gearbox a
        // sign that the call returned before touching anything.
        EXPECT_FALSE(car->IsAutomaticTransmission());
    };
    for (const float dT : {0.0009f, 0.0f, -1.0f, nan}) {
        const float speed = car->GetSpeedMs();
        const float z = Z();
        untouched(car->PerformanceSimulation(dT, 150.0f), speed, z);
        untouched(car->CarrierPerformanceSimulation(dT), speed, z);
    }
    // A run of endless length would not return, so it is refused like NaN.
    for (const float seconds : {nan, inf}) {
        const float speed = car->GetSpeedMs();
        untouched(car->PerformanceSimulation(0.01f, seconds), speed, Z());
    }
}

class PerformanceWeakCar : public CarRig {
protected:
    void SetUp() override {
        CarRig::SetUp();
        CarTemplateData figures = TestCarFigures();
        // A torque peak of 62 against a friction coefficient of 1.4 keeps this car below 150 km/h,
        // so the upper end of the measured band is not reached.
        figures.engine.EngineTorqueCurve = {30, 45, 55, 60, 62, 60, 55, 50};
        figures.setup.StandartFrictionCefficient = 1.4f;
        BuildScene(2, figures);
        fx.Step();
    }
};

TEST_F(PerformanceWeakCar, NeverReaching150RunsTheWholeTestAndMeasuresToItsTopSpeed) {
    const VehiclePerformanceData data = car->PerformanceSimulation(0.01f, 150.0f);
    EXPECT_GT(data.TopSpeed, 60.0f);
    EXPECT_LT(data.TopSpeed, 150.0f);
    EXPECT_GT(data.AccTime, 0.0f);
    EXPECT_GT(data.BrakingTime, 0.0f);
    // Braking from the top speed only, so shorter than a full band.
    EXPECT_LT(data.BrakingTime, 278.0f / 250.0f);
}

TEST_F(Performance, DistanceTestFillsEveryMarkInOrder) {
    const float z0 = Z();
    const VehiclePerformanceData data = car->CarrierPerformanceSimulation(0.01f);
    // Listed by distance, because the loop compares neighbours. A mark left unfilled would stay 0
    // and break the rising order.
    const float marks[] = {data._800MeterSeconds,   data._1000MeterSeconds,  data._1600MeterSeconds,
                           data._2000MeterSeconds,  data._2400MeterSeconds,  data._3000MeterSeconds,
                           data._5000MeterSeconds,  data._10000MeterSeconds, data._15000MeterSeconds,
                           data._19000MeterSeconds, data._19200MeterSeconds, data._20000MeterSeconds};
    for (std::size_t i = 1; i < std::size(marks); ++i) {
        EXPECT_GT(marks[i - 1], 0.0f);
        EXPECT_GT(marks[i], marks[i - 1]) << "mark " << i;
    }
    EXPECT_GT(Z() - z0, 20000.0f);  // this one does drive the car
}

TEST_F(Performance, BrakingAtOneHundredInTheChaseCameraTiltsAndWidensTheView) {
    PlayerData::Instance().SetCameraMode(2);
    car->StartRace(true);
    PlayerVehicleControllerProbe::SetSpeedKmh(*car, 100.0f);
    for (int i = 0; i < 5; ++i) car->CalculateAcceleratioDatas(0.02f, -10.0f, 0.0f);
    car->SetBrake(1.0f);
    const CameraFollowData& cam = car->GetCameraFollowData();
    const float u = 100.0f / 3.6f;
    const float d = (u - Conf::MinSpeedMs) * 0.15f;
    // 400 calls of 0.02 s give the smoothed camera values 8 s to settle. No frame is stepped, so
    // the speed stays at 100 km/h and d stays valid.
    for (int i = 0; i < 400; ++i) car->CalculateAcceleratioDatas(0.02f, -10.0f, 0.0f);
    EXPECT_NEAR(cam.Back.CameraTilt, 5.0f, 1e-3f);
    EXPECT_NEAR(cam.Back.CameraFOV, d + 60.0f, 1e-3f);
    EXPECT_NEAR(cam.Inside.CameraFOV, d + 61.0f, 1e-3f);
    EXPECT_NEAR(cam.Back.CameraHeight, 0.1f, 1e-3f);
    EXPECT_NEAR(cam.TFRacer.CameraHeight, -7.0f * cam.Back.CameraHeight, 1e-5f);
}

TEST_F(Performance, AtTheFloorWithoutThrottleTheChaseCameraSettles) {
    car->StartRace(true);
    Drive(600, 0.0f, 0.0f);
    ASSERT_FLOAT_EQ(car->GetSpeedMs(), Conf::MinSpeedMs);
    const CameraFollowData& cam = car->GetCameraFollowData();
    EXPECT_NEAR(cam.Back.CameraTilt, 0.0f, 1e-3f);
    EXPECT_NEAR(cam.Back.CameraFOV, 60.0f, 1e-3f);
    EXPECT_NEAR(cam.Back.CameraFar, 0.0f, 1e-3f);
    EXPECT_NEAR(cam.Shake.x, 0.0f, 1e-4f);
    EXPECT_GT(car->GetAcceleration().z, 0.9f);  // the smoothed vector keeps its forward part
}

TEST_F(Performance, NitroShakesTheCameraOnlyInTheModesThatHaveAShake) {
    struct Case {
        int mode;
        bool jitters;
    };
    for (const Case c : {Case{1, true}, Case{2, true}, Case{3, true}, Case{4, false}}) {
        // Each row starts from a shake of 0.5. Modes with a shake overwrite it with small values,
        // while mode 4 must leave 0.5 exactly as it was.
        car->GetCameraFollowData().Shake = {0.5f, 0.5f, 0.0f};
        PlayerData::Instance().SetCameraMode(c.mode);
        car->SetNitroLevel(100.0f);
        car->UseNitro(true);
        PlayerVehicleControllerProbe::SetSpeedKmh(*car, 100.0f);
        for (int i = 0; i < 50; ++i) car->CalculateAcceleratioDatas(0.02f, 1.0f, 0.0f);
        const engine::Vector3 shake = car->GetCameraFollowData().Shake;
        if (c.jitters) {
            EXPECT_LT(std::fabs(shake.x), 0.1f) << "mode " << c.mode;
        } else {
            EXPECT_FLOAT_EQ(shake.x, 0.5f) << "mode " << c.mode;
            EXPECT_FLOAT_EQ(shake.y, 0.5f) << "mode " << c.mode;
        }
        car->UseNitro(false);
    }
}

TEST(PerformanceDump, ListsEveryDistanceAscendingWithTwoDecimals) {
    VehiclePerformanceData data;
    data._800MeterSeconds = 21.456f;
    data._1000MeterSeconds = 25.0f;
    data._20000MeterSeconds = 300.125f;
    const std::string text = PerformanceDataDistanceText(data);
    // rfind from position 0 can match only at the very start, so a result of 0 means the text
    // begins with these lines.
    EXPECT_EQ(text.rfind("800 METER : \t21.46\n1000 METER : \t25.00\n1600 METER : \t0.00\n", 0), 0u);
    // 300.125 is a tie that float holds exactly, and it comes out as 300.12, rounded to the even
    // digit.
    EXPECT_NE(text.find("\n19200 METER : \t0.00\n20000 METER : \t300.12\n"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 40);
    // Only plain names inside the data folder.
    EXPECT_FALSE(SerializeToFile(data, "../outside.txt"));
    EXPECT_FALSE(SerializeToFile(data, "/tmp/abs.txt"));
}

TEST(PerformanceRating, FollowsTheGarageFormula) {
    struct Case {
        float acc, brake, top, handling;
        int rating;
    };
    for (const Case c : {Case{5.0f, 2.8f, 240.6f, 1.5f, 292}, Case{10.0f, 4.0f, 180.5f, 1.0f, 163}}) {
        VehiclePerformanceData data;
        data.AccTime = c.acc;
        data.BrakingTime = c.brake;
        data.TopSpeed = c.top;
        EXPECT_EQ(CalculatePerformanceRating(data, c.handling), c.rating);
    }
    // A test that measured nothing adds no infinite term.
    VehiclePerformanceData empty;
    EXPECT_EQ(CalculatePerformanceRating(empty, 1.0f), -103);  // (0 - 100) x 1.14 + 11
    empty.TopSpeed = std::numeric_limits<float>::quiet_NaN();
    // A non-finite top speed or handling counts as 0. The handling share of 11 is gone, which
    // leaves (0 - 100) x 1.14 = -114.
    EXPECT_EQ(CalculatePerformanceRating(empty, std::numeric_limits<float>::infinity()), -114);
}

}  // namespace
}  // namespace vd::testing
