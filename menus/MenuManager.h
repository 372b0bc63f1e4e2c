/*
 * Declares the main-menu view as the meeting point of two flows. Player clicks enter through small
 * handlers that pass a name to a shared handler per kind of choice, and what they lead to goes out
 * through one MenuEvents object. The presenter comes in through the IMenuManager overrides, which
 * carry indices, balances, locks and texts, with callbacks where it must act after a change. Panel
 * movement is handed to a MenuPanels member. Widgets must be filled in before Start, while the
 * menu state and the names currently shown are kept as plain members beside them.
 */
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/singletons/ZorvSingleManager.h"
#include "core/sound/IMenuSoundInterface.h"
#include "core/timers/DelayedInvoke.h"
#include "core/ui/PointsCounter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/controls/UIToggle.h"
#include "engine/ui/widgets/UIWidget.h"
#include "menus/IMenuManager.h"
#include "menus/MenuPanels.h"
#include "menus/MenuUnlocks.h"

namespace vd {

class ExitGameManager;
class RateUsMenuManager;
class DailyBonusController;

// The main-menu view of the "Menu" scene: its panels and their slides, the navigation over the
// main menu, race set-up, garage, multiplayer search and overlays, and what the presenter and
// the garage show on it. While a move runs the state is eMenuTranstiton and the handlers that
// start moves refuse. Every widget may be missing. It writes no profile value.
class MenuManager : public ZorvSingleManager<MenuManager>, public IMenuManager {
public:
    struct Config {
        // The presenter reads this too: it fades the daily bonus in with the same duration as the
        // panel moves, so a change here alters both.
        static constexpr float MenuTranstitionTime = 0.18f;
        static constexpr float MenuDelayTime = 0.03f;
        // Each direct mode and track handler below passes this one delay, so the two kinds of
        // choice keep the same timing.
        static constexpr float ModeAndLevelDirectSelectionDelay = 0.15f;
    };
    // The names the mode and track choices are shown by.
    static constexpr const char* kCarrierMode = "CarrierMode";
    // These texts act as identifiers and not only as captions: the click handlers pass them as
    // sprite names and mShownMode starts from this one. Use the constant and not a retyped
    // literal, because the comparison is with the exact spelling.
    static constexpr const char* kEndlessMode = "Enless Mode";
    static constexpr const char* kAgainstTime = "Against Time";
    static constexpr const char* kFreeRide = "Free Ride";
    static constexpr const char* kMultiplayerMode = "Multiplayer Mode";
    static const std::array<const char*, 5>& ModeNames();
    static const std::array<const char*, 3>& TrackNames();      // HighWay, Desert, City
    static const std::array<const char*, 3>& TimeOfDayNames();  // Morning, Evening, Midnight
    static const std::array<const char*, 2>& WayNames();        // OneWay, TwoWay
    static const std::array<const char*, 2>& MultiplayerTypeNames();
    // The menu text-table row that names a mode, track, time of day, way or race type; -1 for
    // any other name.
    static int TextRowOf(const std::string& name);
    // The widget names the view knows (panels, labels, sprites); a layout may set only these.
    static bool IsKnownWidget(const std::string& name);
    static std::vector<std::string> KnownWidgetNames();

    // Widgets by name, set before the view starts.
    std::map<std::string, engine::Ref<engine::ui::UIWidget>> Widgets;
    // A toggle's position in its vector is its identity: CheckedTimeOfDay returns an index and
    // EnableChoice takes one. Reordering a group therefore changes which choice a toggle stands
    // for.
    std::vector<engine::Ref<engine::ui::UIToggle>> TimeOfDays, WayTypes, RaceModes, Levels, MultiplayerRaceTypes;
    engine::Ref<engine::GameObject> SoundController;
    engine::Ref<ExitGameManager> mExitGameMenu;
    engine::Ref<RateUsMenuManager> mRateUsMenu;
    engine::Ref<DailyBonusController> mDailyBonusController;
    // Raised instead of the cloud-save and other outside dialogs' back key; true when taken.
    std::function<bool()> BackKeyOverride;

    void Start() override;
    void Update() override;

    // IMenuManager
    EMenuState MenuState() const override { return mMenuState; }
    // Returns the view's own event object by reference, so the presenter subscribes directly on
    // it. A handler hears nothing raised before it subscribed, which matters because view and
    // presenter can start in either order.
    MenuEvents& Events() override { return mEvents; }
    void SetAuthenticatedAndInternetConnectionOK(bool ok) override { mIsAuthenticatedAndInternetConnectionOk = ok; }
    void SetLoadedVehicleInfo(const std::string& aName, bool aOwned, std::function<void()> onHide) override;
    // An empty function means that Next has no override. The presenter passes a filled one when
    // the selected car's performance rating is too low for the career level, so that pressing Next
    // opens a message box instead.
    void SetNextButtonState(bool aEnabled, std::function<void()> aOverrideFunction) override;
    // The ints are zero-based, while the scenario enums count from one, so the presenter subtracts
    // one from each: an enum value of 2 arrives as 1. aTrafficDens is a slider fraction, with 0
    // for the lowest density and 1 for the highest, and not the density itself.
    void InitializeToggles(const std::string& aSelectedVehicle, int aTimeOfDay, int aWayType, int aRaceMode,
                           int aMultiplayerType, int aLevel, float aTrafficDens) override;
    // Takes the same zero-based indices as InitializeToggles. onSet lets the caller write
    // something after the scenario is in place, as the presenter does with the career texts; it
    // may be empty.
    void SetScenarioInfo(int aTimeOfDay, int aWayType, int aRaceMode, int aMultiplayerType, int aLevel,
                         bool withAnimation, std::function<void()> onSet) override;
    void SetCarrierRaceInfo(const std::string& aMainText, const std::string& aPriceText, const std::string& aPrice,
                            const std::string& aBonusText, const std::string& aBonus) override;
    void SetTrackEnabled(bool desert, bool city, bool highwayEvening, bool highwayNight, bool desertEvening,
                         bool desertNight, bool cityEvening, bool cityNight) override;
    void SetTrackPrices(int desert, int city, int highwayEvening, int highwayNight, int desertEvening,
                        int desertNight, int cityEvening, int cityNight) override;
    bool IsGarageEnabled() const override { return mGarageEnabled; }
    // The presenter uses this in two ways: without effect, sound or time when it fills the header,
    // and with all of them when a reward has just been paid.
    void SetCash(int aCash, bool withEffect, bool withSound, float animationTime) override;
    void SetGold(int aGold, bool withEffect, bool withSound, float animationTime) override;
    // The presenter sends name and picture separately when they arrive at different times: first a
    // null picture with the name, later the picture with an empty name.
    void SetPlayerInfo(std::shared_ptr<engine::Texture> aAvatar, const std::string& aPlayerName) override;
    void SetNitroUsage(bool aEnabled) override;
    // The presenter passes -1 for each score that has no meaning in the current mode, so -1 must
    // be told apart from a real score of 0.
    void SetHighScores(int aOneWay, int aTwoWay, int aRandomMultiplayer, int aInviteMultiplayer) override;
    void OnNotEnoughCashDialog(const std::string& text, bool isGold) override;
    void OnGarageButtonClicked() override;
    // Only records the wish: MenuState() keeps its value until other code acts on the recorded
    // one. The presenter calls this from Awake so that the value is there whichever of the two
    // starts first.
    void SetInitialState(EMenuState state) override { mInitialMenuState = state; }
    // Overwrites the state directly, with no slide, no event and no check for a move in progress.
    // A caller must itself make sure that the panels on screen agree with the new state.
    void SetState(EMenuState state) override { mMenuState = state; }
    void SetDailyBonusAnimationEnabled(bool enabled) override { mDailyBonusAnimation = enabled; }
    void CancelMultiplayerGame() override;
    void SetMultiplayerSearching(const std::string& text, bool searching) override;
    void LoadGame() override;
    void CloseSettingsThenGoHome() override;
    void SetNextPrevChangeVehicleButtonsState(bool prevEnabled, bool nextEnabled) override;
    void RefreshLocalizedTexts() override;

    // Navigation handlers.
    void OnNextButtonClicked();
    void OnBackButtonClicked();
    // The five mode handlers differ only in the name they pass, so a change to how a mode is
    // chosen belongs in OnCommonRaceModeClicked.
    void OnCarrierModeClicked() { OnCommonRaceModeClicked(kCarrierMode, Config::ModeAndLevelDirectSelectionDelay); }
    void OnInfiniteModeClicked() { OnCommonRaceModeClicked(kEndlessMode, Config::ModeAndLevelDirectSelectionDelay); }
    void OnAgainstTimeModeClicked() { OnCommonRaceModeClicked(kAgainstTime, Config::ModeAndLevelDirectSelectionDelay); }
    void OnFreeDriveModeClicked() { OnCommonRaceModeClicked(kFreeRide, Config::ModeAndLevelDirectSelectionDelay); }
    void OnMultiplayerModeClicked() { OnCommonRaceModeClicked(kMultiplayerMode, Config::ModeAndLevelDirectSelectionDelay); }
    // Track names here are the view's own spelling: "HighWay" on this side, "Highway" as the
    // scenario's level. The presenter sends a level index across the interface, so the two
    // spellings need not match, but neither can stand in for the other.
    void OnHighwayClicked() { OnCommonLevelClicked("HighWay", Config::ModeAndLevelDirectSelectionDelay); }
    void OnDesertClicked() { OnCommonLevelClicked("Desert", Config::ModeAndLevelDirectSelectionDelay); }
    void OnCityClicked() { OnCommonLevelClicked("City", Config::ModeAndLevelDirectSelectionDelay); }
    void OnCommonRaceModeClicked(const std::string& spriteName, float delay);
    void OnCommonLevelClicked(const std::string& spriteName, float delay);
    // Time of day, way and race type take no delay argument, unlike the mode and track handlers
    // above.
    void OnMorningClicked() { OnCommonTimeOfDayClicked("Morning"); }
    void OnEveningClicked() { OnCommonTimeOfDayClicked("Evening"); }
    void OnMidnightClicked() { OnCommonTimeOfDayClicked("Midnight"); }
    void OnOneWayClicked() { OnCommonWayTypeClicked("OneWay"); }
    void OnTwoWayClicked() { OnCommonWayTypeClicked("TwoWay"); }
    void OnRandomMultiplayerRaceClicked() { OnCommonMultiplayerTypeClicked("RandomUser"); }
    void OnInviteMultiplayerRaceClicked() { OnCommonMultiplayerTypeClicked("InviteUser"); }
    void OnCommonTimeOfDayClicked(const std::string& name);
    void OnCommonWayTypeClicked(const std::string& name);
    void OnCommonMultiplayerTypeClicked(const std::string& name);

    // Overlays.
    void OnSettingsButtonClicked();
    void OnCloseSettingsButtonClicked();
    void OnGameServicesButtonClicked();
    void OnCloseGameServicesButtonClicked();
    void OnStatsButtonClicked();
    void OnCloseStatsButtonClicked();
    void OnGiftsButtonClicked();
    void OnCloseGiftsButtonClicked();
    void OnCloseNotEnoughCashButtonClicked();
    void OnClaimButtonClicked();
    void OnCloseClaimButtonClicked();

    // Buttons that keep the state.
    void OnDailyBonusButtonCliced();
    void OnRateUsButtonClicked();
    void OnShareButtonClicked();
    void OnMoreGamesButtonClicked();

    // What the view shows (tests and the presenter read these).
    const std::string& ShownMode() const { return mShownMode; }
    const std::string& ShownTrack() const { return mShownTrack; }
    const std::string& ShownTimeOfDay() const { return mShownOptions1; }
    const std::string& ShownWay() const { return mShownOptions2; }
    bool NextEnabled() const { return mNextEnabled; }
    bool DailyBonusAnimationEnabled() const { return mDailyBonusAnimation; }
    const MenuUnlocks& Unlocks() const { return mUnlocks; }
    // The index of the last checked time-of-day toggle (0 without one).
    int CheckedTimeOfDay() const;
    engine::ui::UILabel* Label(const std::string& name) const;

private:
    void EnsurePanels();
    void ButtonSound();
    void StartNavigation();
    void SetText(const std::string& name, const std::string& text);
    void SetOn(const std::string& name, bool on) { mPanels.SetActive(name, on); }
    // The default easing differs by direction: Show eases out and Hide eases in. The completion is
    // optional and is moved into the panels object, so a caller must not count on using it
    // afterwards.
    void Show(const std::string& name, float time, float delay, std::function<void()> done = {},
              int ease = MenuPanels::kEaseOut) {
        mPanels.Show(name, time, delay, std::move(done), ease);
    }
    void Hide(const std::string& name, float time, float delay, std::function<void()> done = {},
              int ease = MenuPanels::kEaseIn) {
        mPanels.Hide(name, time, delay, std::move(done), ease);
    }
    // A completion that only runs while this view lives.
    std::function<void()> Then(std::function<void(MenuManager&)> f);
    // The callback is given the view as an argument, so it has no need to capture a raw pointer
    // that could outlive the view during the delay.
    void Later(float delay, std::function<void(MenuManager&)> f);

    void ShowGarageMenu(float duration, float delay, std::function<void()> onComplete);
    void HideGarageMenu(float duration, float delay, std::function<void()> onComplete);
    // Slides the career list out and then clears Next's override; Next is then free, or on the
    // way to the garage free only for an owned car.
    void HideCarrierList(float duration, float delay, bool toGarage, std::function<void()> onComplete);
    void HideScanerioSelectionMenu(float duration, float delay, std::function<void()> onComplete);
    void MoveInfoToRest(float time, float delay, std::function<void()> done, int ease = MenuPanels::kEaseOut);
    void RefreshTrackLocks();
    void RefreshTimeOfDayLocks();
    void LayOutOptionsRow();
    void ApplyScenarioInfo(int aTimeOfDay, int aWayType, int aRaceMode, int aMultiplayerType, int aLevel);
    void ChooseMode(const std::string& spriteName);
    void ChooseTrack(const std::string& spriteName);
    void GoToMainMenu();
    void OpenOverlay(const std::string& panel, EMenuState target);
    void CloseOverlay(const std::string& panel);
    void OnBackKey();
    // The counter comes in as a reference to an optional, so one routine can create or replace the
    // cash counter as well as the gold one.
    void Count(const std::string& labelName, std::optional<PointsCounter>& counter, int amount, bool withEffect,
               float animationTime);
    void ShowSelection(const char* spriteName, const std::string& value, bool withLabel);
    // Static because it works on the group it is given alone; refreshing the remembered locks is
    // up to the caller.
    static void EnableChoice(std::vector<engine::Ref<engine::ui::UIToggle>>& group, std::size_t index, bool open);
    // shown is a mutable reference: the caller decides which remembered choice is updated, which
    // lets the option rows share one routine.
    void CommonOptionClicked(std::string& shown, const std::string& spriteName, const std::string& name, float time);

    MenuPanels mPanels;
    MenuEvents mEvents;
    MenuUnlocks mUnlocks;
    engine::Ref<IMenuSoundInterface> mSound;
    DelayedInvoke mDelayed;
    std::optional<PointsCounter> mCashCounter, mGoldCounter;
    // Three separate states: the current one, which handlers test, the last one, and the one
    // requested for the opening. All begin at the main menu, so a view that is told nothing opens
    // there.
    EMenuState mMenuState = EMenuState::eMainMenu;
    EMenuState mLastMenuState = EMenuState::eMainMenu;
    EMenuState mInitialMenuState = EMenuState::eMainMenu;
    std::function<void()> mNextButtonOverrideFunction;
    bool mIsAuthenticatedAndInternetConnectionOk = false;
    bool mOwnedVehicleLoaded = false;
    bool mGarageEnabled = false;
    bool mNextEnabled = true;
    bool mDailyBonusAnimation = false;
    bool mPanelsReady = false;
    // The shown names start as real entries and not as empty strings, so the accessors give a
    // usable answer even before the presenter has sent a scenario. Options1 holds the time of day,
    // Options2 the way and Options3 the multiplayer race type.
    std::string mShownMode = kEndlessMode;
    std::string mShownTrack = "HighWay";
    std::string mShownOptions1 = "Morning", mShownOptions2 = "OneWay", mShownOptions3 = "RandomUser";
    engine::Vector3 mScenarioSelectionInfoStartPosition;
};

}  // namespace vd
