#include <gtest/gtest.h>

#include <string>

#include "content/cars/CarTemplates.h"
#include "content/traffic/TrafficTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/scene/Resources.h"
#include "engine/testing/EngineFixture.h"
#include "profile/CarCatalogue.h"
#include "profile/Config.h"
#include "race/controller/GameScenario.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/world/traffic/TrafficRig.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/VehicleManager.h"

namespace vd {
namespace {

using Probe = AIVehicleProbe;

// Every catalogue car as the player drives it, beside and ahead of a traffic car from its
// template: the traffic's probes must find the car whatever its height.
class TrafficSeesEveryCarTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        testing::StartOnEmptyStore();
        GameScenario::ResetForTesting();
        ASSERT_TRUE(TrafficTemplates::RegisterAll());
        ASSERT_TRUE(CarTemplates::RegisterAll());
        engine::GameObject* object = engine::Resources::Instantiate(VehicleManager::kTrafficModels[8],
                                                                    {Lane(2), 0.0f, 0.0f});
        ASSERT_NE(object, nullptr);
        traffic = object->GetComponent<AIVehicle>();
        ASSERT_NE(traffic, nullptr);
    }
    void TearDown() override { engine::Resources::Clear(); }

    static float Lane(int i) { return Config::Game::Lines[static_cast<std::size_t>(i)]; }

    engine::testkit::EngineFixture fx;
    AIVehicle* traffic = nullptr;
};

TEST_F(TrafficSeesEveryCarTest, TheSideAndFarProbesFindEachCatalogueCar) {
    // Nothing around: the probes report their full reach.
    ASSERT_NEAR(Probe::Side(*traffic, true, true), 2.5f, 1e-5f);
    ASSERT_NEAR(Probe::Side(*traffic, true, false), 0.9f, 1e-5f);

    const float halfWidth = traffic->mWidth / 2.0f;
    int cars = 0;
    for (const CarCatalogueEntry& entry : CarCatalogue::Entries()) {
        const std::string name(entry.name);
        const auto figures = CarTemplates::Figures(name);
        ASSERT_NE(figures, nullptr) << name;
        const float carHalfWidth = figures->body.Width / 2.0f;
        engine::GameObject* car = engine::Resources::Instantiate("Cars/" + name, {Lane(3), 0.0f, 0.0f});
        ASSERT_NE(car, nullptr) << name;
        const std::string what = name + " (" + std::to_string(figures->body.Height) + " m high)";

        // In the next lane: the lane change toward it is not free, and the gap is the real one.
        const float laneGap = Lane(3) - carHalfWidth - (Lane(2) + halfWidth);
        const float seen = Probe::Side(*traffic, true, true);
        EXPECT_LT(seen, 2.5f) << what;
        EXPECT_NEAR(seen, laneGap, 0.05f) << what;
        EXPECT_NEAR(Probe::Side(*traffic, false, true), 2.5f, 1e-5f) << what;

        // Close beside it, half a metre off.
        car->transform()->SetPosition({Lane(2) + halfWidth + 0.5f + carHalfWidth, 0.0f, 0.0f});
        EXPECT_NEAR(Probe::Side(*traffic, true, false), 0.5f, 0.05f) << what;

        // Ahead in the traffic car's own lane, seen by a far car's single ray.
        car->transform()->SetPosition({Lane(2), 0.0f, 60.0f});
        Probe::SetNear(*traffic, false);
        Probe::Probe(*traffic, 0.0f);
        EXPECT_LT(Probe::FrontDistance(*traffic), AIVehicle::kFreeDistance) << what;
        Probe::SetNear(*traffic, true);

        car->SetActive(false);
        engine::Destroy(car);
        ++cars;
    }
    EXPECT_EQ(cars, 21);
}

}  // namespace
}  // namespace vd
