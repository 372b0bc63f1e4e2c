#pragma once

#include "race/modes/SinglePlayerMode.h"

namespace vd {

// The endless run: a lower score factor, the overtake's points on its popup, traffic that
// thickens for a stretch every 5 km, and one extra life; the next fatal crash ends the race.
class EndlessMode : public SinglePlayerMode {
public:
    static constexpr float kScoreFactor = 2.6e-6f;
    static constexpr float kDenseTraffic = 18.0f;
    static constexpr float kNormalTraffic = 13.0f;

    GameScenario::EModeType Type() const override { return GameScenario::EModeType::eINFINITE; }
    float ScoreFactor() const override { return kScoreFactor; }
    void Tick(const RaceModeParts& parts) override;
    std::string OnOvertake(const RaceModeParts& parts, int combo, float points) override;
    ECrash OnFatalCrash() const override { return ECrash::eExtraLife; }
    // No crash sequence: a fatal crash goes to the extra life.
    EAfterCrash AfterCrashSequence(const RaceModeParts&) const override {
        return EAfterCrash::eContinue;
    }
    EEnding WhenRaceCannotGoOn(bool) const override { return EEnding::eFlyThenGameOver; }
    EGameOverBranch GameOverBranch() const override { return EGameOverBranch::eEndless; }

private:
    // The race parameters keep it, and the traffic fills the next pieces with it.
    static void SetDensity(const RaceModeParts& parts, float density);
};

}  // namespace vd
