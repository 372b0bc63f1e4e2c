/*
 * Shows the player's options in the panel's controls and turns each change into an event.
 * Initialize writes the given values into the controls and the three kept indices; Start hooks the
 * controls, after which a change runs its handler, which invokes the matching event. The
 * controller preview is drawn from the kept popup index and two toggles, so the handlers that
 * alter one of these refresh it after their events. The buttons for calibration, saved games and
 * privacy work through the message box or a delayed call instead.
 */
#include "menus/SettingsMenuManager.h"

#include <array>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Desktop.h"
#include "localization/LocalizedStringBuilder.h"
#include "menus/dialogs/UIMessageBox.h"
#include "multiplayer/gameservice/NetworkUtils.h"
#include "multiplayer/gameservice/RtmInterface.h"
#include "profile/PlayerData.h"
#include "profile/ZorvStringKeys.h"

namespace vd {

void SettingsMenuManager::Start() {
    if (auto* holder = SoundController.get()) mSound = holder->GetComponent<IMenuSoundInterface>();
    HookControls();
}

// A control that is not set yields a null list and is skipped, so a panel may leave some out.
// Handlers are member pointers called through a Ref, which is checked on every change in case the
// panel is gone.
void SettingsMenuManager::HookControls() {
    using Handler = void (SettingsMenuManager::*)();
    auto hook = [this](engine::ui::EventDelegateList* list, Handler handler) {
        if (!list) return;
        engine::Ref<SettingsMenuManager> self(this);
        list->Add(this, [self, handler] {
            if (auto* panel = self.get()) (panel->*handler)();
        });
    };
    auto slider = [](const engine::Ref<engine::ui::UIProgressBar>& s) { return s.get() ? &s.get()->onChange : nullptr; };
    auto toggle = [](const engine::Ref<engine::ui::UIToggle>& t) { return t.get() ? &t.get()->onChange : nullptr; };
    auto popup = [](const engine::Ref<engine::ui::UIPopupList>& p) { return p.get() ? &p.get()->onChange : nullptr; };
    hook(slider(MusicLevelSlider), &SettingsMenuManager::OnMusicLevelChanged);
    hook(slider(SoundFxLevelSlider), &SettingsMenuManager::OnSoundFXLevelChanged);
    hook(slider(ControllerSensitivity), &SettingsMenuManager::OnSensitivityChanged);
    hook(toggle(AutomaticTransmission), &SettingsMenuManager::OnAutomaticGearClicked);
    hook(toggle(AutomaticThrottle), &SettingsMenuManager::OnAutomaticThrottleClicked);
    hook(toggle(ShowBlood), &SettingsMenuManager::OnShowBloodClicked);
    hook(toggle(ShowFPS), &SettingsMenuManager::OnShowFPSCounterClicked);
    hook(toggle(LeftSideTraffic), &SettingsMenuManager::OnLeftSideTrafficClicked);
    hook(toggle(MirrorsEnabled), &SettingsMenuManager::OnMirrorsEnabledClicked);
    hook(toggle(FloatingDashboardEnabled), &SettingsMenuManager::OnFloatingDahsboardClicked);
    // The names are overloaded; the casts pick the versions without arguments, which ask the
    // current popup for its item.
    hook(popup(ControllerMode), static_cast<Handler>(&SettingsMenuManager::OnControllerTypeChanged));
    hook(popup(Units), static_cast<Handler>(&SettingsMenuManager::OnUnitTypeChanged));
}

void SettingsMenuManager::ShowItem(const engine::Ref<engine::ui::UIPopupList>& popup, int index) {
    if (auto* p = popup.get()) p->SelectIndex(index, false);
}

void SettingsMenuManager::PlayButtonSound() {
    if (auto* sound = mSound.get()) sound->PlayButtonSound();
}

void SettingsMenuManager::SetToggle(const engine::Ref<engine::ui::UIToggle>& toggle, bool on) {
    if (auto* t = toggle.get()) t->Set(on, false);
}

// A missing toggle counts as off, so the preview then shows manual throttle and the manual gear
// buttons.
bool SettingsMenuManager::ToggleOn(const engine::Ref<engine::ui::UIToggle>& toggle) {
    auto* t = toggle.get();
    return t && t->value();
}

std::string SettingsMenuManager::GetLanguageString(int language) {
    static const std::array<const char*, 8> names{"english", "turkish", "german",   "french",
                                                  "spanish", "brazil",  "portugal", "russian"};
    // Tested before the cast, since a negative index would turn into a huge unsigned one.
    if (language < 0 || language >= static_cast<int>(names.size())) return "";
    return names[static_cast<std::size_t>(language)];
}

// A stored mode is the popup item times two, plus one for automatic throttle: mode 5 with
// automatic throttle gives (5 - 1) / 2 = 2, and mode 4 without it also gives 2. Should the flag
// and the mode's low bit disagree, integer division still finds the item: mode 3 without throttle
// gives 1, and mode 0 with it gives 0.
int SettingsMenuManager::GetControllerModePopUpIndex(int controllerMode, bool automaticThrottle) {
    return (controllerMode - (automaticThrottle ? 1 : 0)) / 2;
}

// The inverse of GetControllerModePopUpIndex: item 1 gives 2, or 3 with automatic throttle.
int SettingsMenuManager::GetControllerMode(int popUpIndex, bool automaticThrottle) {
    return popUpIndex << 1 | (automaticThrottle ? 1 : 0);
}

void SettingsMenuManager::Initialize(float musicLevel, float soundEffectLevel, float sensitivity, int language,
                                     bool automaticGear, bool automaticThrottle, int controllerMode, int units,
                                     bool showBlood, bool showFPS, bool leftSideTraffic, bool mirrorsEnabled,
                                     bool floatingDashboard) {
    if (auto* s = SoundFxLevelSlider.get()) s->SetValue(soundEffectLevel, false);
    if (auto* s = MusicLevelSlider.get()) s->SetValue(musicLevel, false);
    if (auto* s = ControllerSensitivity.get()) s->SetValue(sensitivity, false);
    SetToggle(AutomaticTransmission, automaticGear);
    SetToggle(AutomaticThrottle, automaticThrottle);
    SetToggle(ShowBlood, showBlood);
    SetToggle(ShowFPS, showFPS);
    SetToggle(LeftSideTraffic, leftSideTraffic);
    SetToggle(MirrorsEnabled, mirrorsEnabled);
    SetToggle(FloatingDashboardEnabled, floatingDashboard);
    // Kept before UpdateCotrollerModePopUp runs, because that shows the units item again from this
    // index.
    mUnitsPopupIndex = units;
    ShowItem(Units, units);
    mLanguageIndex = language;
    if (auto* flag = LanguageSprite.get()) flag->SetSpriteName(GetLanguageString(language));
    UpdateCotrollerModePopUp(controllerMode, automaticThrottle);
    // Has to come last: it reads the two automatic toggles and the controller index set above.
    RefreshControllerPreview();
}

// Does not touch the preview; a caller that changes the mode here refreshes it separately, as
// Initialize does.
void SettingsMenuManager::UpdateCotrollerModePopUp(int controllerMode, bool automaticThrottle) {
    mControllerPopupIndex = GetControllerModePopUpIndex(controllerMode, automaticThrottle);
    ShowItem(ControllerMode, mControllerPopupIndex);
    // A language change gives the popups new item texts; the units popup shows its item again too.
    ShowItem(Units, mUnitsPopupIndex);
}

void SettingsMenuManager::RefreshControllerPreview() {
    // Item 2 with automatic throttle on gives 5, so only the sixth preview is active. A list too
    // short for the value ends with every preview off.
    const int value = GetControllerMode(mControllerPopupIndex, ToggleOn(AutomaticThrottle));
    for (std::size_t i = 0; i < Controllers.size(); ++i)
        if (auto* go = Controllers[i].get()) go->SetActive(static_cast<int>(i) == value);
    const bool manual = !ToggleOn(AutomaticTransmission);
    for (auto& button : ManualGearButtons)
        if (auto* go = button.get()) go->SetActive(manual);
}

void SettingsMenuManager::OnMusicLevelChanged() {
    if (auto* s = MusicLevelSlider.get()) OnMusicLevelChangedEvent.Invoke(s->value());
}
void SettingsMenuManager::OnSoundFXLevelChanged() {
    if (auto* s = SoundFxLevelSlider.get()) OnSoundEffectLevelChangedEvent.Invoke(s->value());
}
void SettingsMenuManager::OnSensitivityChanged() {
    if (auto* s = ControllerSensitivity.get()) OnSetsitivityChangedEvent.Invoke(s->value());
}

// The event carries no value; the preview reads the new state from the toggle itself.
void SettingsMenuManager::OnAutomaticGearClicked() {
    OnAutomaticGearEnabledEvent.Invoke();
    RefreshControllerPreview();
}

void SettingsMenuManager::OnAutomaticThrottleClicked() {
    OnAutomaticThrottleEnabledEvent.Invoke();
    // The throttle is the low bit of the controller mode, so the mode changes though the item does
    // not: item 1 goes from 2 to 3. Listeners hear of the throttle first, then of the controller.
    OnControllerChangedEvent.Invoke(mControllerPopupIndex);
    RefreshControllerPreview();
}

void SettingsMenuManager::OnControllerTypeChanged() {
    if (auto* popup = engine::ui::UIPopupList::current()) OnControllerTypeChanged(popup->selectedIndex());
}

void SettingsMenuManager::OnUnitTypeChanged() {
    if (auto* popup = engine::ui::UIPopupList::current()) OnUnitTypeChanged(popup->selectedIndex());
}

void SettingsMenuManager::OnControllerTypeChanged(int index) {
    // Items 0 to 2 cover modes 0 to 5; item 3 would make mode 6 or 7, which has no preview. A
    // refused index leaves the kept one as it was and sends no event.
    if (index < 0 || index > 2) {
        engine::Log::Warning("Controller popup: no item " + std::to_string(index));
        return;
    }
    // Stored before the event, so a listener that asks ControllerPopupIndex gets the new item.
    mControllerPopupIndex = index;
    OnControllerChangedEvent.Invoke(index);
    RefreshControllerPreview();
}

void SettingsMenuManager::OnUnitTypeChanged(int index) {
    if (index < 0 || index > 1) {
        engine::Log::Warning("Units popup: no item " + std::to_string(index));
        return;
    }
    mUnitsPopupIndex = index;
    OnUnitsChangedEvent.Invoke(index);
}

void SettingsMenuManager::OnLanguageChanged() {
    // Steps through the eight names of GetLanguageString: 6 goes to 7, and 7 to 0. An index out of
    // range also starts again at 0. The 7 must follow the array's size if a language is added.
    mLanguageIndex = mLanguageIndex >= 7 || mLanguageIndex < 0 ? 0 : mLanguageIndex + 1;
    if (auto* flag = LanguageSprite.get()) flag->SetSpriteName(GetLanguageString(mLanguageIndex));
    OnLanguageChangedEvent.Invoke(mLanguageIndex);
    PlayButtonSound();
}

void SettingsMenuManager::OnCalibrateButtonClicked() {
    PlayButtonSound();
    auto& texts = *LocalizedStringBuilder::Instance();
    engine::Ref<SettingsMenuManager> self(this);
    // Both buttons share this: calibrate stores an offset from the present tilt, reset stores
    // zero. The answer comes later, so the panel is checked first and the texts are fetched anew.
    auto answer = [self](bool calibrate) {
        auto* panel = self.get();
        if (!panel) return;
        // The sign is turned so that adding the offset cancels the present tilt: a reading of 0.2
        // stores -0.2, and the two sum to zero.
        PlayerData::Instance().SetInputCalibration(calibrate ? -engine::Input::acceleration().x : 0.0f);
        auto& t = *LocalizedStringBuilder::Instance();
        UIMessageBox::Instance()->SetText(calibrate ? t.CalibrationDone() : t.ResetDone());
        // The result text stands for one second, then the instructions return.
        panel->mDelayed.InvokeLater(panel, 1.0f, [] {
            UIMessageBox::Instance()->SetText(LocalizedStringBuilder::Instance()->CalibrationText());
        });
    };
    UIMessageBox::Instance()->ShowWithTwoButton(texts.Calibration(), texts.CalibrationText(), texts.Calibrate(),
                                                texts.Reset(), [answer] { answer(true); }, [answer] { answer(false); },
                                                {}, true);
}

RtmInterface* SettingsMenuManager::GameServiceInterface() { return NetworkUtils::Rtm(); }

void SettingsMenuManager::OnSaveLoadButtonClicled() {
    PlayButtonSound();
    engine::Ref<SettingsMenuManager> self(this);
    // The work waits 0.3 seconds, and the panel may go away in that time, so it is looked up again
    // through the Ref.
    mDelayed.InvokeLater(this, 0.3f, [self] {
        auto* panel = self.get();
        if (!panel) return;
        // Saved games are the signed-in player's: without them the player is asked to sign in.
        RtmInterface* service = panel->GameServiceInterface();
        // Without any game service the sign-in step is skipped and the dialog is tried directly.
        // When sign-in is started this call ends, so it does not open the dialog itself.
        if (service && !service->IsSaveLoadAuthenticated()) {
            service->SignIn({}, false);
            return;
        }
        if (panel->OpenSaveLoad) panel->OpenSaveLoad();
        else engine::Log::Info("No cloud save dialog in this scene");
    });
}

// The page opens from the first button's callback, so pressing the button in the panel leaves the
// game only after the question.
void SettingsMenuManager::OnReadPrivacyClicked() {
    auto& texts = *LocalizedStringBuilder::Instance();
    UIMessageBox::Instance()->ShowWithTwoButton(
        "", texts.LeaveToReadPrivacy() + "\n\n" + texts.DoYouWantToContinue(), texts.Yes(), texts.No(),
        [] { engine::Desktop::OpenURL(ZorvStringKeys::Instance()->PrivacyPolicyLink); });
}

void SettingsMenuManager::OnRejectPrivacyClicked() {
    auto& texts = *LocalizedStringBuilder::Instance();
    UIMessageBox::Instance()->ShowWithTwoButton("", texts.WitdhdrawAndQuit() + "\n\n" + texts.DoYouWantToContinue(),
                                                texts.Yes(), texts.No(), [] {
                                                    // The acceptance is withdrawn before quitting, so
                                                    // the change is made while the application is still
                                                    // running.
                                                    PlayerData::Instance().SetPrivacyPolicyAccepted(false);
                                                    engine::Application::Quit();
                                                });
}

}  // namespace vd
