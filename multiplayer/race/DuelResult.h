#pragma once

#include <cstdint>
#include <string>

namespace vd {

// What one side of a duel saw at its game over, for a test or a tool to compare with the other
// side and the duel server: who sat where, the shared road, both finish times and the verdict.
struct DuelResult {
    std::string account;   // this player's id at the game service (the duel server's account)
    std::string self;      // this side's participant id in the room
    std::string opponent;  // the other's
    std::string leader;    // the first of the sorted ids, who drew the seed
    int seed = 0;
    std::uint64_t roadHash = 0;
    // Race seconds; none for a side that did not finish.
    float selfFinish = -1.0f, opponentFinish = -1.0f;
    bool win = false;
    bool cancelled = false;
    bool penalty = false;

    // One line of JSON: {"duel":"result","account":"…",…,"selfFinish":52.5,"opponentFinish":null,…}
    std::string ToJson() const;
};

}  // namespace vd
