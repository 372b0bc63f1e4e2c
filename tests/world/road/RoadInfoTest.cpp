/*
 * Checks how a road piece is cut into 16 m segments and how those become vehicle slots, one per
 * segment and lane. The slot order comes from per-lane index lists that are shuffled with the
 * engine random in single player and with a shared seeded sequence in multiplayer, where two
 * devices must get identical slots. The cursor of that shared sequence shows how many values were
 * drawn, modulo 21, so the tests seed it right before the calls they count. Copying a piece must
 * give it its own collider and empty vehicle records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "profile/Config.h"
#include "tests/world/WorldFixture.h"
#include "world/random/ObviousRandomVehiclePositions.h"

namespace vd {
namespace {

using engine::Vector3;

class RoadInfoTest : public testing::WorldTest {};

// Maps a slot back to its lane by its x position. It returns -1 when no lane centre lies within
// 0.0001, which the slot test treats as a failure.
int LaneOf(const Vector3& slot) {
    const auto& lines = Config::Game::Lines;
    for (int l = 0; l < 4; ++l)
        if (std::abs(slot.x - lines[static_cast<std::size_t>(l)]) < 1e-4f) return l;
    return -1;
}

TEST_F(RoadInfoTest, A200MetrePieceHasTwelveSegmentsAndItsSlotsOnce) {
    RoadInfo* piece = Piece("Road200", 200.0f);
    piece->transform()->SetPosition(Vector3(0, 0, 1000));
    // 200 / 16 is 12.5 and the half segment is dropped. The offsets start at -200 / 2 = -100 and
    // the last one is -100 + 11 * 16 = 76.
    ASSERT_EQ(piece->SegmentCount(), 12);
    EXPECT_FLOAT_EQ(piece->Segments().front(), -100.0f);
    EXPECT_FLOAT_EQ(piece->Segments().back(), 76.0f);
    // Both poses are half the length, with no trace of the piece's own z of 1000, so they are
    // relative to the piece and not scene positions.
    EXPECT_EQ(piece->OffsetPose().position, Vector3(0, 0, 100));
    EXPECT_EQ(piece->OnsetPose().position, Vector3(0, 0, 100));

    // type, ignoreFirstLine, slot count, lanes expected
    const std::vector<std::tuple<int, bool, int, std::set<int>>> cases = {
        {0, false, 48, {0, 1, 2, 3}}, {0, true, 36, {0, 1, 2}}, {1, false, 24, {0, 1}},
        {2, false, 24, {2, 3}},       {2, true, 12, {2}},
    };
    // Type 0 uses four lanes, type 1 lanes 0 and 1, type 2 lanes 2 and 3. The flag takes away lane
    // 3, so type 2 keeps 12 slots and type 0 keeps 3 * 12 = 36.
    for (const auto& [type, ignore, count, lanes] : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << type << " ignore " << ignore);
        const std::vector<Vector3> slots = piece->GetVehicleCreationPosition(ignore, type);
        ASSERT_EQ(static_cast<int>(slots.size()), count);
        std::set<std::pair<int, float>> distinct;
        std::set<int> seen;
        for (const Vector3& s : slots) {
            const int lane = LaneOf(s);
            ASSERT_GE(lane, 0);
            seen.insert(lane);
            EXPECT_FLOAT_EQ(s.y, 0.0f);
            const float offset = s.z - 1000.0f;
            EXPECT_GE(offset, -100.0f);
            EXPECT_LE(offset, 76.0f);
            EXPECT_FLOAT_EQ(std::fmod(offset + 100.0f, 16.0f), 0.0f);
            distinct.insert({lane, s.z});
        }
        EXPECT_EQ(seen, lanes);
        // The set merges equal lane and z pairs, so equal sizes mean that no slot is handed out
        // twice.
        EXPECT_EQ(distinct.size(), slots.size());
    }
    // Without dropping a lane, type 0 comes in blocks of four with one slot per lane.
    const std::vector<Vector3> slots = piece->GetVehicleCreationPosition(false, 0);
    for (std::size_t block = 0; block < 12; ++block) {
        std::set<int> lanes;
        for (std::size_t i = 0; i < 4; ++i) lanes.insert(LaneOf(slots[block * 4 + i]));
        EXPECT_EQ(lanes.size(), 4u) << block;
    }
}

TEST_F(RoadInfoTest, ShortAndUnusualPiecesYieldNoSlots) {
    EXPECT_EQ(Piece("Road15", 15.0f)->GetVehicleCreationPosition(false, 0).size(), 0u);
    // Only whole segments count: 31.9 m holds one, and a negative length gives zero instead of a
    // negative count.
    EXPECT_EQ(Piece("Road31", 31.9f)->SegmentCount(), 1);
    EXPECT_EQ(Piece("Negative", -40.0f)->SegmentCount(), 0);
    engine::LogCapture log;
    // 64 m holds four segments, so the empty result comes from the unknown type 3 and not from the
    // length.
    EXPECT_TRUE(Piece("Road64", 64.0f)->GetVehicleCreationPosition(false, 3).empty());
    EXPECT_TRUE(log.Contains("unknown slot lane set 3"));
}

TEST_F(RoadInfoTest, MultiplayerPiecesDrawTheAgreedNumberOfSharedValues) {
    SetMultiplayer(true);
    RoadInfo* piece = Piece("Road200", 200.0f);
    RoadInfo* dummy = Piece("Dummy", 200.0f, true);
    fx.Step();  // both start: only the dummy shuffles, and only lazily here
    // Seeding comes after the step because the dummy's shuffle at its start draws from the same
    // sequence and would move the cursor counted below.
    ObviousRandomVehiclePositions::Seed(4);
    // A piece is not shuffled before its first spawn: lane lists ascending, first block at -100.
    for (const auto& lane : piece->BornIndex())
        EXPECT_TRUE(std::is_sorted(lane.begin(), lane.end()));
    const std::vector<Vector3> slots = piece->GetVehicleCreationPosition(false, 0);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(slots[i].z, -100.0f);
    // 13 passes of 3 draws for the lane order and 4 x 11 for the reshuffle.
    EXPECT_EQ(ObviousRandomVehiclePositions::Cursor(), (4 + 13 * 3 + 4 * 11) % 21);

    // A second device in the same state gives the same slots in the same order.
    ObviousRandomVehiclePositions::Seed(4);
    // A new piece is needed, because the first one reshuffled its lists during the call and no
    // longer starts from ascending order.
    RoadInfo* other = Piece("Road200", 200.0f);
    EXPECT_EQ(other->GetVehicleCreationPosition(false, 0), slots);

    // The dummy was shuffled at its start; a fresh dummy shuffles lazily with 4 x 11 more draws.
    EXPECT_TRUE(dummy->BornIndexShuffled());
    RoadInfo* fresh = Piece("Dummy2", 200.0f, true);
    ObviousRandomVehiclePositions::Seed(0);
    fresh->GetVehicleCreationPosition(false, 0);
    // The lazy shuffle before the spawn and the reshuffle after it take 44 draws each, and the
    // lane order takes 39: 127 % 21 = 1.
    EXPECT_EQ(ObviousRandomVehiclePositions::Cursor(), (2 * 4 * 11 + 13 * 3) % 21);
}

TEST_F(RoadInfoTest, SinglePlayerShufflesOnTheEngineRandomAtStart) {
    ObviousRandomVehiclePositions::Seed(0);
    RoadInfo* piece = Piece("Road200", 200.0f);
    EXPECT_FALSE(piece->BornIndexShuffled());
    fx.Step();
    EXPECT_TRUE(piece->BornIndexShuffled());
    piece->GetVehicleCreationPosition(false, 0);
    // An unmoved cursor shows that the shared sequence was left alone. The same work drawn from
    // it, 44 + 39 + 44 values, would have left the cursor at 1.
    EXPECT_EQ(ObviousRandomVehiclePositions::Cursor(), 0);
    for (const auto& lane : piece->BornIndex()) {
        // Sorting a copy shows that shuffling only reorders the twelve segment indices and neither
        // loses nor repeats one.
        std::vector<int> sorted = lane;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    }
}

TEST_F(RoadInfoTest, ACopyIsANewPieceWithItsOwnCollider) {
    RoadInfo* piece = Piece("Road192", 192.0f);
    piece->SetID(7);
    piece->VehiclesOnThisByID()[0][3] = 3;
    auto* copyObject = engine::Instantiate(piece->gameObject(), Vector3(0, 100000, 0),
                                           engine::Quaternion::identity());
    auto* copy = copyObject->GetComponent<RoadInfo>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->ID(), 7);
    EXPECT_EQ(copy->SegmentCount(), 12);
    // The copied reference must point at the copy's own box. If it still named the original's,
    // both pieces would share one collider.
    EXPECT_EQ(copy->BaseCollider.get(), copyObject->GetComponent<engine::BoxCollider>());
    EXPECT_NE(copy->BaseCollider.get(), piece->BaseCollider.get());
    // The ID is carried over, but the vehicles recorded on the original are not standing on the
    // copy.
    EXPECT_TRUE(copy->VehiclesOnThisByID()[0].empty());
}

}  // namespace
}  // namespace vd
