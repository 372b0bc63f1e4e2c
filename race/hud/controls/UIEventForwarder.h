#pragma once

#include <string>

#include "core/sound/IMenuSoundInterface.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "race/controller/IRaceHudActions.h"
#include "race/hud/IHudFacade.h"

namespace vd {

// The handlers the HUD's buttons are bound to: driving buttons go to the input mapping, pause
// and game-over buttons to the race controller and the HUD facade. Without a sound player every
// handler works silently; without a race controller or facade those calls are skipped.
class UIEventForwarder : public engine::Behaviour {
public:
    // The link shared by the share button (a setting of the build).
    static const std::string& StoreLink();

    engine::Ref<engine::GameObject> SoundControllerObject;

    // Set by the race set-up; when unset, the first object of the scene implementing the face.
    void SetRaceController(IRaceHudActions* race) { mRace = race; }
    void SetUIManager(IHudFacade* hud) { mUIManager = hud; }

    void Start() override;

    void OnPauseButtonClicked();
    void OnChangeCameraClicked();
    void OnThrottlePressed();
    void OnThrottleReleased();
    void OnBrakePressed();
    void OnBrakeReleased();
    void OnHandBrakePressed();
    void OnHandBrakeReleased();
    void OnTurnLeftPressed();
    void OnTurnLeftReleased();
    void OnTurnRightPressed();
    void OnTurnRightReleased();
    void OnShiftUpButtonPressed();
    void OnShiftUpButtonReleased();
    void OnShiftDownButtonPressed();
    void OnShiftDownButtonReleased();
    void OnSelectorButtonPressed();
    void OnSelectorButtonReleased();
    void OnNitroButtonPressed();
    void OnNitroButtonReleased();
    void OnPauseAbandonMultiplayerButtonClicked();
    void OnPauseMenuButtonClicked();
    void OnPauseRestartButtonClicked();
    void OnPauseContinueButtonClicked();
    void OnGameOverMainMenuButtonClicked();
    void OnGameOverRestartButtonClicked();
    void OnGameOverRaceAgainButtonClicked();
    void OnGameOverWatchVideoButtonClicked();
    void OnGameOverCarrierContinueButtonClicked();
    void OnShareButtonClicked();

private:
    IRaceHudActions* Race();
    IHudFacade* Hud();
    void ButtonSound() const {
        if (auto* sound = mSound.get()) sound->PlayButtonSound();
    }

    engine::Ref<IMenuSoundInterface> mSound;
    engine::Ref<IRaceHudActions> mRace;
    engine::Ref<IHudFacade> mUIManager;
};

}  // namespace vd
