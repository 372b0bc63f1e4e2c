/*
 * Holds the fixed piece lists and laying orders of the three levels and looks one up by level
 * name. The tables are built together on the first call and stay unchanged, so the pointer Find
 * returns remains valid for the rest of the program. The numbers in a sequence are positions in
 * the same table's piece list.
 */
#include "world/road/RoadPieceTables.h"

namespace vd {

const std::vector<RoadPieceTable>& RoadPieceTables::All() {
    // A row reads name, multiplayer count, single-player count. Its position is the piece id used
    // by the sequence, so inserting or moving a row renumbers the ones after it: in the Highway
    // table 12 means HighwayTunnelTerrain, in the Desert table that piece is 10.
    static const std::vector<RoadPieceTable> tables = {
        {"Highway",
         {{"Highway1", 2, 1},
          {"Highway2", 6, 3},
          {"Highway3", 2, 1},
          {"Highway4", 7, 3},
          {"Highway5", 4, 1},
          {"Highway6", 3, 1},
          {"Highway7", 4, 2},
          {"Highway8", 4, 2},
          {"Highway9", 6, 3},
          {"Highway10", 6, 3},
          {"Highway11", 2, 3},
          {"Highway12", 2, 3},
          {"HighwayTunnelTerrain", 13, 6}},
         {0, 1, 1, 1, 1, 2, 3, 3, 3, 4, 5,  6,  7,  6,  7,  4,  8,  8, 8,
          8, 9, 9, 9, 9, 5, 4, 3, 3, 3, 10, 11, 12, 12, 12, 12, 12, 12}},
        // The desert's pieces carry the highway's object names.
        {"Desert",
         {{"Highway1", 2, 1},
          {"Highway2", 14, 2},
          {"Highway3", 4, 2},
          {"Highway4", 4, 2},
          {"Highway5", 6, 1},
          {"Highway6", 2, 1},
          {"Highway7", 2, 1},
          {"Highway8", 2, 1},
          {"Highway9", 11, 5},
          {"Highway10", 2, 2},
          {"HighwayTunnelTerrain", 13, 6}},
         {0, 1, 1, 4, 2, 3, 2, 3, 4, 1,  5,  6,  7,  1,  1,
          8, 8, 8, 8, 8, 1, 4, 1, 9, 10, 10, 10, 10, 10, 10}},
        {"City",
         {{"City1A", 2, 1},
          {"City1B", 3, 1},
          {"City2A", 7, 2},
          {"City2B", 3, 1},
          {"City3A", 3, 1},
          {"City3B", 2, 1},
          {"CityPark", 5, 1},
          {"CityHighwayEntrance", 2, 1},
          {"CityHighway", 2, 1},
          {"CityTunnelEntrance", 2, 1},
          {"CityTunnel", 13, 5},
          {"CityTunnelExit", 2, 1},
          {"CityHighwayExit", 3, 1},
          {"CityBridge", 5, 3}},
         {0, 2, 1, 3, 2, 4, 5, 2,  6,  13, 13, 13, 13, 6,  1,  2, 3,
          2, 4, 2, 6, 7, 8, 9, 10, 10, 10, 10, 10, 10, 11, 12, 6}},
    };
    return tables;
}

const RoadPieceTable* RoadPieceTables::Find(std::string_view level) {
    constexpr std::string_view night = "Night";
    // The length test is strict, so the bare word "Night" is not cut down to an empty name.
    // "HighwayNight" loses its last five characters and is looked up as "Highway"; the comparison
    // is case-sensitive.
    if (level.size() > night.size() && level.substr(level.size() - night.size()) == night)
        level.remove_suffix(night.size());
    for (const RoadPieceTable& table : All())
        if (table.Level == level) return &table;
    return nullptr;
}

}  // namespace vd
