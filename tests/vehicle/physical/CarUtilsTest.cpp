/*
 * Checks how a physical car is cloned into a ghost, a replay car or a bare null vehicle by looking
 * at which components, child objects, colliders and materials the result has. Each test builds a
 * PhysicalCarRig first, because its constructor registers the car template and the ghost material
 * under the names used here. Checks that a part is gone come after a stepped frame. The source car
 * stays available in the rig, so some checks compare the clone with it.
 */
#include <gtest/gtest.h>

#include "engine/core/Lifetime.h"
#include "engine/physics/dynamics/MeshCollider.h"
#include "engine/physics/dynamics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "race/recording/CarPlayer.h"
#include "race/recording/CarRecorder.h"
#include "race/recording/GhostVehicleController.h"
#include "tests/vehicle/physical/PhysicalCarRig.h"
#include "vehicle/physical/CarAntiRollBar.h"
#include "vehicle/physical/CarSoundController.h"
#include "vehicle/physical/CarUtils.h"
#include "vehicle/physical/CarWheel.h"
#include "vehicle/physical/CarWheelController.h"

namespace vd::testing {
namespace {

// Adds up the box and mesh colliders under the object, inactive ones included because of the true
// argument. Wheel colliders are left out, which lets a ghost count 0 here while it still carries
// four of them.
int Colliders(engine::GameObject* go) {
    return static_cast<int>(go->GetComponentsInChildren<engine::BoxCollider>(true).size() +
                            go->GetComponentsInChildren<engine::MeshCollider>(true).size());
}

TEST(CarUtilsGhost, AGhostIsNamedTintedSeeThroughAndKeepsOnlyItsWheelColliders) {
    PhysicalCarRig rig;
    engine::GameObject* ghost = CarUtils::Instance()->CreateGhostCar(rig.object, "Default");
    ASSERT_NE(ghost, nullptr);
    rig.fx.Step();  // removed components go at the end of the frame
    EXPECT_EQ(ghost->name(), "Giulia_Ghost");
    EXPECT_EQ(Colliders(ghost), 0);
    EXPECT_EQ(ghost->GetComponentsInChildren<engine::WheelCollider>(true).size(), 4u);
    EXPECT_GT(Colliders(rig.object), 0);  // the source keeps its own
    for (const char* child : {"Collider", "Positions", "COM", "Exhaust out", "SkidAudio", "Audio"})
        EXPECT_EQ(CarUtils::Child(ghost->transform(), child), nullptr) << child;
    EXPECT_EQ(ghost->GetComponent<CarWheelController>(), nullptr);
    EXPECT_EQ(ghost->GetComponent<CarSoundController>(), nullptr);
    EXPECT_EQ(ghost->GetComponent<CarAntiRollBar>(), nullptr);
    EXPECT_EQ(ghost->GetComponent<Recording::CarRecorder>(), nullptr);
    EXPECT_NE(ghost->GetComponent<Recording::CarPlayer>(), nullptr);
    auto* presentation = ghost->GetComponent<GhostVehicleController>();
    ASSERT_NE(presentation, nullptr);
    EXPECT_EQ(presentation->NonPhysicalVehicleType, GhostVehicleController::ENonPhysicalVehicleType::GHOST);
    // The alpha is a byte scaled to 0..1: 47 / 255 is about 0.184.
    EXPECT_NEAR(presentation->mGhostColor.a, 47.0f / 255.0f, 1e-6f);
    EXPECT_TRUE(ghost->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_TRUE(ghost->GetComponent<CarController>()->IsNonPhysical());
    const auto material = engine::Resources::LoadData<engine::Material>("GhostCarMaterial");
    const auto renderers = ghost->GetComponentsInChildren<engine::Renderer>(true);
    // An empty list would let the loop below pass without comparing a single material.
    ASSERT_FALSE(renderers.empty());
    // Pointers are compared, so each slot must share the one registered material object; an equal
    // copy would fail.
    for (auto* r : renderers)
        for (const auto& m : r->sharedMaterials()) EXPECT_EQ(m.get(), material.get()) << r->gameObject()->name();
}

TEST(CarUtilsGhost, WithoutTheGhostMaterialAGhostKeepsItsOwnAndATemplateMissingPartsClones) {
    PhysicalCarRig rig;
    // Has to follow the rig, whose constructor registers the real material under this same name.
    engine::Resources::RegisterData<int>("GhostCarMaterial", std::make_shared<int>(0));  // not a material
    // Both children leave the source before it is cloned, so the ghost is made from a car that
    // already lacks parts it would otherwise have to strip.
    CarUtils::Instance()->DestroyImmadiateSafe(CarUtils::Child(rig.object->transform(), "Exhaust out"));
    CarUtils::Instance()->DestroyImmadiateSafe(CarUtils::Child(rig.object->transform(), "SkidAudio"));
    // A null object has to be accepted quietly; the cast gives the null a type the call can
    // resolve.
    CarUtils::Instance()->DestroyImmadiateSafe(static_cast<engine::GameObject*>(nullptr));
    engine::GameObject* ghost = CarUtils::Instance()->CreateGhostCar(rig.object, "Default");
    ASSERT_NE(ghost, nullptr);
    auto* body = CarUtils::Child(CarUtils::Child(ghost->transform(), "Giulia"), "BodyMesh");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial()->name(), "Giulia/Body");
    // Nothing is asserted after these frames: the test passes if updates and deferred removals
    // cope with the missing parts.
    rig.fx.Step(3);
}

TEST(CarUtilsReplay, AReplayCarKeepsItsCollidersAndLooksAndReplaysWithSkidMarks) {
    PhysicalCarRig rig;
    engine::GameObject* replay = CarUtils::Instance()->CreateReplayCar(rig.object, "Default");
    ASSERT_NE(replay, nullptr);
    rig.fx.Step();
    EXPECT_EQ(replay->name(), "Giulia_Replay");
    // Compared with the source rather than a fixed number, so a change to the car file does not
    // break the test. Before the step, a collider marked for removal would still be counted.
    EXPECT_EQ(Colliders(replay), Colliders(rig.object));
    EXPECT_NE(replay->GetComponent<CarWheelController>(), nullptr);
    EXPECT_EQ(replay->GetComponent<CarSoundController>(), nullptr);
    EXPECT_EQ(replay->GetComponent<GhostVehicleController>()->NonPhysicalVehicleType,
              GhostVehicleController::ENonPhysicalVehicleType::REPLAY);
    EXPECT_EQ(CarUtils::Child(CarUtils::Child(replay->transform(), "Giulia"), "BodyMesh")
                  ->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial()->name(),
              "Giulia/Body");
    EXPECT_TRUE(replay->GetComponent<CarController>()->IsNonPhysical());
}

TEST(CarUtilsNull, ANullVehicleLosesItsDrivingParts) {
    PhysicalCarRig rig;
    engine::GameObject* bare = nullptr;
    // The vehicle comes from the template path, not from rig.object; the rig is needed because it
    // registers that path. The result arrives through the pointer argument, which therefore starts
    // as null.
    CarUtils::Instance()->LoadNullVehicle(std::string(PhysicalCarTemplates::kPathPrefix) + "Giulia", bare, {5, 0, 0}, {0, 90, 0}, "Default");
    ASSERT_NE(bare, nullptr);
    rig.fx.Step();
    EXPECT_EQ(bare->GetComponent<CarWheelController>(), nullptr);
    EXPECT_EQ(CarUtils::Child(bare->transform(), "Audio"), nullptr);
    EXPECT_EQ(bare->GetComponentsInChildren<CarWheel>(true).size(), 0u);
    EXPECT_TRUE(bare->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(bare->layer(), 0);
    engine::GameObject* none = nullptr;
    // A path with no template leaves the caller's pointer null, which is how a failed load shows.
    CarUtils::Instance()->LoadNullVehicle("PhysicalCars/Nothing", none, {}, {}, "Default");
    EXPECT_EQ(none, nullptr);
}

}  // namespace
}  // namespace vd::testing
