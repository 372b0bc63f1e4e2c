/*
 * Supplies the rules of a one-against-one race that need no opponent object: the grid, the finish
 * marker, the overtake reward and the crash and result answers. The last two both ask the virtual
 * OpponentInRoom(), so a subclass that overrides it changes them together.
 */
#include "race/modes/MultiplayerMode.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "profile/Config.h"
#include "race/controller/IRaceWorld.h"
#include "race/modes/OvertakeText.h"
#include "vehicle/IVehicleControlInterface.h"

namespace vd {

std::string MultiplayerMode::Refusal() const {
    return "Multiplayer race refused: no one-against-one race is installed; back to the menu";
}

RaceGrid MultiplayerMode::Grid() const {
    return RaceGrid{Config::Game::Lines[2], engine::Random::Range(0, 21)};
}

void MultiplayerMode::OnRaceStarted(const RaceModeParts& parts) {
    if (!parts.world || !parts.car || !parts.car->GetTrasnform()) return;
    // The finish is measured from 1.5 behind the car's position at the start, not from the world's
    // zero.
    const float z0 = parts.car->GetTrasnform()->position().z - 1.5f;
    parts.world->PlaceCheckPoint(z0 + static_cast<float>(Config::Game::Multiplayer::RaceDistance));
}

std::string MultiplayerMode::OnOvertake(const RaceModeParts& parts, int combo, float) {
    // Combo 1 gives 1.0 and combo 3 gives 1.4; the text reports the bonus even when there is no
    // car to receive it.
    const float bonus = static_cast<float>(combo - 1) * 0.2f + 1.0f;
    if (parts.car) parts.car->SetNitroLevel(parts.car->GetNitroLevel() + bonus);
    return OvertakeText::Nitro(bonus);
}

IRaceMode::EAfterCrash MultiplayerMode::AfterCrashSequence(const RaceModeParts&) const {
    return OpponentInRoom() ? EAfterCrash::eContinue : EAfterCrash::eEndMultiplayerGame;
}

void MultiplayerMode::FillResults(RaceResults::Race& race, const RaceModeParts&) const {
    race.OpponentInRoom = OpponentInRoom();
}

}  // namespace vd
