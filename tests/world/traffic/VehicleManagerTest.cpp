#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "content/traffic/TrafficTemplates.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "profile/Config.h"
#include "tests/world/road/RoadSceneFixture.h"
#include "world/random/ObviousRandomVehicleID.h"
#include "world/random/ObviousRandomVehiclePositions.h"
#include "world/traffic/AIVehicle.h"
#include "world/traffic/VehicleManager.h"

namespace vd::testing {
namespace {

// The road's scene with the traffic templates registered and a traffic manager beside the road
// manager; the player's car stands at z 0 in lane 2.
class VehicleManagerTest : public RoadSceneTest {
protected:
    void SetUp() override {
        RoadSceneTest::SetUp();
        ASSERT_TRUE(TrafficTemplates::RegisterAll());
        Config::Game::PlayerVehiclePerformancedata = {};
        Config::Game::PlayerVehiclePerformancedata.TopSpeed = 240.0f;
        Config::Game::PlayerVehiclePerformancedata.AccTime = 10.0f;
        ASSERT_TRUE(GameScenario::Instance().SetWayType(GameScenario::EWayType::eONE_WAY));
        SetDensity(15.0f);
    }
    void TearDown() override {
        for (std::string_view name : VehicleManager::kTrafficModels) {
            engine::Resources::Unregister(name);
            engine::Resources::Unregister("Traffic/" + std::string(name));
        }
        RoadSceneTest::TearDown();
    }

    // A manager without the road: pieces are made by the test and handed over by hand.
    void StartTraffic(bool multiplayer) {
        SetMultiplayer(multiplayer);
        player = engine::GameObject::Create("Player")->transform();
        player->SetPosition({1.67f, 0.0f, 0.0f});
        traffic = engine::GameObject::Create("Traffic")->AddComponent<VehicleManager>();
        traffic->Init(Race(), player, nullptr, nullptr);
    }

    // The density as the race controller changes it: kept in the race parameters and handed to
    // the traffic once it runs.
    void SetDensity(float density) {
        ASSERT_TRUE(GameScenario::Instance().SetTrafficDensity(density));
        if (traffic) traffic->SetTrafficDensity(density);
    }

    // A piece centred at z whose slots are at z - L/2 + 16 i.
    static RoadInfo* PieceAt(const std::string& name, float length, float z) {
        RoadInfo* piece = Piece(name, length);
        piece->transform()->SetPosition({0.0f, 0.0f, z});
        return piece;
    }

    static bool OnLeft(const AIVehicle* car) { return car->transform()->position().x < 0.0f; }

    engine::Transform* player = nullptr;
    VehicleManager* traffic = nullptr;
};

TEST_F(VehicleManagerTest, LoadsEveryModelIntoThePool) {
    StartTraffic(false);
    EXPECT_EQ(traffic->NumOfVehicles(), 41);
    const auto parked = traffic->VehiclesInPool();
    ASSERT_EQ(parked.size(), 41u);
    for (std::size_t i = 0; i < parked.size(); ++i) {
        EXPECT_EQ(parked[i]->mID, static_cast<int>(i));
        EXPECT_FALSE(parked[i]->gameObject()->activeSelf());
        EXPECT_EQ(parked[i]->transform()->position().y, VehicleManager::kPoolHeight);
    }
    EXPECT_EQ(parked[0]->gameObject()->name(), "DAF_XF_2013");
    EXPECT_EQ(parked[5]->gameObject()->name(), "BMW_3_ActiveHybrid_2013");
    EXPECT_EQ(parked[6]->gameObject()->name(), "BMW_3_ActiveHybrid_2013");
    // Every box answers for its car; the overtake boxes are widened.
    AIVehicle* bus = parked[3];
    auto* front =
        bus->FrontOvertakeColliderTransform->gameObject()->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(VehicleManager::GetAIVehicleByCollider(front), bus);
    EXPECT_FLOAT_EQ(front->size.x, bus->mWidth + 1.5f);
    auto* back =
        bus->BackOvertakeColliderTransform->gameObject()->GetComponent<engine::BoxCollider>();
    EXPECT_FLOAT_EQ(back->size.x, bus->mWidth + 2.0f);
    traffic->PushToPool(bus);  // already parked: refused
    EXPECT_EQ(traffic->VehiclesInPool().size(), 41u);
}

// Density 15 on 200 m pieces: 7.5 a piece, alternately 7 and 8; single player halves the first
// two pieces (rounded up).
TEST_F(VehicleManagerTest, CarCountsAlternateAndTheFirstTwoPiecesGetHalf) {
    for (bool multiplayer : {false, true}) {
        StartTraffic(multiplayer);
        std::vector<int> counts;
        for (int i = 0; i < 5; ++i) {
            RoadInfo* piece =
                PieceAt("P" + std::to_string(i), 200.0f, 5000.0f + 400.0f * static_cast<float>(i));
            traffic->OnRoadCreated(*piece);
            counts.push_back(traffic->VehicleCreationCount());
            EXPECT_LE(static_cast<int>(traffic->VehiclesOnRoad().size()), 80);
        }
        if (multiplayer)
            EXPECT_EQ(counts, (std::vector<int>{7, 8, 7, 8, 7}));
        else
            EXPECT_EQ(counts, (std::vector<int>{4, 4, 7, 8, 7}));
        engine::Destroy(traffic->gameObject());
    }
}

TEST_F(VehicleManagerTest, NoDensityOrNoSegmentsSpawnsNothing) {
    StartTraffic(false);
    traffic->OnRoadCreated(*PieceAt("Short", 15.0f, 500.0f));
    EXPECT_TRUE(traffic->VehiclesOnRoad().empty());
    SetDensity(0.0f);
    traffic->OnRoadCreated(*PieceAt("Long", 200.0f, 900.0f));
    EXPECT_EQ(traffic->VehicleCreationCount(), 0);
    EXPECT_TRUE(traffic->VehiclesOnRoad().empty());
}

// Single player from the third piece on: nothing nearer than 400 m ahead or 160 m behind.
TEST_F(VehicleManagerTest, SlotsTooCloseToThePlayerStayEmpty) {
    StartTraffic(false);
    struct Row {
        float slotZ;
        int placed;
    };
    int i = 0;
    for (const Row& row : {Row{399.0f, 0}, Row{401.0f, 4}, Row{-159.0f, 0}, Row{-160.0f, 4}}) {
        RoadInfo* piece = PieceAt("P" + std::to_string(i++), 16.0f, row.slotZ + 8.0f);
        EXPECT_EQ(traffic->CreateVehicle(*piece, 4, false, 400.0f, 160.0f, 0, 0.0f), row.placed)
            << row.slotZ;
    }
    // The cars stand in their slots, in the lanes of their x, registered on the piece.
    for (AIVehicle* car : traffic->VehiclesOnRoad()) {
        const float z = car->transform()->position().z;
        EXPECT_TRUE(std::fabs(z - 401.0f) < 1e-3f || std::fabs(z + 160.0f) < 1e-3f) << z;
        EXPECT_EQ(car->transform()->position().x,
                  Config::Game::Lines[static_cast<std::size_t>(car->LineIndex())]);
        ASSERT_NE(car->CurrentRoad(), nullptr);
        EXPECT_TRUE(car->CurrentRoad()
                        ->VehiclesOnThisByID()[static_cast<std::size_t>(car->mMajorLineIndex)]
                        .contains(car->mID));
        EXPECT_FALSE(car->IsInverse());
    }
}

// Multiplayer: 100 m ahead (a quarter of the place distance), 800 m on the left half; right-half
// slots beyond 1950 m count as placed but stay empty.
TEST_F(VehicleManagerTest, MultiplayerGapsAndTheEmptyFinishStretch) {
    SetDensity(30.0f);
    StartTraffic(true);
    traffic->OnRoadCreated(*PieceAt("Near", 200.0f, 150.0f));  // slots at z 50 ... 226
    ASSERT_EQ(traffic->VehicleCreationCount(), 15);
    auto cars = traffic->VehiclesOnRoad();
    EXPECT_EQ(cars.size(), 15u);
    for (AIVehicle* car : cars) {
        EXPECT_FALSE(OnLeft(car));
        EXPECT_GE(car->transform()->position().z, 100.0f);
    }
    traffic->OnRoadCreated(*PieceAt("Far", 200.0f, 1000.0f));
    int left = 0;
    for (AIVehicle* car : traffic->VehiclesOnRoad()) left += OnLeft(car) ? 1 : 0;
    EXPECT_GT(left, 0);

    const std::size_t before = traffic->VehiclesOnRoad().size();
    const int placed = traffic->CreateVehicle(*PieceAt("Finish", 200.0f, 2100.0f), 15, false,
                                              100.0f, 160.0f, 0, 0.0f);
    EXPECT_EQ(placed, 15);
    const auto after = traffic->VehiclesOnRoad();
    EXPECT_LT(after.size(), before + 15);
    for (AIVehicle* car : after)
        EXPECT_TRUE(car->transform()->position().z <= 1950.0f || OnLeft(car));
}

// Both players seed alike and make the same calls: the same cars land in the same slots.
TEST_F(VehicleManagerTest, MultiplayerSpawnsAgreeForTheSameSeed) {
    StartTraffic(true);
    auto spawn = [&](const std::string& name) {
        ObviousRandomVehicleID::Seed(7);
        ObviousRandomVehiclePositions::Seed(7);
        traffic->CreateVehicle(*PieceAt(name, 200.0f, 1200.0f), 8, false, 100.0f, 160.0f, 0, 0.0f);
        std::vector<std::pair<int, engine::Vector3>> placed;
        for (AIVehicle* car : traffic->VehiclesOnRoad())
            placed.emplace_back(car->mID, car->transform()->position());
        traffic->DeleteVehicles({0.0f, 0.0f, 0.0f}, {0, 1, 2, 3}, 100000, 100000);
        return placed;
    };
    const auto first = spawn("A");
    const auto second = spawn("B");
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].first, second[i].first);
        EXPECT_EQ(first[i].second, second[i].second);
    }
    EXPECT_TRUE(traffic->VehiclesOnRoad().empty());
}

TEST_F(VehicleManagerTest, OncomingSlotsOnATwoWayRoad) {
    ASSERT_TRUE(GameScenario::Instance().SetWayType(GameScenario::EWayType::eTWO_WAY));
    StartTraffic(false);
    for (int i = 0; i < 2; ++i)
        traffic->OnRoadCreated(*PieceAt("Warm" + std::to_string(i), 15.0f, 3000.0f));
    SetDensity(30.0f);
    traffic->OnRoadCreated(*PieceAt("Behind", 200.0f, -400.0f));  // every slot behind the car
    for (AIVehicle* car : traffic->VehiclesOnRoad()) EXPECT_FALSE(OnLeft(car));
    traffic->OnRoadCreated(*PieceAt("Ahead", 200.0f, 800.0f));
    int oncoming = 0;
    for (AIVehicle* car : traffic->VehiclesOnRoad()) {
        const bool left = OnLeft(car);
        EXPECT_EQ(car->IsInverse(), left);
        EXPECT_NEAR(car->transform()->eulerAngles().y, left ? 180.0f : 0.0f, 1e-3f);
        oncoming += left ? 1 : 0;
    }
    EXPECT_GT(oncoming, 0);
}

TEST_F(VehicleManagerTest, FarCarsAreSteppedEveryFourthFrameByTheirLane) {
    StartTraffic(false);
    auto* cam = engine::GameObject::Create("Camera");
    cam->SetTag(engine::Camera::kMainCameraTag);
    cam->AddComponent<engine::Camera>();
    cam->transform()->SetPosition({0.0f, 2.0f, -5000.0f});
    RoadInfo* piece = PieceAt("P", 16.0f, 1008.0f);
    ASSERT_EQ(traffic->CreateVehicle(*piece, 4, false, 400.0f, 160.0f, 0, 0.0f), 4);
    fx.Step();  // every car learns it is far from the camera
    AIVehicle* lane2 = nullptr;
    for (AIVehicle* car : traffic->VehiclesOnRoad())
        if (car->LineIndex() == 2) lane2 = car;
    ASSERT_NE(lane2, nullptr);
    ASSERT_FALSE(lane2->CloseToPlayerVehicle());
    std::vector<float> steps;
    for (int i = 0; i < 8; ++i) {
        const float z = lane2->transform()->position().z;
        const float v = lane2->CurrentSpeedMs();
        fx.Step();
        const float moved = lane2->transform()->position().z - z;
        if (moved != 0.0f) {
            EXPECT_NEAR(moved, v * 4.0f * 0.02f, 0.01f);
            steps.push_back(moved);
        }
    }
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(VehicleManagerTest, DeleteVehiclesClearsLanesAroundAPointAndShiftMovesTheRest) {
    StartTraffic(false);
    for (float z : {-60.0f, 10.0f, 80.0f})
        traffic->CreateVehicle(*PieceAt("P" + std::to_string(z), 16.0f, z + 8.0f), 4, false, 0.0f,
                               0.0f, 0, 0.0f);
    ASSERT_EQ(traffic->VehiclesOnRoad().size(), 12u);
    traffic->DeleteVehicles({0.0f, 0.0f, 0.0f}, {2, 3}, 25, 15);
    auto rest = traffic->VehiclesOnRoad();
    EXPECT_EQ(rest.size(), 10u);  // only the lane 2 and 3 cars at z 10 went
    for (AIVehicle* car : rest) {
        const float z = car->transform()->position().z;
        EXPECT_FALSE(car->LineIndex() >= 2 && z > -15.0f && z < 25.0f);
    }
    const float z0 = rest.front()->transform()->position().z;
    traffic->ShiftVehicles(-400.0f);
    EXPECT_FLOAT_EQ(rest.front()->transform()->position().z, z0 - 400.0f);
    EXPECT_EQ(traffic->VehiclesInPool().size(), 41u - 10u);
}

// With the road: the first piece spawns traffic at set-up, every car keeps itself registered on
// the piece under it, and a car that leaves the road goes back to the pool.
TEST_F(VehicleManagerTest, TrafficFollowsTheRoadAndLeavesItThroughTheRoadCheck) {
    BuildScene("Highway", 200.0f);
    car->SetPosition({1.67f, 0.0f, 0.0f});
    traffic = road->gameObject()->AddComponent<VehicleManager>();
    traffic->Init(Race(), car, nullptr, nullptr);
    traffic->ConnectTo(*road);
    road->Init(Race(), car);
    EXPECT_EQ(traffic->CreatedRoadCount(), 1);
    EXPECT_FALSE(traffic->VehiclesOnRoad().empty());  // half of 7 on the first piece, 50 m gaps
    fx.StepSeconds(2.0);
    EXPECT_GT(traffic->CreatedRoadCount(), 2);
    auto cars = traffic->VehiclesOnRoad();
    ASSERT_FALSE(cars.empty());
    for (AIVehicle* c : cars) {
        RoadInfo* piece = c->CurrentRoad();
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(
            piece->VehiclesOnThisByID()[static_cast<std::size_t>(c->mMajorLineIndex)].contains(
                c->mID));
        EXPECT_LE(std::fabs(c->transform()->position().z - piece->transform()->position().z),
                  piece->Length / 2.0f + 1.0f);
    }
    AIVehicle* stray = cars.front();
    const int id = stray->mID;
    stray->transform()->SetPosition({60.0f, 0.0f, stray->transform()->position().z});
    fx.Step(static_cast<int>(cars.size()) + 8);  // two turns of four checks a frame
    bool parked = false;
    for (AIVehicle* c : traffic->VehiclesInPool()) parked = parked || c->mID == id;
    EXPECT_TRUE(parked);
}

}  // namespace
}  // namespace vd::testing
