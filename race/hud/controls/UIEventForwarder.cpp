/*
 * Routes HUD button events to the object that acts on them. Driving buttons go straight to
 * IOManager, which only records them until its next input step, while pause, game-over and menu
 * buttons call the race controller and, where the pause menu is involved, the HUD facade. Race and
 * Hud supply those two objects and look them up on first use if they were not set. Most menu
 * handlers play the button sound before doing their work.
 */
#include "race/hud/controls/UIEventForwarder.h"

#include "core/web/ZorvSharing.h"
#include "engine/core/Lifetime.h"
#include "localization/LocalizedStringBuilder.h"
#include "race/hud/controls/IOManager.h"

#ifndef VD_STORE_LINK
// Only a fallback: a definition supplied by the build takes precedence.
#define VD_STORE_LINK "https://vantordash.example/store"
#endif

namespace vd {

const std::string& UIEventForwarder::StoreLink() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::string link = VD_STORE_LINK;
    return link;
}

void UIEventForwarder::Start() {
    // The sound player is looked up only here, so SoundControllerObject has to be assigned before
    // Start runs.
    if (auto* holder = SoundControllerObject.get()) mSound = holder->GetComponent<IMenuSoundInterface>();
}

IRaceHudActions* UIEventForwarder::Race() {
    // A found object is kept for later calls. A search that finds nothing leaves the reference
    // unset, so the next call searches again.
    if (!mRace) mRace = engine::FindObjectOfType<IRaceHudActions>();
    return mRace.get();
}

IHudFacade* UIEventForwarder::Hud() {
    if (!mUIManager) mUIManager = engine::FindObjectOfType<IHudFacade>();
    return mUIManager.get();
}

void UIEventForwarder::OnPauseButtonClicked() {
    // The race decides whether there is anything to pause; the menu comes only with a pause.
    auto* race = Race();
    // Leaves before anything changes, so a refused pause shows no menu and alters no race state.
    if (!race || !race->PauseAllowed()) return;
    race->PauseRace(true);
    race->SetPausedState(true);
    if (auto* hud = Hud()) hud->OnPauseButtonClicked();
}

void UIEventForwarder::OnChangeCameraClicked() {
    IOManager::Instance()->ChangeNextCamera();
    ButtonSound();
}

// Each Pressed needs its matching Released: the flag in IOManager stays set until then, or until
// the inputs are disabled.
void UIEventForwarder::OnThrottlePressed() { IOManager::Instance()->OnThrottlePressed(); }
void UIEventForwarder::OnThrottleReleased() { IOManager::Instance()->OnThrottleReleased(); }
void UIEventForwarder::OnBrakePressed() { IOManager::Instance()->OnBrakePressed(); }
void UIEventForwarder::OnBrakeReleased() { IOManager::Instance()->OnBrakeReleased(); }
void UIEventForwarder::OnHandBrakePressed() { IOManager::Instance()->OnHandBrakePressed(); }
void UIEventForwarder::OnHandBrakeReleased() { IOManager::Instance()->OnHandBrakeReleased(); }
void UIEventForwarder::OnTurnLeftPressed() { IOManager::Instance()->OnTurnLeftPressed(); }
void UIEventForwarder::OnTurnLeftReleased() { IOManager::Instance()->OnTurnLeftReleased(); }
void UIEventForwarder::OnTurnRightPressed() { IOManager::Instance()->OnTurnRightPressed(); }
void UIEventForwarder::OnTurnRightReleased() { IOManager::Instance()->OnTurnRightReleased(); }
void UIEventForwarder::OnShiftUpButtonPressed() { IOManager::Instance()->OnShiftUpButtonPressed(); }
void UIEventForwarder::OnShiftUpButtonReleased() { IOManager::Instance()->OnShiftUpButtonReleased(); }
void UIEventForwarder::OnShiftDownButtonPressed() { IOManager::Instance()->OnShiftDownButtonPressed(); }
void UIEventForwarder::OnShiftDownButtonReleased() { IOManager::Instance()->OnShiftDownButtonReleased(); }
void UIEventForwarder::OnSelectorButtonPressed() { IOManager::Instance()->OnSelectorButtonPressed(); }
void UIEventForwarder::OnSelectorButtonReleased() { IOManager::Instance()->OnSelectorButtonReleased(); }
void UIEventForwarder::OnNitroButtonPressed() { IOManager::Instance()->OnNitroButtonPressed(); }
void UIEventForwarder::OnNitroButtonReleased() { IOManager::Instance()->OnNitroButtonReleased(); }

void UIEventForwarder::OnPauseAbandonMultiplayerButtonClicked() {
    ButtonSound();
    // Uses the same HUD call as the continue button, and makes it before the race controller ends
    // the game.
    if (auto* hud = Hud()) hud->OnPauseResumeButtonCliced();
    if (auto* race = Race()) race->EndMultiplayerGame(true, true, false);
}

void UIEventForwarder::OnPauseMenuButtonClicked() {
    ButtonSound();
    if (auto* race = Race()) race->LoadMainMenu(false);
}

void UIEventForwarder::OnPauseRestartButtonClicked() {
    ButtonSound();
    if (auto* race = Race()) race->ReloadGame();
}

void UIEventForwarder::OnPauseContinueButtonClicked() {
    ButtonSound();
    if (auto* hud = Hud()) hud->OnPauseResumeButtonCliced();
    // Continuing goes through StartRace, not through PauseRace with false, so StartRace must also
    // cope with a race that is already under way.
    if (auto* race = Race()) race->StartRace();
}

void UIEventForwarder::OnGameOverMainMenuButtonClicked() {
    ButtonSound();
    if (auto* race = Race()) race->LoadMainMenu(false);
}

void UIEventForwarder::OnGameOverRestartButtonClicked() {
    ButtonSound();
    if (auto* race = Race()) race->ReloadGame();
}

void UIEventForwarder::OnGameOverRaceAgainButtonClicked() {
    // No button sound is requested here or in the watch-video handler, unlike the other game-over
    // handlers.
    if (auto* race = Race()) race->OnRaceAgainButtonClicked();
}

void UIEventForwarder::OnGameOverWatchVideoButtonClicked() {
    if (auto* race = Race()) race->OnGameOverWatchVideoButtonClicked();
}

void UIEventForwarder::OnGameOverCarrierContinueButtonClicked() {
    ButtonSound();
    // The only handler here that passes true to LoadMainMenu; the pause and game-over menu buttons
    // pass false.
    if (auto* race = Race()) race->LoadMainMenu(true);
}

void UIEventForwarder::OnShareButtonClicked() {
    ButtonSound();
    const LocalizedStringBuilder& texts = *LocalizedStringBuilder::Instance();
    // Both texts are fetched at the moment of the click, not kept from an earlier one.
    ZorvSharing::Share(texts.Share(), texts.TakeLookAtThis(), StoreLink());
}

}  // namespace vd
