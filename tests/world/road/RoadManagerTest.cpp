/*
 * Drives a car over a road that is built from pooled pieces and checks the chain after the frames.
 * In single player, pieces are added ahead and behind as the car moves, and those left behind
 * return to their pools; in multiplayer, Init lays the track ahead at once and later frames only
 * add or remove pieces behind. Both modes read piece IDs from one cyclic sequence whose start
 * index is random. Every test calls BuildScene before Init, and the created and deleted lists
 * record the manager's events. Other tests cover the shift of the origin, the checkpoint markers
 * and the collider look-up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "tests/world/road/RoadSceneFixture.h"
#include "world/random/ObviousRandomRoadSequence.h"

namespace vd {
namespace {

using engine::Vector3;

class RoadManagerTest : public testing::RoadSceneTest {
protected:
    // Seeds the engine random so that the single-player road starts at this sequence index.
    static void StartSinglePlayerAt(int index) {
        // Tries seeds until the first draw matches, then seeds again because that trial draw used
        // up the value. The index must be one that Range(0, 20) can return, or the loop never
        // ends. Nothing may draw from the engine random between this call and the manager's own
        // first draw.
        for (std::uint32_t seed = 0;; ++seed) {
            engine::Random::InitState(seed);
            if (engine::Random::Range(0, 20) == index) {
                engine::Random::InitState(seed);
                return;
            }
        }
    }

    // Lists the IDs from the rear of the road to its far end, which is the order of SceneRoads.
    std::vector<int> ChainIds() const {
        std::vector<int> ids;
        for (RoadInfo* r : road->SceneRoads()) ids.push_back(r->ID());
        return ids;
    }

    // Every frame: the chain stands end to end under the car, and each event matches a piece.
    void ExpectSoundChain() {
        const std::vector<RoadInfo*> chain = road->SceneRoads();
        // A fatal assertion in a helper leaves only the helper, so a caller that loops over frames
        // has to test HasFatalFailure itself.
        ASSERT_FALSE(chain.empty());
        EXPECT_TRUE(Contiguous(chain));
        EXPECT_LE(RearEnd(), car->position().z);
        EXPECT_GE(FarEnd(), car->position().z);
        for (RoadInfo* r : chain) EXPECT_TRUE(r->gameObject()->activeInHierarchy());
    }
};

TEST_F(RoadManagerTest, SinglePlayerGrowsAheadAndBehindFromOneSequence) {
    StartSinglePlayerAt(5);
    BuildScene("Highway", 200.0f);
    road->Init(Race(), car);
    // Highway from index 5: 2, 3, 3, 3, 4, 5, 6, 7, ...
    ASSERT_EQ(ChainIds(), (std::vector<int>{2}));
    // FrontRoad is the first piece of the chain and so the one furthest to the rear, while
    // BackRoad is the one furthest ahead. With a single piece they are the same.
    EXPECT_EQ(road->FrontRoad()->transform()->position(), Vector3(0, 0, 0));
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0], road->FrontRoad());
    // The first 200 m piece is centred on the origin, so its far end lies at 100.
    EXPECT_FLOAT_EQ(road->LastIncrementalDistance(), 100.0f);
    EXPECT_EQ(road->DummyMultiplayer()->gameObject()->activeSelf(), false);

    fx.Step();  // one ahead (3), then one behind (3)
    // Both directions take their IDs from the same running index, in the order in which pieces are
    // placed: ahead first, then behind.
    EXPECT_EQ(ChainIds(), (std::vector<int>{3, 2, 3}));
    fx.Step();  // the rear end is 300 m away: one more behind
    EXPECT_EQ(ChainIds(), (std::vector<int>{4, 3, 2, 3, 3}));
    fx.Step(10);  // ahead until the far end is 1100 m away; behind stops past 440 m
    // After the second frame the rear end is at -500, beyond 440 m, so the remaining IDs 5, 6 and
    // 7 all go ahead and carry the far end from 500 to 1100.
    EXPECT_EQ(ChainIds(), (std::vector<int>{4, 3, 2, 3, 3, 5, 6, 7}));
    EXPECT_FLOAT_EQ(FarEnd(), 1100.0f);
    EXPECT_FLOAT_EQ(RearEnd(), -500.0f);
    EXPECT_FLOAT_EQ(road->LastIncrementalDistance(), 1100.0f);
    EXPECT_EQ(created.size(), 8u);
    EXPECT_TRUE(deleted.empty());
    ExpectSoundChain();
}

TEST_F(RoadManagerTest, DrivingRecyclesBothEndsAndReusesThePools) {
    // Long enough that no pool runs dry under the car (the content check holds the real pieces).
    BuildScene("City", 512.0f);
    road->Init(Race(), car);
    std::map<RoadInfo*, int> placements;
    for (int frame = 0; frame < 600; ++frame) {
        car->SetPosition(car->position() + Vector3(0, 0, 25));
        fx.Step();
        ExpectSoundChain();
        if (HasFatalFailure()) return;
    }
    // Each placement is announced once and each removal once, so the difference must equal the
    // number of pieces standing.
    EXPECT_EQ(created.size() - deleted.size(), static_cast<std::size_t>(road->SceneRoadCount()));
    for (RoadInfo* r : created) ++placements[r];
    // A piece that was announced more than once must have come back out of its pool.
    EXPECT_TRUE(
        std::any_of(placements.begin(), placements.end(), [](auto& p) { return p.second > 1; }));
    // Nothing far behind the car is kept.
    EXPECT_GT(RearEnd(), car->position().z - 440.0f - 512.0f * 2.1f);

    // A recycled piece goes back to the end of its own pool, parked and inactive.
    RoadInfo* rear = road->FrontRoad();
    const int before = road->PoolCount(rear->ID());
    deleted.clear();
    // DeleteBackward takes pieces from the rear and returns how many it removed. The piece is
    // parked and not destroyed, so the pointer can still be used below.
    ASSERT_EQ(road->DeleteBackward(1), 1);
    EXPECT_EQ(deleted, (std::vector<RoadInfo*>{rear}));
    EXPECT_EQ(road->PoolCount(rear->ID()), before + 1);
    EXPECT_FALSE(rear->gameObject()->activeSelf());
    EXPECT_EQ(rear->transform()->position(), RoadManager::kPoolPosition);
}

TEST_F(RoadManagerTest, ShiftMovesPlacedPiecesTerrainAndMarkersOnly) {
    BuildScene("Desert", 200.0f);
    auto* terrain = engine::GameObject::Create("Terrain");
    terrain->transform()->SetPosition(Vector3(0, -1, 50));
    road->Terrain = engine::Ref<engine::GameObject>(terrain);
    road->Init(Race(), car);
    fx.Step(12);
    road->SetCheckPointData(1, 150, 0.0f);
    car->SetPosition(Vector3(0, 0, 250));
    // The markers are compared below, so a frame has to run after the checkpoint data is set and
    // the car is moved, to let the manager place them.
    fx.Step();
    ASSERT_NE(road->CheckPoint(), nullptr);

    std::map<RoadInfo*, Vector3> placed;
    for (RoadInfo* r : road->SceneRoads()) placed[r] = r->transform()->position();
    const float distance = road->LastIncrementalDistance();
    const Vector3 checkpoint = road->CheckPoint()->transform()->position();
    const Vector3 finish = road->FinishCheckPoint()->transform()->position();
    const int parked = road->PoolCount(1);

    road->ShiftRoads(-RoadManager::kOriginShift);
    for (auto& [r, p] : placed) EXPECT_EQ(r->transform()->position(), p - Vector3(0, 0, 400));
    EXPECT_EQ(terrain->transform()->position(), Vector3(0, -1, -350));
    EXPECT_EQ(road->CheckPoint()->transform()->position(), checkpoint - Vector3(0, 0, 400));
    EXPECT_EQ(road->FinishCheckPoint()->transform()->position(), finish - Vector3(0, 0, 400));
    // This distance is measured along the road and not in the scene, so moving the origin must not
    // change it.
    EXPECT_FLOAT_EQ(road->LastIncrementalDistance(), distance);
    EXPECT_EQ(road->PoolCount(1), parked);
    // The search includes inactive objects, because parked pieces must keep the fixed pool
    // position while the placed ones move by 400.
    for (RoadInfo* r : engine::FindObjectsOfType<RoadInfo>(true)) {
        if (r->gameObject()->activeSelf()) continue;
        EXPECT_EQ(r->transform()->position(), RoadManager::kPoolPosition);
    }
}

// Drives with the floating origin and records each marker's road distance whenever it moves.
TEST_F(RoadManagerTest, CheckpointsLandOnEachMultipleOfTheSpacing) {
    BuildScene("Highway", 200.0f);
    road->Init(Race(), car);
    fx.Step(10);
    const float offset = -1.5f;
    road->SetCheckPointData(3, 1000, offset);
    road->SetCheckPointData(5, 500, 0.0f);  // ignored: the spacing is set
    float shifted = 0.0f;
    std::vector<float> checkpoints, finishes;
    auto record = [&](engine::GameObject* marker, std::vector<float>& into) {
        // Each shift lowers the shifted total by 400, so subtracting it restores the road
        // distance: a marker at z 598.5 after one shift stands at 998.5.
        const float at = marker->transform()->position().z - shifted;
        // A marker counts only while it stands at height 0, and only if its road distance changed
        // by more than 0.01, so waiting through frames or being shifted adds no entry.
        if (marker->transform()->position().y == 0.0f &&
            (into.empty() || std::abs(into.back() - at) > 0.01f))
            into.push_back(at);
    };
    for (int frame = 0; frame < 400; ++frame) {
        car->SetPosition(car->position() + Vector3(0, 0, 20));
        if (car->position().z > RoadManager::kOriginShiftTrigger) {
            // Car and road move back by the same amount before the frame is stepped. If only one
            // of them moved, the manager would see the car jump 400 m along the road.
            car->SetPosition(car->position() - Vector3(0, 0, RoadManager::kOriginShift));
            road->ShiftRoads(-RoadManager::kOriginShift);
            shifted -= RoadManager::kOriginShift;
        }
        fx.Step();
        record(road->CheckPoint(), checkpoints);
        record(road->FinishCheckPoint(), finishes);
    }
    ASSERT_GE(checkpoints.size(), 4u);
    EXPECT_NEAR(checkpoints[0], 1000 + offset, 0.01f);
    EXPECT_NEAR(checkpoints[1], 2000 + offset, 0.01f);
    // The third multiple of 1000 belongs to the finish marker, so the checkpoint marker goes from
    // 2000 to 4000.
    EXPECT_NEAR(checkpoints[2], 4000 + offset, 0.01f);
    EXPECT_NEAR(checkpoints[3], 5000 + offset, 0.01f);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_NEAR(finishes[0], 3000 + offset, 0.01f);
}

TEST_F(RoadManagerTest, CheckpointDataAndFinishAreSetOnce) {
    BuildScene("Highway", 200.0f);
    road->Init(Race(), car);
    road->SetCheckPointData(2, 0, 0.0f);
    road->SetCheckPointData(2, 300, 0.0f);  // a zero spacing can be followed by another
    fx.Step(8);
    EXPECT_GE(road->CheckPointPlacedCount(), 2);
    EXPECT_FLOAT_EQ(road->CheckPoint()->transform()->position().z, 300.0f);
    EXPECT_FLOAT_EQ(road->FinishCheckPoint()->transform()->position().z, 600.0f);

    road->PlaceCheckPoint(2998.5f);
    // The first explicit placement moves the finish marker away from 600 and fixes it, so this
    // second call has no effect.
    road->PlaceCheckPoint(10.0f);
    EXPECT_EQ(road->FinishCheckPoint()->transform()->position(), Vector3(0, 0, 2998.5f));
}

TEST_F(RoadManagerTest, MultiplayerLaysTheWholeTrackAtSetUp) {
    SetMultiplayer(true);
    ObviousRandomRoadSequence::Seed(0);  // start index 10
    BuildScene("Highway", 200.0f, 4000.0f);
    road->Init(Race(), car);
    // Seed 0 reads weight 50, and 50 % of 19 is 9.5, which rounds to index 10. Each piece laid
    // moves the index on by one, modulo the 37 entries of the Highway sequence.
    EXPECT_EQ(road->RoadSequenceIndex(), (10 + road->SceneRoadCount()) % 37);
    EXPECT_GE(FarEnd() - car->position().z, 4800.0f);
    EXPECT_TRUE(road->BackRoad()->IsLastMultiRoad);
    EXPECT_FALSE(road->TrackCutShort());
    EXPECT_TRUE(Contiguous(road->SceneRoads()));
    // Only the dummy spoke, from its race position, and it is parked now with its box stretched.
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0], road->DummyMultiplayer());
    EXPECT_FALSE(road->DummyMultiplayer()->gameObject()->activeSelf());
    // The box is one metre long, so its z scale equals the length in metres.
    EXPECT_FLOAT_EQ(dummyBox->transform()->localScale().z, 4000.0f);

    RoadInfo* last = road->BackRoad();
    const int ahead = road->SceneRoadCount();
    fx.Step(5);  // pieces are added behind the car, each announced
    EXPECT_EQ(road->BackRoad(), last);
    // The rear end starts 100 m behind the car. Two pieces of 200 m bring it to 500 m, past the
    // 440 m limit, and then no more are added.
    EXPECT_EQ(road->SceneRoadCount(), ahead + 2);
    EXPECT_EQ(created.size(), 3u);
    for (int frame = 0; frame < 150; ++frame) {
        // The car covers 150 * 20 = 3000 m, which stays within the 4800 m laid ahead of it.
        car->SetPosition(car->position() + Vector3(0, 0, 20));
        fx.Step();
    }
    EXPECT_EQ(road->BackRoad(), last);  // nothing ahead is recycled or added
    EXPECT_FALSE(deleted.empty());
    for (RoadInfo* r : deleted) EXPECT_LT(r->transform()->position().z, car->position().z);
}

TEST_F(RoadManagerTest, MultiplayerLayingStopsWhenAPoolRunsOut) {
    SetMultiplayer(true);
    ObviousRandomRoadSequence::Seed(3);
    BuildScene("City", 32.0f);
    // The capture has to exist before Init, since the whole track is laid, and the warning logged,
    // inside that call.
    engine::LogCapture log;
    road->Init(Race(), car);  // must return: far fewer metres of pieces than the track needs
    EXPECT_TRUE(road->TrackCutShort());
    EXPECT_LT(FarEnd(), 4800.0f);
    // Even a shortened track must mark its last piece, so that the flag does not depend on
    // reaching the full length.
    EXPECT_TRUE(road->BackRoad()->IsLastMultiRoad);
    int lines = 0;
    for (const auto& [level, line] : log.Lines())
        lines += line.find("ran out") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    fx.Step(3);  // and the race goes on
    EXPECT_TRUE(road->BackRoad()->IsLastMultiRoad);
}

TEST_F(RoadManagerTest, CollidersFindTheirPiecesUntilDestroyed) {
    BuildScene("Highway", 200.0f);
    road->Init(Race(), car);
    fx.Step(3);
    for (RoadInfo* r : road->SceneRoads())
        EXPECT_EQ(RoadManager::RoadByCollider(r->BaseCollider.get()), r);
    // The dummy carries a collider and a RoadInfo too, but the look-up must not report it as a
    // road piece.
    EXPECT_EQ(RoadManager::RoadByCollider(dummyBox), nullptr);
    EXPECT_EQ(RoadManager::RoadByCollider(nullptr), nullptr);
    RoadInfo* front = road->FrontRoad();
    engine::BoxCollider* box = front->BaseCollider.get();
    ASSERT_EQ(road->DeleteBackward(1), 1);
    EXPECT_EQ(RoadManager::RoadByCollider(box), front);  // parked pieces stay registered
    engine::Destroy(front->gameObject());
    EXPECT_EQ(RoadManager::RoadByCollider(box), nullptr);
}

}  // namespace
}  // namespace vd
