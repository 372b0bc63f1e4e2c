/*
 * Checks the piece lists and ID sequences of the three levels that the road manager builds from.
 * The numbers in a sequence are positions in the level's piece list, so list order and sequence
 * belong together. The look-up accepts a level name with or without one Night suffix and gives
 * null for other names.
 */
#include <gtest/gtest.h>

#include "world/road/RoadPieceTables.h"

namespace vd {
namespace {

TEST(RoadPieceTables, ThreeScenesWithTheirListsAndSequences) {
    struct Expect {
        const char* level;
        std::size_t pieces, sequence;
        int firstMultiplayer, lastSinglePlayer;
    };
    for (const Expect& e : {Expect{"Highway", 13, 37, 2, 6}, Expect{"Desert", 11, 30, 2, 6},
                            Expect{"City", 14, 33, 2, 3}}) {
        SCOPED_TRACE(e.level);
        const RoadPieceTable* table = RoadPieceTables::Find(e.level);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->Pieces.size(), e.pieces);
        EXPECT_EQ(table->Sequence.size(), e.sequence);
        EXPECT_EQ(table->Pieces.front().MultiplayerCount, e.firstMultiplayer);
        EXPECT_EQ(table->Pieces.back().SinglePlayerCount, e.lastSinglePlayer);
        for (int id : table->Sequence) {
            // An ID is used as an index into Pieces, so it must lie between 0 and the list size
            // minus one: 0 to 12 for Highway.
            EXPECT_GE(id, 0);
            EXPECT_LT(id, static_cast<int>(table->Pieces.size()));
        }
        for (const RoadPieceRow& row : table->Pieces) {
            // Each row must supply at least one piece in both modes, or the sequence could ask for
            // a piece whose pool started empty.
            EXPECT_GE(row.MultiplayerCount, 1) << row.Name;
            EXPECT_GE(row.SinglePlayerCount, 1) << row.Name;
        }
        // The pointers are compared, so the night level has to share the very same table and not
        // hold an equal copy.
        EXPECT_EQ(RoadPieceTables::Find(std::string(e.level) + "Night"), table);
    }
    EXPECT_EQ(RoadPieceTables::Find("Desert")->Pieces[10].Name, "HighwayTunnelTerrain");
    EXPECT_EQ(RoadPieceTables::Find("Desert")->Pieces[1].MultiplayerCount, 14);
    EXPECT_EQ(RoadPieceTables::Find("City")->Pieces[10].Name, "CityTunnel");
    // The match is case-sensitive, only one suffix is removed, and what remains must be a known
    // level: CityNightNight becomes CityNight and is not found.
    for (const char* unknown : {"", "Night", "Moon", "highway", "CityNightNight"})
        EXPECT_EQ(RoadPieceTables::Find(unknown), nullptr) << unknown;
}

}  // namespace
}  // namespace vd
