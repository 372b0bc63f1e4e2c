#pragma once

#include "race/modes/IRaceMode.h"

namespace vd {

// The one-against-one race, as far as the race controller's rules go: the road is shared with a
// peer, so it never shifts, the HUD's pause holds only the player's car and leaving the race
// abandons it; no nitro on sale at the count-down, an overtake adds nitro instead of time, the
// finish marker stands at the race distance, a crash goes on while the opponent is in the room,
// and a continue is on sale when the race cannot go on.
//
// The duel itself (seats by the sorted ids, the room's seed, the lobby, the opponent's car, the
// finish and the result) is MultiplayerRace above the race, installed by the game; these rules
// alone refuse to start.
class MultiplayerMode : public IRaceMode {
public:
    static constexpr float kScoreFactor = 4e-6f;

    GameScenario::EModeType Type() const override { return GameScenario::EModeType::eMULTIPLAYER; }
    std::string Refusal() const override;
    RaceGrid Grid() const override;
    void Init(const RaceModeParts&) override {}
    bool IsScored() const override { return true; }
    std::optional<float> RaceClockSeconds() const override { return 100.0f; }
    bool OffersNitro() const override { return false; }
    bool ClockOutEndsRace() const override { return false; }
    void OnRaceStarted(const RaceModeParts& parts) override;

    bool ShiftsOrigin() const override { return false; }
    float ScoreFactor() const override { return kScoreFactor; }
    float ClampScore(float score, const RaceModeParts&) const override { return score; }
    void Tick(const RaceModeParts&) override {}
    std::string OnOvertake(const RaceModeParts& parts, int combo, float points) override;

    bool HudPauseHoldsOnlyTheCar() const override { return true; }
    bool PauseAbandonsRace() const override { return true; }

    ECrash OnFatalCrash() const override { return ECrash::eCrashSequence; }
    EAfterCrash AfterCrashSequence(const RaceModeParts& parts) const override;
    EEnding WhenRaceCannotGoOn(bool offerPossible) const override {
        return offerPossible ? EEnding::eContinueOffer : EEnding::eGameOver;
    }
    void FillResults(RaceResults::Race& race, const RaceModeParts& parts) const override;
    EGameOverBranch GameOverBranch() const override { return EGameOverBranch::eMultiplayer; }

protected:
    // Whether the opponent is still in the room; no room for these rules alone.
    virtual bool OpponentInRoom() const { return false; }
};

}  // namespace vd
