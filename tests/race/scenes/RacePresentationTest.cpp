/*
 * Loads race scenes without a window, on the null render backend, and checks what the player would
 * see: cameras, light presets, skid marks and the car's reflections. The fixture resets the store
 * and the scenario, registers the content templates and leaves an endless race without traffic. A
 * test then writes its camera mode, time of day or throttle setting, and only after that calls
 * Load, which builds the scene and fills gm and camera. From there time moves only by stepping the
 * engine, so values compared across a frame are read before and after a step. Crashes and camera
 * changes are triggered directly on the vehicle and the GameManager instead of by input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/cars/CarTemplates.h"
#include "content/lighting/LightingTemplates.h"
#include "content/roads/RoadTemplates.h"
#include "content/traffic/TrafficTemplates.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/RenderServer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "engine/time/Time.h"
#include "profile/PlayerData.h"
#include "race/controller/GameManager.h"
#include "race/controller/GameScenario.h"
#include "race/scenes/RaceScenes.h"
#include "race/links/RoadTrafficWorld.h"
#include "tests/profile/ProfileFixture.h"
#include "vehicle/IVehicleControlInterface.h"
#include "vehicle/looks/PlayerVehicleShaderAdjustment.h"
#include "vehicle/wheels/SkidmarkManager.h"
#include "world/cameras/CameraController.h"
#include "world/environment/EnvManager.h"
#include "world/environment/TimeOfDayManager.h"

namespace vd {
namespace {

using Mode = CameraController::ECameraMode;
using TimeOfDay = GameScenario::ETimeOfDayType;

// Holds the engine and the two scene objects the tests start from. The engine is a member, so it
// exists before SetUp runs and is still there when TearDown resets the time scale.
class RacePresentationTest : public ::testing::Test {
protected:
    // The profile and the scenario are reached through Instance() and outlive a test, so both are
    // reset before the mode and density are set; otherwise the choices of one test would leak into
    // the next.
    void SetUp() override {
        testing::StartOnEmptyStore();
        GameScenario::ResetForTesting();
        // A fixed seed makes draws from the engine's random sequence repeat from run to run, so a
        // failure can be reproduced.
        engine::Random::InitState(7);
        ASSERT_TRUE(CarTemplates::RegisterAll());
        ASSERT_TRUE(RoadTemplates::RegisterAll());
        ASSERT_TRUE(TrafficTemplates::RegisterAll());
        ASSERT_TRUE(LightingTemplates::RegisterAll());
        // Only the callback that places the road pieces is passed, no HUD layout; these tests need
        // none.
        RaceScenes::Register(
            [](std::string_view scene) { RoadTemplates::PlaceScenePieces(scene); });
        ASSERT_TRUE(GameScenario::Instance().SetModeType(GameScenario::EModeType::eINFINITE));
        ASSERT_TRUE(GameScenario::Instance().SetTrafficDensity(0.0f));
    }
    // The time scale is set through a static call and would otherwise carry over into the next
    // test if a race had changed it.
    void TearDown() override { engine::Time::SetTimeScale(1.0f); }

    // Loads the scene and runs its first frame (every Start).
    void Load(const char* scene) {
        ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
        fx.Step();
        gm = engine::FindObjectOfType<GameManager>();
        ASSERT_NE(gm, nullptr);
        ASSERT_NE(gm->Vehicle(), nullptr);
        // The RoadTrafficWorld sits on the GameManager's own object and hands out the race camera,
        // so the camera is found through the race and not by a search of the scene.
        auto* world = gm->gameObject()->GetComponent<RoadTrafficWorld>();
        ASSERT_NE(world, nullptr);
        camera = world->Camera();
        ASSERT_NE(camera, nullptr);
    }

    // A step is 1/60 s, so limits in frames convert directly: 400 frames are about 6.7 s, 60 * 60
    // frames are one minute.
    engine::testkit::EngineFixture fx{1.0 / 60.0, 1.0f};
    // Both pointers belong to the loaded scene. Load sets them again, and anything else taken from
    // an earlier scene must be fetched again too.
    GameManager* gm = nullptr;
    CameraController* camera = nullptr;
};

// Each scene, headless, has what a window draws: one main camera, the race camera, in the
// profile's mode; a sun; the ambient light, fog colour and sky of the preset the race's time of
// day picks; an audio listener; the skid-mark ribbon; the environment.
TEST_F(RacePresentationTest, EverySceneHasOneMainCameraAndThePresetOfTheRacesTimeOfDay) {
    struct Case {
        const char* scene;
        TimeOfDay time;
        int cameraMode;
    };
    const Case cases[] = {
        {"Highway", TimeOfDay::eMORNING, 1},      {"Desert", TimeOfDay::eEVENING, 2},
        {"City", TimeOfDay::eEVENING, 3},         {"HighwayNight", TimeOfDay::eMIDNIGHT, 4},
        {"DesertNight", TimeOfDay::eMIDNIGHT, 2}, {"CityNight", TimeOfDay::eMIDNIGHT, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Both choices must be in place before Load, because the scene picks its preset and camera
        // mode as it starts.
        ASSERT_TRUE(GameScenario::Instance().SetTimeOfDayType(c.time));
        ASSERT_TRUE(PlayerData::Instance().SetCameraMode(c.cameraMode));
        Load(c.scene);

        EXPECT_EQ(engine::CountObjectsOfType<engine::Camera>(), 1);
        ASSERT_NE(engine::Camera::main(), nullptr);
        EXPECT_EQ(engine::Camera::main()->gameObject(), camera->gameObject());
        EXPECT_EQ(static_cast<int>(camera->CameraMode()), c.cameraMode);
        EXPECT_EQ(engine::CountObjectsOfType<CameraController>(), 1);
        EXPECT_EQ(engine::CountObjectsOfType<engine::AudioListener>(), 1);
        ASSERT_NE(camera->AudioListnerObject.get(), nullptr);
        EXPECT_EQ(engine::CountObjectsOfType<SkidmarkManager>(), 1);
        EXPECT_EQ(engine::CountObjectsOfType<EnvManager>(), 1);
        EXPECT_EQ(engine::CountObjectsOfType<TimeOfDayManager>(), 1);

        const TimeOfDayManager* time = TimeOfDayManager::Instance();
        const int expected = static_cast<int>(c.time);
        // Presets come in pairs for a time of day, and integer division drops which of the two was
        // picked: indices 2 and 3 both give 2 / 2 + 1 = 2. Either one of the pair passes.
        EXPECT_EQ(time->GetIndex() / 2 + 1, expected) << "preset " << time->GetIndex();
        const int i = time->GetIndex();
        // Stops the test before the index is used on the preset arrays below.
        ASSERT_LT(i, static_cast<int>(time->AmbientColor.size()));
        EXPECT_EQ(engine::RenderSettings::ambientSkyColor(), time->AmbientColor[i]);
        EXPECT_EQ(engine::RenderSettings::fogColor(), time->FogColor[i]);
        EXPECT_EQ(engine::RenderSettings::skybox(), time->SkyBox[i]);
        // The comparison above would also hold if both skies were null, so the sky is checked on
        // its own.
        EXPECT_NE(engine::RenderSettings::skybox(), nullptr);
        engine::Light* sun = engine::RenderSettings::sun();
        ASSERT_NE(sun, nullptr);
        EXPECT_EQ(sun->type, engine::LightType::Directional);
        EXPECT_FLOAT_EQ(sun->intensity, time->DirectionalLightIntensity[i]);

        // The frame the render server hands a window: this camera, the sun, something to draw.
        engine::RenderServer& render = fx.engine().render();
        EXPECT_EQ(render.mainCamera(), engine::Camera::main());
        EXPECT_NE(std::find(render.lights().begin(), render.lights().end(), sun),
                  render.lights().end());
        ASSERT_NE(render.nullBackend(), nullptr);
        // Set before the step, because the counts read below belong to the frame that step draws.
        render.nullBackend()->KeepItems(true);
        fx.Step();
        const engine::RenderItemCounts& items = render.nullBackend()->lastItems();
        EXPECT_EQ(items.cameras, 1);
        EXPECT_GT(items.lights, 0);
        EXPECT_GT(items.meshes, 0);
        // Compared with an empty list, so that a failure prints the faults themselves.
        EXPECT_EQ(render.nullBackend()->faults(), std::vector<std::string>{});
    }
}

// A career level's own time of day wins over the profile's last choice.
TEST_F(RacePresentationTest, ACareerLevelLightsWithItsOwnTimeOfDay) {
    // Set while the mode is still the endless one from SetUp, so the choice reaches the profile.
    // The evening set below, after the switch to the career, must leave that stored 1 alone.
    ASSERT_TRUE(GameScenario::Instance().SetTimeOfDayType(TimeOfDay::eMORNING));
    ASSERT_TRUE(GameScenario::Instance().SetModeType(GameScenario::EModeType::eCARRIER));
    ASSERT_TRUE(GameScenario::Instance().SetTimeOfDayType(TimeOfDay::eEVENING));
    ASSERT_EQ(PlayerData::Instance().LastTimeOfDay(), 1);
    Load("City");
    // Evening's presets are 2 and 3, so half the index is 1; the profile's stored morning would
    // give 0.
    EXPECT_EQ(TimeOfDayManager::Instance()->GetIndex() / 2, 1);
}

// ChangeCamera cycles high, chase, driver's seat, hood and back to high, stores each in the
// profile, and the camera takes each mode with its near clip plane.
TEST_F(RacePresentationTest, ChangeCameraCyclesTheRaceCamerasModes) {
    ASSERT_TRUE(PlayerData::Instance().SetCameraMode(3));
    Load("Highway");
    ASSERT_EQ(camera->CameraMode(), Mode::Inside);
    // Taken once and kept through the changes: the modes alter this one camera, they do not
    // replace it.
    const engine::Camera* lens = engine::Camera::main();
    struct Step {
        Mode mode;
        float nearClip;
    };
    // Starting from Inside, four calls lead back to Inside, so the wrap from Hood to the first
    // mode is covered as well.
    const Step steps[] = {{Mode::Hood, CameraController::kNearClip},
                          {Mode::RudavadUzori, CameraController::kWideNearClip},
                          {Mode::Outside, CameraController::kWideNearClip},
                          {Mode::Inside, CameraController::kNearClip}};
    for (const Step& s : steps) {
        gm->ChangeCamera();
        fx.Step();
        // The mode is held in three places, the camera, the profile and the vehicle, and they must
        // agree after a change.
        EXPECT_EQ(camera->CameraMode(), s.mode);
        EXPECT_EQ(PlayerData::Instance().CameraMode(), static_cast<int>(s.mode));
        EXPECT_EQ(gm->Vehicle()->CameraMode(), static_cast<int>(s.mode));
        EXPECT_FLOAT_EQ(lens->nearClipPlane, s.nearClip);
    }
}

// The camera follows the car's anchors with the car's follow data: in the high view it sits
// over the road's middle, the car's top offsets added.
TEST_F(RacePresentationTest, TheHighViewReadsTheCarsFollowData) {
    ASSERT_TRUE(PlayerData::Instance().SetCameraMode(1));
    Load("Highway");
    IVehicleControlInterface* car = gm->Vehicle();
    // Held by reference, so the Shake used below is the one after the three steps, not the one at
    // load.
    CameraFollowData& follow = car->GetCameraFollowData();
    fx.Step(3);
    const engine::Transform* top = car->GetTopCamTransform();
    ASSERT_NE(top, nullptr);
    const engine::Vector3 at = camera->transform()->position();
    const engine::Vector3 anchor = top->position();
    // The car's own x plays no part: sideways the camera leaves the middle of the road only by the
    // shake.
    EXPECT_NEAR(at.x, follow.Shake.x, 1e-3f);
    EXPECT_NEAR(at.y, anchor.y + camera->Height + follow.TFRacer.CameraHeight + follow.Shake.y,
                1e-3f);
    // Distance sets the camera back from the anchor and CameraFar is added, so a positive
    // CameraFar brings it closer: 10 back and 2 added leave it 8 behind.
    EXPECT_NEAR(at.z, anchor.z - camera->Distance + follow.TFRacer.CameraFar + follow.Shake.z,
                1e-3f);
}

// The floating origin: when the car passes z 200 everything moves back 400 m in one frame; the
// camera keeps its place behind the car, the listener keeps its distance to the camera, and the
// skid marks move with the road.
TEST_F(RacePresentationTest, TheOriginShiftMovesCameraListenerAndSkidMarksWithTheCar) {
    ASSERT_TRUE(PlayerData::Instance().SetCameraMode(2));
    ASSERT_TRUE(PlayerData::Instance().SetAutomaticThrottle(true));
    Load("Desert");
    ASSERT_TRUE(
        fx.StepUntil([&] { return gm->GameState() == GameManager::EGameState::eRacing; }, 400));
    IVehicleControlInterface* car = gm->Vehicle();
    engine::Transform* listener = camera->AudioListnerObject.get();
    ASSERT_NE(listener, nullptr);
    SkidmarkManager* marks = SkidmarkManager::Instance();

    bool marked = false;
    float markZ = 0.0f;
    int markAt = -1;
    float lastCarZ = car->GetTrasnform()->position().z;
    float lastGap = 0.0f, lastListenerGap = 0.0f;
    bool shifted = false;
    for (int frame = 0; frame < 60 * 60 && !shifted; ++frame) {
        const float carZ = car->GetTrasnform()->position().z;
        // Placed once, at the first frame past 150, so the mark already exists when the shift
        // comes at 200.
        if (!marked && carZ > 150.0f) {
            markAt =
                marks->AddSkidMark(car->GetTrasnform()->position(), {0.0f, 1.0f, 0.0f}, 1.0f, -1);
            ASSERT_GE(markAt, 0);
            // Read back from the stored mark, not taken from the car, so any offset applied on
            // adding drops out of the later comparison.
            markZ = marks->skidmarks[static_cast<std::size_t>(markAt)].pos.z;
            marked = true;
        }
        // Recorded before the step, so when the loop ends these hold the last frame before the
        // shift.
        lastCarZ = carZ;
        lastGap = camera->transform()->position().z - carZ;
        lastListenerGap = listener->position().z - camera->transform()->position().z;
        fx.Step();
        // Driving only raises z, so a drop of more than 100 can only be the shift: from 200.5 to
        // about -199 is far below 100.5.
        shifted = car->GetTrasnform()->position().z < lastCarZ - 100.0f;
    }
    ASSERT_TRUE(shifted) << "the car never passed z 200";
    ASSERT_TRUE(marked);
    const float carZ = car->GetTrasnform()->position().z;
    // The car also drives during the frame of the shift, hence the tolerance: at 60 m/s it covers
    // 1 m in 1/60 s.
    EXPECT_NEAR(carZ, lastCarZ - 400.0f, 2.0f);
    EXPECT_NEAR(camera->transform()->position().z - carZ, lastGap, 1.0f);
    EXPECT_NEAR(listener->position().z - camera->transform()->position().z, lastListenerGap, 2.0f);
    // A mark does not move by itself, so it must have shifted by exactly 400, without the car's
    // tolerance.
    EXPECT_FLOAT_EQ(marks->skidmarks[static_cast<std::size_t>(markAt)].pos.z, markZ - 400.0f);
}

// The game-over flight flies on from the camera's place and ends in the game-over screen.
TEST_F(RacePresentationTest, ACrashStartsTheCamerasFlightWhichEndsTheRace) {
    ASSERT_TRUE(PlayerData::Instance().SetAutomaticThrottle(true));
    Load("City");
    ASSERT_TRUE(
        fx.StepUntil([&] { return gm->GameState() == GameManager::EGameState::eRacing; }, 400));
    fx.Step(60);
    // The crash is raised on the vehicle's event, without a collision. Its listeners run inside
    // the call, which is why the camera mode can be checked before the next step.
    gm->Vehicle()->OnCrashEvent().Invoke(engine::Vector3{}, {}, true);
    EXPECT_EQ(camera->CameraMode(), Mode::GameOver);
    const float z = camera->transform()->position().z;
    fx.Step(10);
    EXPECT_GT(camera->transform()->position().z, z);
    // Nobody gives any input here, so the race has to reach its end by itself within ten seconds.
    ASSERT_TRUE(fx.StepUntil([&] { return gm->IsGameOver(); }, 60 * 10));
}

// On every map the car takes the road's reflection from the stretch above it and turns it with
// the distance it drives, body and glass alike.
TEST_F(RacePresentationTest, TheCarReflectsTheRoadItDrivesOnAndTurnsTheReflection) {
    ASSERT_TRUE(PlayerData::Instance().SetAutomaticThrottle(true));
    for (const char* scene : {"Highway", "Desert", "City"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        ASSERT_TRUE(
            fx.StepUntil([&] { return gm->GameState() == GameManager::EGameState::eRacing; }, 400));
        // Fetched inside the loop, since each scene brings its own car and materials.
        auto* looks = gm->Vehicle()->GetTrasnform()->gameObject()->GetComponentInChildren<PlayerVehicleShaderAdjustment>();
        ASSERT_NE(looks, nullptr);
        // Both lists must have entries, because front() is called on them below.
        ASSERT_FALSE(looks->CubeMappedBodyMaterials.empty());
        ASSERT_FALSE(looks->CubeMappedGlassMaterials.empty());
        fx.Step(20);  // two look-ups of the road's map
        EXPECT_EQ(looks->CurrentCubeMap(), RoadTemplates::SharedCubeMap());
        for (const auto& material : looks->CubeMappedBodyMaterials)
            EXPECT_EQ(material->GetTexture("_CubeTex"), RoadTemplates::SharedCubeMap());

        const float turn = looks->CubemapXRotation();
        fx.Step(30);
        // The reflection turns with the distance driven, so a standing car would make the next
        // check meaningless.
        ASSERT_GT(gm->Vehicle()->GetSpeedMs(), 1.0f);
        EXPECT_GT(looks->CubemapXRotation(), turn);
        const auto& body = looks->CubeMappedBodyMaterials.front();
        const auto& glass = looks->CubeMappedGlassMaterials.front();
        // The running angle can pass a full turn while the angle read from the matrix cannot, so
        // 370 is brought down to 10 before comparing.
        const float x = std::fmod(looks->CubemapXRotation(), 360.0f);
        EXPECT_NEAR(body->GetMatrix(PlayerVehicleShaderAdjustment::kRotation).rotation().eulerAngles().x, x, 0.05f);
        // The glass has its own matrix at another angle than the body's; only the difference is
        // checked, not its size.
        EXPECT_NE(glass->GetMatrix(PlayerVehicleShaderAdjustment::kRotation).rotation().eulerAngles().x,
                  body->GetMatrix(PlayerVehicleShaderAdjustment::kRotation).rotation().eulerAngles().x);
    }
}

}  // namespace
}  // namespace vd
