#pragma once

#include "race/modes/SinglePlayerMode.h"

namespace vd {

// The free ride: nothing is scored, a crash always goes on with the car back on its lane, and
// should the ride end all the same, it ends the endless way, double-earnings offer included.
class FreeRideMode : public SinglePlayerMode {
public:
    GameScenario::EModeType Type() const override { return GameScenario::EModeType::eFREE; }
    bool IsScored() const override { return false; }
    // Never asked: a free ride's overtakes are not scored.
    std::string OnOvertake(const RaceModeParts&, int, float) override { return {}; }
    ECrash OnFatalCrash() const override { return ECrash::eCrashSequence; }
    EAfterCrash AfterCrashSequence(const RaceModeParts&) const override {
        return EAfterCrash::eContinue;
    }
    EEnding WhenRaceCannotGoOn(bool) const override { return EEnding::eFlyThenGameOver; }
    EGameOverBranch GameOverBranch() const override { return EGameOverBranch::eEndless; }
};

}  // namespace vd
