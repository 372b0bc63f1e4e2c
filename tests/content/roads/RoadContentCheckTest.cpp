#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "content/roads/RoadTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/EngineFixture.h"
#include "profile/Config.h"
#include "race/controller/GameScenario.h"
#include "tests/profile/ProfileFixture.h"
#include "world/random/ObviousRandomRoadSequence.h"
#include "world/road/RoadManager.h"
#include "world/road/RoadPieceTables.h"

namespace vd {
namespace {

// Lays every scene's road from the content files, in both modes, from every start index the
// race can draw: a multiplayer track must reach its full distance, and a single-player road
// must keep road ahead of the car while pools run dry and refill.
class RoadContentCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testing::StartOnEmptyStore();
        GameScenario::ResetForTesting();
        ASSERT_TRUE(RoadTemplates::RegisterAll());
    }

    // The race draws the start index from [0, 20).
    static constexpr int kStarts = 20;
    // Road the car always keeps ahead of it: as much as the road keeps behind it.
    static constexpr float kMinimumAhead = 0.4f * RoadManager::kDefaultPlaceDistance;
    static constexpr float kTrackDistance =
        static_cast<float>(Config::Game::Multiplayer::RaceDistance) * 1.6f;

    struct Race {
        engine::testkit::EngineFixture fx;
        engine::Transform* car = nullptr;
        RoadManager* road = nullptr;

        Race(const std::string& level, bool multiplayer) {
            EXPECT_TRUE(GameScenario::Instance().SetModeType(
                multiplayer ? GameScenario::EModeType::eMULTIPLAYER
                            : GameScenario::EModeType::eINFINITE));
            EXPECT_TRUE(GameScenario::Instance().SetLevel(level));
            EXPECT_GT(RoadTemplates::PlaceScenePieces(level), 0);
            car = engine::GameObject::Create("Car")->transform();
            road = engine::GameObject::Create("RaceController")->AddComponent<RoadManager>();
        }
        float Ahead() const {
            const RoadInfo* back = road->BackRoad();
            return back->transform()->position().z + back->Length * 0.5f - car->position().z;
        }
    };

    static void StartAt(int index, bool multiplayer) {
        for (std::uint32_t seed = 0; seed < 100000; ++seed) {
            if (multiplayer) {
                ObviousRandomRoadSequence::Seed(static_cast<int>(seed));
                if (ObviousRandomRoadSequence::Range(0, 20) != index) continue;
                ObviousRandomRoadSequence::Seed(static_cast<int>(seed));
            } else {
                engine::Random::InitState(seed);
                if (engine::Random::Range(0, 20) != index) continue;
                engine::Random::InitState(seed);
            }
            return;
        }
        FAIL() << "no seed starts at " << index;
    }

    // Every piece, the dummy and both markers were found and registered.
    static void ExpectNoErrors(const engine::LogCapture& log) {
        for (const auto& [level, line] : log.Lines())
            EXPECT_NE(level, engine::LogLevel::Error) << line;
    }

    static float LongestPiece(const std::string& level) {
        float longest = 0.0f;
        for (const RoadPieceData& p : RoadTemplates::Scene(level)->Pieces)
            longest = std::max(longest, static_cast<float>(p.Length));
        return longest;
    }
};

TEST_F(RoadContentCheck, EveryMultiplayerTrackReachesItsDistance) {
    for (const RoadPieceTable& table : RoadPieceTables::All()) {
        for (int start = 0; start < kStarts; ++start) {
            SCOPED_TRACE(table.Level + " from index " + std::to_string(start));
            StartAt(start, true);
            Race race(table.Level, true);
            engine::LogCapture log;
            race.road->Init(GameScenario::Instance().Context(), race.car);
            ExpectNoErrors(log);
            ASSERT_EQ(race.road->RoadSequenceIndex(), (start + race.road->SceneRoadCount()) %
                                                          static_cast<int>(table.Sequence.size()));
            EXPECT_FALSE(race.road->TrackCutShort());
            EXPECT_GE(race.Ahead(), kTrackDistance);
            EXPECT_TRUE(race.road->BackRoad()->IsLastMultiRoad);
            // Every copy rides on its own road box, which finds it again.
            for (RoadInfo* piece : race.road->SceneRoads()) {
                engine::BoxCollider* box = piece->BaseCollider.get();
                ASSERT_NE(box, nullptr);
                EXPECT_TRUE(box->transform()->IsChildOf(piece->transform()));
                EXPECT_EQ(RoadManager::RoadByCollider(box), piece);
            }
            ASSERT_NE(race.road->DummyMultiplayer(), nullptr);
            EXPECT_GE(race.road->DummyMultiplayer()->Length,
                      static_cast<float>(Config::Game::Multiplayer::RaceDistance));
        }
    }
}

TEST_F(RoadContentCheck, EverySinglePlayerRoadStaysAheadOfTheCar) {
    constexpr float kStep = 12.0f;  // metres per frame, beyond any car's top speed
    for (const RoadPieceTable& table : RoadPieceTables::All()) {
        // Once round the whole sequence, whatever the phase the pools are in.
        const float drive =
            static_cast<float>(table.Sequence.size()) * LongestPiece(table.Level) + 2000.0f;
        for (int start = 0; start < kStarts; ++start) {
            SCOPED_TRACE(table.Level + " from index " + std::to_string(start));
            StartAt(start, false);
            Race race(table.Level, false);
            engine::LogCapture log;
            race.road->Init(GameScenario::Instance().Context(), race.car);
            ExpectNoErrors(log);
            race.fx.Step(10);  // the grid: the road grows at both ends, as far as the pools allow
            float leastAhead = race.Ahead();
            float leastAt = 0.0f;
            for (float z = 0.0f; z < drive; z += kStep) {
                race.car->SetPosition(engine::Vector3(0, 0, z));
                race.fx.Step();
                if (race.Ahead() < leastAhead) {
                    leastAhead = race.Ahead();
                    leastAt = z;
                }
            }
            EXPECT_GE(leastAhead, kMinimumAhead)
                << "the road ran short " << leastAt << " m into the race";
        }
    }
}

// However the road is laid, a run of roofed pieces is one tunnel: the tunnel lighting is asked
// for where the roof begins and given back only where it ends, so no roofed piece is driven
// into with the open road's lighting and no open piece keeps the tunnel's.
TEST_F(RoadContentCheck, EveryTunnelIsLitFromWhereItsRoofBeginsToWhereItEnds) {
    using T = RoadTunnel;
    for (const RoadPieceTable& table : RoadPieceTables::All()) {
        const auto scene = RoadTemplates::Scene(table.Level);
        ASSERT_NE(scene, nullptr) << table.Level;
        auto kindOf = [&](int id) {
            for (const RoadPieceData& p : scene->Pieces)
                if (p.Id == id) return p.Tunnel;
            ADD_FAILURE() << table.Level << " has no piece " << id;
            return T::eNone;
        };
        const int n = static_cast<int>(table.Sequence.size());
        int tunnels = 0;
        for (int start = 0; start < kStarts; ++start) {
            bool lit = false;  // a race starts in the open
            for (int k = 0; k < 2 * n; ++k) {
                const int id = table.Sequence[static_cast<std::size_t>((start + k) % n)];
                const T kind = kindOf(id);
                const bool wantsLit = kind == T::eInside || kind == T::eExit || kind == T::eLeadOut;
                // The car starts halfway along the first piece: what lies behind it never counts.
                const bool behind = k == 0 && (kind == T::eExit || kind == T::eLeadOut);
                if (!behind) {
                    EXPECT_EQ(lit, wantsLit) << table.Level << " from index " << start << ": piece " << k
                                             << " (id " << id << ") is reached "
                                             << (lit ? "in tunnel lighting" : "in daylight");
                }
                if (k == 0 && kind == T::eInside) {
                    ADD_FAILURE() << table.Level << " from index " << start << " starts inside a tunnel";
                }
                const bool nowLit = kind == T::eEntrance || kind == T::eLeadIn || kind == T::eInside;
                if (nowLit && !lit) ++tunnels;
                lit = nowLit;
            }
        }
        EXPECT_GT(tunnels, 0) << table.Level << " has no tunnel";
    }
}

}  // namespace
}  // namespace vd
