/*
 * Runs the main menu as a set of states joined by panel slides. A move typically sets mMenuState
 * to eMenuTranstiton, starts Show and Hide calls, and lets the last completion callback write the
 * state reached; handlers that test the state ignore clicks in between. Choices are kept as names
 * in the mShown strings, drawn by ShowSelection and checked against mUnlocks before they lead to a
 * race. Moves are reported through mEvents, and the setters carry values back in. Callbacks that
 * outlive a call are wrapped by Then, so they do nothing once the view is gone.
 */
#include "menus/MenuManager.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <utility>

#include "core/text/DisplayCulture.h"
#include "core/ui/transitions/TweenedPositionTransition.h"
#include "core/web/ZorvSharing.h"
#include "engine/input/Input.h"
#include "engine/platform/Desktop.h"
#include "engine/ui/controls/UIButton.h"
#include "engine/ui/controls/UIProgressBar.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UITexture.h"
#include "localization/LocalizedStringBuilder.h"
#include "localization/UILocalizationManager.h"
#include "menus/DailyBonusController.h"
#include "menus/MenuPurchaseManager.h"
#include "menus/dialogs/ExitGameManager.h"
#include "menus/achievements/ZorvAchievementManager.h"
#include "menus/dialogs/RateUsMenuManager.h"
#include "menus/dialogs/UIMessageBox.h"
#include "profile/ZorvStringKeys.h"

namespace vd {

namespace {

// T is the basic length of a slide and fractions of it stagger panels that move together. D is the
// start delay used when one panel follows another.
constexpr float T = MenuManager::Config::MenuTranstitionTime;
constexpr float D = MenuManager::Config::MenuDelayTime;
using S = EMenuState;
using Edge = MenuPanels::Edge;

// Pairs each panel with the screen edge it slides from. A name added here becomes bindable through
// KnownWidgetNames and is handed to mPanels by EnsurePanels. ScenarioSelectionInfo has no edge
// because the view moves it itself in MoveInfoToRest.
const std::vector<std::pair<const char*, Edge>>& SlidingPanels() {
    static const std::vector<std::pair<const char*, Edge>> panels{
        {"ModeSelectionMenu", Edge::kBottomLocal}, {"TrackSelectionMenu", Edge::kBottomLocal},
        {"CarrierSelectionMenu", Edge::kBottomLocal}, {"ScenerioOptionsMenu", Edge::kBottomLocal},
        {"MultiplayerSearchingMenu", Edge::kBottomLocal}, {"MainDownMenu", Edge::kBottomLocal},
        {"MainDownMenuButtons", Edge::kBottom}, {"NextButton", Edge::kBottom}, {"BackButton", Edge::kBottom},
        {"GarageDownMenu", Edge::kBottom}, {"GarageChangeCarButtons", Edge::kBottom},
        {"MainRightMenu", Edge::kRight}, {"RateUsButton", Edge::kRight}, {"GarageTuningMainMenu", Edge::kRight},
        {"GarageUnlockMenu", Edge::kRight}, {"GarageUpMenu", Edge::kTop}, {"GarageLeftMenu", Edge::kLeft},
        {"GaragePerformanceRating", Edge::kLeft}, {"LeftMenuBackGround", Edge::kLeft},
        {"ScenarioLine", Edge::kLeft}, {"ScenarioLabel", Edge::kLeft}, {"ModeLabel", Edge::kLeft},
        {"TrackLabel", Edge::kLeft}, {"LevelLabel", Edge::kLeft}, {"OptionsLabel", Edge::kLeft},
        {"SettingsMenu", Edge::kOverlay}, {"GameServicesMenu", Edge::kOverlay},
        {"AchievementPopup", Edge::kOverlay}, {"StatsMenu", Edge::kOverlay},
        {"NotEnoughCashMenu", Edge::kOverlay}, {"GiftsMenu", Edge::kOverlay},
        {"ScenarioSelectionInfo", Edge::kNone},
    };
    return panels;
}

// Widgets without a slide of their own. FilterSprite and ScenarioSelectionBackGround are listed
// here so that layouts can bind them, but EnsurePanels registers those two as fades.
const std::set<std::string>& OtherWidgets() {
    static const std::set<std::string> names{
        "ScenarioSelectionBackGround", "FilterSprite", "TrafficDensityWidget", "TimeOfDayWidget", "WayTypeWidget",
        "UseNitroWidget", "MultiplayerRaceTypeWidget", "TrafficDensitySlider", "OptionsNitroOnOff",
        "CarrierNitroOnOff", "CarrierModeInfoMainWidget", "MultiplayerModeInfoMainWidget", "CarrierModeMainLabel",
        "CarrierModePriceTextLabel", "CarrierModePriceLabel", "CarrierModeBonusTextLabel", "CarrierModeBonusLabel",
        "SeletedVehicleSprite", "SeletedModeSprite", "SeletedLevelSprite", "SeletedOptions1Sprite",
        "SeletedOptions2Sprite", "SeletedOptions3Sprite", "DesertPurchaseWidget", "CityPurchaseWidget",
        "EveningPurchaseWidget", "NightPurchaseWidget", "DesertPriceLabel", "CityPriceLabel", "EveningPriceLabel",
        "NightPriceLabel", "GarageChangePrevButton", "GarageChangeNextButton", "ButtonUpgrade", "NotEnoughCash",
        "CashLabel", "CoinLabel", "PlayerNameLabel", "PlayerAvatarTexture", "OneWayHighScore", "TwoWayHighScore",
        "RandomMultiplayerHighScore", "InviteMultiplayerHighScore", "MultiplayerSearchingLabel",
        "DailyBonusButton", "ClaimGoalLabel", "ClaimRewardLabel"};
    return names;
}


}  // namespace

// The position is the race mode index taken by ApplyScenarioInfo and InitializeToggles, so index 3
// is kFreeRide. The same strings serve as sprite names, which means that reordering or renaming an
// entry changes more than this list.
const std::array<const char*, 5>& MenuManager::ModeNames() {
    static const std::array<const char*, 5> names{kCarrierMode, kEndlessMode, kAgainstTime, kFreeRide,
                                                  kMultiplayerMode};
    return names;
}
// The position has to match the Levels toggles: RefreshTrackLocks locks index 1 for the desert and
// 2 for the city. RefreshTimeOfDayLocks compares against these exact strings.
const std::array<const char*, 3>& MenuManager::TrackNames() {
    static const std::array<const char*, 3> names{"HighWay", "Desert", "City"};
    return names;
}
// Position 0 is morning, 1 evening and 2 midnight, the same numbers that OnTimeOfDayChanged
// carries and that the locks use.
const std::array<const char*, 3>& MenuManager::TimeOfDayNames() {
    static const std::array<const char*, 3> names{"Morning", "Evening", "Midnight"};
    return names;
}
const std::array<const char*, 2>& MenuManager::WayNames() {
    static const std::array<const char*, 2> names{"OneWay", "TwoWay"};
    return names;
}
const std::array<const char*, 2>& MenuManager::MultiplayerTypeNames() {
    static const std::array<const char*, 2> names{"RandomUser", "InviteUser"};
    return names;
}

std::vector<std::string> MenuManager::KnownWidgetNames() {
    std::vector<std::string> names;
    for (const auto& [name, edge] : SlidingPanels()) names.emplace_back(name);
    names.insert(names.end(), OtherWidgets().begin(), OtherWidgets().end());
    return names;
}

// The sliding panels are a vector kept in table order, so they are scanned; the other names are a
// set and are looked up directly.
bool MenuManager::IsKnownWidget(const std::string& name) {
    if (OtherWidgets().count(name)) return true;
    return std::any_of(SlidingPanels().begin(), SlidingPanels().end(),
                       [&](const auto& p) { return name == p.first; });
}

// Wraps an action for later use. The view is looked up when the action runs, and if it is gone
// nothing happens. Completions nested inside f are then not called either.
std::function<void()> MenuManager::Then(std::function<void(MenuManager&)> f) {
    engine::Ref<MenuManager> self(this);
    return [self, f = std::move(f)] {
        if (MenuManager* view = self.get()) f(*view);
    };
}

void MenuManager::Later(float delay, std::function<void(MenuManager&)> f) {
    // Without a delay the action runs before Later returns. The Next button uses this path: it
    // passes 0, so ChooseMode or ChooseTrack runs within the click itself.
    if (delay <= 0) {
        f(*this);
        return;
    }
    mDelayed.InvokeLater(this, delay, Then(std::move(f)));
}

// Returns null for a name that is not bound, an empty reference or a widget that is not a label,
// and SetText then does nothing. It reads Widgets, not mPanels, so texts can be set before
// EnsurePanels has run.
engine::ui::UILabel* MenuManager::Label(const std::string& name) const {
    auto it = Widgets.find(name);
    if (it == Widgets.end() || !it->second) return nullptr;
    return dynamic_cast<engine::ui::UILabel*>(it->second.get());
}

void MenuManager::SetText(const std::string& name, const std::string& text) {
    if (auto* label = Label(name)) label->SetText(text);
}

void MenuManager::ButtonSound() {
    if (auto* sound = mSound.get()) sound->PlayButtonSound();
}

void MenuManager::Start() {
    if (auto* holder = SoundController.get()) mSound = holder->GetComponent<IMenuSoundInterface>();
    // Comes before StartNavigation because it switches most panels off. In the other order the
    // back button, the left background and the mode label that StartNavigation turns on would be
    // hidden again.
    EnsurePanels();
    StartNavigation();
    if (auto* rateUs = mRateUsMenu.get()) {
        // Closing the dialog may have ended the offer. The button slides away only if the rate-us
        // offer is no longer enabled.
        rateUs->OnClosedEvent.Subscribe(Then([](MenuManager& view) {
            if (!RateUsMenuManager::IsRateUsEnabled()) view.Hide("RateUsButton", T, 0);
        }));
    }
}

void MenuManager::EnsurePanels() {
    // The set-up happens once. A second pass would register the panels again and could take a
    // position in the middle of a slide as the summary's resting place.
    if (mPanelsReady) return;
    mPanelsReady = true;
    auto widget = [this](const std::string& name) -> engine::ui::UIWidget* {
        auto it = Widgets.find(name);
        return it == Widgets.end() ? nullptr : it->second.get();
    };
    // Measured before anything has moved. This is the target of every MoveInfoToRest and the
    // reference point for the distance test in SetScenarioInfo.
    if (auto* info = widget("ScenarioSelectionInfo"))
        mScenarioSelectionInfoStartPosition = info->transform()->localPosition();
    for (const auto& [name, edge] : SlidingPanels()) mPanels.Add(name, widget(name), edge);
    mPanels.AddFade("FilterSprite", widget("FilterSprite"));
    mPanels.AddFade("ScenarioSelectionBackGround", widget("ScenarioSelectionBackGround"));
    // The first test skips the two fades registered just above, which would otherwise be added
    // again as plain widgets. The second skips names the layout did not bind.
    for (const auto& name : OtherWidgets())
        if (!mPanels.Widget(name) && widget(name)) mPanels.Add(name, widget(name), Edge::kNone);
    SetOn("RateUsButton", RateUsMenuManager::IsRateUsEnabled());
    // Zero time and delay: the summary, its labels and its background start out hidden without a
    // visible slide.
    HideScanerioSelectionMenu(0, 0, {});
    // Brings the screen to its starting picture. What is not listed, such as MainDownMenu,
    // MainRightMenu and NextButton, stays as it is and forms the main menu.
    for (const char* name : {"LeftMenuBackGround", "TrackSelectionMenu", "CarrierSelectionMenu", "ModeSelectionMenu",
                             "ScenerioOptionsMenu", "MultiplayerSearchingMenu", "BackButton", "GarageDownMenu",
                             "GarageUpMenu", "GarageLeftMenu", "GaragePerformanceRating", "GarageTuningMainMenu",
                             "GarageUnlockMenu", "GarageChangeCarButtons", "SettingsMenu", "GameServicesMenu",
                             "StatsMenu", "NotEnoughCashMenu", "GiftsMenu", "AchievementPopup", "FilterSprite"})
        SetOn(name, false);
}

void MenuManager::StartNavigation() {
    // Opens the menu directly on the carrier list, with the panels that the walk from the main
    // menu would have shown already in place. Any other initial state starts at the main menu.
    if (mInitialMenuState == S::eCarrierLevelSelection) {
        SetOn("BackButton", true);
        SetOn("MainRightMenu", false);
        SetOn("MainDownMenu", false);
        SetOn("ScenarioSelectionBackGround", true);
        mEvents.OnDisableMainCamera.Invoke();
        SetOn("LeftMenuBackGround", true);
        SetOn("ModeLabel", true);
        SetOn("ScenarioSelectionInfo", true);
        // OnCommonRaceModeClicked acts only in this state, so it is set first. The call then moves
        // on to the carrier list by the same path as a player's choice.
        mMenuState = S::eModeSelecttion;
        OnCommonRaceModeClicked(kCarrierMode, T / 2);
        return;
    }
    mMenuState = S::eMainMenu;
    if (auto* rateUs = mRateUsMenu.get()) rateUs->WarnForRateUs();
}

void MenuManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

// Goes from the topmost layer down: the exit dialog, the rate-us dialog, the message box, the
// override, the daily bonus, and last the menu's own state. The first one that is open uses up the
// key press, so a single press closes a single layer.
void MenuManager::OnBackKey() {
    if (auto* exitDialog = mExitGameMenu.get(); exitDialog && exitDialog->IsOpen()) {
        exitDialog->OnCancelButtonClicked();
        return;
    }
    if (auto* rateUs = mRateUsMenu.get(); rateUs && rateUs->IsOpen()) {
        rateUs->OnCloseButtonClicked();
        return;
    }
    if (UIMessageBox::Instance()->IsOpen()) {
        UIMessageBox::Instance()->OnCloseButtonClicked();
        return;
    }
    // The override is asked only when none of the three dialogs above is open. Returning true
    // means that it has dealt with the key.
    if (BackKeyOverride && BackKeyOverride()) return;
    if (auto* bonus = mDailyBonusController.get(); bonus && bonus->IsOpen()) {
        bonus->OnCloseButtonClicked();
        return;
    }
    // During a transition the state falls to the default branch and the key is ignored, so a slide
    // cannot be reversed halfway.
    switch (mMenuState) {
        case S::eMainMenu:
            if (auto* exitDialog = mExitGameMenu.get()) exitDialog->FadeInUI(T, 0);
            break;
        case S::eModeSelecttion:
        case S::eTrackSelection:
        case S::eCarrierLevelSelection:
        case S::eMultiplayerSelection:
        case S::eScenerioOptionsSelection:
        case S::eGarage:
        case S::eMultiplayerSearching: OnBackButtonClicked(); break;
        case S::eSettings: OnCloseSettingsButtonClicked(); break;
        case S::eNotEnoughCash: OnCloseNotEnoughCashButtonClicked(); break;
        case S::eGameServicesMenu:
            // The claim popup stands in for the list: back takes it away first, so it is never
            // left over the main menu.
            if (mPanels.IsActive("AchievementPopup")) OnCloseClaimButtonClicked();
            else OnCloseGameServicesButtonClicked();
            break;
        case S::eStats: OnCloseStatsButtonClicked(); break;
        case S::eGifts: OnCloseGiftsButtonClicked(); break;
        default: break;
    }
}

void MenuManager::OnNextButtonClicked() {
    ButtonSound();
    if (mNextButtonOverrideFunction) {
        // Works on a copy because the action may call SetNextButtonState, which replaces the
        // stored function while it is still running. As long as an override is set, the state
        // switch below is not reached.
        auto action = mNextButtonOverrideFunction;
        action();
        return;
    }
    switch (mMenuState) {
        case S::eMainMenu:
            mMenuState = S::eMenuTranstiton;
            Show("ScenarioSelectionBackGround", T, 0);
            Show("BackButton", T, 0);
            Hide("MainRightMenu", T, 0);
            Hide("MainDownMenu", T, 0);
            // The steps are chained, not timed: first the left background, then the summary with
            // the mode panel. The state and the camera event wait for the last slide, so the main
            // camera stays on until the mode panel is in place.
            Show("LeftMenuBackGround", T, 0, Then([](MenuManager& v) {
                     v.Show("ScenarioSelectionInfo", T, 0);
                     v.SetOn("ModeLabel", true);
                     v.Show("ModeSelectionMenu", T, 0, v.Then([](MenuManager& w) {
                                w.mMenuState = S::eModeSelecttion;
                                w.mEvents.OnDisableMainCamera.Invoke();
                            }));
                 }));
            break;
        // An empty name means that the player confirms the mode already shown. ChooseMode then
        // leaves mShownMode and its sprite alone and only moves on.
        case S::eModeSelecttion: OnCommonRaceModeClicked("", 0); break;
        case S::eTrackSelection: OnCommonLevelClicked("", 0); break;
        case S::eScenerioOptionsSelection:
            // A locked choice never starts a race, whatever path put it on screen.
            if (!mUnlocks.TrackOpen(mShownTrack) || !mUnlocks.TimeOfDayOpen(mShownTrack, CheckedTimeOfDay())) break;
            mMenuState = S::eMenuTranstiton;
            if (mShownMode == kMultiplayerMode) {
                SetNextButtonState(false, {});
                Hide("ScenerioOptionsMenu", T, 0, Then([](MenuManager& v) {
                         // Set before the search event is raised, because CancelMultiplayerGame
                         // ignores calls in any other state. A listener that gives up at once can
                         // therefore still cancel.
                         v.mMenuState = S::eMultiplayerSearching;
                         v.Show("MultiplayerSearchingMenu", T, D);
                         v.mEvents.OnSearchMultiplayerGameEvent.Invoke(0);
                     }));
            } else {
                LoadGame();
            }
            break;
        case S::eCarrierLevelSelection:
            mMenuState = S::eMenuTranstiton;
            LoadGame();
            break;
        case S::eGarage:
            mMenuState = S::eMenuTranstiton;
            HideGarageMenu(T, 0, Then([](MenuManager& v) {
                v.Show("ScenarioSelectionBackGround", T, D);
                v.Show("ScenarioSelectionInfo", T, D);
                v.SetOn("ModeLabel", true);
                v.Hide("MainDownMenu", T, 0);
                v.Show("ModeSelectionMenu", T, D, v.Then([](MenuManager& w) {
                           w.mMenuState = S::eModeSelecttion;
                           // The camera is turned off inside the callback handed to OnGarageExit,
                           // so the listener decides when that happens. The mode panel is already
                           // accepting clicks by then.
                           w.mEvents.OnGarageExit.Invoke(w.Then([](MenuManager& x) {
                               x.mEvents.OnDisableMainCamera.Invoke();
                           }));
                       }));
            }));
            break;
        // Next stays in this state and raises the search event again. It is locked first so that
        // one search is not asked for twice by quick clicks.
        case S::eMultiplayerSearching:
            SetNextButtonState(false, {});
            mEvents.OnSearchMultiplayerGameEvent.Invoke(0);
            break;
        default: break;
    }
}

// Shared by the mode buttons, the Next button and StartNavigation. Only the mode panel's own state
// lets a choice through; the state changes before the delay starts, so a second tap during the
// wait is dropped.
void MenuManager::OnCommonRaceModeClicked(const std::string& spriteName, float delay) {
    if (mMenuState != S::eModeSelecttion) return;
    ButtonSound();
    // The empty function removes any action that had been put on Next, so that Next leads through
    // the menu again.
    SetNextButtonState(true, {});
    mMenuState = S::eMenuTranstiton;
    Later(delay, [spriteName](MenuManager& v) { v.ChooseMode(spriteName); });
}

void MenuManager::ChooseMode(const std::string& spriteName) {
    // Empty when Next confirmed the current mode. The traffic density widget belongs to the free
    // ride alone.
    if (!spriteName.empty()) {
        mShownMode = spriteName;
        ShowSelection("SeletedModeSprite", spriteName, true);
        SetOn("TrafficDensityWidget", spriteName == kFreeRide);
    }
    if (mShownMode == kCarrierMode) {
        SetOn("OptionsLabel", false);
        SetOn("TrackLabel", false);
        SetOn("ModeLabel", false);
    } else {
        SetOn("LevelLabel", false);
    }
    if (!mIsAuthenticatedAndInternetConnectionOk && mShownMode == kMultiplayerMode) {
        auto& texts = *LocalizedStringBuilder::Instance();
        // Handed over for both ways of closing the box. The click has already set the transition
        // state and no panel has moved, so without this the mode panel would stay on screen and
        // ignore every choice.
        auto back = Then([](MenuManager& v) { v.mMenuState = S::eModeSelecttion; });
        UIMessageBox::Instance()->ShowWithOneButton(texts.NoConnection(), texts.YouNeedToBeConnected(), texts.Done(),
                                                    back, back);
        return;
    }
    // From here the path splits: the carrier mode leads to its level list, the other modes to the
    // track panel. The events are raised after the mode panel has gone and before the next one
    // appears, so a listener can fill the new panel in time.
    Hide("ModeSelectionMenu", T, D, Then([](MenuManager& v) {
             if (v.mShownMode == kCarrierMode) {
                 v.SetOn("SeletedOptions3Sprite", false);
                 v.SetOn("CarrierModeInfoMainWidget", true);
                 v.SetOn("MultiplayerModeInfoMainWidget", false);
                 v.mEvents.OnCarrierModeSelected.Invoke();
                 v.SetOn("LevelLabel", true);
                 v.Show("CarrierSelectionMenu", T, D,
                        v.Then([](MenuManager& w) { w.mMenuState = S::eCarrierLevelSelection; }));
             } else {
                 v.SetOn("SeletedOptions3Sprite", true);
                 v.SetOn("MultiplayerModeInfoMainWidget", true);
                 v.SetOn("CarrierModeInfoMainWidget", false);
                 v.mEvents.OnModeSelected.Invoke();
                 v.MoveInfoToRest(T, D, {});
                 v.SetOn("ModeLabel", false);
                 v.SetOn("TrackLabel", true);
                 v.SetOn("OptionsLabel", false);
                 // Brings locks and prices up to date while the track panel is still hidden.
                 v.RefreshTrackLocks();
                 v.Show("TrackSelectionMenu", T, D, v.Then([](MenuManager& w) { w.mMenuState = S::eTrackSelection; }));
             }
         }));
}

// An empty name, sent by Next, stands for the track already shown, and that track is the one
// tested for a lock. A refused choice leaves the state unchanged, so another track can be picked
// at once.
void MenuManager::OnCommonLevelClicked(const std::string& spriteName, float delay) {
    if (mMenuState != S::eTrackSelection) return;
    // A locked map is bought through its purchase widget first; no other path reaches it.
    if (!mUnlocks.TrackOpen(spriteName.empty() ? mShownTrack : spriteName)) return;
    ButtonSound();
    mMenuState = S::eMenuTranstiton;
    Later(delay, [spriteName](MenuManager& v) { v.ChooseTrack(spriteName); });
}

// Reads the time of day from the toggles. If several are checked the last one counts, and if none
// is checked the result is 0, morning. The shown name is used only when no toggles are bound:
// "Evening" then gives 1.
int MenuManager::CheckedTimeOfDay() const {
    int index = 0;
    for (std::size_t i = 0; i < TimeOfDays.size(); ++i)
        if (auto* toggle = TimeOfDays[i].get(); toggle && toggle->value()) index = static_cast<int>(i);
    if (TimeOfDays.empty()) {
        const auto& names = TimeOfDayNames();
        for (std::size_t i = 0; i < names.size(); ++i)
            if (mShownOptions1 == names[i]) index = static_cast<int>(i);
    }
    return index;
}

void MenuManager::ChooseTrack(const std::string& spriteName) {
    if (!spriteName.empty()) {
        mShownTrack = spriteName;
        ShowSelection("SeletedLevelSprite", spriteName, true);
    }
    // The new track may not have the checked time of day, so Clamp decides which index to use with
    // it. The toggles, the shown name and the event below all take this one result: 1 checks the
    // second toggle, shows "Evening" and raises 1.
    const int kept = mUnlocks.Clamp(mShownTrack, CheckedTimeOfDay());
    LayOutOptionsRow();
    for (std::size_t i = 0; i < TimeOfDays.size(); ++i)
        if (auto* toggle = TimeOfDays[i].get()) toggle->Set(static_cast<int>(i) == kept, false);
    mShownOptions1 = TimeOfDayNames()[static_cast<std::size_t>(kept)];
    mEvents.OnTimeOfDayChanged.Invoke(kept);
    mEvents.OnTrackSelected.Invoke();
    Hide("TrackSelectionMenu", T, D, Then([](MenuManager& v) {
             v.MoveInfoToRest(T, D, {});
             // Depends on mShownTrack, which was set at the top of this method, and runs before
             // the panel appears.
             v.RefreshTimeOfDayLocks();
             v.Show("ScenerioOptionsMenu", T, D,
                    v.Then([](MenuManager& w) { w.mMenuState = S::eScenerioOptionsSelection; }));
             v.SetOn("TrackLabel", false);
             v.SetOn("OptionsLabel", true);
         }));
}

// Multiplayer swaps the nitro and way choices for the race type. Called before the options panel
// is shown, so the row does not change in view.
void MenuManager::LayOutOptionsRow() {
    const bool multiplayer = mShownMode == kMultiplayerMode;
    SetOn("UseNitroWidget", !multiplayer);
    SetOn("WayTypeWidget", !multiplayer);
    SetOn("MultiplayerRaceTypeWidget", multiplayer);
}

void MenuManager::OnBackButtonClicked() {
    ButtonSound();
    // Gives Next back in its plain form when leaving a panel. During a search this is left to
    // CancelMultiplayerGame, which does it itself.
    if (mMenuState != S::eMultiplayerSearching) SetNextButtonState(true, {});
    switch (mMenuState) {
        case S::eModeSelecttion:
            mMenuState = S::eMenuTranstiton;
            mEvents.OnEnableMainCamera.Invoke();
            Show("MainDownMenu", T, 0);
            Show("MainRightMenu", T, T / 2);
            if (RateUsMenuManager::IsRateUsEnabled()) Show("RateUsButton", T, T / 2);
            Hide("BackButton", T, T / 2);
            HideScanerioSelectionMenu(1.5f * T, 0, {});
            Hide("ModeSelectionMenu", T, 0);
            // This slide carries the state change because it ends last: T of delay plus T of
            // movement makes 2T, while the others are finished by 1.5T. Clicks are accepted again
            // once the whole main menu stands.
            Hide("LeftMenuBackGround", T, T, Then([](MenuManager& v) { v.mMenuState = S::eMainMenu; }));
            break;
        case S::eTrackSelection:
            mMenuState = S::eMenuTranstiton;
            SetOn("ModeLabel", true);
            SetOn("TrackLabel", false);
            Hide("TrackSelectionMenu", T, 0, Then([](MenuManager& v) {
                     v.Show("ModeSelectionMenu", T, D, v.Then([](MenuManager& w) { w.mMenuState = S::eModeSelecttion; }));
                 }));
            break;
        case S::eCarrierLevelSelection:
            mMenuState = S::eMenuTranstiton;
            SetOn("LevelLabel", false);
            SetOn("ModeLabel", true);
            // Leaves towards the mode list, so toGarage is false and Next ends up enabled whoever
            // owns the loaded car.
            HideCarrierList(T, 0, false, Then([](MenuManager& v) {
                     v.MoveInfoToRest(T, D, {});
                     v.Show("ModeSelectionMenu", T, D, v.Then([](MenuManager& w) { w.mMenuState = S::eModeSelecttion; }));
                 }));
            break;
        case S::eScenerioOptionsSelection:
            mMenuState = S::eMenuTranstiton;
            SetOn("OptionsLabel", false);
            SetOn("TrackLabel", true);
            Hide("ScenerioOptionsMenu", T, 0, Then([](MenuManager& v) {
                     v.MoveInfoToRest(T, D, {});
                     // The player may have bought something in the options panel, so the track
                     // locks are drawn again before that panel returns.
                     v.RefreshTrackLocks();
                     v.Show("TrackSelectionMenu", T, D, v.Then([](MenuManager& w) { w.mMenuState = S::eTrackSelection; }));
                 }));
            break;
        case S::eGarage:
            mMenuState = S::eMenuTranstiton;
            Show("MainRightMenu", T, T / 2);
            Hide("BackButton", T, T / 2);
            HideGarageMenu(T, 0, {});
            Show("MainDownMenu", T, T);
            Hide("LeftMenuBackGround", T, T, Then([](MenuManager& v) { v.mMenuState = S::eMainMenu; }));
            // The callback is empty because the main camera stays on in the main menu. The way
            // from the garage to the mode list passes one that turns it off.
            mEvents.OnGarageExit.Invoke({});
            break;
        case S::eMultiplayerSearching:
            // The view goes back to the options first; then the listener is told to end the
            // search.
            CancelMultiplayerGame();
            mEvents.OnCancelMultiplayerSearchEvent.Invoke();
            break;
        default: break;
    }
}

void MenuManager::CancelMultiplayerGame() {
    // Lets the caller cancel without knowing what is on screen: outside a search nothing happens.
    if (mMenuState != S::eMultiplayerSearching) return;
    SetNextButtonState(true, {});
    Hide("MultiplayerSearchingMenu", T, 0, Then([](MenuManager& v) {
             v.Show("ScenerioOptionsMenu", T, D,
                    v.Then([](MenuManager& w) { w.mMenuState = S::eScenerioOptionsSelection; }));
         }));
}

void MenuManager::OnGarageButtonClicked() {
    SetNextButtonState(true, {});
    // The garage can be entered from the carrier list and from the main menu; any other state
    // returns without sound or event. Only the first case turns the main camera on again, because
    // it was switched off on the way to the mode list.
    if (mMenuState == S::eCarrierLevelSelection) {
        mMenuState = S::eMenuTranstiton;
        mEvents.OnEnableMainCamera.Invoke();
        HideScanerioSelectionMenu(T, 0, {});
        // toGarage is true, so when the list has gone Next is enabled only if the loaded car is
        // owned.
        HideCarrierList(T, 0, true, {});
    } else if (mMenuState == S::eMainMenu) {
        mMenuState = S::eMenuTranstiton;
        Show("BackButton", T, T);
        Hide("MainRightMenu", T, T);
        Hide("RateUsButton", T, T);
        Show("LeftMenuBackGround", T, T / 3);
    } else {
        return;
    }
    Hide("MainDownMenu", T, 0, Then([](MenuManager& v) {
             v.ShowGarageMenu(T, 0, v.Then([](MenuManager& w) { w.mMenuState = S::eGarage; }));
         }));
    // Raised as the slides start. The state becomes eGarage only after ShowGarageMenu has
    // finished, so a listener cannot take the event as a sign that the panels are in place.
    mEvents.OnGarageEnter.Invoke();
    ButtonSound();
}

void MenuManager::ShowGarageMenu(float duration, float delay, std::function<void()> onComplete) {
    mGarageEnabled = true;
    // The tabs of the owned car's panel follow the car shown, however the garage was left.
    SetOn("ButtonUpgrade", mOwnedVehicleLoaded);
    if (mOwnedVehicleLoaded) {
        SetOn("GarageUnlockMenu", false);
        Show("GarageTuningMainMenu", duration, 0, {}, MenuPanels::kEaseInOut);
        // The current action is passed back in to keep it, since SetNextButtonState would drop it
        // if given an empty function. The parameter is taken by value, so the member is copied
        // before it is overwritten.
        SetNextButtonState(true, mNextButtonOverrideFunction);
    } else {
        SetOn("GarageTuningMainMenu", false);
        Show("GarageUnlockMenu", duration, 0, {}, MenuPanels::kEaseInOut);
        SetNextButtonState(false, mNextButtonOverrideFunction);
    }
    Show("GarageLeftMenu", duration, delay);
    Show("GarageUpMenu", duration, delay);
    // The car-change buttons wait for the lower bar, and onComplete waits for them. With a
    // duration of T and no delay the garage is ready after 2T.
    Show("GarageDownMenu", duration, delay, Then([duration, delay, onComplete](MenuManager& v) {
             v.Show("GarageChangeCarButtons", duration, delay, onComplete);
         }));
}

void MenuManager::HideGarageMenu(float duration, float delay, std::function<void()> onComplete) {
    // The car-change buttons leave first in half the time, then everything else together: with T
    // and no delay the garage is gone after 1.5T. The tuning and the unlock panel are both hidden
    // because either may be showing.
    Hide("GarageChangeCarButtons", duration / 2, delay, Then([duration, delay, onComplete](MenuManager& v) {
             v.Hide("GarageDownMenu", duration, delay);
             v.Hide("GarageLeftMenu", duration, delay);
             v.Hide("GaragePerformanceRating", duration, delay, {}, MenuPanels::kEaseInOut);
             v.Hide("GarageTuningMainMenu", duration, delay);
             v.Hide("GarageUnlockMenu", duration, delay);
             v.Hide("GarageUpMenu", duration, delay, v.Then([onComplete](MenuManager& w) {
                        // Cleared only when the last panel has left, so the garage counts as
                        // enabled through the whole slide, just as ShowGarageMenu sets the flag
                        // before its first one.
                        w.mGarageEnabled = false;
                        if (onComplete) onComplete();
                    }));
         }));
}

void MenuManager::HideCarrierList(float duration, float delay, bool toGarage, std::function<void()> onComplete) {
    // A level tapped while the list slides away still answers through the presenter; once the
    // list is gone its "update needed" action and lock must not stay on Next.
    Hide("CarrierSelectionMenu", duration, delay, Then([toGarage, onComplete](MenuManager& v) {
             // Back to the modes gives true. To the garage it gives the ownership of the loaded
             // car, so a car not yet bought keeps Next locked. The empty function removes whatever
             // action the list had put there.
             v.SetNextButtonState(!toGarage || v.mOwnedVehicleLoaded, {});
             if (onComplete) onComplete();
         }));
}

// The labels go at once while the line and the background take their time. The summary is switched
// off only after the background has gone, and onComplete follows it.
void MenuManager::HideScanerioSelectionMenu(float duration, float delay, std::function<void()> onComplete) {
    Hide("ScenarioLabel", duration, delay);
    Hide("ScenarioLine", duration, delay);
    for (const char* label : {"ModeLabel", "TrackLabel", "LevelLabel", "OptionsLabel"}) SetOn(label, false);
    Hide("ScenarioSelectionBackGround", duration, delay, Then([onComplete](MenuManager& v) {
             v.SetOn("ScenarioSelectionInfo", false);
             if (onComplete) onComplete();
         }));
}

void MenuManager::MoveInfoToRest(float time, float delay, std::function<void()> done, int ease) {
    auto* info = mPanels.Widget("ScenarioSelectionInfo");
    // A summary that is missing or hidden cannot be moved, but the caller may be waiting to go on.
    // done is therefore run at once, which keeps chains such as the one in SetScenarioInfo from
    // stopping halfway.
    if (!info || !info->gameObject()->activeInHierarchy()) {
        if (done) done();
        return;
    }
    TweenedPositionTransition(info, mScenarioSelectionInfoStartPosition, time, delay, std::move(done), {}, ease, true);
}

void MenuManager::OpenOverlay(const std::string& panel, EMenuState target) {
    ButtonSound();
    // Holds a single state to return to. The callers refuse to open during a transition, because
    // otherwise eMenuTranstiton would be saved here, closing would restore it and the menu would
    // ignore the player from then on.
    mLastMenuState = mMenuState;
    mMenuState = S::eMenuTranstiton;
    Show("FilterSprite", T, 0);
    Show(panel, T, 0, Then([target](MenuManager& v) { v.mMenuState = target; }));
}

void MenuManager::CloseOverlay(const std::string& panel) {
    // A second tap on the close button during the slide is ignored. The state saved by OpenOverlay
    // comes back only when the panel has gone.
    if (mMenuState == S::eMenuTranstiton) return;
    Hide("FilterSprite", T, 0);
    Hide(panel, T, 0, Then([](MenuManager& v) { v.mMenuState = v.mLastMenuState; }));
    ButtonSound();
    mMenuState = S::eMenuTranstiton;
}

void MenuManager::OnSettingsButtonClicked() {
    // The settings and the game services are also refused during a multiplayer search, unlike the
    // stats and the gifts, which are refused only during a transition.
    if (mMenuState == S::eMultiplayerSearching || mMenuState == S::eMenuTranstiton) return;
    OpenOverlay("SettingsMenu", S::eSettings);
}
void MenuManager::OnCloseSettingsButtonClicked() { CloseOverlay("SettingsMenu"); }
void MenuManager::OnGameServicesButtonClicked() {
    if (mMenuState == S::eMultiplayerSearching || mMenuState == S::eMenuTranstiton) return;
    OpenOverlay("GameServicesMenu", S::eGameServicesMenu);
}
void MenuManager::OnCloseGameServicesButtonClicked() { CloseOverlay("GameServicesMenu"); }
void MenuManager::OnStatsButtonClicked() {
    if (mMenuState == S::eMenuTranstiton) return;
    // Raised before the panel appears, so the listener can fill in the numbers first.
    mEvents.OnStatsOpened.Invoke();
    OpenOverlay("StatsMenu", S::eStats);
}
void MenuManager::OnCloseStatsButtonClicked() { CloseOverlay("StatsMenu"); }
void MenuManager::OnGiftsButtonClicked() {
    if (mMenuState == S::eMenuTranstiton) return;
    OpenOverlay("GiftsMenu", S::eGifts);
}
void MenuManager::OnCloseGiftsButtonClicked() { CloseOverlay("GiftsMenu"); }
void MenuManager::OnNotEnoughCashDialog(const std::string& text, bool isGold) {
    if (mMenuState == S::eMenuTranstiton) return;
    // The text is set before the panel opens. A panel without the component still opens, with the
    // text it already has.
    if (auto* w = mPanels.Widget("NotEnoughCashMenu"))
        if (auto* panel = w->gameObject()->GetComponent<NotEnoughCashMenu>()) panel->SetText(text, isGold);
    OpenOverlay("NotEnoughCashMenu", S::eNotEnoughCash);
}
void MenuManager::OnCloseNotEnoughCashButtonClicked() { CloseOverlay("NotEnoughCashMenu"); }

void MenuManager::OnClaimButtonClicked() {
    // The popup names the goal being claimed and what it pays.
    if (!ZorvAchievementManager::IsDestroyed()) {
        auto& achievements = ZorvAchievementManager::Instance()->GetAllAchievement();
        const std::string& id = ZorvAchievementManager::Instance()->claimID;
        // Finds the goal by the claimID kept in the achievement manager. If no goal has that ID,
        // both labels keep their earlier text and the popup opens all the same.
        auto it = std::find_if(achievements.begin(), achievements.end(), [&](const ZorvAchievement& a) { return a.ID == id; });
        if (it != achievements.end()) {
            SetText("ClaimGoalLabel", it->Name);
            SetText("ClaimRewardLabel", DisplayCulture::FormatInteger(it->Reward));
        }
    }
    // The popup takes the place of the list without a state change: mMenuState stays
    // eGameServicesMenu and the dark filter stays up. That is why OnBackKey asks whether the popup
    // is active before it closes the game services.
    Hide("GameServicesMenu", T, 0);
    Show("AchievementPopup", T, 0, {}, MenuPanels::kEaseIn);
    ButtonSound();
}

void MenuManager::OnCloseClaimButtonClicked() {
    Hide("AchievementPopup", T, 0);
    Show("GameServicesMenu", T, 0, {}, MenuPanels::kEaseIn);
    ButtonSound();
}

void MenuManager::CloseSettingsThenGoHome() {
    Hide("FilterSprite", T, 0);
    Hide("SettingsMenu", T, 0, Then([](MenuManager& v) {
             // GoToMainMenu chooses the panel to hide from mMenuState, so the state under the
             // settings has to be restored first. With eSettings still in place it would find no
             // panel to take away.
             v.mMenuState = v.mLastMenuState;
             v.GoToMainMenu();
         }));
}

void MenuManager::GoToMainMenu() {
    // Remembered before it is overwritten, since the switch below needs the panel the player came
    // from. At the main menu there is nothing to do.
    const S from = mMenuState;
    if (from == S::eMainMenu) return;
    if (from != S::eMultiplayerSearching) SetNextButtonState(true, {});
    mMenuState = S::eMenuTranstiton;
    Hide("BackButton", T, T / 2);
    Hide("LeftMenuBackGround", T, T);
    HideScanerioSelectionMenu(T, 0, Then([](MenuManager& v) { v.mMenuState = S::eMainMenu; }));
    switch (from) {
        case S::eModeSelecttion: Hide("ModeSelectionMenu", T, 0); break;
        case S::eTrackSelection: Hide("TrackSelectionMenu", T, 0); break;
        case S::eCarrierLevelSelection: HideCarrierList(T, 0, false, {}); break;
        case S::eScenerioOptionsSelection: Hide("ScenerioOptionsMenu", T, 0); break;
        case S::eGarage: HideGarageMenu(T, 0, {}); break;
        default: break;
    }
    // Home always shows its bottom bar again, wherever the settings were opened from.
    Show("MainDownMenu", T, T / 2);
    mEvents.OnEnableMainCamera.Invoke();
    Show("MainRightMenu", T, T / 2);
}

void MenuManager::LoadGame() {
    // Nothing here leaves this state again, so clicks and the back key are ignored while the race
    // loads. The event gets an empty progress action.
    mMenuState = S::eMenuTranstiton;
    if (mEvents.OnLoadGameEvent.Count() > 0) mEvents.OnLoadGameEvent.Invoke({});
}

void MenuManager::SetNextButtonState(bool aEnabled, std::function<void()> aOverrideFunction) {
    // Stored apart from the widget, so the value is right even if the button is not bound. Every
    // call also replaces the override: passing an empty function removes it, and a caller that
    // wants to keep it must pass it in again.
    mNextEnabled = aEnabled;
    mNextButtonOverrideFunction = std::move(aOverrideFunction);
    if (auto* next = mPanels.Widget("NextButton"))
        if (auto* button = next->gameObject()->GetComponentInChildren<engine::ui::UIButton>())
            button->SetIsEnabled(aEnabled);
}

void MenuManager::SetLoadedVehicleInfo(const std::string& aName, bool aOwned, std::function<void()> onHide) {
    if (auto* sprite = dynamic_cast<engine::ui::UISprite*>(mPanels.Widget("SeletedVehicleSprite")))
        sprite->SetSpriteName(aName);
    // Kept in every state, because ShowGarageMenu and HideCarrierList read it later to pick a
    // panel and to set Next.
    mOwnedVehicleLoaded = aOwned;
    if (mMenuState == S::eGarage) {
        const char* out = aOwned ? "GarageUnlockMenu" : "GarageTuningMainMenu";
        const char* in = aOwned ? "GarageTuningMainMenu" : "GarageUnlockMenu";
        // onHide runs between the two slides, when the old panel has left and the new one has not
        // come in. For an owned car the unlock panel goes out and the tuning panel comes in.
        // Outside the garage no panel moves and onHide runs at once, so the caller can rely on it
        // either way.
        Hide(out, T, 0, Then([in, onHide](MenuManager& v) {
                 if (onHide) onHide();
                 v.Show(in, T, 0, {}, MenuPanels::kEaseInOut);
             }), MenuPanels::kEaseInOut);
        SetOn("ButtonUpgrade", aOwned);
    } else if (onHide) {
        onHide();
    }
    // Next follows ownership here, whatever it was before, and keeps its current action.
    SetNextButtonState(aOwned, mNextButtonOverrideFunction);
}

void MenuManager::InitializeToggles(const std::string& aSelectedVehicle, int aTimeOfDay, int aWayType, int aRaceMode,
                                    int aMultiplayerType, int aLevel, float aTrafficDens) {
    // Checks exactly one toggle of the group and clears the rest. An index outside the group, such
    // as -1, leaves every toggle off.
    auto check = [](std::vector<engine::Ref<engine::ui::UIToggle>>& group, int index) {
        for (std::size_t i = 0; i < group.size(); ++i)
            if (auto* toggle = group[i].get()) toggle->Set(static_cast<int>(i) == index, false);
    };
    check(TimeOfDays, aTimeOfDay);
    check(WayTypes, aWayType);
    check(RaceModes, aRaceMode);
    check(Levels, aLevel);
    check(MultiplayerRaceTypes, aMultiplayerType);
    // Tested before it is used as an array index. Mode 3 is the free ride, the only one that shows
    // the density widget; the slider gets its value in all five modes.
    if (aRaceMode >= 0 && aRaceMode < static_cast<int>(ModeNames().size())) {
        SetOn("TrafficDensityWidget", std::string(ModeNames()[static_cast<std::size_t>(aRaceMode)]) == kFreeRide);
        if (auto* w = mPanels.Widget("TrafficDensitySlider"))
            if (auto* slider = w->gameObject()->GetComponent<engine::ui::UIProgressBar>())
                slider->SetValue(aTrafficDens, false);
    }
    if (auto* sprite = dynamic_cast<engine::ui::UISprite*>(mPanels.Widget("SeletedVehicleSprite")))
        sprite->SetSpriteName(aSelectedVehicle);
    // Filled without animation, so the summary is right before it is first seen.
    SetScenarioInfo(aTimeOfDay, aWayType, aRaceMode, aMultiplayerType, aLevel, false, {});
}

void MenuManager::ApplyScenarioInfo(int aTimeOfDay, int aWayType, int aRaceMode, int aMultiplayerType, int aLevel) {
    // An index outside its group leaves that pair as it was.
    auto pick = [](const auto& names, int index, std::string& shown) {
        if (index >= 0 && index < static_cast<int>(names.size())) shown = names[static_cast<std::size_t>(index)];
    };
    pick(TrackNames(), aLevel, mShownTrack);
    pick(ModeNames(), aRaceMode, mShownMode);
    pick(TimeOfDayNames(), aTimeOfDay, mShownOptions1);
    pick(WayNames(), aWayType, mShownOptions2);
    pick(MultiplayerTypeNames(), aMultiplayerType, mShownOptions3);
    RefreshLocalizedTexts();
}

// Turns an internal name into its row in the menu text table. A name without a row gives -1, and
// ShowSelection then writes an empty label, not the internal name.
int MenuManager::TextRowOf(const std::string& name) {
    // The menu table's rows that name each choice.
    static const std::map<std::string, int, std::less<>> rows{
        {kCarrierMode, 21}, {kEndlessMode, 22}, {kAgainstTime, 23}, {kFreeRide, 24}, {kMultiplayerMode, 25},
        {"HighWay", 18},    {"Desert", 19},     {"City", 20},       {"Morning", 13}, {"Evening", 14},
        {"Midnight", 15},   {"OneWay", 16},     {"TwoWay", 17},     {"RandomUser", 99}, {"InviteUser", 100}};
    const auto it = rows.find(name);
    return it == rows.end() ? -1 : it->second;
}

void MenuManager::ShowSelection(const char* spriteName, const std::string& value, bool withLabel) {
    // The presenter may fill the view before the view has started: the widgets by name then.
    const auto it = Widgets.find(spriteName);
    auto* sprite = it == Widgets.end() ? nullptr : dynamic_cast<engine::ui::UISprite*>(it->second.get());
    if (!sprite) return;
    sprite->SetSpriteName(value);
    // The third option, the multiplayer type, is drawn as a sprite only; its callers pass false.
    if (!withLabel) return;
    // The player reads the choice in the text table's words, never the internal name.
    const int row = TextRowOf(value);
    // The summary may be hidden: its labels are written all the same.
    if (auto* label = sprite->gameObject()->GetComponentInChildren<engine::ui::UILabel>(true))
        label->SetText(row < 0 ? std::string() : UILocalizationManager::Instance()->MenuText(row));
}

// Needs no arguments because the choices are kept as internal names. After a change of language
// the same names are looked up again and give the new words.
void MenuManager::RefreshLocalizedTexts() {
    ShowSelection("SeletedLevelSprite", mShownTrack, true);
    ShowSelection("SeletedModeSprite", mShownMode, true);
    ShowSelection("SeletedOptions1Sprite", mShownOptions1, true);
    ShowSelection("SeletedOptions2Sprite", mShownOptions2, true);
    ShowSelection("SeletedOptions3Sprite", mShownOptions3, false);
}

void MenuManager::SetScenarioInfo(int aTimeOfDay, int aWayType, int aRaceMode, int aMultiplayerType, int aLevel,
                                  bool withAnimation, std::function<void()> onSet) {
    // Everything is captured by value, onSet included, because with animation this runs after the
    // method has returned.
    auto apply = [=](MenuManager& v) {
        v.ApplyScenarioInfo(aTimeOfDay, aWayType, aRaceMode, aMultiplayerType, aLevel);
        if (onSet) onSet();
    };
    auto* info = mPanels.Widget("ScenarioSelectionInfo");
    if (!withAnimation || !info) {
        apply(*this);
        return;
    }
    const float x = info->transform()->localPosition().x;
    // Up to 2 units from its resting x the summary counts as being at rest: 1.5 units away is at
    // rest, 3 is not. At rest the values are written at once; otherwise the summary first moves
    // home, and the values change between the two moves.
    if (std::abs(x - mScenarioSelectionInfoStartPosition.x) <= 2) {
        apply(*this);
        MoveInfoToRest(T, T / 10, {}, MenuPanels::kEaseInOut);
    } else {
        MoveInfoToRest(T, 0, Then([apply](MenuManager& v) {
                           apply(v);
                           v.MoveInfoToRest(T, T / 10, {}, MenuPanels::kEaseInOut);
                       }), MenuPanels::kEaseInOut);
    }
}

void MenuManager::CommonOptionClicked(std::string& shown, const std::string& spriteName, const std::string& name,
                                      float time) {
    // shown refers to one of the mShownOptions members. Choosing the same option again does
    // nothing, not even a sound.
    if (shown == name) return;
    ButtonSound();
    // The choice counts from this moment, so starting a race during the animation already uses it.
    // Only the sprite waits until the summary has moved.
    shown = name;
    MoveInfoToRest(time, 0, Then([spriteName, name, time](MenuManager& v) {
                       v.ShowSelection(spriteName.c_str(), name, spriteName != "SeletedOptions3Sprite");
                       v.MoveInfoToRest(time, T / 10, {}, MenuPanels::kEaseInOut);
                   }), MenuPanels::kEaseInOut);
}

void MenuManager::OnCommonTimeOfDayClicked(const std::string& name) {
    const auto& names = TimeOfDayNames();
    const auto at = std::find(names.begin(), names.end(), name);
    // A locked time of day is bought through its purchase widget first.
    if (at == names.end() || !mUnlocks.TimeOfDayOpen(mShownTrack, static_cast<int>(at - names.begin()))) return;
    CommonOptionClicked(mShownOptions1, "SeletedOptions1Sprite", name, 1.5f * T);
}

void MenuManager::OnCommonWayTypeClicked(const std::string& name) {
    CommonOptionClicked(mShownOptions2, "SeletedOptions2Sprite", name, T);
}

void MenuManager::OnCommonMultiplayerTypeClicked(const std::string& name) {
    CommonOptionClicked(mShownOptions3, "SeletedOptions3Sprite", name, T);
}

void MenuManager::SetCarrierRaceInfo(const std::string& aMainText, const std::string& aPriceText,
                                     const std::string& aPrice, const std::string& aBonusText,
                                     const std::string& aBonus) {
    SetText("CarrierModeMainLabel", aMainText);
    SetText("CarrierModePriceTextLabel", aPriceText);
    SetText("CarrierModePriceLabel", aPrice);
    SetText("CarrierModeBonusTextLabel", aBonusText);
    SetText("CarrierModeBonusLabel", aBonus);
}

void MenuManager::SetTrackEnabled(bool desert, bool city, bool highwayEvening, bool highwayNight, bool desertEvening,
                                  bool desertNight, bool cityEvening, bool cityNight) {
    mUnlocks.desert = desert;
    mUnlocks.city = city;
    mUnlocks.highwayEvening = highwayEvening;
    mUnlocks.highwayNight = highwayNight;
    mUnlocks.desertEvening = desertEvening;
    mUnlocks.desertNight = desertNight;
    mUnlocks.cityEvening = cityEvening;
    mUnlocks.cityNight = cityNight;
    // Both are redrawn because a purchase can open a track or a time of day, and either panel may
    // be on screen.
    RefreshTrackLocks();
    RefreshTimeOfDayLocks();
}

void MenuManager::SetTrackPrices(int desert, int city, int highwayEvening, int highwayNight, int desertEvening,
                                 int desertNight, int cityEvening, int cityNight) {
    // Prices are only stored here. The labels take them up at the next RefreshTrackLocks or
    // RefreshTimeOfDayLocks, which SetTrackEnabled triggers.
    mUnlocks.desertPrice = desert;
    mUnlocks.cityPrice = city;
    mUnlocks.highwayEveningPrice = highwayEvening;
    mUnlocks.highwayNightPrice = highwayNight;
    mUnlocks.desertEveningPrice = desertEvening;
    mUnlocks.desertNightPrice = desertNight;
    mUnlocks.cityEveningPrice = cityEvening;
    mUnlocks.cityNightPrice = cityNight;
}

void MenuManager::EnableChoice(std::vector<engine::Ref<engine::ui::UIToggle>>& group, std::size_t index, bool open) {
    // Index 1 or 2 may be missing in a layout with fewer toggles; such a choice is left alone.
    if (index >= group.size() || !group[index]) return;
    // A disabled button keeps its toggle from being checked by a touch.
    if (auto* button = group[index].get()->GetComponent<engine::ui::UIButtonColor>()) button->SetIsEnabled(open);
}

void MenuManager::RefreshTrackLocks() {
    // Index 0, the highway, is not handled because it has no purchase widget.
    EnableChoice(Levels, 1, mUnlocks.desert);
    EnableChoice(Levels, 2, mUnlocks.city);
    SetOn("DesertPurchaseWidget", !mUnlocks.desert);
    SetOn("CityPurchaseWidget", !mUnlocks.city);
    SetText("DesertPriceLabel", std::to_string(mUnlocks.desertPrice));
    SetText("CityPriceLabel", std::to_string(mUnlocks.cityPrice));
}

void MenuManager::RefreshTimeOfDayLocks() {
    // Prices depend on the track shown, so this has to run again after each change of track. An
    // unknown track returns early and leaves buttons and labels as they were. Morning, index 0,
    // has no lock to draw.
    int evening = 0, night = 0;
    if (mShownTrack == "HighWay") {
        evening = mUnlocks.highwayEveningPrice;
        night = mUnlocks.highwayNightPrice;
    } else if (mShownTrack == "Desert") {
        evening = mUnlocks.desertEveningPrice;
        night = mUnlocks.desertNightPrice;
    } else if (mShownTrack == "City") {
        evening = mUnlocks.cityEveningPrice;
        night = mUnlocks.cityNightPrice;
    } else {
        return;
    }
    EnableChoice(TimeOfDays, 1, mUnlocks.TimeOfDayOpen(mShownTrack, 1));
    EnableChoice(TimeOfDays, 2, mUnlocks.TimeOfDayOpen(mShownTrack, 2));
    SetOn("EveningPurchaseWidget", !mUnlocks.TimeOfDayOpen(mShownTrack, 1));
    SetOn("NightPurchaseWidget", !mUnlocks.TimeOfDayOpen(mShownTrack, 2));
    SetText("EveningPriceLabel", std::to_string(evening));
    SetText("NightPriceLabel", std::to_string(night));
}

void MenuManager::Count(const std::string& labelName, std::optional<PointsCounter>& counter, int amount,
                        bool withEffect, float animationTime) {
    auto* label = Label(labelName);
    if (!label) return;
    if (!withEffect) {
        label->SetText(std::to_string(amount));
        return;
    }
    int from = 0;
    const std::string& shown = label->text();
    // The count starts from the number on the label, which has to be a plain integer from the
    // first to the last character. "1200" starts at 1200; an empty text, or "1,200", where reading
    // stops at the comma, starts at 0.
    const auto [end, ec] = std::from_chars(shown.data(), shown.data() + shown.size(), from);
    if (ec != std::errc() || end != shown.data() + shown.size()) from = 0;
    // emplace destroys the counter of an earlier change before it builds the new one, so a label
    // does not have two counters at once. Cash and gold have separate counters and can run
    // together.
    counter.emplace("MenuCount", label, PointsCounter::EPointsCounterFormat::INTEGER, static_cast<float>(from),
                    static_cast<float>(amount), animationTime, std::function<void()>{});
}

void MenuManager::SetCash(int aCash, bool withEffect, bool withSound, float animationTime) {
    Count("CashLabel", mCashCounter, aCash, withEffect, animationTime);
    if (withSound)
        if (auto* sound = mSound.get()) sound->PlayCashSound(animationTime);
}

void MenuManager::SetGold(int aGold, bool withEffect, bool withSound, float animationTime) {
    Count("CoinLabel", mGoldCounter, aGold, withEffect, animationTime);
    if (withSound)
        if (auto* sound = mSound.get()) sound->PlayGoldSound(animationTime);
}

void MenuManager::SetPlayerInfo(std::shared_ptr<engine::Texture> aAvatar, const std::string& aPlayerName) {
    if (aAvatar)
        if (auto* w = mPanels.Widget("PlayerAvatarTexture"))
            if (auto* texture = w->gameObject()->GetComponent<engine::ui::UITexture>()) texture->SetMainTexture(aAvatar);
    if (!aPlayerName.empty()) SetText("PlayerNameLabel", aPlayerName);
}

void MenuManager::SetNitroUsage(bool aEnabled) {
    // The carrier panel and the options panel each have a nitro toggle. Both are set, so they
    // agree whichever panel is opened next.
    for (const char* name : {"CarrierNitroOnOff", "OptionsNitroOnOff"})
        if (auto* w = mPanels.Widget(name))
            if (auto* toggle = w->gameObject()->GetComponent<engine::ui::UIToggle>()) toggle->Set(aEnabled, false);
}

void MenuManager::SetHighScores(int aOneWay, int aTwoWay, int aRandomMultiplayer, int aInviteMultiplayer) {
    // A score of zero or less means there is none yet and is shown as a dash.
    auto score = [](int v) { return v <= 0 ? std::string("-") : std::to_string(v); };
    SetText("OneWayHighScore", score(aOneWay));
    SetText("TwoWayHighScore", score(aTwoWay));
    SetText("RandomMultiplayerHighScore", score(aRandomMultiplayer));
    SetText("InviteMultiplayerHighScore", score(aInviteMultiplayer));
}

void MenuManager::SetMultiplayerSearching(const std::string& text, bool /*searching*/) {
    SetText("MultiplayerSearchingLabel", text);
}

void MenuManager::SetNextPrevChangeVehicleButtonsState(bool prevEnabled, bool nextEnabled) {
    // The previous and next buttons are set independently, so the caller can lock just one of them
    // at either end of the car list.
    for (auto [name, on] : {std::pair{"GarageChangePrevButton", prevEnabled}, std::pair{"GarageChangeNextButton", nextEnabled}})
        if (auto* w = mPanels.Widget(name))
            if (auto* button = w->gameObject()->GetComponentInChildren<engine::ui::UIButton>()) button->SetIsEnabled(on);
}

void MenuManager::OnDailyBonusButtonCliced() {
    ButtonSound();
    if (auto* bonus = mDailyBonusController.get()) bonus->FadeInUI(T, 0);
}

void MenuManager::OnRateUsButtonClicked() {
    ButtonSound();
    if (auto* rateUs = mRateUsMenu.get()) rateUs->FadeInUI(T, 0);
}

void MenuManager::OnShareButtonClicked() {
    ButtonSound();
    auto& texts = *LocalizedStringBuilder::Instance();
    ZorvSharing::Share(texts.Share(), texts.TakeLookAtThis(), "");
}

void MenuManager::OnMoreGamesButtonClicked() {
    ButtonSound();
    auto& texts = *LocalizedStringBuilder::Instance();
    UIMessageBox::Instance()->ShowWithTwoButton(
        "", texts.LeaveToMoreGames() + "\n\n" + texts.DoYouWantToContinue(), texts.Yes(), texts.No(),
        Then([](MenuManager& v) {
            // Runs only after the player says yes, and the page opens 0.3 seconds later. The inner
            // action captures nothing from the view.
            v.mDelayed.InvokeLater(&v, 0.3f, [] { engine::Desktop::OpenURL(ZorvStringKeys::Instance()->ZorvGamesPageLinkAndroid); });
        }));
}

}  // namespace vd
