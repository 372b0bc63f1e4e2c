/*
 * Gives a participant its id and puts its race fields back to their starting values, so that one
 * object can serve several races in a row.
 */
#include "multiplayer/gameservice/RtmParticipant.h"

namespace vd {

RtmParticipant::RtmParticipant(std::string id) : Id(std::move(id)) { Reset(); }

void RtmParticipant::Reset() {
    IsReady = false;
    RaceAgain = false;
    VehicleName.clear();
    BodyColor = {1.0f, 1.0f, 1.0f, 1.0f};
    RimColor = {1.0f, 1.0f, 1.0f, 1.0f};
    StartedToRace = false;
    FinishTime = NOT_FINISHED;
    HasNitro = false;
    MultiplayerRaceWins = 0;
    VehiclePerformanceIndex = 0;
    DriverScore = 0;
}

}  // namespace vd
