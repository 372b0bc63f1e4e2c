#pragma once

#include "race/modes/SinglePlayerMode.h"

namespace vd {

// A race against the clock: 100 s, each overtake buys 0.1 s more, a crash costs the seconds of
// its sequence, and the clock's end is the end of the race, with no continue on sale.
class TimeMode : public SinglePlayerMode {
public:
    GameScenario::EModeType Type() const override { return GameScenario::EModeType::eTIME; }
    bool ClockOutEndsRace() const override { return true; }
    std::string OnOvertake(const RaceModeParts& parts, int combo, float points) override;
    ECrash OnFatalCrash() const override { return ECrash::eCrashSequence; }
    EAfterCrash AfterCrashSequence(const RaceModeParts& parts) const override {
        return ContinueUnlessClockOut(parts);
    }
    EEnding WhenRaceCannotGoOn(bool offerPossible) const override;
    EGameOverBranch GameOverBranch() const override { return EGameOverBranch::eTime; }
};

}  // namespace vd
