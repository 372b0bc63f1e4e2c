#pragma once

#include "race/modes/SinglePlayerMode.h"

namespace vd {

// A career level: the career goals set the clock and watch the level's goal, the road carries the
// level's checkpoints, a point-based level keeps the score within its count, each overtake buys
// 0.1 s, and when the clock is out a continue is on sale.
class CareerMode : public SinglePlayerMode {
public:
    GameScenario::EModeType Type() const override { return GameScenario::EModeType::eCARRIER; }
    void Init(const RaceModeParts& parts) override;
    // The career goals have set it for the level.
    std::optional<float> RaceClockSeconds() const override { return std::nullopt; }
    bool ClockOutEndsRace() const override { return true; }
    void OnRaceStarted(const RaceModeParts& parts) override;
    float ClampScore(float score, const RaceModeParts& parts) const override;
    void Tick(const RaceModeParts& parts) override;
    std::string OnOvertake(const RaceModeParts& parts, int combo, float points) override;
    ECrash OnFatalCrash() const override { return ECrash::eCrashSequence; }
    EAfterCrash AfterCrashSequence(const RaceModeParts& parts) const override {
        return ContinueUnlessClockOut(parts);
    }
    EEnding WhenRaceCannotGoOn(bool offerPossible) const override {
        return offerPossible ? EEnding::eContinueOffer : EEnding::eGameOver;
    }
    void FillResults(RaceResults::Race& race, const RaceModeParts& parts) const override;
    EGameOverBranch GameOverBranch() const override { return EGameOverBranch::eCareer; }

private:
    static bool PointBased(const RaceModeParts& parts);
};

}  // namespace vd
