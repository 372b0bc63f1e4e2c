/*
 * Checks camera projection, scene-wide render settings and particle playback against values worked
 * out by hand. Each test sets up its own engine through the fixture, changes objects or settings
 * and reads the result back directly. Only activation and explicit calls drive the particle test,
 * as no test here steps a frame.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Lifetime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/EngineFixture.h"

using namespace engine;
using engine::testkit::EngineFixture;

namespace {

// Compares each axis with a small tolerance, since projecting and rotating leave rounding errors.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST(Camera, MainCameraAndScreenMapping) {
    EngineFixture fx;
    // Fixes the pixel numbers used below: the centre is (400, 300) and the top edge is y = 600.
    Screen::SetResolution(800, 600);
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject* go = GameObject::Create("Main Camera");
    auto* cam = go->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);  // not tagged
    go->SetTag("MainCamera");
    ASSERT_EQ(Camera::main(), cam);
    EXPECT_EQ(cam->pixelWidth(), 800);
    EXPECT_FLOAT_EQ(cam->aspect(), 800.0f / 600.0f);

    go->transform()->SetPosition({0, 2, 0});
    cam->fieldOfView = 90.0f;
    // Straight ahead lands in the middle; at 45 degrees up, on the top edge.
    ExpectNear(cam->WorldToScreenPoint({0, 2, 10}), {400, 300, 10});
    // With a 90 degree field of view, half the visible height equals the depth: 10 * tan(45) = 10.
    // The camera is at y = 2, so y = 12 touches the top edge. The third number is the depth ahead
    // of the camera.
    ExpectNear(cam->WorldToScreenPoint({0, 12, 10}), {400, 600, 10});
    ExpectNear(cam->ScreenToWorldPoint({400, 600, 10}), {0, 12, 10});
    const Ray ray = cam->ScreenPointToRay({400, 300, 0});
    ExpectNear(ray.direction, {0, 0, 1});
    // The ray starts 0.3 ahead of the camera along its view, not at the camera itself.
    ExpectNear(ray.origin, {0, 2, 0.3f});

    // Turned to face +x, the camera sees +x ahead.
    go->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    ExpectNear(cam->WorldToScreenPoint({5, 2, 0}), {400, 300, 5});

    cam->orthographic = true;
    // The view now reaches a fixed 5 units above and below the camera, the default as the test
    // sets no size. A point 5 above it therefore has viewport height 1.0.
    ExpectNear(cam->WorldToViewportPoint({5, 2 + 5, 0}), {0.5f, 1.0f, 5});
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST(RenderSettings, BelongToTheRunningEngine) {
    // Created outside the block so that it outlives the first engine. A null skybox later then
    // shows that the settings were reset, not that the material had gone.
    auto material = Material::Create(Shader("Skybox/Day"));
    {
        EngineFixture fx;
        EXPECT_FALSE(RenderSettings::fog());
        RenderSettings::SetAmbientSkyColor(Color::red());
        RenderSettings::SetFog(true);
        RenderSettings::SetFogColor(Color::gray());
        RenderSettings::SetSkybox(material);
        auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
        sun->type = LightType::Directional;
        RenderSettings::SetSun(sun);
        EXPECT_EQ(RenderSettings::ambientLight(), Color::red());
        EXPECT_EQ(RenderSettings::skybox(), material);
        EXPECT_EQ(RenderSettings::sun(), sun);
        // The settings must not keep a destroyed light: the sun reads as null right away, without
        // a step.
        Destroy(sun->gameObject());
        EXPECT_EQ(RenderSettings::sun(), nullptr);
    }
    // The first fixture ended with the block above, so this engine starts from default settings.
    EngineFixture fresh;
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
}

TEST(ParticleSystem, PlayAndStopReachChildrenAndActivationRestarts) {
    EngineFixture fx;
    GameObject* root = GameObject::Create("Exhaust");
    auto* parent = root->AddComponent<ParticleSystem>();
    auto* child = GameObject::Create("Flame", root->transform())->AddComponent<ParticleSystem>();
    EXPECT_TRUE(parent->isPlaying());  // plays on awake
    parent->Stop();
    EXPECT_TRUE(child->isStopped());
    // Passing false limits a call to the system itself. The child, started alone here, keeps
    // playing when only its parent is stopped.
    child->Play(false);
    parent->Play(false);
    parent->Stop(false);
    EXPECT_TRUE(child->isPlaying());

    // Asks for 5000 at once; the count ends at maxParticles.
    parent->Emit(5000);
    EXPECT_EQ(parent->particleCount(), parent->maxParticles);
    parent->SetEnableEmission(false);
    EXPECT_FALSE(parent->emission.enabled);

    // Deactivating the root stops the child as well and discards live particles. Activating it
    // again starts playback as on first awake.
    root->SetActive(false);
    EXPECT_TRUE(child->isStopped());
    EXPECT_EQ(parent->particleCount(), 0);
    root->SetActive(true);
    EXPECT_TRUE(child->isPlaying());
}

}  // namespace
