#pragma once

namespace vd {

// What a mode that runs its own start and end (the duel) may ask of the race controller, at
// any time while the race scene lives.
class IRaceModeHost {
public:
    virtual ~IRaceModeHost() = default;
    // The world waits (pause time scale, traffic held) or, for the duel's HUD pause, only the car.
    virtual void PauseRace(bool multiplayerModePause) = 0;
    // Racing from now on: the clock, the inputs and the driving HUD.
    virtual void BeginRacing() = 0;
    // The race ends here: the driving HUD and the inputs off, then the results.
    virtual void EndRaceNow() = 0;
    virtual bool RaceIsOver() const = 0;
    virtual bool CrashSequenceRunning() const = 0;
    virtual void EndMultiplayerGame(bool quitRoom, bool penalty, bool cancelled) = 0;
    virtual void ReloadGame() = 0;
};

}  // namespace vd
