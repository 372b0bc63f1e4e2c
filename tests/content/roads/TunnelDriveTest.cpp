#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "content/cars/CarTemplates.h"
#include "content/lighting/LightingTemplates.h"
#include "content/roads/RoadTemplates.h"
#include "content/traffic/TrafficTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "profile/PlayerData.h"
#include "race/controller/GameScenario.h"
#include "tests/profile/ProfileFixture.h"
#include "vehicle/EngineSimulator.h"
#include "vehicle/PlayerVehicleController.h"
#include "vehicle/sound/EngineSound.h"
#include "vehicle/wheels/SkidmarkManager.h"
#include "world/cameras/CameraController.h"
#include "world/environment/EnvManager.h"
#include "world/environment/TimeOfDayManager.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/AIVehicleBackLights.h"
#include "world/road/RoadPieceTables.h"
#include "world/traffic/VehicleManager.h"

namespace vd {
namespace {

// One frame of the drive.
struct Row {
    double time = 0;
    float carZ = 0, ambient = 0, sun = 0, backLamp = 0, headLamp = 0;
    engine::Vector3 cameraPosition, cameraEuler;
    bool inTunnel = false;
    float rpm = 0;
    // The engine's three layers: throttle, low and high revolutions.
    float pitch[3] = {}, volume[3] = {};
    int skidSegments = 0;
};

// A morning drive through the city's tunnel: the player's template car cruises at about 30 m/s
// (after one hard stop-and-go at the start that marks all four tyres) and a traffic car keeps beside it
// through the tunnel's light zones while the chase camera follows. Each frame goes to a trace
// file (tunnel_drive.csv in the test's folder) and into the rows checked below.
class TunnelDriveTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr float kCruiseKmh = 108.0f;
    // The brake is held over these frames, from above 100 km/h down to town speed; the car then
    // climbs back through the gears.
    static constexpr int kBrakeFrom = 30, kBrakeTo = 150;

    void SetUp() override {
        testing::StartOnEmptyStore();
        PlayerData::Instance().SetSoundLevel(1.0f);
        GameScenario::ResetForTesting();
        ASSERT_TRUE(GameScenario::Instance().SetTimeOfDayType(GameScenario::ETimeOfDayType::eMORNING));
        ASSERT_TRUE(RoadTemplates::RegisterAll());
        ASSERT_TRUE(TrafficTemplates::RegisterAll());
        ASSERT_TRUE(LightingTemplates::RegisterAll());
        ASSERT_TRUE(CarTemplates::RegisterAll());
        LensFlareAdjustList::Clear();

        // Open road, then the tunnel's entrance, inside and exit pieces from z = 0, then open
        // road again; 512 m each.
        const char* pieces[] = {"CityHighway", "CityTunnelEntrance", "CityTunnel", "CityTunnelExit",
                                "CityHighwayExit"};
        for (int i = 0; i < 5; ++i)
            ASSERT_NE(engine::Resources::Instantiate(RoadTemplates::PiecePath("City", pieces[i]),
                                                     {0.0f, 0.0f, -256.0f + 512.0f * i}),
                      nullptr);

        auto* sunObject = engine::GameObject::Create("Sun");
        sun = sunObject->AddComponent<engine::Light>();
        sun->type = engine::LightType::Directional;
        engine::RenderSettings::SetSun(sun);
        time = engine::GameObject::Create("TimeOfDay")->AddComponent<TimeOfDayManager>();
        ASSERT_TRUE(time->LoadSceneLighting("City"));
        marks = engine::GameObject::Create("Skidmarks")->AddComponent<SkidmarkManager>();

        engine::GameObject* carObject = engine::Resources::Instantiate("Cars/BMW_M4", {1.67f, 0.0f, -120.0f});
        ASSERT_NE(carObject, nullptr);
        car = carObject->GetComponent<PlayerVehicleController>();
        voice = carObject->GetComponent<EngineSound>();
        ASSERT_NE(car, nullptr);
        ASSERT_NE(voice, nullptr);
        ASSERT_TRUE(voice->EngineThrottleSource && voice->EngineLowRPMSource && voice->EngineHighRPMSource);
        player = car->GetTrasnform();
        VehicleManager::SetPlayerVehicleInterface(car);
        car->SetAutomaticTransmission(true);
        car->SetCurrentSpeedMs(kCruiseKmh / 3.6f);
        car->StartRace(true);

        traffic = engine::Resources::Instantiate(VehicleManager::kTrafficModels[8],
                                                 {4.94f, 0.0f, -100.0f});
        ASSERT_NE(traffic, nullptr);
        AIVehicle* trafficCar = traffic->GetComponent<AIVehicle>();
        ASSERT_NE(trafficCar, nullptr);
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
        camera->Init(car->GetTopCamTransform(), car->GetDriverTransform(), car->GetHoodTransform(),
                     car->GetBackTransform(), car);
        camera->SetCameraFollowData(car->GetCameraFollowData());
        camera->SetCameraMode(CameraController::ECameraMode::Outside);
    }
    void TearDown() override {
        VehicleManager::SetPlayerVehicleInterface(nullptr);
        VehicleManager::ClearColliders();
        engine::Resources::Clear();
    }

    std::vector<Row> Drive(double seconds) {
        std::vector<Row> rows;
        std::ofstream out(::testing::TempDir() + "tunnel_drive.csv");
        out << "time,car_z,ambient_r,sun_intensity,back_lamp,head_lamp,camera_x,camera_y,camera_z,"
               "camera_pitch,camera_yaw,in_tunnel,rpm,throttle_pitch,throttle_volume,low_pitch,"
               "low_volume,high_pitch,high_volume,skid_segments\n";
        const engine::AudioSource* layers[3] = {voice->EngineThrottleSource.get(),
                                                voice->EngineLowRPMSource.get(),
                                                voice->EngineHighRPMSource.get()};
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int f = 0; f < frames; ++f) {
            const bool braking = f >= kBrakeFrom && f < kBrakeTo;
            // A gentle cruise control: the throttle eases off toward the set speed.
            const float throttle = std::clamp((kCruiseKmh - car->GetSpeed()) / 10.0f, 0.0f, 1.0f);
            car->SetThrottle(braking ? 0.0f : throttle);
            car->SetBrake(braking ? 1.0f : 0.0f);
            car->SetSteer(0.0f);
            // The traffic car keeps its place in the next lane, a little ahead.
            engine::Vector3 beside = traffic->transform()->position();
            beside.z = player->position().z + 20.0f;
            traffic->transform()->SetPosition(beside);
            fx.Step();
            Row r;
            r.time = (f + 1) * kFrame;
            r.carZ = player->position().z;
            r.ambient = engine::RenderSettings::ambientSkyColor().r;
            r.sun = sun->intensity;
            r.backLamp = lamps->BackLights.empty() ? 0.0f : lamps->BackLights[0]->brightness;
            r.headLamp = lamps->HeadLamps.empty() ? 0.0f : lamps->HeadLamps[0]->brightness;
            r.cameraPosition = camera->transform()->position();
            r.cameraEuler = camera->transform()->eulerAngles();
            r.inTunnel = time->InTunnel();
            r.rpm = voice->SmoothedRpm();
            for (int i = 0; i < 3; ++i) {
                r.pitch[i] = layers[i]->pitch();
                r.volume[i] = layers[i]->volume();
            }
            r.skidSegments = marks->SegmentCount();
            rows.push_back(r);
            out << r.time << ',' << r.carZ << ',' << r.ambient << ',' << r.sun << ',' << r.backLamp
                << ',' << r.headLamp << ',' << r.cameraPosition.x << ',' << r.cameraPosition.y << ','
                << r.cameraPosition.z << ',' << r.cameraEuler.x << ',' << r.cameraEuler.y << ','
                << r.inTunnel << ',' << r.rpm;
            for (int i = 0; i < 3; ++i) out << ',' << r.pitch[i] << ',' << r.volume[i];
            out << ',' << r.skidSegments << '\n';
        }
        return rows;
    }

    engine::testkit::EngineFixture fx{kFrame, 1.0f};
    engine::Light* sun = nullptr;
    TimeOfDayManager* time = nullptr;
    SkidmarkManager* marks = nullptr;
    PlayerVehicleController* car = nullptr;
    EngineSound* voice = nullptr;
    engine::Transform* player = nullptr;
    engine::GameObject* traffic = nullptr;
    AIVehicleBackLights* lamps = nullptr;
    CameraController* camera = nullptr;
};

TEST_F(TunnelDriveTest, TheFadeIntoTheTunnelTakesItsSmoothShapeOver3Point2Seconds) {
    const std::vector<Row> rows = Drive(60.0);
    auto data = engine::Resources::LoadData<LightingSet>(LightingSet::DataName("City"));
    ASSERT_NE(data, nullptr);
    const float day = rows.front().ambient;
    const float tunnel = data->Presets[4].Ambient.r;
    ASSERT_GT(day, tunnel + 0.1f);

    // The fade starts on the frame the ambient first moves.
    std::size_t start = 0;
    while (start < rows.size() && rows[start].ambient == day) ++start;
    ASSERT_LT(start, rows.size()) << "the car never reached the entrance zone";
    std::size_t end = start;
    while (end < rows.size() && !rows[end].inTunnel) ++end;
    ASSERT_LT(end, rows.size());
    const double length = rows[end].time - rows[start - 1].time;
    EXPECT_NEAR(length, 3.2, 0.05);
    EXPECT_FLOAT_EQ(rows[end].ambient, tunnel);
    EXPECT_FLOAT_EQ(rows[end].sun, data->Presets[4].SunIntensity);
    // Smooth: slow at first, monotonic all the way, most of the change before the end.
    const float span = day - tunnel;
    EXPECT_LT(day - rows[start + 6].ambient, 0.05f * span);
    for (std::size_t f = start; f <= end; ++f)
        EXPECT_LE(rows[f].ambient, rows[f - 1].ambient + 1e-6f) << f;
    const std::size_t half = start + static_cast<std::size_t>(1.5 / kFrame);
    EXPECT_LT(rows[half].ambient, day - 0.3f * span);

    // Morning traffic switched its lamps on in the tunnel; the camera stayed behind the car.
    EXPECT_GT(rows[end].backLamp, 0.0f);
    EXPECT_EQ(rows.front().backLamp, 0.0f);
    for (const Row& r : rows) ASSERT_LT(r.cameraPosition.z, r.carZ);

    // Out of the tunnel the race's own preset comes back.
    const Row& last = rows.back();
    EXPECT_FALSE(last.inTunnel);
    EXPECT_FLOAT_EQ(last.ambient, day);
}

TEST_F(TunnelDriveTest, TheTraceFollowsTheEngineVoiceAndTheSkidMarks) {
    const std::vector<Row> rows = Drive(30.0);
    // The engine's voice follows the revolutions: at the highest revolutions of the drive every
    // layer sounds higher than at the lowest, the high layer louder and the low one quieter.
    auto byRpm = [](const Row& a, const Row& b) { return a.rpm < b.rpm; };
    const Row& slow = *std::min_element(rows.begin() + 1, rows.end(), byRpm);
    const Row& fast = *std::max_element(rows.begin() + 1, rows.end(), byRpm);
    ASSERT_GT(fast.rpm, slow.rpm + 2000.0f) << "the drive never swept the revolutions";
    for (int layer = 0; layer < 3; ++layer) EXPECT_GT(fast.pitch[layer], slow.pitch[layer]) << layer;
    EXPECT_GT(fast.volume[2], slow.volume[2]);
    EXPECT_LT(fast.volume[1], slow.volume[1]);
    for (const Row& r : rows)
        for (float volume : r.volume) ASSERT_TRUE(volume >= 0.0f && volume <= 1.0f) << r.time;

    // The stop marked all four tyres; the ring never filled, so no segment went again.
    EXPECT_GE(rows[kBrakeTo].skidSegments, 4 * 6);
    ASSERT_LT(marks->numMarks, marks->maxMarks);
    for (std::size_t f = 1; f < rows.size(); ++f)
        ASSERT_GE(rows[f].skidSegments, rows[f - 1].skidSegments) << rows[f].time;
}

// Each map's tunnel as its road lays it: the open piece before the run of roofed pieces, the
// whole run and the open piece after it, in the order of the map's sequence, driven through at
// 30 m/s on a morning. Once the fade into the tunnel is done the tunnel lighting holds until the
// car has left the last roof behind, through every joint between the pieces, and it is gone
// after the run.
class TunnelRunTest : public ::testing::TestWithParam<const char*> {
protected:
    static constexpr double kFrame = 1.0 / 30.0;
    static constexpr float kSpeed = 30.0f;

    void SetUp() override {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        testing::StartOnEmptyStore();
        GameScenario::ResetForTesting();
        ASSERT_TRUE(GameScenario::Instance().SetTimeOfDayType(GameScenario::ETimeOfDayType::eMORNING));
        ASSERT_TRUE(RoadTemplates::RegisterAll());
        ASSERT_TRUE(LightingTemplates::RegisterAll());
        ASSERT_TRUE(CarTemplates::RegisterAll());
    }
    void TearDown() override { engine::Resources::Clear(); }

    // Where the run of roofed pieces starts in the map's sequence, and how long it is.
    static std::pair<std::size_t, std::size_t> Run(const RoadPieceTable& table, const RoadSceneData& scene) {
        auto roofed = [&](int id) {
            for (const RoadPieceData& p : scene.Pieces)
                if (p.Id == id) return IsRoofed(p.Tunnel);
            return false;
        };
        const std::vector<int>& s = table.Sequence;
        const std::size_t n = s.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (!roofed(s[i]) || roofed(s[(i + n - 1) % n])) continue;
            std::size_t length = 0;
            while (length < n && roofed(s[(i + length) % n])) ++length;
            return {i, length};
        }
        return {0, 0};
    }

    engine::testkit::EngineFixture fx{kFrame, 1.0f};
};

TEST_P(TunnelRunTest, TheTunnelLightingHoldsFromTheFirstRoofToTheLast) {
    const std::string map = GetParam();
    const RoadPieceTable* table = RoadPieceTables::Find(map);
    const auto scene = RoadTemplates::Scene(map);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(scene, nullptr);
    const auto [first, length] = Run(*table, *scene);
    ASSERT_GE(length, 2u) << "no run of tunnel pieces";

    // The run with an open piece either side, laid end to end from the car's start.
    const std::size_t n = table->Sequence.size();
    float z = 0.0f, roofFrom = 0.0f, roofTo = 0.0f;
    bool roofed = false;
    for (std::size_t k = 0; k < length + 2; ++k) {
        const int id = table->Sequence[(first + n - 1 + k) % n];
        const RoadPieceData& piece = scene->Pieces[static_cast<std::size_t>(id)];
        ASSERT_EQ(piece.Id, id);
        const float half = static_cast<float>(piece.Length) * 0.5f;
        if (k > 0) z += half;
        engine::GameObject* placed = engine::Resources::Instantiate(RoadTemplates::PiecePath(map, piece.Name), {0, 0, z});
        ASSERT_NE(placed, nullptr) << piece.Name;
        if (engine::Transform* roof = placed->transform()->Find("TunnelRoof")) {
            const float from = roof->position().z - roof->localScale().z * 0.5f;
            const float to = roof->position().z + roof->localScale().z * 0.5f;
            if (!roofed) roofFrom = from;
            roofed = true;
            roofTo = to;
        }
        z += half;
    }
    const float end = z;

    auto* sunObject = engine::GameObject::Create("Sun");
    auto* sun = sunObject->AddComponent<engine::Light>();
    sun->type = engine::LightType::Directional;
    engine::RenderSettings::SetSun(sun);
    auto* time = engine::GameObject::Create("TimeOfDay")->AddComponent<TimeOfDayManager>();
    ASSERT_TRUE(time->LoadSceneLighting(map));
    engine::GameObject* carObject = engine::Resources::Instantiate("Cars/MiniCooper", {1.67f, 0.0f, 0.0f});
    ASSERT_NE(carObject, nullptr);
    auto* car = carObject->GetComponent<PlayerVehicleController>();
    ASSERT_NE(car, nullptr);
    car->SetCurrentSpeedMs(kSpeed);
    car->StartRace(true);

    // Lit once the fade that starts at the roof (or a little before it) is done.
    const float litBy = roofFrom + kSpeed * 3.3f;
    const float darkBy = roofTo + kSpeed * 3.3f;
    bool litSeen = false;
    float lastCarZ = 0.0f;
    for (int frame = 0; frame < 100000 && lastCarZ < end - 10.0f; ++frame) {
        car->SetCurrentSpeedMs(kSpeed);
        car->SetThrottle(0.0f);
        car->SetBrake(0.0f);
        car->SetSteer(0.0f);
        fx.Step();
        const float carZ = car->GetTrasnform()->position().z;
        ASSERT_GT(carZ, lastCarZ) << "the car stopped";
        lastCarZ = carZ;
        if (carZ < roofFrom) {
            ASSERT_FALSE(time->InTunnel()) << "lit before the roof, at z " << carZ;
        }
        if (carZ > litBy && carZ < roofTo) {
            ASSERT_TRUE(time->InTunnel()) << map << ": daylight under the roof at z " << carZ << " (roof "
                                          << roofFrom << " to " << roofTo << ")";
            litSeen = true;
        }
        if (carZ > darkBy) {
            ASSERT_FALSE(time->InTunnel()) << "still lit past the tunnel, at z " << carZ;
        }
    }
    EXPECT_TRUE(litSeen);
    EXPECT_GT(lastCarZ, darkBy) << "the drive ended before the tunnel's light was given back";
}

INSTANTIATE_TEST_SUITE_P(EveryMap, TunnelRunTest, ::testing::Values("Highway", "Desert", "City"));

}  // namespace
}  // namespace vd
