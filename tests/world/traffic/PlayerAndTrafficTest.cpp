#include "content/traffic/TrafficTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Resources.h"
#include "tests/vehicle/CarRig.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/VehicleManager.h"

namespace vd::testing {
namespace {

// The player's car beside a traffic car from a template, with the traffic manager holding the
// player's car as the race controller hands it over.
class PlayerAndTrafficTest : public CarRig {
protected:
    void SetUp() override {
        CarRig::SetUp();
        BuildScene();
        ASSERT_TRUE(TrafficTemplates::RegisterAll());
        manager = engine::GameObject::Create("RaceController")->AddComponent<VehicleManager>();
        manager->Init(RaceContext{}, car->GetTrasnform(), car, nullptr);
        traffic = manager->PopFromPool(manager->PeekFromPool());
        ASSERT_NE(traffic, nullptr);
        traffic->transform()->SetParent(nullptr);
        traffic->transform()->SetPosition({-1.67f, 0.0f, 20.0f});
    }
    void TearDown() override {
        for (std::string_view name : VehicleManager::kTrafficModels) {
            engine::Resources::Unregister(name);
            engine::Resources::Unregister("Traffic/" + std::string(name));
        }
    }

    VehicleManager* manager = nullptr;
    AIVehicle* traffic = nullptr;
};

TEST_F(PlayerAndTrafficTest, SpeedLookupsAnswerForThePlayersCarAndTheTraffic) {
    PlayerVehicleControllerProbe::SetSpeedKmh(*car, 90.0f);
    EXPECT_EQ(VehicleManager::PlayerVehicleInterface(), car);
    EXPECT_NEAR(VehicleManager::GetVehicleSpeedByCollider(body), 25.0f, 1e-4f);
    auto* box = traffic->ColliderTransform->gameObject()->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(VehicleManager::GetVehicleSpeedByCollider(box), traffic->CurrentSpeedMs());
    // A pushed traffic car hands a speed set on it back to the player's car.
    traffic->SetEngagedByMode(traffic->CurrentSpeedMs(), car);
    traffic->SetCurrentSpeedMs(14.0f);
    EXPECT_NEAR(car->GetSpeedMs(), 14.0f, 1e-4f);
}

TEST_F(PlayerAndTrafficTest, NoTrafficCarHonksOnceThePlayerHasCrashed) {
    fx.Step();  // the car starts (and clears its crash) first
    PlayerVehicleControllerProbe::SetCrashed(*car);
    ASSERT_TRUE(manager->PlayerVehicleCrahsed());
    traffic->SetExternalBackCollision(traffic->CurrentSpeedMs());
    for (int i = 0; i < 150; ++i) {
        fx.Step();
        traffic->Tick(static_cast<float>(kFrame) * Config::Game::TimeScale);
        ASSERT_FALSE(traffic->HornaSound->isPlaying()) << i;
    }
}

}  // namespace
}  // namespace vd::testing
