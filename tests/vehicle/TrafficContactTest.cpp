#include <gtest/gtest.h>

#include <cmath>

#include "TrafficRig.h"

namespace vd::testing {
namespace {

using Probe = PlayerVehicleControllerProbe;

class TrafficContact : public TrafficRig {
protected:
    // Speed the car is left with by the first knock (read inside the crash event).
    void WatchFirstKnock() {
        car->OnCrashEvent().Subscribe([this](engine::Vector3 impact, const std::vector<Config::CollisionInfo>&, bool) {
            if (impact.sqrMagnitude() > 3.0f && !knockSpeed) knockSpeed = car->GetSpeedMs();
        });
    }
    // The speed a rear-end at v0 into a car of 1500 kg doing u0 leaves, when it is not gentle.
    float HardRearEndSpeed(float v0, float u0) const {
        const float M = setup->Mass;
        const float b = (u0 * 1500.0f + v0 * M) / (1500.0f + M);
        const float u = u0 - 0.05f;
        return (b + 4.0f * u) / 5.0f;
    }
    std::optional<float> knockSpeed;
};

TEST_F(TrafficContact, RearEndAtThirtyIntoTwentyIsOneSmallCrash) {
    WatchFirstKnock();
    TrafficCarDouble* slow = AddTraffic(1.67f, Z() + 12.0f, 20.0f);
    Probe::SetSpeedKmh(*car, 30.0f * 3.6f);
    float beforeContact = car->GetSpeedMs();
    for (int i = 0; i < 120 && slow->backCollisions == 0; ++i) {
        beforeContact = car->GetSpeedMs();
        Drive(1, 1.0f, 0.0f);
    }
    ASSERT_EQ(slow->backCollisions, 1);
    ASSERT_TRUE(knockSpeed);
    EXPECT_NEAR(*knockSpeed, HardRearEndSpeed(beforeContact, 20.0f), 0.05f);
    EXPECT_NEAR(impacts.back().z, beforeContact - 20.0f, 0.05f);
    EXPECT_LT(impacts.back().sqrMagnitude(), PlayerVehicleContactModel::kBigCrashImpact2);
    EXPECT_TRUE(smallCrash->isPlaying());
    ASSERT_EQ(lastRecords.size(), 1u);
    EXPECT_EQ(lastRecords[0].Type(), 0);
    EXPECT_LT(lastRecords[0].Distance(), 0.0f);

    Drive(60, 1.0f, 0.0f);  // the bumped car pulls away at the shared speed
    EXPECT_EQ(Knocks(), 1);
    EXPECT_FALSE(car->Crashed());
    for (bool crashed : crashedFlags) EXPECT_FALSE(crashed);
}

TEST_F(TrafficContact, HeadOnIsABigCrashThatHoldsTheCar) {
    TrafficCarDouble* oncoming = AddTraffic(1.67f, Z() + 40.0f, 25.0f, true);
    Probe::SetSpeedKmh(*car, 30.0f * 3.6f);
    float crashSpeed = 0.0f;
    for (int i = 0; i < 120 && !car->Crashed(); ++i) {
        crashSpeed = car->GetSpeedMs();
        Drive(1, 1.0f, 0.0f);
    }
    ASSERT_TRUE(car->Crashed());
    ASSERT_FALSE(crashedFlags.empty());
    EXPECT_TRUE(crashedFlags.back());
    EXPECT_GT(impacts.back().sqrMagnitude(), PlayerVehicleContactModel::kBigCrashImpact2);
    EXPECT_NEAR(impacts.back().z, crashSpeed + 25.0f, 0.05f);
    EXPECT_TRUE(bigCrash->isPlaying());
    EXPECT_TRUE(car->GetExplosionActive());
    EXPECT_NEAR(explosion->localPosition().z, 1.0f + 0.1f * crashSpeed - 0.6f, 1e-4f);
    // The crashed car stands: no speed, no travel, no more contact tests.
    const std::size_t events = impacts.size();
    oncoming->gameObject()->SetActive(false);
    const float z = Z();
    Drive(30, 1.0f, 0.0f, 0.5f);
    EXPECT_EQ(car->GetSpeedMs(), 0.0f);
    EXPECT_FLOAT_EQ(Z(), z);
    EXPECT_EQ(impacts.size(), events);
    car->ResetVehicle(true);
    EXPECT_FALSE(car->Crashed());
}

// Following gently (b - u at most 0.75) pushes the car ahead: it keeps the pace it is given, its
// chain weighs on the car and the steering shrinks to a quarter. A multiplayer race never pushes.
TEST_F(TrafficContact, GentleFollowPushesExceptInMultiplayer) {
    for (bool multiplayer : {false, true}) {
        SCOPED_TRACE(multiplayer);
        ASSERT_TRUE(GameScenario::Instance().SetModeType(multiplayer ? GameScenario::EModeType::eMULTIPLAYER
                                                                     : GameScenario::EModeType::eINFINITE));
        UseRace(GameScenario::Instance().Context());
        PlaceCar(1.67f, Z());
        knockSpeed.reset();
        WatchFirstKnock();
        std::optional<float> contactSpeed;
        car->OnCrashEvent().Subscribe([&](engine::Vector3, const std::vector<Config::CollisionInfo>& list, bool) {
            if (!contactSpeed && !list.empty() && list[0].Distance() < 0.0f) contactSpeed = car->GetSpeedMs();
        });
        Probe::SetSpeedKmh(*car, 20.3f * 3.6f);
        TrafficCarDouble* ahead = AddTraffic(1.67f, Nose() + 0.1f + 2.25f, 20.0f, false, multiplayer ? 2 : 1);
        for (int i = 0; i < 60 && ahead->backCollisions == 0; ++i) {
            Probe::SetSpeedKmh(*car, 20.3f * 3.6f);
            Drive(1, 0.5f, 0.0f);
        }
        ASSERT_GE(ahead->backCollisions, 1);
        EXPECT_EQ(Knocks(), 0);
        if (multiplayer) {
            EXPECT_EQ(ahead->pushes, 0);
            ASSERT_TRUE(contactSpeed);
            EXPECT_NEAR(*contactSpeed, 20.0f - 0.05f, 1e-3f);
            EXPECT_EQ(car->GetEngagedMass(), 0.0f);
        } else {
            EXPECT_EQ(ahead->pushes, 1);
            EXPECT_EQ(ahead->pusher, static_cast<IVehicleInterface*>(car));
            EXPECT_EQ(car->GetEngagedMass(), 1500.0f);
            EXPECT_EQ(car->GetEngagedFriction(), 8.0f);
            // Held a little beyond contact while throttling; the steering is quartered.
            for (int i = 0; i < 10; ++i) Drive(1, 0.5f, 0.0f, 1.0f);
            EXPECT_GT(ahead->pushes, 5);
            EXPECT_LE(car->GetLateralSteer(), 0.25f + 1e-4f);
        }
        ahead->gameObject()->SetActive(false);
        Drive(5, 0.0f, 0.0f);
    }
}

TEST_F(TrafficContact, SteeringIntoACarAlongsideStopsBesideIt) {
    Probe::SetSpeedKmh(*car, 72.0f);
    const float W = car->GetSize().x;
    // Level with the car, a little ahead so that even the front-corner ray (one frame's travel
    // ahead of the nose) meets it.
    TrafficCarDouble* right = AddTraffic(1.67f + W / 2.0f + 0.05f + 1.0f, Z() + 0.4f, 20.0f);
    for (int i = 0; i < 60; ++i) {
        Probe::SetSpeedKmh(*car, 72.0f);
        right->speed = car->GetSpeedMs();
        Drive(1, 0.3f, 0.0f, 0.6f);
    }
    const float nearSide = right->transform()->position().x - right->width / 2.0f;
    EXPECT_NEAR(X() + W / 2.0f, nearSide - 0.0005f, 1e-3f);
    ASSERT_FALSE(right->lateralSides.empty());
    EXPECT_EQ(right->lateralSides.back(), -1);
    EXPECT_EQ(right->brakes, 0);
    EXPECT_EQ(Knocks(), 0);  // a side contact is no small crash
    ASSERT_FALSE(lastRecords.empty());
    EXPECT_EQ(lastRecords.back().Type(), 1);
    EXPECT_EQ(lastRecords.back().Type2(), 2);
}

TEST_F(TrafficContact, ACarBesideOnlyTheRearHalfIsMadeToBrakeInsteadOfBlocking) {
    Probe::SetSpeedKmh(*car, 72.0f);
    const float W = car->GetSize().x;
    TrafficCarDouble* right = AddTraffic(1.67f + W / 2.0f + 0.05f + 1.0f, Z() - 3.6f, 20.0f);
    int rearHalf = 0;
    for (int i = 0; i < 40; ++i) {
        Probe::SetSpeedKmh(*car, 72.0f);
        right->speed = car->GetSpeedMs();
        Drive(1, 0.3f, 0.0f, 0.6f);
        for (const auto& r : lastRecords) rearHalf += r.Type() == 1 && r.Type2() == 1 ? 1 : 0;
    }
    EXPECT_GT(rearHalf, 0);
    EXPECT_GT(right->brakes, 0);
    // Not held: the car slides on past the other car's side.
    EXPECT_GT(X() + W / 2.0f, right->transform()->position().x - right->width / 2.0f);
}

TEST_F(TrafficContact, ACarOnTheLeftHearsOfTheContactOnlyWhenSteeredInto) {
    Probe::SetSpeedKmh(*car, 72.0f);
    const float W = car->GetSize().x;
    TrafficCarDouble* left = AddTraffic(1.67f - W / 2.0f - 0.005f - 1.0f, Z(), 20.0f, false, 1);
    TrafficCarDouble* right = AddTraffic(1.67f + W / 2.0f + 0.005f + 1.0f, Z(), 20.0f, false, 2);
    for (int i = 0; i < 5; ++i) {
        Probe::SetSpeedKmh(*car, 72.0f);
        left->speed = right->speed = car->GetSpeedMs();
        Drive(1, 0.3f, 0.0f, 0.0f);
    }
    EXPECT_TRUE(left->lateralSides.empty());
    ASSERT_FALSE(right->lateralSides.empty());
    EXPECT_EQ(right->lateralSides.back(), -1);
    ASSERT_EQ(lastRecords.size(), 2u);
    EXPECT_EQ(lastRecords[0].Type(), -1);
    EXPECT_EQ(lastRecords[1].Type(), 1);
}

// Nothing is touched when the lookup knows no car behind the collider.
TEST_F(TrafficContact, AHitOnAColliderOfNoCarChangesNothing) {
    lookup->findsNone = true;
    TrafficCarDouble* slow = AddTraffic(1.67f, Z() + 8.0f, 20.0f);
    Probe::SetSpeedKmh(*car, 30.0f * 3.6f);
    Drive(90, 1.0f, 0.0f);
    EXPECT_EQ(slow->backCollisions, 0);
    EXPECT_EQ(Knocks(), 0);
    EXPECT_FALSE(car->Crashed());
    EXPECT_FALSE(impacts.empty());  // the records were still published
}

}  // namespace
}  // namespace vd::testing
