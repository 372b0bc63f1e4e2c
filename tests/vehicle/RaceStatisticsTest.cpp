#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "TrafficRig.h"
#include "vehicle/stats/PlayerRaceStatistics.h"

namespace vd::testing {
namespace {

using Probe = PlayerVehicleControllerProbe;

// --- The counters on their own, with a host component for the confirmations. ---

class Host : public engine::Behaviour {
public:
    Host() = default;
    Host(const Host&) = default;
};

class RaceStatistics : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    engine::testkit::EngineFixture fx{kFrame, Config::Game::TimeScale};
    engine::Behaviour* host = nullptr;
    PlayerRaceStatistics stats;
    std::vector<bool> overtakes, highSpeed;

    void SetUp() override {
        StartOnEmptyStore();
        ASSERT_TRUE(GameScenario::Instance().SetModeType(GameScenario::EModeType::eINFINITE));
        stats.SetRace(GameScenario::Instance().Context());
        fx.LoadScene(2, [](engine::Scene) {});
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
        stats.OnOverTakeEvent().Subscribe([this](bool right) { overtakes.push_back(right); });
        stats.OnHighSpeedEvent().Subscribe([this](bool above) { highSpeed.push_back(above); });
    }

    // One frame of the watch at 120 km/h with this frame's impact and candidates.
    void Watch(float impact, std::optional<int> left, std::optional<int> right = std::nullopt) {
        PlayerRaceStatistics::OvertakeFrame f;
        f.host = host;
        f.speedKmh = 120.0f;
        f.speedMs = 120.0f / 3.6f;
        f.length = 4.2f;
        f.impact = {0.0f, 0.0f, impact};
        f.dtl = static_cast<float>(kFrame);
        f.left = left;
        f.right = right;
        stats.OvertakeStep(f);
        fx.Step();
    }
    void Cruise(int frames) {
        for (int i = 0; i < frames; ++i) Watch(0.0f, std::nullopt);
    }
};

// A hard hit (|I| above 10) in the 0.8 s before a car is seen cancels its overtake; one longer
// ago does not; |I| = 10 is still gentle.
TEST_F(RaceStatistics, AHardHitInTheLastEightTenthsCancelsTheOvertake) {
    struct Row {
        float impact;
        int framesAfterHit;
        int counted;
    } rows[] = {{10.5f, 18, 0}, {10.5f, 42, 0}, {10.5f, 54, 1}, {10.0f, 6, 1}, {0.0f, 6, 1}};
    int id = 100;
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.impact << " / " << row.framesAfterHit);
        const int before = stats.TotalOvertake();
        Watch(row.impact, std::nullopt);
        Cruise(row.framesAfterHit - 1);
        Watch(0.0f, ++id);  // seen on the left
        // Counted one car length later (4.2 m at 33.3 m/s: 0.126 real seconds), not at once.
        EXPECT_EQ(stats.TotalOvertake(), before);
        Cruise(10);
        EXPECT_EQ(stats.TotalOvertake(), before + row.counted);
        Cruise(60);
    }
    EXPECT_EQ(overtakes, std::vector<bool>(3, false));
}

TEST_F(RaceStatistics, ACarIsCountedOncePerSideWhileItStaysTheLastCandidate) {
    Cruise(60);
    Watch(0.0f, 0);  // the pool's first car has id 0: it counts like any other
    Cruise(20);
    Watch(0.0f, 0);  // the same car again on the left: not counted
    Cruise(20);
    Watch(0.0f, std::nullopt, 0);  // on the right it is new
    Cruise(20);
    Watch(0.0f, 1);
    Cruise(20);
    Watch(0.0f, 0);  // another car came between
    Cruise(20);
    EXPECT_EQ(stats.TotalOvertake(), 4);
    EXPECT_EQ(overtakes, (std::vector<bool>{false, true, false, false}));
}

TEST_F(RaceStatistics, BelowTheThresholdAndInAFreeRideNothingIsWatched) {
    PlayerRaceStatistics::OvertakeFrame f;
    f.host = host;
    f.speedKmh = 99.0f;
    f.speedMs = 27.5f;
    f.length = 4.2f;
    f.dtl = static_cast<float>(kFrame);
    f.left = 3;
    stats.OvertakeStep(f);
    fx.StepSeconds(0.5);
    EXPECT_EQ(stats.TotalOvertake(), 0);

    ASSERT_TRUE(GameScenario::Instance().SetModeType(GameScenario::EModeType::eFREE));
    stats.SetRace(GameScenario::Instance().Context());
    f.speedKmh = 150.0f;
    f.speedMs = 150.0f / 3.6f;
    stats.OvertakeStep(f);
    stats.HighSpeedCheck(150.0f, 90.0f, 0.02f);
    fx.StepSeconds(0.5);
    EXPECT_EQ(stats.TotalOvertake(), 0);
    EXPECT_TRUE(highSpeed.empty());
    EXPECT_EQ(stats.TotalHighSpeedSeconds(), 0.0f);
}

TEST_F(RaceStatistics, HighSpeedNoticesComeOnCrossingTheThresholdAndTimeCountsAboveIt) {
    struct Step {
        float from, to;
    } steps[] = {{90, 99.9f}, {99.9f, 100}, {100, 130}, {130, 110}, {110, 99}, {99, 95}, {95, 101}};
    for (const Step& s : steps) stats.HighSpeedCheck(s.to, s.from, 0.5f);
    EXPECT_EQ(highSpeed, (std::vector<bool>{true, false, true}));
    EXPECT_FLOAT_EQ(stats.TotalHighSpeedSeconds(), 4 * 0.5f);
    EXPECT_FLOAT_EQ(stats.InstantHighSpeedSeconds(), 0.5f);  // since the last crossing

    stats.MaxSpeed(130.0f);
    stats.MaxSpeed(120.0f);
    stats.SetDistance(812.5f);
    stats.NitroSwitchedOn();
    EXPECT_EQ(stats.MaxReachedSpeed(), 130.0f);
    stats.ResetCounters();
    EXPECT_EQ(stats.MaxReachedSpeed(), 0.0f);
    EXPECT_EQ(stats.TotalHighSpeedSeconds(), 0.0f);
    EXPECT_EQ(stats.InstantHighSpeedSeconds(), 0.0f);
    EXPECT_EQ(stats.DistanceMeters(), 0.0f);
    EXPECT_FALSE(stats.NitroUsed());
}

// --- The same counters driven by the car on a road. ---

class CarStatistics : public TrafficRig {};

TEST_F(CarStatistics, OvertakeAt120IsCountedAboutOneCarLengthLater) {
    std::vector<bool> events;
    car->OnOverTakeEvent().Subscribe([&](bool right) { events.push_back(right); });
    // Off the lane centre, so the right front corner passes through the car's widened box
    // without touching its body.
    PlaceCar(2.6f, Z());
    TrafficCarDouble* passed = AddTraffic(4.94f, Z() + 25.0f, 20.0f, false, 7);
    std::optional<float> seenAt, countedAt;
    for (int i = 0; i < 300 && !countedAt; ++i) {
        Probe::SetSpeedKmh(*car, 120.0f);
        Drive(1, 1.0f, 0.0f);
        if (!seenAt && Probe::RightOvertakeCandidate(*car) == 7) seenAt = Z();
        if (car->GetTotalOvertake() == 1) countedAt = Z();
    }
    ASSERT_TRUE(seenAt);
    ASSERT_TRUE(countedAt);
    const float L = car->GetSize().z;
    // One car length in real seconds, at the game's time scale.
    EXPECT_GT(*countedAt - *seenAt, 0.9f * L);
    EXPECT_LT(*countedAt - *seenAt, 1.6f * L);
    EXPECT_EQ(events, std::vector<bool>{true});
    EXPECT_TRUE(overtake->isPlaying());
    EXPECT_EQ(Knocks(), 0);
    EXPECT_FALSE(car->Crashed());

    // Drive on past it, then meet it again from behind: the same car is not counted twice.
    for (int i = 0; i < 120; ++i) {
        Probe::SetSpeedKmh(*car, 120.0f);
        Drive(1, 1.0f, 0.0f);
    }
    passed->transform()->SetPosition({4.94f, 0.0f, Z() + 25.0f});
    for (int i = 0; i < 180; ++i) {
        Probe::SetSpeedKmh(*car, 120.0f);
        Drive(1, 1.0f, 0.0f);
    }
    EXPECT_EQ(car->GetTotalOvertake(), 1);
    // Below 100 km/h nothing is seen.
    AddTraffic(4.94f, Z() + 10.0f, 10.0f, false, 8);
    passed->gameObject()->SetActive(false);
    for (int i = 0; i < 180; ++i) {
        Probe::SetSpeedKmh(*car, 90.0f);
        Drive(1, 1.0f, 0.0f);
        EXPECT_FALSE(Probe::RightOvertakeCandidate(*car));
    }
    EXPECT_EQ(car->GetTotalOvertake(), 1);
}

TEST_F(CarStatistics, CrossingTheCentreLineRaisesOneEnterAndOneLeave) {
    for (bool twoWay : {true, false}) {
        SCOPED_TRACE(twoWay);
        ASSERT_TRUE(GameScenario::Instance().SetWayType(twoWay ? GameScenario::EWayType::eTWO_WAY
                                                               : GameScenario::EWayType::eONE_WAY));
        UseRace(GameScenario::Instance().Context());
        car->ResetCounters();
        Drive(2, 0.5f, 0.0f);  // the check learns where the car is
        std::vector<bool> events;
        const auto token = car->OnReverseLineEvent().Subscribe([&](bool in) { events.push_back(in); });
        for (int i = 0; i < 300 && X() > -1.67f; ++i) Drive(1, 0.5f, 0.0f, -1.0f);
        Drive(30, 0.5f, 0.0f, 0.0f);
        const float instant = car->GetInstantReverseLineSeconds();
        for (int i = 0; i < 300 && X() < 1.67f; ++i) Drive(1, 0.5f, 0.0f, 1.0f);
        Drive(30, 0.5f, 0.0f, 0.0f);
        if (twoWay) {
            EXPECT_EQ(events, (std::vector<bool>{true, false}));
            EXPECT_GT(instant, 0.5f);
            EXPECT_EQ(car->GetInstantReverseLineSeconds(), 0.0f);
            EXPECT_GE(car->GetTotalReverseLineSeconds(), instant);
        } else {
            EXPECT_TRUE(events.empty());
            EXPECT_EQ(car->GetTotalReverseLineSeconds(), 0.0f);
        }
        car->OnReverseLineEvent().Unsubscribe(token);
    }
}

// The counters run until ResetCounters; a reset of the car or a continue keeps them.
TEST_F(CarStatistics, CountersSurviveResetsAndContinuesUntilResetCounters) {
    car->SetAutomaticTransmission(true);
    car->SetNitroLevel(100.0f);
    car->UseNitro(true);
    Probe::SetSpeedKmh(*car, 99.0f);
    for (int i = 0; i < 120; ++i) Drive(1, 1.0f, 0.0f);
    ASSERT_GT(car->GetMaxReachedSpeed(), 100.0f);
    ASSERT_GT(car->GetTotalHighSpeedSeconds(), 0.0f);
    const int distance = car->GetDistanceMeters();
    ASSERT_GT(distance, 30);
    car->ResetVehicle(true);
    car->StartRace(true);
    EXPECT_TRUE(car->GetNitroUsed());
    EXPECT_GT(car->GetMaxReachedSpeed(), 100.0f);
    EXPECT_GT(car->GetTotalHighSpeedSeconds(), 0.0f);
    EXPECT_GE(car->GetDistanceMeters(), distance);
    car->ResetCounters();
    EXPECT_FALSE(car->GetNitroUsed());
    EXPECT_EQ(car->GetMaxReachedSpeed(), 0.0f);
    EXPECT_EQ(car->GetTotalHighSpeedSeconds(), 0.0f);
    EXPECT_EQ(car->GetDistanceMeters(), 0);
    EXPECT_EQ(car->GetTotalOvertake(), 0);
    EXPECT_EQ(car->GetCollisionCount(), 0);
}

}  // namespace
}  // namespace vd::testing
