#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/sound/IMenuSoundInterface.h"
#include "core/timers/DelayedInvoke.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/controls/UIPopupList.h"
#include "engine/ui/controls/UIProgressBar.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/controls/UIToggle.h"

namespace vd {

class RtmInterface;

// The settings panel: shows the player's options and reports every change as an event; the
// presenter stores them. Also runs the tilt calibration and the privacy questions.
class SettingsMenuManager : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UIProgressBar> SoundFxLevelSlider, MusicLevelSlider, ControllerSensitivity;
    engine::Ref<engine::ui::UISprite> LanguageSprite;
    engine::Ref<engine::ui::UIToggle> AutomaticTransmission, AutomaticThrottle, ShowBlood, ShowFPS, LeftSideTraffic,
        MirrorsEnabled, FloatingDashboardEnabled;
    engine::Ref<engine::ui::UIPopupList> Units;           // items: 0 kilometres, 1 miles
    engine::Ref<engine::ui::UIPopupList> ControllerMode;  // items: 0 tilt, 1 buttons, 2 wheel
    std::vector<engine::Ref<engine::GameObject>> ManualGearButtons;
    std::vector<engine::Ref<engine::GameObject>> Controllers;  // one preview per stored mode 0..5
    engine::Ref<engine::GameObject> SoundController;
    // Opens the cloud save dialog (set by whoever owns it); a log line without it.
    std::function<void()> OpenSaveLoad;

    engine::Event<float> OnMusicLevelChangedEvent, OnSoundEffectLevelChangedEvent, OnSetsitivityChangedEvent;
    engine::Event<> OnAutomaticGearEnabledEvent, OnAutomaticThrottleEnabledEvent, OnShowBloodEvent,
        OnShowFPSCounterEvent, OnLeftSideTrafficEvent, OnMirrorsEnabledEvent, OnFloatingDahsboardEnabledEvent;
    engine::Event<int> OnLanguageChangedEvent, OnControllerChangedEvent, OnUnitsChangedEvent;

    // Takes the sound player and hooks the controls' change lists to the handlers below.
    void Start() override;
    // The process's game service, or none.
    static RtmInterface* GameServiceInterface();

    void Initialize(float musicLevel, float soundEffectLevel, float sensitivity, int language, bool automaticGear,
                    bool automaticThrottle, int controllerMode, int units, bool showBlood, bool showFPS,
                    bool leftSideTraffic, bool mirrorsEnabled, bool floatingDashboard);
    void UpdateCotrollerModePopUp(int controllerMode, bool automaticThrottle);

    static std::string GetLanguageString(int language);
    static int GetControllerModePopUpIndex(int controllerMode, bool automaticThrottle);
    static int GetControllerMode(int popUpIndex, bool automaticThrottle);

    void OnMusicLevelChanged();
    void OnSoundFXLevelChanged();
    void OnSensitivityChanged();
    void OnAutomaticGearClicked();
    void OnAutomaticThrottleClicked();
    void OnShowBloodClicked() { OnShowBloodEvent.Invoke(); }
    void OnShowFPSCounterClicked() { OnShowFPSCounterEvent.Invoke(); }
    void OnLeftSideTrafficClicked() { OnLeftSideTrafficEvent.Invoke(); }
    void OnMirrorsEnabledClicked() { OnMirrorsEnabledEvent.Invoke(); }
    void OnFloatingDahsboardClicked() { OnFloatingDahsboardEnabledEvent.Invoke(); }
    // The popups report the chosen item of the popup that raised the change; nothing without one.
    void OnControllerTypeChanged();
    void OnUnitTypeChanged();
    void OnControllerTypeChanged(int index);
    void OnUnitTypeChanged(int index);
    void OnLanguageChanged();
    void OnCalibrateButtonClicked();
    void OnSaveLoadButtonClicled();
    void OnReadPrivacyClicked();
    void OnRejectPrivacyClicked();
    void RefreshControllerPreview();

    int ControllerPopupIndex() const { return mControllerPopupIndex; }
    int UnitsPopupIndex() const { return mUnitsPopupIndex; }
    int LanguageIndex() const { return mLanguageIndex; }

private:
    void PlayButtonSound();
    static void SetToggle(const engine::Ref<engine::ui::UIToggle>& toggle, bool on);
    static bool ToggleOn(const engine::Ref<engine::ui::UIToggle>& toggle);
    static void ShowItem(const engine::Ref<engine::ui::UIPopupList>& popup, int index);
    void HookControls();

    engine::Ref<IMenuSoundInterface> mSound;
    DelayedInvoke mDelayed;
    int mControllerPopupIndex = 0;
    int mUnitsPopupIndex = 0;
    int mLanguageIndex = 0;
};

}  // namespace vd
