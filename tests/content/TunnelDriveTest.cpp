/*
 * Drives a car through a three-piece tunnel and checks how light, traffic lamps and chase camera
 * respond. SetUp builds the scene in the fixture's engine, Drive moves both cars and steps the
 * engine frame by frame, and the test reads the rows Drive returns. Scenario, sun, player vehicle
 * and colliders are registered in shared places, so SetUp starts from a reset scenario and
 * TearDown withdraws the vehicle and colliders.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/LightingTemplates.h"
#include "content/RoadTemplates.h"
#include "content/TrafficTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "race/GameScenario.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/race/RaceFakes.h"
#include "world/cameras/CameraController.h"
#include "world/environment/EnvManager.h"
#include "world/environment/TimeOfDayManager.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/AIVehicleBackLights.h"
#include "world/traffic/VehicleManager.h"

namespace vd {
namespace {

// One frame of the drive.
struct Row {
    // Seconds since the drive began, taken at the end of the frame, so the first row holds 1/60
    // and not 0.
    double time = 0;
    float carZ = 0, ambient = 0, sun = 0, backLamp = 0, headLamp = 0;
    engine::Vector3 cameraPosition, cameraEuler;
    bool inTunnel = false;
};

// A morning drive at 30 m/s through the city's tunnel: the car and a traffic car beside it are
// moved by transform through the tunnel's light zones while the chase camera follows. Each frame
// goes to a trace file (tunnel_drive.csv in the test's folder) and into the rows checked below.
class TunnelDriveTest : public ::testing::Test {
protected:
    // Sets both the engine's step and the distance the cars move, so the two can't drift apart. At
    // 30 m/s a frame covers 0.5 m.
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr float kSpeed = 30.0f;

    void SetUp() override {
        // The scenario is one shared instance, so it is reset before morning is chosen and nothing
        // from an earlier test carries over.
        testing::StartOnEmptyStore();
        GameScenario::ResetForTesting();
        ASSERT_TRUE(GameScenario::Instance().SetTimeOfDayType(GameScenario::ETimeOfDayType::eMORNING));
        // Registration comes before the Instantiate calls below, which ask for the pieces by path.
        ASSERT_TRUE(RoadTemplates::RegisterAll());
        ASSERT_TRUE(TrafficTemplates::RegisterAll());
        ASSERT_TRUE(LightingTemplates::RegisterAll());
        LensFlareAdjustList::Clear();

        // The tunnel: entrance, inside and exit pieces, 512 m each, from z = 0.
        const char* pieces[] = {"CityTunnelEntrance", "CityTunnel", "CityTunnelExit"};
        // Pieces are placed by their centres, at z = 256, 768 and 1280, so the tunnel spans 0 to
        // 1536.
        for (int i = 0; i < 3; ++i)
            ASSERT_NE(engine::Resources::Instantiate(RoadTemplates::PiecePath("City", pieces[i]),
                                                     {0.0f, 0.0f, 256.0f + 512.0f * i}),
                      nullptr);

        auto* sunObject = engine::GameObject::Create("Sun");
        sun = sunObject->AddComponent<engine::Light>();
        sun->type = engine::LightType::Directional;
        engine::RenderSettings::SetSun(sun);
        time = engine::GameObject::Create("TimeOfDay")->AddComponent<TimeOfDayManager>();
        ASSERT_TRUE(time->LoadSceneLighting("City"));

        auto* carObject = engine::GameObject::Create("Player");
        carObject->SetLayer(engine::LayerMask::NameToLayer("PlayerVehicle"));
        carObject->AddComponent<engine::BoxCollider>()->size = {1.9f, 1.4f, 4.5f};
        car = carObject->AddComponent<testing::FakeVehicle>();
        // Converts m/s to km/h, 30 to 108. This is only the speed the car reports; Drive does the
        // moving.
        car->speed = kSpeed * 3.6f;
        player = carObject->transform();
        // Starts 120 m before the entrance, which is 4 s of daylight driving.
        player->SetPosition({1.67f, 0.0f, -120.0f});
        VehicleManager::SetPlayerVehicleInterface(car);
        // Makes a child of the player, so the point rides along as Drive moves the car. The player
        // must be set before the first call.
        auto anchor = [&](const char* name, engine::Vector3 local) {
            auto* t = engine::GameObject::Create(name, player)->transform();
            t->SetLocalPosition(local);
            return t;
        };
        engine::Transform* top = anchor("Top", {0.0f, 1.0f, 0.0f});
        engine::Transform* driver = anchor("Driver", {-0.35f, 1.1f, 0.2f});
        engine::Transform* hood = anchor("Hood", {0.0f, 1.2f, 1.5f});
        engine::Transform* back = anchor("Back", {0.0f, 0.5f, -2.0f});

        // Starts 20 m ahead of the player and one lane's width to the side. Drive moves both by
        // the same step.
        traffic = engine::Resources::Instantiate(VehicleManager::kTrafficModels[8],
                                                 {4.94f, 0.0f, -100.0f});
        ASSERT_NE(traffic, nullptr);
        AIVehicle* trafficCar = traffic->GetComponent<AIVehicle>();
        ASSERT_NE(trafficCar, nullptr);
        // A borrowed pointer: the traffic car keeps ownership, so it is valid only while that car
        // lives.
        lamps = trafficCar->mBackLightController.get();
        ASSERT_NE(lamps, nullptr);
        VehicleManager::RegisterCollider(
            trafficCar->ColliderTransform->gameObject()->GetComponent<engine::BoxCollider>(),
            trafficCar);

        auto* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        cameraObject->AddComponent<engine::Camera>();
        camera = cameraObject->AddComponent<CameraController>();
        camera->AudioListnerObject = engine::GameObject::Create("Listener")->transform();
        // The four anchors have the same type, so the compiler won't notice if two of them are
        // swapped.
        camera->Init(top, driver, hood, back, car);
        camera->SetCameraMode(CameraController::ECameraMode::Outside);
    }
    // Drops the pointers VehicleManager was given to this test's objects, before the fixture's
    // engine member is destroyed.
    void TearDown() override {
        VehicleManager::SetPlayerVehicleInterface(nullptr);
        VehicleManager::ClearColliders();
    }

    std::vector<Row> Drive(double seconds) {
        std::vector<Row> rows;
        std::ofstream out(::testing::TempDir() + "tunnel_drive.csv");
        out << "time,car_z,ambient_r,sun_intensity,back_lamp,head_lamp,camera_x,camera_y,camera_z,"
               "camera_pitch,camera_yaw,in_tunnel\n";
        // Rounds because the division can land just below a whole number, and truncating would
        // lose a frame. 60 s gives 3600 frames.
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int f = 0; f < frames; ++f) {
            const float step = kSpeed * static_cast<float>(kFrame);
            // Both cars move before the step, so light zones and camera work with this frame's
            // positions and the row matches them.
            player->SetPosition(player->position() + engine::Vector3{0.0f, 0.0f, step});
            traffic->transform()->SetPosition(traffic->transform()->position() +
                                              engine::Vector3{0.0f, 0.0f, step});
            fx.Step();
            Row r;
            r.time = (f + 1) * kFrame;
            r.carZ = player->position().z;
            r.ambient = engine::RenderSettings::ambientSkyColor().r;
            r.sun = sun->intensity;
            // Without lamps the row reads 0, the same as lamps that are off, so the check for a
            // lit lamp fails cleanly instead of indexing an empty list.
            r.backLamp = lamps->BackLights.empty() ? 0.0f : lamps->BackLights[0]->brightness;
            r.headLamp = lamps->HeadLamps.empty() ? 0.0f : lamps->HeadLamps[0]->brightness;
            r.cameraPosition = camera->transform()->position();
            r.cameraEuler = camera->transform()->eulerAngles();
            r.inTunnel = time->InTunnel();
            rows.push_back(r);
            out << r.time << ',' << r.carZ << ',' << r.ambient << ',' << r.sun << ',' << r.backLamp
                << ',' << r.headLamp << ',' << r.cameraPosition.x << ',' << r.cameraPosition.y << ','
                << r.cameraPosition.z << ',' << r.cameraEuler.x << ',' << r.cameraEuler.y << ','
                << r.inTunnel << '\n';
        }
        return rows;
    }

    engine::testkit::EngineFixture fx{kFrame, 1.0f};
    engine::Light* sun = nullptr;
    TimeOfDayManager* time = nullptr;
    testing::FakeVehicle* car = nullptr;
    engine::Transform* player = nullptr;
    engine::GameObject* traffic = nullptr;
    AIVehicleBackLights* lamps = nullptr;
    CameraController* camera = nullptr;
};

TEST_F(TunnelDriveTest, TheFadeIntoTheTunnelTakesItsSmoothShapeOver3Point2Seconds) {
    // 3600 frames of 0.5 m take the car from z = -120 to 1680, 144 m beyond the tunnel's end, so
    // the rows cover both entry and exit.
    const std::vector<Row> rows = Drive(60.0);
    auto data = engine::Resources::LoadData<LightingSet>(LightingSet::DataName("City"));
    ASSERT_NE(data, nullptr);
    const float day = rows.front().ambient;
    const float tunnel = data->Presets[4].Ambient.r;
    // The later checks measure against the gap between day and tunnel, so they mean little unless
    // it is clear.
    ASSERT_GT(day, tunnel + 0.1f);

    // The fade starts on the frame the ambient first moves.
    std::size_t start = 0;
    while (start < rows.size() && rows[start].ambient == day) ++start;
    // The first row equals day by definition, so start is at least 1 and rows[start - 1] below is
    // valid.
    ASSERT_LT(start, rows.size()) << "the car never reached the entrance zone";
    std::size_t end = start;
    while (end < rows.size() && !rows[end].inTunnel) ++end;
    ASSERT_LT(end, rows.size());
    // Counts from the last unchanged row to the first one that reports the tunnel. The tolerance
    // of 0.05 s is three frames.
    const double length = rows[end].time - rows[start - 1].time;
    EXPECT_NEAR(length, 3.2, 0.05);
    EXPECT_FLOAT_EQ(rows[end].ambient, tunnel);
    EXPECT_FLOAT_EQ(rows[end].sun, data->Presets[4].SunIntensity);
    // Smooth: slow at first, monotonic all the way, most of the change before the end.
    const float span = day - tunnel;
    // Seven frames in, about 0.12 s, less than a twentieth of the change may have happened.
    EXPECT_LT(day - rows[start + 6].ambient, 0.05f * span);
    // The small allowance is for float rounding; any real brightening during the fade fails.
    for (std::size_t f = start; f <= end; ++f)
        EXPECT_LE(rows[f].ambient, rows[f - 1].ambient + 1e-6f) << f;
    // 1.5 s is about 90 frames, just short of the fade's middle, and at least 30% of the change
    // must be done by then.
    const std::size_t half = start + static_cast<std::size_t>(1.5 / kFrame);
    EXPECT_LT(rows[half].ambient, day - 0.3f * span);

    // Morning traffic switched its lamps on in the tunnel; the camera stayed behind the car.
    EXPECT_GT(rows[end].backLamp, 0.0f);
    EXPECT_EQ(rows.front().backLamp, 0.0f);
    // ASSERT stops at the first bad row, where EXPECT could report thousands.
    for (const Row& r : rows) ASSERT_LT(r.cameraPosition.z, r.carZ);

    // Out of the tunnel the race's own preset comes back.
    const Row& last = rows.back();
    EXPECT_FALSE(last.inTunnel);
    EXPECT_FLOAT_EQ(last.ambient, day);
}

}  // namespace
}  // namespace vd
