/*
 * Checks when a car's mirror camera runs and which of two materials its mesh shows. SetUp wires
 * the mirror by hand on a bare car; MirrorMaterials holds the on material first and the off one
 * second. SetPartsEnabledState goes by the view and the player's graphics setting, while
 * SetMirrorEnabled switches directly, and its timed form turns the camera off again after a while.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/EngineFixture.h"
#include "profile/Config.h"
#include "tests/profile/ProfileFixture.h"
#include "vehicle/PlayerVehicleController.h"

namespace vd {
namespace {

// The mirror needs nothing of the driving parts: a car shown in the garage (build index 8).
class Mirror : public ::testing::Test {
protected:
    engine::testkit::EngineFixture fx{1.0 / 60.0, Config::Game::TimeScale};
    PlayerVehicleController* car = nullptr;
    engine::MeshRenderer* mesh = nullptr;
    engine::Camera* camera = nullptr;
    engine::MaterialPtr on = engine::Material::Create();
    engine::MaterialPtr off = engine::Material::Create();

    void SetUp() override {
        testing::StartOnEmptyStore();
        fx.LoadScene(8, [](engine::Scene) {});
        auto* root = engine::GameObject::Create("Car");
        auto* mirror = engine::GameObject::Create("Mirror", root->transform());
        mesh = mirror->AddComponent<engine::MeshRenderer>();
        camera = engine::GameObject::Create("MirrorCamera", root->transform())
                     ->AddComponent<engine::Camera>();
        car = root->AddComponent<PlayerVehicleController>();
        car->Mirror = mirror;
        car->MirrorCamera = camera;
        car->MirrorMaterials = {on, off};
    }
    bool CameraOn() const { return camera->gameObject()->activeSelf(); }
};

TEST_F(Mirror, FollowsTheViewAndThePlayersSetting) {
    Config::Game::Graphics::SetMirrorsEnabled(true);
    car->SetPartsEnabledState(0);  // interior
    EXPECT_TRUE(CameraOn());
    EXPECT_EQ(mesh->sharedMaterial(), on);
    car->SetPartsEnabledState(1);  // the exterior view switches it only through a part enabler
    EXPECT_TRUE(CameraOn());
    car->SetMirrorEnabled(false, false);
    EXPECT_FALSE(CameraOn());
    EXPECT_EQ(mesh->sharedMaterial(), off);

    // The setting wins over the view: the same interior state that lit the mirror above now leaves
    // it off.
    Config::Game::Graphics::SetMirrorsEnabled(false);
    car->SetPartsEnabledState(0);
    EXPECT_FALSE(CameraOn());
    EXPECT_EQ(mesh->sharedMaterial(), off);
}

TEST_F(Mirror, GarageShotRendersTheFirstTimeForLongerThanLaterOnes) {
    car->SetMirrorEnabled(true, true);
    EXPECT_EQ(mesh->sharedMaterial(), on);
    // The first shot must still be rendering after 1.2 s and be done by 1.6 s. The second gets a
    // fraction of that and is off within 0.35 s.
    fx.StepSeconds(1.2);
    EXPECT_TRUE(CameraOn());
    fx.StepSeconds(0.4);
    EXPECT_FALSE(CameraOn());

    camera->gameObject()->SetActive(true);
    car->SetMirrorEnabled(true, true);
    fx.StepSeconds(0.35);
    EXPECT_FALSE(CameraOn());
}

TEST_F(Mirror, NeedsBothMaterials) {
    // With one material left the switch does nothing at all: the camera keeps its active state and
    // the mesh stays without a material.
    car->MirrorMaterials.pop_back();
    car->SetMirrorEnabled(false, false);
    EXPECT_TRUE(CameraOn());
    EXPECT_EQ(mesh->sharedMaterial(), nullptr);
}

}  // namespace
}  // namespace vd
