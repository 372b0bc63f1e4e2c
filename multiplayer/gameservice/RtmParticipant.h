#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {
class Texture;
}

namespace vd {

// One participant of a room with its race state. Shared: the room's maps, the multiplayer
// manager and the message facade all see the same object, so a frame's effect shows everywhere.
class RtmParticipant {
public:
    static constexpr float NOT_FINISHED = 99999.0f;

    explicit RtmParticipant(std::string id);
    // Clears the race fields; identity, avatar and room membership stay.
    void Reset();

    bool InRoom = true;
    std::string Id;
    std::string Name;
    bool IsLocal = false;
    bool IsReady = false;
    bool RaceAgain = false;
    std::string VehicleName;
    engine::Color BodyColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color RimColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::string AvatarURL;
    std::shared_ptr<engine::Texture> Image;
    bool StartedToRace = false;
    float FinishTime = NOT_FINISHED;
    bool HasNitro = false;
    int GameVersion = 0;
    int MultiplayerRaceWins = 0;
    int VehiclePerformanceIndex = 0;
    int DriverScore = 0;
};

using RtmParticipantPtr = std::shared_ptr<RtmParticipant>;

}  // namespace vd
