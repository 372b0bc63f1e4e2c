#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vd {

// One row of a scene's piece list: the scene object that carries the piece and how many
// instances its pool holds (the object itself plus copies).
struct RoadPieceRow {
    std::string Name;
    int MultiplayerCount = 1;
    int SinglePlayerCount = 1;

    int Count(bool multiplayer) const { return multiplayer ? MultiplayerCount : SinglePlayerCount; }
};

// A race scene's pieces (a piece's id is its row) and the looping order the road lays them in.
struct RoadPieceTable {
    std::string Level;  // "Highway", "Desert" or "City"
    std::vector<RoadPieceRow> Pieces;
    std::vector<int> Sequence;
};

class RoadPieceTables {
public:
    static constexpr const char* kDefaultLevel = "Highway";
    static constexpr const char* kDummyName = "DummyMultiplayer";
    static constexpr const char* kCheckPointTemplate = "CheckPoint";
    static constexpr const char* kFinishCheckPointTemplate = "FinishCheckPoint";

    // The table of a level; the night scenes ("HighwayNight") share their day scene's table.
    // Nothing for any other name.
    static const RoadPieceTable* Find(std::string_view level);
    // The three tables: Highway, Desert, City.
    static const std::vector<RoadPieceTable>& All();
};

}  // namespace vd
