/*
 * Tests both ends of RtmPlayerSync on hand-built cars in an engine stepped at 50 frames a second.
 * A local car turns its transform into states and sends one when it differs enough from the last.
 * A remote car is given states directly, blends towards them, runs on for a limited stretch and
 * adjusts its own speed by a bounded factor. Further tests feed it values that are not finite or
 * are absurd, pass messages through RtmView, check the push-out of overlapping boxes, and follow
 * the car before and after StartSync.
 */
#include "multiplayer/sync/RtmPlayerSync.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/EngineFixture.h"
#include "multiplayer/gameservice/NetworkUtils.h"
#include "multiplayer/gameservice/RtmView.h"
#include "multiplayer/sync/CarEntity.h"
#include "multiplayer/sync/OpponentVehicleController.h"
#include "tests/profile/ProfileFixture.h"
#include "vehicle/PlayerVehicleController.h"

namespace vd {
namespace {

using netproto::PlayerState;
using engine::Vector3;

// A car root with its three pivots, as the car templates have them.
struct Car {
    engine::GameObject* root = nullptr;
    engine::Transform *steer = nullptr, *pitch = nullptr, *roll = nullptr;
    CarEntity* entity = nullptr;
    RtmPlayerSync* sync = nullptr;
    OpponentVehicleController* remote = nullptr;
};

// Builds the pivots as a chain, steering above pitch above roll, so that a turn of one carries
// those below it. The controller's references are set by hand. No frame has run when it returns,
// which is why the tests of remote cars step twice before they use the car.
Car MakeCar(bool local, Vector3 at) {
    Car c;
    c.root = engine::GameObject::Create(local ? "Player" : "Opponent");
    c.root->transform()->SetLocalPosition(at);
    c.steer = engine::GameObject::Create("SteeringRotationPoint")->transform();
    c.steer->SetParent(c.root->transform(), false);
    c.pitch = engine::GameObject::Create("LongitudalRotationPoint")->transform();
    c.pitch->SetParent(c.steer, false);
    c.roll = engine::GameObject::Create("LateralRotationPoint")->transform();
    c.roll->SetParent(c.pitch, false);
    auto* box = c.root->AddComponent<engine::BoxCollider>();
    box->size = {1.8f, 1.4f, 4.0f};
    // A local car gets no opponent controller, so its remote pointer stays null.
    if (!local) {
        c.remote = c.root->AddComponent<OpponentVehicleController>();
        c.remote->SteeringRotationPoint = c.steer;
        c.remote->LongitudalRotationPoint = c.pitch;
        c.remote->LateralRotationPoint = c.roll;
        c.remote->MainCollider = box;
    }
    c.root->AddComponent<RtmView>();
    c.entity = c.root->AddComponent<CarEntity>();
    c.sync = c.root->AddComponent<RtmPlayerSync>();
    c.entity->SetIsLocal(local);
    return c;
}

// Fills in just the sideways and forward position and the speed, leaving the rest at its defaults.
PlayerState At(float x, float z, float speed = 30.0f) {
    PlayerState s;
    s.PositionX = x;
    s.PositionZ = z;
    s.SpeedMs = speed;
    return s;
}

bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class RtmPlayerSyncTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::StartOnEmptyStore();
        // Leaves NetworkUtils without an Rtm instance, so StatesSent counts what the sync hands
        // over even though there is no room to carry it.
        NetworkUtils::ResetForTesting();
    }
    void TearDown() override { NetworkUtils::ResetForTesting(); }
    engine::testkit::EngineFixture run{1.0 / 50.0};
};

TEST_F(RtmPlayerSyncTest, StatesCloserThanTheToleranceAreEqualAndAFlagChangeIsNot) {
    PlayerState a = At(1.0f, 100.0f), b = a;
    b.PositionZ += 0.09f;
    b.SteeringRotationY += 0.09f;
    b.LateralSpeedMs += 50.0f;  // not compared
    EXPECT_TRUE(RtmPlayerSync::IsStatesEqual(a, b));
    // Differences of 0.09 passed as equal above; one of 0.1 in speed is already a change.
    b.SpeedMs += 0.1f;
    EXPECT_FALSE(RtmPlayerSync::IsStatesEqual(a, b));
    b = a;
    b._0_0_Brake_HasNitro_UseNitro_Exhaust_Horn_Explode = PlayerState::kBrake;
    EXPECT_FALSE(RtmPlayerSync::IsStatesEqual(a, b));
}

TEST_F(RtmPlayerSyncTest, AStillCarSendsOnceAndAMovedOneAgainAtTheNextTick) {
    Car car = MakeCar(true, {1.67f, 0.0f, 5.0f});
    run.StepSeconds(1.0);
    EXPECT_EQ(car.sync->StatesSent(), 1);
    EXPECT_FLOAT_EQ(car.sync->LastSentState().PositionX, 1.67f);
    // Five centimetres are within the tolerance, so half a second goes by without a second state.
    car.root->transform()->SetLocalPosition({1.67f, 0.0f, 5.05f});
    run.StepSeconds(0.5);
    EXPECT_EQ(car.sync->StatesSent(), 1);
    car.root->transform()->SetLocalPosition({1.67f, 0.0f, 6.0f});
    // Six frames are enough to reach the next send tick after a move of nearly a metre.
    run.StepSeconds(0.12);
    EXPECT_EQ(car.sync->StatesSent(), 2);
    EXPECT_FLOAT_EQ(car.sync->LastSentState().PositionZ, 6.0f);
}

TEST_F(RtmPlayerSyncTest, AHeldRaceKeepsSendingOnRealTime) {
    Car car = MakeCar(true, {1.67f, 0.0f, 5.0f});
    // The scaled clock all but stands still, so a send timer running on it would not fire during
    // this test.
    engine::Time::SetTimeScale(0.00001f);
    run.Step(2);
    for (int i = 0; i < 5; ++i) {
        car.root->transform()->SetLocalPosition({1.67f, 0.0f, 5.0f + static_cast<float>(i + 1)});
        // Each pass moves the car a metre and waits 0.11 s, long enough for a tick, so five passes
        // give at least five states.
        run.StepSeconds(0.11);
    }
    EXPECT_GE(car.sync->StatesSent(), 5);
}

TEST_F(RtmPlayerSyncTest, ARemoteCarBlendsToAStateThenRunsOnAtMostNineSegmentsAndStaysThere) {
    Car car = MakeCar(false, {3.0f, 0.0f, 0.0f});
    run.Step(2);
    car.remote->StartSync();
    // Starting the controller passes its accumulated offset to the sync. Starting the sync again
    // with 0 removes it, so the positions below come out exact.
    car.sync->StartSync(0.0f);
    // At zero speed the controller adds no movement of its own to the blend.
    car.remote->SetSpeedMs(0.0f);
    car.root->transform()->SetLocalPosition({3.0f, 0.0f, 10.0f});
    car.sync->DeserializeState(At(3.0f, 12.0f, 0.0f));  // two metres from where it shows
    // Half a segment: half way.
    run.SetFrameTime(1.0 / 14.0);
    run.Step();
    EXPECT_NEAR(car.sync->InterpolatedPosition.z, 11.0f, 1e-3f);
    // No further state: the car runs on at most nine segment lengths past the last one,
    // reached 10/7 s after it, and then stays there.
    run.SetFrameTime(1.0 / 50.0);
    run.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(car.sync->InterpolationFraction(), RtmPlayerSync::kMaxFraction);
    // The segment is 2 m long. One length is the blend from 10 to 12 and nine more run past it, so
    // the car stops at 30.
    EXPECT_NEAR(car.sync->InterpolatedPosition.z, 12.0f + 2.0f * 9.0f, 1e-3f);
    const float correction = car.sync->PredictionCorrection();
    EXPECT_GE(correction, RtmPlayerSync::kMinCorrection);
    EXPECT_LE(correction, RtmPlayerSync::kMaxCorrection);
}

TEST_F(RtmPlayerSyncTest, TheDeadReckoningFactorStaysInItsBandWhateverTheError) {
    Car car = MakeCar(false, {3.0f, 0.0f, 0.0f});
    run.Step(2);
    car.remote->StartSync();
    car.remote->SetSpeedMs(40.0f);
    // A peer far ahead, then far behind: the factor pins at its bounds and never leaves them.
    car.sync->DeserializeState(At(3.0f, 5000.0f, 40.0f));
    run.StepSeconds(1.0);
    // A state far ahead asks the car to speed up, which drives the factor to its upper bound; the
    // one far behind drives it to the lower.
    EXPECT_FLOAT_EQ(car.sync->PredictionCorrection(), RtmPlayerSync::kMaxCorrection);
    car.sync->DeserializeState(At(3.0f, -5000.0f, 40.0f));
    run.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(car.sync->PredictionCorrection(), RtmPlayerSync::kMinCorrection);
}

TEST_F(RtmPlayerSyncTest, StatesThatAreNotNumbersOrAbsurdLeaveTheRemoteCarFiniteAndOnTheRoad) {
    Car car = MakeCar(false, {3.0f, 0.0f, 0.0f});
    run.Step(2);
    car.remote->StartSync();
    // A good state first: it puts z at 20, while the bad ones below carry 25, so an unchanged 20
    // shows that nothing was taken from them.
    car.sync->DeserializeState(At(3.0f, 20.0f));
    run.StepSeconds(0.2);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    for (float bad : {nan, inf, -inf}) {
        PlayerState s = At(3.0f, 25.0f);
        s.SpeedMs = bad;
        car.sync->DeserializeState(s);  // ignored whole
        s = At(bad, 25.0f);
        car.sync->DeserializeState(s);
        s = At(3.0f, 25.0f);
        s.SteeringRotationY = bad;
        car.sync->DeserializeState(s);
    }
    EXPECT_FLOAT_EQ(car.sync->ReceivedPosition().z, 20.0f);
    // Huge values are clamped: a car beyond the road's edge is shown on it, at a car's speed.
    PlayerState wild = At(1.0e9f, 30.0f, 1.0e30f);
    wild.LateralSpeedMs = -1.0e30f;
    car.sync->DeserializeState(wild);
    EXPECT_LE(car.remote->GetSpeedMs(), 150.0f);
    EXPECT_GE(car.remote->CurrentLateralSpeedMs(), -150.0f);
    run.StepSeconds(3.0);
    const Vector3 p = car.root->transform()->localPosition();
    EXPECT_TRUE(Finite(p));
    EXPECT_LE(std::fabs(p.x), PlayerVehicleController::kRoadEdge);
    EXPECT_TRUE(std::isfinite(car.sync->PredictionCorrection()));
    EXPECT_GE(car.remote->GetDistanceMeters(), 0);
}

TEST_F(RtmPlayerSyncTest, FramesReachTheSyncThroughItsViewOnlyAsCarStates) {
    Car car = MakeCar(false, {3.0f, 0.0f, 0.0f});
    run.Step(2);
    auto* view = car.root->GetComponent<RtmView>();
    const float before = car.sync->ReceivedPosition().z;
    // Calls the view directly, without the room's routing, to show that the sync passes over
    // messages that are not car states.
    view->OnMessageToView(false, "peer", netproto::Message{netproto::ReadyInfo{}});
    EXPECT_FLOAT_EQ(car.sync->ReceivedPosition().z, before);
    PlayerState s = At(2.0f, 40.0f);
    s._0_0_Brake_HasNitro_UseNitro_Exhaust_Horn_Explode = PlayerState::kHasNitro;
    view->OnMessageToView(false, "peer", netproto::Message{s});
    EXPECT_FLOAT_EQ(car.sync->ReceivedPosition().z, 40.0f);
    EXPECT_TRUE(car.sync->HasNitro);
    // The nitro flag in the state also fills the remote car's nitro level.
    EXPECT_FLOAT_EQ(car.remote->GetNitroLevel(), 100.0f);
}

// (opponent min, opponent max) against a player box from (0,0,0) to (2,1.5,4).
struct PushCase {
    const char* what;
    Vector3 oMin, oMax;
    Vector3 push;
};

TEST_F(RtmPlayerSyncTest, ThePushOutTable) {
    const Vector3 pMin{0, 0, 0}, pMax{2, 1.5f, 4};
    // The smaller correction wins. Along z it is the overlap plus 0.2, so 0.1 m deep gives 0.3 and
    // 0.5 m gives 0.7. In the third case the sideways overlap is 2 - 0.5 = 1.5, above 0.3, so z is
    // used; in the fourth 0.1 is below 2.2, so x is. The sign of x follows the side the opponent
    // is on.
    const PushCase cases[] = {
        {"apart", {3, 0, 0}, {5, 1.5f, 4}, {0, 0, 0}},
        // 0.5 m into the box from behind, 0.1 m sideways: |Ex| 0.1 is not above |Iz| 0.7.
        {"behind, a little sideways", {-1.9f, 0, -3.5f}, {0.1f, 1.5f, 0.5f}, {0.1f, 0, 0}},
        // From the right, deep sideways, just touching from behind: pushed back along z.
        {"from the right, deep", {0.5f, 0, -3.9f}, {2.5f, 1.5f, 0.1f}, {0, 0, 0.3f}},
        {"from the right, shallow", {1.9f, 0, -2}, {3.9f, 1.5f, 2}, {-0.1f, 0, 0}},
        {"touching edges count", {2, 0, 0}, {4, 1.5f, 4}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const Vector3 got = RtmPlayerSync::PushOut(c.oMin, c.oMax, pMin, pMax);
        EXPECT_NEAR(got.x, c.push.x, 1e-5f) << c.what;
        EXPECT_NEAR(got.y, c.push.y, 1e-5f) << c.what;
        EXPECT_NEAR(got.z, c.push.z, 1e-5f) << c.what;
    }
}

TEST_F(RtmPlayerSyncTest, BeforeTheStartTheCarRollsByItselfAndTheSyncOnlyFollowsInTheBackground) {
    Car car = MakeCar(false, {3.0f, 0.0f, 0.0f});
    run.Step(2);
    car.sync->DeserializeState(At(3.0f, 50.0f));
    run.StepSeconds(1.0);
    const float z = car.root->transform()->localPosition().z;
    // The state at z 50 does not pull the car: it has rolled for one second at its minimum speed.
    // The margin takes in the two frames run before.
    EXPECT_NEAR(z, OpponentVehicleController::Conf::MinSpeedMs * 1.0f, 0.5f);
    EXPECT_NE(car.remote->SyncPositionOffset(), 0.0f);
    EXPECT_FALSE(car.sync->Started());
    car.remote->StartSync();
    EXPECT_TRUE(car.sync->Started());
    // The distance gathered while the car rolled by itself is handed to the sync at the start.
    EXPECT_FLOAT_EQ(car.sync->SyncOffset(), car.remote->SyncPositionOffset());
}

}  // namespace
}  // namespace vd
