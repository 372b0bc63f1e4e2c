#pragma once

namespace vd {

// What the HUD's pause-menu and game-over buttons ask of the race controller.
class IRaceHudActions {
public:
    virtual ~IRaceHudActions() = default;

    virtual void PauseRace(bool multiplayerModePause) = 0;
    virtual void SetPausedState(bool paused) = 0;
    // Resumes with the full count-down.
    virtual void StartRace() = 0;
    // true: the menu opens on the career level list.
    virtual void LoadMainMenu(bool openCareerList) = 0;
    virtual void ReloadGame() = 0;
    virtual void EndMultiplayerGame(bool quit, bool withPenalty, bool cancelled) = 0;
    virtual void OnRaceAgainButtonClicked() = 0;
    virtual void OnGameOverWatchVideoButtonClicked() = 0;
    // Whether the HUD's pause button may pause now (not after the race has ended).
    virtual bool PauseAllowed() const { return true; }
};

}  // namespace vd
