#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/race/HeadlessRaceContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/EngineFixture.h"
#include "profile/Config.h"
#include "race/controller/GameScenario.h"
#include "race/scenes/HeadlessRaceScene.h"
#include "race/links/TrafficContactLink.h"
#include "tests/profile/ProfileFixture.h"
#include "vehicle/PlayerVehicleController.h"
#include "vehicle/contacts/ITrafficVehicle.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/VehicleManager.h"

namespace vd {
namespace {

// A Highway race from the game's data with the traffic the player's car meets through the link.
class TrafficContactLinkTest : public ::testing::Test {
protected:
    engine::testkit::EngineFixture fx{1.0 / Config::Game::TargetFrameRate, Config::Game::TimeScale};
    HeadlessRaceScene race;

    void SetUp() override {
        testing::StartOnEmptyStore();
        GameScenario::ResetForTesting();
        HeadlessRaceScene::Options options;
        options.density = 15.0f;
        options.playerSpeedKmh = 150.0f;
        std::string error;
        ASSERT_TRUE(race.Start(fx, HeadlessRaceContent::Game(), options, error)) << error;
        link = engine::FindObjectOfType<TrafficContactLink>();
        ASSERT_NE(link, nullptr);
    }

    TrafficContactLink* link = nullptr;  // on the race's controller, as the car was handed it

    static engine::BoxCollider* Box(engine::Transform* t) {
        return t ? t->gameObject()->GetComponent<engine::BoxCollider>() : nullptr;
    }
};

TEST_F(TrafficContactLinkTest, EveryBoxOfATrafficCarAnswersForThatCar) {
    ASSERT_FALSE(race.Traffic()->VehiclesOnRoad().empty());
    AIVehicle* car = race.Traffic()->VehiclesOnRoad().front();
    ITrafficVehicle* port = link->CarByCollider(Box(car->ColliderTransform.get()));
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->Id(), car->mID);
    EXPECT_EQ(port->Width(), car->mWidth);
    EXPECT_EQ(port->Mass(), car->mMass);
    EXPECT_EQ(port->ColliderTransform(), car->ColliderTransform.get());
    EXPECT_EQ(link->CarByCollider(Box(car->FrontOvertakeColliderTransform.get())), port);
    EXPECT_EQ(link->CarByCollider(Box(car->BackOvertakeColliderTransform.get())), port);
    // The player's own box and a road box belong to no traffic car.
    EXPECT_EQ(link->CarByCollider(race.Player()->GetMainCollider()), nullptr);

    // A destroyed car is nobody; its port says so instead of reaching into it.
    engine::BoxCollider* body = Box(car->ColliderTransform.get());
    engine::Destroy(car->gameObject());
    EXPECT_EQ(link->CarByCollider(body), nullptr);
    EXPECT_EQ(port->Id(), -1);
    EXPECT_EQ(port->SetExternalBackCollision(20.0f), 0.0f);
}

// Cruising at 150 km/h through traffic, the player's car runs into traffic cars, and every car
// it touches is one the traffic manager knows.
TEST_F(TrafficContactLinkTest, TheCarRearEndsRealTrafficCarsThroughTheLink) {
    int touching = 0, unknown = 0;
    race.Player()->OnCrashEvent().Subscribe(
        [&](engine::Vector3, const std::vector<Config::CollisionInfo>& contacts, bool) {
            for (const auto& c : contacts) {
                if (c.Distance() >= 0.0f) continue;
                ++touching;
                if (!VehicleManager::GetAIVehicleByCollider(c.Collider())) ++unknown;
            }
        });
    for (int i = 0; i < 60 * 30 && touching == 0; ++i) {
        race.BeforeStep();
        fx.Step();
        race.AfterStep(0.0);
    }
    EXPECT_GT(touching, 0);
    EXPECT_EQ(unknown, 0);
}

}  // namespace
}  // namespace vd
