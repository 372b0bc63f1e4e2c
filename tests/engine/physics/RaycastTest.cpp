/*
 * Small scenes with distances that can be worked out by hand fix the basic rules of ray queries,
 * layer masks and trigger callbacks. Most tests build boxes through one helper, query or step the
 * world, change a transform or flag, and ask again. Trigger callbacks arrive during a step, so
 * their counters are read after it.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;

namespace {

// Pass a known layer name: an unknown one is looked up as -1, and that would go straight to
// SetLayer.
BoxCollider* Box(const char* name, Vector3 pos, Vector3 size, const char* layer = "Default") {
    auto* go = GameObject::Create(name);
    go->SetLayer(LayerMask::NameToLayer(layer));
    go->transform()->SetPosition(pos);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    return box;
}

TEST(Layers, NamesIndicesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Road"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Asphalt"), 24);
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    // An unknown name adds no bit to the mask.
    EXPECT_EQ(LayerMask::GetMask({"Nope"}), 0);
    EXPECT_EQ(LayerMask::GetMask({"Road", "RoadBarrier"}), (1 << 8) | (1 << 9));
    EXPECT_EQ(LayerMask::LayerToName(12), "PlayerVehicle");
}

TEST(Raycast, NearestHitWithDistancePointAndNormal) {
    testkit::EngineFixture fx;
    Box("far", {0, 0, 20}, {2, 2, 2});
    auto* nearBox = Box("near", {0, 0, 10}, {2, 2, 2});
    RaycastHit hit;
    // The direction has length 5, yet the distance comes back in world units: 10 minus the half
    // extent of 1.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 5}, hit));
    EXPECT_EQ(hit.collider, nearBox);
    EXPECT_FLOAT_EQ(hit.distance, 9.0f);
    EXPECT_EQ(hit.point, (Vector3{0, 0, 9}));
    EXPECT_EQ(hit.normal, (Vector3{0, 0, -1}));
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).size(), 2u);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 8.5f));
}

TEST(Raycast, RulesForOriginsInsideZeroDirectionsMasksAndInactiveBoxes) {
    testkit::EngineFixture fx;
    auto* around = Box("around", {0, 0, 0}, {4, 4, 4});
    auto* road = Box("road", {0, -5, 0}, {16, 1, 16}, "Road");
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));     // starts inside "around"
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, 0, 0}, hit));    // zero direction
    // The mask leaves out the layer of "around", so the ray passes through it to the road below.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 100, LayerMask::GetMask({"Road"})));
    EXPECT_EQ(hit.collider, road);
    around->isTrigger = true;  // triggers are hit
    // Without the mask the trigger wins, since its top at y = 2 is above the road's at -4.5.
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, around);
    around->gameObject()->SetActive(false);
    road->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
}

TEST(Raycast, RotatedAndScaledBoxesFollowTheirTransform) {
    testkit::EngineFixture fx;
    auto* box = Box("b", {0, 0, 10}, {1, 1, 1});
    box->transform()->SetLocalScale({4, 1, 1});
    box->transform()->SetEulerAngles({0, 90, 0});  // the long side now lies along z
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The half length is 4 / 2 = 2, so the face is at 8. The rotation may round, hence the
    // tolerance.
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
    // Moving the transform moves the box for the very next query.
    box->transform()->SetPosition({0, 0, 30});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 28.0f, 1e-4f);
}

// Counts callbacks and remembers the latest box to enter; an exit does not clear it.
class Zone : public Behaviour {
public:
    int enters = 0, exits = 0;
    BoxCollider* last = nullptr;
    void OnTriggerEnter(BoxCollider* other) override {
        ++enters;
        last = other;
    }
    void OnTriggerExit(BoxCollider*) override { ++exits; }
};

TEST(Triggers, EnterAndExitForABoxMovedByItsTransform) {
    testkit::EngineFixture fx;
    auto* zone = Box("tunnel", {0, 0, 50}, {16, 8, 10}, "Tunnel");
    zone->isTrigger = true;
    auto* watcher = zone->gameObject()->AddComponent<Zone>();
    auto* car = Box("car", {0, 0, 0}, {2, 1.5f, 4}, "PlayerVehicle");
    auto* carSide = car->gameObject()->AddComponent<Zone>();
    fx.Step();
    EXPECT_EQ(watcher->enters, 0);
    // The car now spans 46 to 50 and the tunnel 45 to 55.
    car->transform()->SetPosition({0, 0, 48});
    fx.Step();
    EXPECT_EQ(watcher->enters, 1);
    EXPECT_EQ(watcher->last, car);
    EXPECT_EQ(carSide->enters, 1);
    // Staying inside must not raise a second enter.
    fx.Step(3);
    EXPECT_EQ(watcher->enters, 1);
    // The car now spans 68 to 72, clear of the tunnel, and both sides hear the exit.
    car->transform()->SetPosition({0, 0, 70});
    fx.Step();
    EXPECT_EQ(watcher->exits, 1);
    EXPECT_EQ(carSide->exits, 1);
}

}  // namespace
