/*
 * Runs small scenes through the dynamics world and compares the outcome with values worked out by
 * hand: resting heights, ray distances, inertia and step counts. Each test builds its objects with
 * the fixture's helpers and reads transforms, rigidbodies or wheels back, mostly after advancing
 * the engine with fx.Step. Time moves only in whole frames, each worth 0.02 s of simulation unless
 * a test changes the time scale. The fixture installs the Bullet backend before the test body
 * runs, and one test swaps it for none.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/dynamics/DynamicsWorld.h"
#include "engine/physics/dynamics/Rigidbody.h"
#include "engine/physics/dynamics/WheelCollider.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

// A fresh engine on Bullet, stepping 1/60 s frames at the game's time scale: one physics step of
// 0.02 s a frame.
struct Dynamics : ::testing::Test {
    testkit::EngineFixture fx{1.0 / 60.0, 1.2f};
    Dynamics() { fx.engine().dynamics().SetBackend(CreateBulletDynamicsBackend()); }

    GameObject* Ground(int layer = LayerMask::NameToLayer("Asphalt")) {
        GameObject* g = GameObject::Create("Ground");
        g->SetLayer(layer);
        auto* box = g->AddComponent<BoxCollider>();
        box->size = Vector3{200, 1, 200};
        // The box is 1 high and centred at -0.5, so its top face lies at y = 0 and a y coordinate
        // can be read as the height above the ground.
        g->transform()->SetPosition({0, -0.5f, 0});
        return g;
    }
    GameObject* Crate(const Vector3& at, float mass = 10) {
        GameObject* c = GameObject::Create("Crate");
        c->AddComponent<BoxCollider>();
        auto* rb = c->AddComponent<Rigidbody>();
        rb->SetMass(mass);
        c->transform()->SetPosition(at);
        return c;
    }
    // A 1,000 kg box on four wheels of radius 0.3 with 0.2 m of travel.
    GameObject* Cart(std::vector<WheelCollider*>& wheels) {
        GameObject* car = GameObject::Create("Cart");
        auto* rb = car->AddComponent<Rigidbody>();
        rb->SetMass(1000);
        // Pins the centre of mass to the cart's origin. Left unset it would follow the body box,
        // whose centre is 0.2 higher.
        rb->SetCenterOfMass({0, 0, 0});
        GameObject* body = GameObject::Create("Body", car->transform());
        body->AddComponent<BoxCollider>()->size = Vector3{1.6f, 0.6f, 4.0f};
        // The box is 0.6 high and centred 0.2 up, so its underside is 0.1 below the cart's origin.
        // At the resting height of 0.4 that leaves 0.3 of clearance, and only the wheels carry the
        // cart.
        body->transform()->SetLocalPosition({0, 0.2f, 0});
        for (float x : {-0.8f, 0.8f})
            for (float z : {1.3f, -1.3f}) {
                GameObject* w = GameObject::Create("Wheel", car->transform());
                w->transform()->SetLocalPosition({x, 0, z});
                auto* wc = w->AddComponent<WheelCollider>();
                wc->SetRadius(0.3f);
                wc->SetSuspensionDistance(0.2f);
                wc->SetSuspensionSpring({30000, 3000, 0.5f});
                wc->SetForwardFriction({1, 3000, 2, 2000, 1});
                wc->SetSidewaysFriction({1, 3000, 2, 2000, 1});
                wheels.push_back(wc);
            }
        car->transform()->SetPosition({0, 0.45f, 0});
        return car;
    }
};

TEST_F(Dynamics, TheFrameRunsItsFixedStepsFromTheScaledTime) {
    // 1/60 s at 1.2 is one 0.02 s step a frame, without drifting a step early or late.
    const auto before = fx.engine().dynamics().StepCount();
    fx.Step(600);
    EXPECT_EQ(fx.engine().dynamics().StepCount() - before, 600u);
    // At time scale 0.6 a step is due every other frame.
    Time::SetTimeScale(0.6f);
    const auto half = fx.engine().dynamics().StepCount();
    fx.Step(100);
    // Each frame now adds 1/60 * 0.6 = 0.01 s, half a step, so 100 frames give 50 steps. The
    // margin of one covers time left over when the scale changed.
    EXPECT_NEAR(static_cast<double>(fx.engine().dynamics().StepCount() - half), 50.0, 1.0);
}

TEST_F(Dynamics, ABodyFallsRestsOnTheGroundAndTellsTheTouchOnce) {
    GameObject* ground = Ground();
    GameObject* crate = Crate({0, 3, 0});
    auto* rb = crate->GetComponent<Rigidbody>();
    std::vector<Collision> touches;
    // The handler copies each Collision, so the contacts can be examined after the run. The 240
    // frames are 4.8 s, enough to fall 2.5 and settle; a touch reported again while resting would
    // push the count above one.
    rb->OnCollisionEnter.Subscribe([&](const Collision& c) { touches.push_back(c); });
    fx.Step(240);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.03f);
    EXPECT_LT(rb->velocity().magnitude(), 0.05f);
    ASSERT_EQ(touches.size(), 1u);
    ASSERT_FALSE(touches[0].contacts.empty());
    const ContactPoint& p = touches[0].contacts.front();
    EXPECT_EQ(p.thisCollider.get(), crate->GetComponent<BoxCollider>());
    EXPECT_EQ(p.otherCollider.get(), ground->GetComponent<BoxCollider>());
    EXPECT_EQ(p.otherLayer, LayerMask::NameToLayer("Asphalt"));
    EXPECT_GT(p.normal.y, 0.9f);  // from the ground towards the crate
}

TEST_F(Dynamics, RaysSeeTheMaskedLayersAndLeaveOutTheAskingBody) {
    Ground();
    GameObject* crate = Crate({0, 2, 0});
    crate->GetComponent<Rigidbody>()->SetKinematic(true);
    DynamicsHit hit;
    auto& world = fx.engine().dynamics();
    // No frame is stepped before the rays, so the queries must find the colliders where they were
    // just placed. The crate's top is at 2 + 0.5 = 2.5, which from y = 10 gives the distance 7.5.
    ASSERT_TRUE(world.Raycast({0, 10, 0}, {0, -1, 0}, hit, 100));
    EXPECT_EQ(hit.collider.get(), crate->GetComponent<BoxCollider>());
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    ASSERT_TRUE(world.Raycast({0, 10, 0}, {0, -1, 0}, hit, 100, LayerMask::kDefaultRaycastLayers,
                              crate->GetComponent<Rigidbody>()));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_EQ(hit.layer, LayerMask::NameToLayer("Asphalt"));
    EXPECT_FALSE(world.Raycast({0, 10, 0}, {0, -1, 0}, hit, 100, LayerMask::GetMask({"Gravel"})));
    EXPECT_FALSE(world.Raycast({0, 10, 0}, {0, 0, 0}, hit, 100));
}

TEST_F(Dynamics, MassPropertiesFollowTheCollidersUntilSet) {
    GameObject* crate = Crate({0, 5, 0}, 12);
    crate->GetComponent<BoxCollider>()->size = Vector3{1, 2, 3};
    crate->GetComponent<BoxCollider>()->center = Vector3{0, 1, 0};
    fx.Step();
    auto* rb = crate->GetComponent<Rigidbody>();
    // The collider's own offset moves the centre of mass up by 1. The inertia below is taken about
    // that centre: x gives 4 + 9 = 13, where an axis through the crate's origin would add 12 * 1²
    // and give 25.
    EXPECT_NEAR(rb->centerOfMass().y, 1.0f, 1e-5f);
    // A solid box: m/12 (b² + c²) about each axis.
    EXPECT_NEAR(rb->inertiaTensor().x, 12.0f / 12.0f * (4 + 9), 1e-3f);
    EXPECT_NEAR(rb->inertiaTensor().y, 12.0f / 12.0f * (1 + 9), 1e-3f);
    rb->SetInertiaTensor(Vector3{1, 2, 3});
    EXPECT_EQ(rb->inertiaTensor().z, 3.0f);
}

TEST_F(Dynamics, NonFiniteInputNeverReachesTheSimulation) {
    Ground();
    GameObject* crate = Crate({0, 0.5f, 0});
    auto* rb = crate->GetComponent<Rigidbody>();
    LogCapture log;
    rb->AddForce({NAN, 0, 0});
    rb->AddForceAtPosition({1, 0, 0}, {INFINITY, 0, 0});
    rb->SetVelocity({0, NAN, 0});
    rb->SetCenterOfMass({NAN, 0, 0});
    fx.Step(10);
    const Vector3 p = crate->transform()->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_TRUE(log.Contains("non-finite"));
}

TEST_F(Dynamics, WheelsCarryTheWeightAtTheirTargetAndDriveBrakeAndStop) {
    Ground();
    std::vector<WheelCollider*> wheels;
    GameObject* cart = Cart(wheels);
    fx.Step(180);
    auto* rb = cart->GetComponent<Rigidbody>();
    // Each wheel carries a quarter of the weight with half its travel compressed: the centre sits
    // radius + half the travel above the ground.
    for (WheelCollider* w : wheels) {
        EXPECT_NEAR(w->sprungMass(), 250.0f, 1.0f);
        EXPECT_TRUE(w->isGrounded());
    }
    EXPECT_NEAR(cart->transform()->position().y, 0.3f + 0.1f, 0.02f);
    EXPECT_LT(rb->velocity().magnitude(), 0.05f);

    for (WheelCollider* w : wheels) w->SetMotorTorque(400);
    fx.Step(150);  // three seconds
    const float speed = rb->velocity().z;
    // Four wheels at 400 / 0.3 push with about 5,300 N, or 16 m/s after three seconds without
    // losses; the bound of 4 asks only for clear forward motion.
    EXPECT_GT(speed, 4.0f);
    EXPECT_NEAR(rb->velocity().x, 0.0f, 0.2f);
    WheelHit hit;
    ASSERT_TRUE(wheels[0]->GetGroundHit(hit));
    EXPECT_GT(hit.forwardSlip, 0.0f);  // a driven tyre runs ahead of the ground
    EXPECT_GT(wheels[0]->rpm(), 0.0f);

    for (WheelCollider* w : wheels) {
        w->SetMotorTorque(0);
        w->SetBrakeTorque(3000);
    }
    fx.Step(250);
    EXPECT_LT(rb->velocity().magnitude(), 0.05f);
    EXPECT_EQ(wheels[0]->rpm(), 0.0f);
    LogCapture log;
    wheels[0]->SetMotorTorque(NAN);
    EXPECT_EQ(wheels[0]->motorTorque(), 0.0f);
    EXPECT_TRUE(log.Contains("non-finite"));
}

TEST_F(Dynamics, TheNullBackendKeepsStateAndSimulatesNothing) {
    fx.engine().dynamics().SetBackend(nullptr);
    GameObject* crate = Crate({0, 3, 0});
    auto* rb = crate->GetComponent<Rigidbody>();
    rb->SetVelocity({1, 2, 3});
    fx.Step(30);
    // Thirty frames are 0.6 s, in which a simulated body with this velocity would have moved.
    // Position and velocity stay as written, and a ray straight through the crate finds nothing.
    EXPECT_EQ(crate->transform()->position().y, 3.0f);
    EXPECT_EQ(rb->velocity().y, 2.0f);
    DynamicsHit hit;
    EXPECT_FALSE(fx.engine().dynamics().Raycast({0, 10, 0}, {0, -1, 0}, hit, 100));
}

}  // namespace
