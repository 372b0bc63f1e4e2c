/*
 * Provides the grid and the clock helpers that derived modes call from their own overtake and
 * crash rules.
 */
#include "race/modes/SinglePlayerMode.h"

#include "engine/math/Random.h"
#include "profile/Config.h"
#include "race/controller/IRaceClock.h"

namespace vd {

RaceGrid SinglePlayerMode::Grid() const {
    return RaceGrid{Config::Game::Lines[2], engine::Random::Range(0, 22)};
}

IRaceMode::EAfterCrash SinglePlayerMode::ContinueUnlessClockOut(const RaceModeParts& parts) {
    // A clock at exactly 0 counts as out; with no clock at all the race continues.
    const bool clockOut = parts.clock && parts.clock->RaceClockValue() <= 0.0f;
    return clockOut ? EAfterCrash::eBeforeGameOver : EAfterCrash::eContinue;
}

void SinglePlayerMode::AddOvertakeSeconds(const RaceModeParts& parts) {
    if (parts.clock)
        parts.clock->SetRaceClockValue(parts.clock->RaceClockValue() + kOvertakeSeconds);
}

}  // namespace vd
