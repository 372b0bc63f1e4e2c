#pragma once

#include "race/modes/IRaceMode.h"

namespace vd {

// What the four modes of a race alone on its road share: the car on lane index 2, a random seed,
// the world shifted back as the car goes, a pause that holds the whole world, nitro on sale
// during the count-down, a race clock of 100 s that nothing ends the race by, and no goals.
class SinglePlayerMode : public IRaceMode {
public:
    static constexpr float kRaceClockSeconds = 100.0f;
    static constexpr float kScoreFactor = 4e-6f;

    std::string Refusal() const override { return {}; }
    RaceGrid Grid() const override;
    void Init(const RaceModeParts&) override {}
    bool IsScored() const override { return true; }
    std::optional<float> RaceClockSeconds() const override { return kRaceClockSeconds; }
    bool OffersNitro() const override { return true; }
    bool ClockOutEndsRace() const override { return false; }
    void OnRaceStarted(const RaceModeParts&) override {}

    bool ShiftsOrigin() const override { return true; }
    float ScoreFactor() const override { return kScoreFactor; }
    float ClampScore(float score, const RaceModeParts&) const override { return score; }
    void Tick(const RaceModeParts&) override {}

    bool HudPauseHoldsOnlyTheCar() const override { return false; }
    bool PauseAbandonsRace() const override { return false; }

    void FillResults(RaceResults::Race&, const RaceModeParts&) const override {}

protected:
    // The clock modes (time and career): a crash costs the sequence's seconds, and the clock
    // found out after it ends the race.
    static EAfterCrash ContinueUnlessClockOut(const RaceModeParts& parts);
    // An overtake buys 0.1 s on the clock.
    static void AddOvertakeSeconds(const RaceModeParts& parts);
    static constexpr float kOvertakeSeconds = 0.1f;
};

}  // namespace vd
