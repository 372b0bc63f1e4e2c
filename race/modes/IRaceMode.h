#pragma once

#include <optional>
#include <string>

#include "race/controller/GameScenario.h"
#include "race/controller/RaceResults.h"
#include "race/modes/IRaceModeHost.h"
#include "engine/core/Object.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace vd {

class CarrierInfo;
class CarrierModeManager;
class IGameManagerInterface;
class IRaceClock;
class IRaceHud;
class IRaceWorld;
class IVehicleControlInterface;

// What a mode's rules may read and steer during one call. The race controller fills it from its
// own handles for each call; nothing here is kept. Any part may be missing.
struct RaceModeParts {
    IGameManagerInterface* controller = nullptr;
    IRaceClock* clock = nullptr;  // the race clock that counts down
    IVehicleControlInterface* car = nullptr;
    CarrierModeManager* career = nullptr;  // the career goals on the controller's object
    CarrierInfo* level = nullptr;          // the selected career level, a process-long record
    IRaceHud* hud = nullptr;
    IRaceWorld* world = nullptr;
};

// Where the player's car starts and what seeds the three shared random sequences.
struct RaceGrid {
    float playerX = 0.0f;
    int seed = 0;
};

// The rules one race mode adds to the race controller, asked at the few places where the modes
// differ. The controller keeps the set-up order, the states and the sequences (crash, continue
// offer, game over); a mode only answers which way they go and adds its own goals and bonuses.
class IRaceMode {
public:
    // What a fatal crash starts.
    enum class ECrash {
        eCrashSequence,  // fly the camera 4 s and fade, then see AfterCrashSequence
        eExtraLife,      // endless: the one extra life, or the end once it is used
    };
    // What follows the crash sequence's fade.
    enum class EAfterCrash {
        eContinue,            // the car back on its lane, racing at once
        eBeforeGameOver,      // the clock is out: the continue offer, or the end
        eEndMultiplayerGame,  // the opponent has left: the race is over
    };
    // The race cannot go on (clock out, fatal crash without a life): what happens.
    enum class EEnding {
        eContinueOffer,    // pause and offer a continue for gold or a video
        eFlyThenGameOver,  // fly the camera 1.2 s, pause, then the game over
        eGameOver,         // the game over at once
    };
    // Which of the game-over screen's four ways the end takes.
    enum class EGameOverBranch { eTime, eCareer, eMultiplayer, eEndless };

    virtual ~IRaceMode() = default;

    virtual GameScenario::EModeType Type() const = 0;

    // --- Set-up -------------------------------------------------------------------------------
    // Empty when the race can run; else why not (the controller logs it and goes to the menu).
    virtual std::string Refusal() const = 0;
    // Drawn once at the scene load.
    virtual RaceGrid Grid() const = 0;
    // The mode's own goals, once the car, the HUD and the world are set up.
    virtual void Init(const RaceModeParts& parts) = 0;
    // Overtakes score and the race's achievements tick (not in a free ride).
    virtual bool IsScored() const = 0;
    // The race clock's interval at the start; none when the mode's goals have set it.
    virtual std::optional<float> RaceClockSeconds() const = 0;
    // Nitro may be bought during the count-down.
    virtual bool OffersNitro() const = 0;
    // The race clock runs from the start, and its end ends the race.
    virtual bool ClockOutEndsRace() const = 0;
    // Racing begins (after the count-down, or at once on a continue).
    virtual void OnRaceStarted(const RaceModeParts& parts) = 0;

    // --- Each frame ---------------------------------------------------------------------------
    // The road, the traffic and the car shift back when the car passes z 200.
    virtual bool ShiftsOrigin() const = 0;
    // k of the frame's score k x (v + 40)^3 x f x dt.
    virtual float ScoreFactor() const = 0;
    virtual float ClampScore(float score, const RaceModeParts& parts) const = 0;
    virtual void Tick(const RaceModeParts& parts) = 0;
    // Applies the mode's overtake bonus and returns the popup's text, for the combo's points.
    virtual std::string OnOvertake(const RaceModeParts& parts, int combo, float points) = 0;

    // --- Pause --------------------------------------------------------------------------------
    // The HUD's pause button holds only the player's car: the world goes on.
    virtual bool HudPauseHoldsOnlyTheCar() const = 0;
    // The pause reaction (background, Escape) abandons the race instead of pausing it.
    virtual bool PauseAbandonsRace() const = 0;

    // --- Crashes and the end ------------------------------------------------------------------
    virtual ECrash OnFatalCrash() const = 0;
    virtual EAfterCrash AfterCrashSequence(const RaceModeParts& parts) const = 0;
    // `offerPossible`: a continue is still on sale (fewer than three bought, and affordable
    // after the first).
    virtual EEnding WhenRaceCannotGoOn(bool offerPossible) const = 0;
    // The mode's own results (a career goal, a duel's finish) for the pay-out.
    virtual void FillResults(RaceResults::Race& race, const RaceModeParts& parts) const = 0;
    virtual EGameOverBranch GameOverBranch() const = 0;

    // --- A mode that runs its own start and end (the duel); single player keeps these --------
    // The player's car is placed (scene load): the mode may place and wire more cars.
    virtual void OnCarPlaced(engine::GameObject* playerCar) { (void)playerCar; }
    // The opponent's car that traffic and the player's car must know of.
    virtual engine::Component* OpponentCar() const { return nullptr; }
    // At the controller's start, after the set-up: true when the mode starts the race itself
    // (through its lobby) instead of the count-down.
    virtual bool BeginRace(const RaceModeParts& parts, engine::Ref<IRaceModeHost> host) {
        (void)parts, (void)host;
        return false;
    }
    // The first step of leaving or ending a duel (statuses, the penalty, leaving the room).
    virtual void OnEndMultiplayerGame(bool quitRoom, bool penalty, bool cancelled) {
        (void)quitRoom, (void)penalty, (void)cancelled;
    }
    virtual void OnRaceAgainButtonClicked() {}
    // The controller holds the race (the end, a pause).
    virtual void OnRacePaused() {}
    // The race is over and its results are written (the game-over record is filled).
    virtual void OnGameOver(const RaceModeParts& parts) { (void)parts; }
};

}  // namespace vd
