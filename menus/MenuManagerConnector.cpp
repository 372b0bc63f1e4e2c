/*
 * Connects the menu view to the game's data: it turns view events into changes of the scenario and
 * profile singletons, then sends the resulting values back to the view. Awake chooses the opening
 * state and begins sign-in; Start fills the view and subscribes to the view, garage, match, bonus,
 * career list, settings, gifts and cloud dialogs. The view receives zero-based indices while the
 * scenario enums start at one, hence the repeated subtraction. Rewards reach the profile at once
 * and are drawn after a short delay. Callbacks that may fire late hold a Ref and test it, because
 * the menu can be gone by then.
 */
#include "menus/MenuManagerConnector.h"

#include <string>

#include "core/helpers/ZorvUtils.h"
#include "core/sound/SoundController.h"
#include "core/text/DisplayCulture.h"
#include "engine/app/Application.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "engine/ui/tween/Tween.h"
#include "engine/ui/widgets/Markup.h"
#include "localization/LocalizedStringBuilder.h"
#include "localization/TextCase.h"
#include "localization/UILocalizationManager.h"
#include "menus/DailyBonusController.h"
#include "menus/GiftsController.h"
#include "menus/MenuManager.h"
#include "menus/MenuUnlocks.h"
#include "menus/SettingsMenuManager.h"
#include "menus/StatsMenuManager.h"
#include "menus/achievements/ZorvAchievementManager.h"
#include "menus/dialogs/UIMessageBox.h"
#include "menus/dialogs/UISaveLoad.h"
#include "menus/garage/GarageManager.h"
#include "menus/garage/MenuCarrierManager.h"
#include "menus/garage/RTSCam.h"
#include "menus/garage/UIGarage.h"
#include "multiplayer/gameservice/MultiplayerManager.h"
#include "multiplayer/gameservice/NetworkUtils.h"
#include "profile/CarrierInfo.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "race/controller/GameScenario.h"
#include "race/startup/GameLoader.h"
#include "services/ads/AdManager.h"
#include "services/analytics/FirebaseManager.h"

namespace vd {

namespace {
using Scenario = GameScenario;
// Seconds between paying a reward into the profile and showing the new balance. Only the drawing
// waits, so leaving the menu in between loses nothing.
constexpr float kRenewDelay = 0.75f;
constexpr float kWhatIsNewDelay = 4.0f;

// A plain head-and-shoulders picture for a guest, until a drawn one exists.
std::shared_ptr<engine::Texture> GuestPicture() {
    // The head is a circle of radius 12 around (32, 40) and the shoulders are part of a circle of
    // radius 24 around (32, 4). The head has the larger y, so the figure stands upright when row 0
    // is the bottom row.
    constexpr int kSize = 64;
    auto picture = std::make_shared<engine::Texture2D>(kSize, kSize);
    const engine::Color back(0.16f, 0.2f, 0.28f), figure(0.62f, 0.68f, 0.78f);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = static_cast<float>(x - kSize / 2), headY = static_cast<float>(y - 40);
            // Squared distances avoid a square root. In the middle column, y = 50 gives 10 * 10 =
            // 100, below 144, so it belongs to the head, which there covers rows 29 to 51.
            const bool head = dx * dx + headY * headY < 12.0f * 12.0f;
            // The cut at y < 24 leaves a gap below the head: in the middle column rows 24 to 28
            // satisfy neither test and stay background.
            const bool shoulders = y < 24 && dx * dx + static_cast<float>((y - 4) * (y - 4)) < 24.0f * 24.0f;
            picture->SetPixel(x, y, head || shoulders ? figure : back);
        }
    picture->Apply();
    return picture;
}

// A handler that runs only while the presenter lives.
template <typename F>
auto Guard(engine::Ref<MenuManagerConnector> self, F f) {
    // The lambda puts the presenter in front of the event's own arguments, so f must take it first
    // and then everything the event sends. Arguments are passed on as lvalues: a handler that
    // takes a std::function by value gets its own copy and may move from it.
    return [self, f](auto&&... args) {
        if (auto* p = self.get()) f(*p, args...);
    };
}
}  // namespace

// Finds the view on the same game object and keeps it. A null result is not final, because the
// next call looks again, so a view added later is still found. Callers must test the result each
// time.
IMenuManager* MenuManagerConnector::View() {
    if (!mViewLooked || !mView) {
        mViewLooked = true;
        mView = gameObject()->GetComponent<MenuManager>();
    }
    return mView;
}

// The opening state is set here and not in Start because the view may start before the presenter
// does, and by then it needs the value.
void MenuManagerConnector::Awake() {
    engine::Application::SetTargetFrameRate(Config::Game::TargetFrameRate);
    // A picture assigned beforehand wins; the drawn one only fills the gap, so the code further
    // down has a guest picture to hand out.
    if (!AvatarGuestTexture) AvatarGuestTexture = GuestPicture();
    NetworkUtils::Initialize();
    if (RtmInterface* rtm = NetworkUtils::Rtm()) {
        engine::Ref<MenuManagerConnector> self(this);
        // Subscribed before SignIn, so that an answer arriving during the call is not missed. The
        // token is kept because OnDestroy takes this subscription back by hand.
        mAuthenticatedToken = rtm->OnAuthenticatedEvent.Subscribe(this, [self](bool ok) {
            if (auto* p = self.get()) p->OnGameServiceAuthenticated(ok);
        });
        rtm->SignIn({}, true);
    }
    GameScenario::Instance().Init();
    if (auto* view = View()) {
        // A one-shot request: it is cleared as soon as it is read, so the next visit opens on the
        // main menu unless it is set again. mOpensOnCareerList keeps the answer for Start, which
        // then switches the main camera off.
        if (Config::Menu::LoadCarrierMenu) {
            view->SetInitialState(EMenuState::eCarrierLevelSelection);
            Config::Menu::LoadCarrierMenu = false;
            mOpensOnCareerList = true;
        } else {
            view->SetInitialState(EMenuState::eMainMenu);
        }
    }
}

void MenuManagerConnector::Start() {
    engine::QualitySettings::SetQualityLevel(1);
    engine::Time::SetTimeScale(Config::Game::TimeScale);
    // The scenario is a singleton that keeps its values between menu visits. Clearing nitro here
    // makes it a purchase for one race, and lets SetNitro charge again.
    GameScenario::Instance().SetUseNitro(false);
    engine::Ref<MenuManagerConnector> self(this);
    auto then = [self](auto f) { return Guard(self, f); };
    if (GameScenario::Instance().ShowWhatIsNew)
        mDelayed.InvokeLater(this, kWhatIsNewDelay, Guard(self, [](MenuManagerConnector& p) { p.ShowWhatIsNew(); }));
    if (IMenuManager* view = View()) {
        UIMessageBox::Instance()->SetMenuManager(view);
        // The view is filled before the subscriptions below exist, so an event it raises while
        // taking its first values does not come back here as a player's choice. After a cloud load
        // the same call runs with the subscriptions in place.
        InitMenuManager();
        SetMenuHighScores();
        MenuEvents& e = view->Events();
        e.OnLoadGameEvent.Subscribe(then([](MenuManagerConnector& p, std::function<void(float)> progress) {
            p.StartRace(std::move(progress));
        }));
        // The garage's purchases and upgrades are analytics events.
        if (auto* garage = engine::FindObjectOfType<UIGarage>(true)) {
            garage->OnVehiclePurchasedEvent.Subscribe(this, [](std::string name) {
                if (auto* analytics = FirebaseManager::Instance()) analytics->BuyCar(name);
            });
            garage->OnVehicleUpgradedEvent.Subscribe(this, [](std::string name, std::string upgrade) {
                if (auto* analytics = FirebaseManager::Instance()) analytics->UpgradeCar(name, upgrade);
            });
        }
        if (auto* slider = TrafficDensitySlider.get())
            slider->onChange.Add(this, then([](MenuManagerConnector& p) {
                // Only the slider's own change sets the density.
                auto* s = p.TrafficDensitySlider.get();
                if (s && engine::ui::UIProgressBar::current() == s) p.SetTraffic(s->value());
            }));
        // The zoom starts first and needs no completion here; the garage UI is told at once and
        // does not wait for the camera.
        e.OnGarageEnter.Subscribe(then([](MenuManagerConnector& p) {
            p.ZoomCamera(true, {});
            if (auto* garage = engine::FindObjectOfType<UIGarage>(true)) garage->OnGarageEnter();
        }));
        // The view's callback travels with the zoom and runs when the field-of-view tween ends, so
        // whatever the view does next happens after the camera is back.
        e.OnGarageExit.Subscribe(then([](MenuManagerConnector& p, std::function<void()> callback) {
            // Leaving by Back (or Escape) while a car not owned is shown puts the race car back
            // on the turntable; the showroom ignores it once the garage has closed.
            if (auto* showroom = engine::FindObjectOfType<GarageManager>()) showroom->OnBackButtonClicked();
            p.ZoomCamera(false, std::move(callback));
        }));
        e.OnEnableMainCamera.Subscribe(then([](MenuManagerConnector& p) {
            if (auto* camera = p.MainCamera.get()) camera->SetEnabled(true);
        }));
        e.OnDisableMainCamera.Subscribe(then([](MenuManagerConnector& p) {
            if (auto* camera = p.MainCamera.get()) camera->SetEnabled(false);
        }));
        // The view may have started first and asked for the camera off before anyone listened.
        if (mOpensOnCareerList)
            if (auto* camera = MainCamera.get()) camera->SetEnabled(false);
        // The refresh follows even when the choice was refused. If index 1 arrives on a track
        // whose evening is locked, SelectEvening returns without a change, and a scenario still at
        // morning sends index 0 back, so the view returns to what will really be raced.
        e.OnTimeOfDayChanged.Subscribe(then([](MenuManagerConnector& p, int index) {
            if (index == 0) p.SelectMorning();
            else if (index == 1) p.SelectEvening();
            else if (index == 2) p.SelectMidnightg();
            p.RefreshScenarioInfo();
        }));
        // This handler does not set the mode; it sends back what the scenario holds. The matching
        // Select method must therefore have run before the event is raised.
        e.OnModeSelected.Subscribe(then([](MenuManagerConnector& p) { p.RefreshScenarioInfo(); }));
        e.OnTrackSelected.Subscribe(then([](MenuManagerConnector& p) { p.SetMenuHighScores(); }));
        e.OnStatsOpened.Subscribe(then([](MenuManagerConnector& p) {
            if (auto* stats = p.gameObject()->GetComponent<StatsMenuManager>()) {
                // Initialize comes first and the name is written after it, so that setting up the
                // page cannot overwrite the name.
                stats->Initialize();
                if (auto* label = stats->Label("PlayerNameLabel")) label->SetText(p.PlayerNameText());
            }
        }));
        // The event's int is ignored: OnSearch reads the race type from the scenario, which is the
        // one source for it.
        e.OnSearchMultiplayerGameEvent.Subscribe(then([](MenuManagerConnector& p, int) { p.OnSearch(); }));
        e.OnCancelMultiplayerSearchEvent.Subscribe(then([](MenuManagerConnector& p) { p.OnCancelSearch(); }));
        // The match manager outlives the menu; what it raises reaches only a live presenter.
        MultiplayerManager* match = MultiplayerManager::Instance();
        match->AvatarGuestTexture = AvatarGuestTexture;
        // The mode is forced to multiplayer before loading, because a match can become ready while
        // the menu shows another mode. This also sets the multiplayer traffic density and two-way
        // traffic.
        match->OnLoadGameEvent.Subscribe(this, then([](MenuManagerConnector& p) {
            p.SelectMultiplayerMode();
            if (auto* v = p.View()) v->LoadGame();
        }));
        match->OnPeerDisconntectedEvent.Subscribe(this, then([](MenuManagerConnector& p) {
            p.mDelayed.InvokeLater(&p, 0.3f, Guard(engine::Ref<MenuManagerConnector>(&p), [](MenuManagerConnector& q) { q.OnMultiplayerSearchFailed(); }));
        }));
        match->OnLeftRoomEvent.Subscribe(this, then([](MenuManagerConnector& p) {
            // Counted before the box is closed and before the delayed message. A pending
            // invitation compares this number to learn that its room ended while it was waiting.
            ++p.mRoomsEnded;
            UIMessageBox::Instance()->CloseWidget();
            p.mDelayed.InvokeLater(&p, 0.3f, Guard(engine::Ref<MenuManagerConnector>(&p), [](MenuManagerConnector& q) { q.OnMultiplayerSearchFailed(); }));
        }));
        match->OnInvitationReceivedEvent.Subscribe(this, then([](MenuManagerConnector& p, const std::string& inviter, bool shouldAutoAccept) {
            p.OnMultiplayerInvitationReceived(inviter, shouldAutoAccept);
        }));
        if (auto* bonus = mDailyBonusController.get()) {
            bonus->OnDailyBonusReadyEvent.Subscribe(then([](MenuManagerConnector& p, bool ready) {
                if (auto* v = p.View()) v->SetDailyBonusAnimationEnabled(ready);
                // The animation flag is set at once, the fade one second later. The controller is
                // looked up again when the delay ends, since it may have gone by then.
                if (ready)
                    p.mDelayed.InvokeLater(&p, 1.0f, Guard(engine::Ref<MenuManagerConnector>(&p), [](MenuManagerConnector& q) {
                        if (auto* b = q.mDailyBonusController.get()) b->FadeInUI(MenuManager::Config::MenuTranstitionTime, 0);
                    }));
            }));
            bonus->OnDailyBonusEvent.Subscribe(
                then([](MenuManagerConnector& p, int day, bool doubled) { p.OnDailyBonus(day, doubled); }));
            // Runs after both subscriptions, so a ready event raised during Initialize is heard.
            // Moving it up could lose the first announcement of the bonus.
            bonus->Initialize();
        }
        if (auto* list = engine::FindObjectOfType<MenuCarrierManager>(true)) {
            mCarrierList = list;
            // Subscribed before the list is filled or a stage is selected, so that the first race
            // info it raises reaches OnCarrierRaceInfo.
            list->CarrierRaceInfoEvent.Subscribe(
                then([](MenuManagerConnector& p, std::string level, int timeOfDay, int way) {
                    p.OnCarrierRaceInfo(level, timeOfDay, way);
                }));
            list->SetLevelNames();
            // The career page is rebuilt and then the player's current stage is selected through
            // the same routine as a scroll click, so opening the page and clicking a stage follow
            // one path.
            e.OnCarrierModeSelected.Subscribe(then([](MenuManagerConnector& p) {
                if (auto* l = p.mCarrierList.get()) {
                    l->AdjustCarrierModeUI();
                    l->OnCarrierModeScrollClickedProcess(PlayerData::Instance().CurrentCarrierStage());
                }
            }));
        }
    }
    // A claimed achievement pays at once; the header follows as for every reward.
    ZorvAchievementManager::Instance()->OnRewardPaidEvent.Subscribe(
        this, then([](MenuManagerConnector& p, int) { p.ShowBalances(true, false, true, 0.6f); }));
    if (auto* settings = gameObject()->GetComponent<SettingsMenuManager>()) {
        // The page receives the stored values before its events are connected. The toggles below
        // depend on this: they only invert, so page and profile must begin in agreement.
        InitSettings(*settings);
        using M = MenuManagerConnector;
        // These events carry no value, so the handler reads the stored setting and writes its
        // opposite: true becomes false, and the next event makes it true again. One event must
        // mean exactly one toggle, as a doubled subscription would cancel itself out.
        auto flip = [](bool (PlayerData::*get)() const, bool (PlayerData::*set)(bool)) {
            return [get, set] { (PlayerData::Instance().*set)(!(PlayerData::Instance().*get)()); };
        };
        settings->OnMusicLevelChangedEvent.Subscribe([](float v) { SoundController::Instance()->SetMusicLevel(v); });
        settings->OnSoundEffectLevelChangedEvent.Subscribe(
            [](float v) { SoundController::Instance()->SetSoundEffectLevel(v); });
        settings->OnSetsitivityChangedEvent.Subscribe([](float v) { PlayerData::Instance().SetControllerSensitivity(v); });
        settings->OnAutomaticGearEnabledEvent.Subscribe(
            flip(&PlayerData::AutomaticTransmission, &PlayerData::SetAutomaticTransmission));
        settings->OnAutomaticThrottleEnabledEvent.Subscribe(
            flip(&PlayerData::AutomaticThrottle, &PlayerData::SetAutomaticThrottle));
        settings->OnShowBloodEvent.Subscribe(flip(&PlayerData::ShowBlood, &PlayerData::SetShowBlood));
        settings->OnShowFPSCounterEvent.Subscribe(flip(&PlayerData::ShowFPS, &PlayerData::SetShowFPS));
        settings->OnLeftSideTrafficEvent.Subscribe(flip(&PlayerData::DriveOnLeft, &PlayerData::SetDriveOnLeft));
        // Mirrors and the floating dashboard are static graphics settings and not PlayerData
        // members, so flip cannot serve them and the inversion is written out.
        settings->OnMirrorsEnabledEvent.Subscribe(
            [] { Config::Game::Graphics::SetMirrorsEnabled(!Config::Game::Graphics::MirrorsEnabled()); });
        settings->OnFloatingDahsboardEnabledEvent.Subscribe([] {
            Config::Game::Graphics::SetFloatingDashboardEnabled(!Config::Game::Graphics::FloatingDashboardEnabled());
        });
        // The index alone does not decide the mode: the automatic throttle setting is read at the
        // moment of the change and takes part in the choice.
        settings->OnControllerChangedEvent.Subscribe([](int index) {
            PlayerData::Instance().SetControllerMode(
                SettingsMenuManager::GetControllerMode(index, PlayerData::Instance().AutomaticThrottle()));
        });
        settings->OnUnitsChangedEvent.Subscribe([](int units) { PlayerData::Instance().SetUnits(units); });
        settings->OnLanguageChangedEvent.Subscribe(then([](M& p, int language) { p.OnLanguageChanged(language); }));
    }
    if (auto* gifts = gameObject()->GetComponent<GiftsController>()) {
        gifts->OnCashAdded.Subscribe(then([](MenuManagerConnector& p, int cash) { p.OnCashAdded(cash); }));
        gifts->OnGoldAdded.Subscribe(then([](MenuManagerConnector& p, int gold) { p.OnGoldAdded(gold); }));
    }
    if (RtmInterface* rtm = NetworkUtils::Rtm()) {
        rtm->SetGuestAvatarTexture(AvatarGuestTexture);
        // The name is shown at once with no picture, and the avatar follows whenever the service
        // delivers it. That answer may come after the menu has closed, which is why the callback
        // holds the Ref and looks the view up again.
        if (IMenuManager* view = View()) {
            view->SetPlayerInfo(nullptr, PlayerNameText());
            view->SetAuthenticatedAndInternetConnectionOK(rtm->IsAuthenticated());
            rtm->GetAvatarTexture([self](std::shared_ptr<engine::Texture> avatar) {
                if (auto* p = self.get())
                    if (IMenuManager* v = p->View()) v->SetPlayerInfo(std::move(avatar), "");
            });
        }
    }
    if (auto* cloud = engine::FindObjectOfType<UISaveLoad>(true)) {
        cloud->SetMenuManager(View());
        cloud->SetTexture(GameIcon);
        // The cloud dialog reports only that a profile was loaded, not what is in it, so the
        // handler shows everything again from PlayerData.
        cloud->OnGameLoadedEvent.Subscribe(this, [self] {
            if (auto* p = self.get()) p->OnGameLoadedFromCloud();
        });
    }
    // Here the bare name finds the member that refers to a game object; in the volume handlers
    // above, the name before :: finds the class instead. mSound stays null when the object or its
    // sound component is missing.
    if (auto* holder = SoundController.get()) mSound = holder->GetComponent<IMenuSoundInterface>();
}

// The service can be null here as in Awake. The token is reset either way, so a second call would
// not unsubscribe twice.
void MenuManagerConnector::OnDestroy() {
    RtmInterface* rtm = NetworkUtils::Rtm();
    if (rtm && mAuthenticatedToken) rtm->OnAuthenticatedEvent.Unsubscribe(*mAuthenticatedToken);
    mAuthenticatedToken.reset();
}

// Falls back to the localized guest word when there is no service or nobody is signed in, so
// callers can show the result without checking first.
std::string MenuManagerConnector::PlayerNameText() const {
    RtmInterface* rtm = NetworkUtils::Rtm();
    if (!rtm || !rtm->IsAuthenticated()) return LocalizedStringBuilder::Instance()->Guest();
    // An outside name: capitals by the device's culture, and never a colour tag.
    return engine::ui::EscapeMarkup(ToUpperText(rtm->PlayerName(), DisplayCulture::Current().name));
}

void MenuManagerConnector::OnGameServiceAuthenticated(bool okkay) {
    RtmInterface* rtm = NetworkUtils::Rtm();
    // The event's flag and the service's own state are read separately. With okkay true but no
    // sign-in yet, the first branch runs and PlayerNameText still gives the guest word, while the
    // view's online flag receives signedIn and so stays false.
    const bool signedIn = rtm && rtm->IsAuthenticated();
    IMenuManager* view = View();
    auto* stats = gameObject()->GetComponent<StatsMenuManager>();
    engine::ui::UILabel* statsName = stats ? stats->Label("PlayerNameLabel") : nullptr;
    if (okkay || signedIn) {
        if (view) view->SetPlayerInfo(nullptr, PlayerNameText());
        if (statsName) statsName->SetText(PlayerNameText());
    } else {
        const std::string guest = LocalizedStringBuilder::Instance()->Guest();
        // Only this branch sends the guest picture. The signed-in branch sends null, because the
        // avatar is not part of this event.
        if (view) view->SetPlayerInfo(AvatarGuestTexture, guest);
        if (statsName) statsName->SetText(guest);
    }
    SetMenuManagerAuthAndInternetInfo(signedIn);
}

void MenuManagerConnector::SetMenuManagerAuthAndInternetInfo(bool aOK) {
    if (IMenuManager* view = View()) view->SetAuthenticatedAndInternetConnectionOK(aOK);
}

// The language is stored first, since everything after it reads words in the current language. The
// table pass comes next, and texts put together in code, such as level names, career details and
// the controller list, are rebuilt after it.
void MenuManagerConnector::OnLanguageChanged(int language) {
    PlayerData::Instance().SetLanguage(language);
    UILocalizationManager::Instance()->ApplyMenuLocalization();
    if (auto* garage = engine::FindObjectOfType<UIGarage>(true)) garage->RefreshLocalizedUIData();
    if (auto* list = mCarrierList.get()) {
        list->SetLevelNames();
        list->AdjustCarrierModeUI();
        SetCarrierRaceInfo();
    }
    const PlayerData& player = PlayerData::Instance();
    if (auto* settings = gameObject()->GetComponent<SettingsMenuManager>())
        settings->UpdateCotrollerModePopUp(player.ControllerMode(), player.AutomaticThrottle());
    RtmInterface* rtm = NetworkUtils::Rtm();
    if (IMenuManager* view = View()) {
        // A signed-in name does not depend on the language; only the guest word has to be written
        // again.
        if (!(rtm && rtm->IsAuthenticated())) view->SetPlayerInfo(nullptr, LocalizedStringBuilder::Instance()->Guest());
        // The summary's choices are shown in words of the table too.
        view->RefreshLocalizedTexts();
    }
}

// Any value in the profile may have changed, so this repeats the filling that Start does, with no
// new subscriptions. The view is sent home last, when balances, locks, settings and texts already
// show the loaded profile.
void MenuManagerConnector::OnGameLoadedFromCloud() {
    InitMenuManager();
    SetMenuHighScores();
    if (auto* settings = gameObject()->GetComponent<SettingsMenuManager>()) InitSettings(*settings);
    UILocalizationManager::Instance()->ApplyMenuLocalization();
    // The loaded profile may speak another language: the level names follow it.
    if (auto* list = mCarrierList.get()) list->SetLevelNames();
    if (auto* showroom = engine::FindObjectOfType<GarageManager>(true)) showroom->OnGameLoadedFromCloud();
    if (IMenuManager* view = View()) view->CloseSettingsThenGoHome();
}

void MenuManagerConnector::ShowWhatIsNew() {
    UIMessageBox* box = UIMessageBox::Instance();
    // A box already showing keeps the news for the next start of the menu.
    if (box->IsOpen()) return;
    // Cleared only once the box is known to be free, so the news counts as shown just when it
    // really appears.
    GameScenario::Instance().ShowWhatIsNew = false;
    const auto& texts = *LocalizedStringBuilder::Instance();
    const std::string version = ZorvUtils::Instance().GetVersionString(Config::Game::SoftwareVersion);
    // The "[-]" ends the colour begun by the green tag, so the colour covers the title alone.
    box->ShowWithOneButton(std::string(Config::Menu::GreenColoredTextTag) + texts.WhatIsNew(version) + "[-]",
                           "-" + texts.BugsFixed() + "\n\n" + texts.ThankYouForPlayingVantorDash(), texts.Done());
}

// Used at the start and again after a cloud load. The arguments are positional and many are plain
// bools, so two swapped ones would still compile; keep the order in step with
// SettingsMenuManager::Initialize.
void MenuManagerConnector::InitSettings(SettingsMenuManager& settings) {
    PlayerData& p = PlayerData::Instance();
    settings.Initialize(p.MusicLevel(), p.SoundLevel(), p.ControllerSensitivity(), p.Language(),
                        p.AutomaticTransmission(), p.AutomaticThrottle(), p.ControllerMode(), p.Units(), p.ShowBlood(),
                        p.ShowFPS(), p.DriveOnLeft(), Config::Game::Graphics::MirrorsEnabled(),
                        Config::Game::Graphics::FloatingDashboardEnabled());
}

void MenuManagerConnector::OnCarrierRaceInfo(const std::string& level, int timeOfDay, int way) {
    IMenuManager* view = View();
    auto* list = mCarrierList.get();
    if (!view || !list) return;
    Scenario& s = GameScenario::Instance();
    engine::Ref<MenuManagerConnector> self(this);
    // The level's time of day and way arrive counted from one: timeOfDay 1 and way 2 become
    // indices 0 and 1. They come from the list's event, while mode and race type are read from the
    // scenario. The career texts are written in the completion, after the view has taken the new
    // scenario.
    view->SetScenarioInfo(timeOfDay - 1, way - 1, static_cast<int>(s.ModeType()) - 1,
                          static_cast<int>(s.MultiRaceType()) - 1, s.GetLevelIndex(level), true,
                          Guard(self, [](MenuManagerConnector& p) { p.SetCarrierRaceInfo(); }));
    std::function<void()> overrideNext;
    // A car with too low a rating does not disable Next. The button gets another action instead: a
    // message naming the required rating, with a way into the garage to upgrade.
    if (!list->VehiclePerformanceRatingOK()) {
        // Captured by value, so the message names the rating of the level selected now, even if
        // the selection changes before Next is pressed. Without a selected level it is 0.
        const int required = list->SelectedCarrierInfo() ? list->SelectedCarrierInfo()->PerformanceRating() : 0;
        overrideNext = [self, required] {
            auto* p = self.get();
            if (!p) return;
            const auto* b = LocalizedStringBuilder::Instance();
            UIMessageBox::Instance()->ShowWithTwoButton(b->UpdateNeeded(), b->GetVehiclePerformanceNotEnough(required),
                                           b->Upgrade(), b->Cancel(), Guard(self, [](MenuManagerConnector& q) {
                                               if (auto* v = q.View()) v->OnGarageButtonClicked();
                                           }),
                                           {});
        };
    }
    // Whether the level is available and whether the car is good enough are separate answers: the
    // first enables Next, the second decides what it does. The override is sent on each selection,
    // and is empty when the rating suffices.
    view->SetNextButtonState(list->SelectedCarrierAvailable(), std::move(overrideNext));
}

// Without a selected level nothing is sent and the view keeps its texts. The six strings are
// filled through reference parameters and passed on unchanged; this runs after a selection and
// again after a language change.
void MenuManagerConnector::SetCarrierRaceInfo() {
    IMenuManager* view = View();
    auto* list = mCarrierList.get();
    if (!view || !list || !list->SelectedCarrierInfo()) return;
    std::string info, priceText, price, bonusText, bonus;
    Config::GameUtils::GetCarrierModeStrings(*list->SelectedCarrierInfo(), info, priceText, price, bonusText, bonus);
    view->SetCarrierRaceInfo(info, priceText, price, bonusText, bonus);
}

void MenuManagerConnector::InitMenuManager() {
    IMenuManager* view = View();
    if (!view) return;
    MenuUnlocks::ShowProfileUnlocks(*view);
    const PlayerData& p = PlayerData::Instance();
    using Prices = Config::Game::Prices;
    view->SetTrackPrices(Prices::DesertTrackPrice, Prices::CityTrackPrice, Prices::HighwayEveningPrice,
                         Prices::HighwayNightPrice, Prices::DesertEveningPrice, Prices::DesertNightPrice,
                         Prices::CityEveningPrice, Prices::CityNightPrice);
    Scenario& s = GameScenario::Instance();
    const float range = Config::Game::MaxTrafficDensity - Config::Game::MinTrafficDensity;
    // The density goes out as a fraction of the allowed range: the minimum gives 0, the maximum 1
    // and the midpoint 0.5. It is the reverse of the calculation in SetTraffic, so both must use
    // the same limits.
    view->InitializeToggles(s.Vehicle(), static_cast<int>(s.TimeOfDayType()) - 1, static_cast<int>(s.WayType()) - 1,
                            static_cast<int>(s.ModeType()) - 1, static_cast<int>(s.MultiRaceType()) - 1,
                            s.GetLevelIndex(s.Level()),
                            (p.TrafficDensity() - Config::Game::MinTrafficDensity) / range);
    // No effect, sound or time: these are balances the player already had, not a reward to count
    // up.
    view->SetCash(p.Cash(), false, false, 0);
    view->SetGold(p.Gold(), false, false, 0);
}

// Sends the scenario's current values whatever was clicked, which makes it the way to undo a
// choice on screen that was refused. It changes nothing in the scenario itself.
void MenuManagerConnector::RefreshScenarioInfo() {
    IMenuManager* view = View();
    if (!view) return;
    Scenario& s = GameScenario::Instance();
    view->SetScenarioInfo(static_cast<int>(s.TimeOfDayType()) - 1, static_cast<int>(s.WayType()) - 1,
                          static_cast<int>(s.ModeType()) - 1, static_cast<int>(s.MultiRaceType()) - 1,
                          s.GetLevelIndex(s.Level()), true, {});
}

void MenuManagerConnector::SetMenuHighScores() {
    IMenuManager* view = View();
    if (!view) return;
    PlayerData& p = PlayerData::Instance();
    // Each mode has its own pair of scores, and -1 fills the places that do not apply. Modes
    // without a case here, career and free ride among them, send -1 in all four.
    switch (GameScenario::Instance().ModeType()) {
        case Scenario::EModeType::eINFINITE:
            view->SetHighScores(p.MaxInfiniteScoreOneWay(), p.MaxInfiniteScoreTwoWay(), -1, -1);
            break;
        case Scenario::EModeType::eTIME:
            view->SetHighScores(p.MaxTimeScoreOneWay(), p.MaxTimeScoreTwoWay(), -1, -1);
            break;
        case Scenario::EModeType::eMULTIPLAYER:
            // The profile stores all wins and, within them, those against friends, so random wins
            // are the difference: 10 wins with 4 against friends are shown as 6 and 4.
            view->SetHighScores(-1, -1, p.MultiplayerRaceWins() - p.FriendMultiplayerRaceWins(),
                                p.FriendMultiplayerRaceWins());
            break;
        default: view->SetHighScores(-1, -1, -1, -1); break;
    }
}

// The Select methods write to the scenario and do not redraw the view's summary; that follows from
// the view's own events. Career is the one mode here that leaves the traffic density as it was.
void MenuManagerConnector::SelectCarrierMode() { GameScenario::Instance().SetModeType(Scenario::EModeType::eCARRIER); }
void MenuManagerConnector::SelectInfiniteMode() {
    GameScenario::Instance().SetModeType(Scenario::EModeType::eINFINITE);
    GameScenario::Instance().SetTrafficDensity(13);
}
void MenuManagerConnector::SelectTimeMode() {
    GameScenario::Instance().SetModeType(Scenario::EModeType::eTIME);
    GameScenario::Instance().SetTrafficDensity(13);
}
void MenuManagerConnector::SelectFreeMode() {
    GameScenario::Instance().SetModeType(Scenario::EModeType::eFREE);
    GameScenario::Instance().SetTrafficDensity(13);
    // The slider is moved after the density is set and reads it back from the scenario, so it
    // shows the value in force. The fraction is formed as in InitMenuManager.
    if (auto* slider = TrafficDensitySlider.get())
        slider->SetValue((GameScenario::Instance().TrafficDensity() - Config::Game::MinTrafficDensity) /
                             (Config::Game::MaxTrafficDensity - Config::Game::MinTrafficDensity),
                         false);
}
void MenuManagerConnector::SelectMultiplayerMode() {
    GameScenario::Instance().SetModeType(Scenario::EModeType::eMULTIPLAYER);
    GameScenario::Instance().SetTrafficDensity(10);
    // Multiplayer races are two-way here: an earlier one-way choice is overwritten each time this
    // mode is selected.
    SelectTwoWay();
}
void MenuManagerConnector::SelectOneWay() { GameScenario::Instance().SetWayType(Scenario::EWayType::eONE_WAY); }
void MenuManagerConnector::SelectTwoWay() { GameScenario::Instance().SetWayType(Scenario::EWayType::eTWO_WAY); }
// The highway needs no unlock check. The exact text matters, because TimeOfDayOpen compares the
// level with this spelling.
void MenuManagerConnector::SelectHiwghay() { GameScenario::Instance().SetLevel("Highway"); }
void MenuManagerConnector::SelectDesert() {
    // The lock is checked against the profile and not against what the view shows. On refusal the
    // scenario keeps its previous level.
    if (!PlayerData::Instance().DesertTrackEnabled()) {
        engine::Log::Warning("The desert is locked; it stays unchosen");
        return;
    }
    GameScenario::Instance().SetLevel("Desert");
}
void MenuManagerConnector::SelectCity() {
    if (!PlayerData::Instance().CityTrackEnabled()) {
        engine::Log::Warning("The city is locked; it stays unchosen");
        return;
    }
    GameScenario::Instance().SetLevel("City");
}

namespace {
// Evening and night are unlocked separately for each track, so the answer depends on the level
// chosen at this moment: "City" with night false asks for the city evening. A level with none of
// these names counts as closed.
bool TimeOfDayOpen(bool night) {
    PlayerData& p = PlayerData::Instance();
    const std::string level = GameScenario::Instance().Level();
    if (level == "Highway") return night ? p.HighwayNightEnabled() : p.HighwayEveningEnabled();
    if (level == "Desert") return night ? p.DesertNightEnabled() : p.DesertEveningEnabled();
    if (level == "City") return night ? p.CityNightEnabled() : p.CityEveningEnabled();
    return false;
}
}  // namespace

// Morning has no lock on any track, so it can be chosen without asking the profile.
void MenuManagerConnector::SelectMorning() { GameScenario::Instance().SetTimeOfDayType(Scenario::ETimeOfDayType::eMORNING); }
void MenuManagerConnector::SelectEvening() {
    // A refusal is silent and leaves the scenario unchanged; the handler in Start then refreshes
    // the view, which puts the old choice back on screen.
    if (!TimeOfDayOpen(false)) return;
    GameScenario::Instance().SetTimeOfDayType(Scenario::ETimeOfDayType::eEVENING);
}
void MenuManagerConnector::SelectMidnightg() {
    if (!TimeOfDayOpen(true)) return;
    GameScenario::Instance().SetTimeOfDayType(Scenario::ETimeOfDayType::eMIDNIGHT);
}
// The race type set here decides later which kind of room OnSearch creates.
void MenuManagerConnector::SelectRandomRace() { GameScenario::Instance().SetMultiRaceType(Scenario::EMultiRaceType::eRANDOM); }
void MenuManagerConnector::SelectFriendRace() { GameScenario::Instance().SetMultiRaceType(Scenario::EMultiRaceType::eFRIEND); }

void MenuManagerConnector::SetTraffic(float sliderValue) {
    // Written as a negated comparison on purpose: each comparison with NaN is false, so a plain
    // sliderValue < 0 would let NaN through into the density.
    if (!(sliderValue >= 0)) sliderValue = 0;  // NaN too
    if (sliderValue > 1) sliderValue = 1;
    // Linear between the limits: 0 gives the minimum, 1 the maximum, and 0.25 a quarter of the way
    // up.
    GameScenario::Instance().SetTrafficDensity(
        Config::Game::MinTrafficDensity + sliderValue * (Config::Game::MaxTrafficDensity - Config::Game::MinTrafficDensity));
}

void MenuManagerConnector::SetNitro() {
    IMenuManager* view = View();
    // Bought once per race: another press charges nothing.
    if (GameScenario::Instance().UseNitro()) return;
    PlayerData& p = PlayerData::Instance();
    // Nitro costs one gold. With none left the dialog opens and neither the flag nor the balance
    // changes; with 1 gold the flag is set and the balance becomes 0.
    if (p.Gold() <= 0) {
        if (view) view->OnNotEnoughCashDialog("", true);
        return;
    }
    GameScenario::Instance().SetUseNitro(true);
    p.SetGold(p.Gold() - 1);
    if (view) {
        view->SetGold(p.Gold(), false, false, 0);
        view->SetNitroUsage(true);
    }
    CashRegisterSound();
}

void MenuManagerConnector::ZoomCamera(bool garageMode, std::function<void()> onComplete) {
    static constexpr const char* kFieldOfViewTween = "MenuCameraFieldOfView";
    static constexpr const char* kNearClipTween = "MenuCameraNearClip";
    // Entering and leaving in quick succession would otherwise leave two tweens writing the same
    // camera field in opposite directions. They are found by name, so the names given in SetName
    // below must be these same constants.
    engine::Tween::StopByName(gameObject(), kFieldOfViewTween);
    engine::Tween::StopByName(gameObject(), kNearClipTween);
    if (RTSCam* rig = mRTSCam.get()) {
        if (garageMode)
            rig->SetDistance(GarageCameraDistance, GarageCameraStrafe, GarageCameraUp);
        else
            rig->SetDistance(MenuCameraDistance, 0.0f, 0.3f);
        // The camera rig turns by itself only in the main menu; in the garage automatic rotation
        // is off.
        rig->SetAutoRotationEnabled(!garageMode);
    }
    engine::Ref<MenuManagerConnector> self(this);
    // Looked up again on each tween step, because the presenter or the camera can disappear while
    // the zoom is running. A null result just skips that step.
    auto camera = [self]() -> engine::Camera* {
        MenuManagerConnector* p = self.get();
        return p ? p->MainCamera.get() : nullptr;
    };
    // Both ends are constants: a zoom begins at the other mode's field of view, and the camera's
    // present value is not read.
    const float fovFrom = garageMode ? kMenuCameraFOV : GarageCameraFOV;
    const float fovTo = garageMode ? GarageCameraFOV : kMenuCameraFOV;
    engine::Tween::Value(gameObject(), fovFrom, fovTo, kZoomTime,
                         [camera](float v) {
                             if (engine::Camera* c = camera()) c->fieldOfView = v;
                         })
        .SetEase(engine::Ease::Linear)
        .SetName(kFieldOfViewTween)
        .SetOnComplete([camera, garageMode, onComplete] {
            // The near clip has its own tween of equal length, but the order in which the two end
            // is not relied on. On the way out it is set to its final value here, before the
            // caller's completion runs. That completion runs even if the camera is missing.
            if (!garageMode)
                if (engine::Camera* c = camera()) c->nearClipPlane = kMenuNearClip;
            if (onComplete) onComplete();
        });
    engine::Tween::Value(gameObject(), garageMode ? kMenuNearClip : kGarageNearClip,
                         garageMode ? kGarageNearClip : kMenuNearClip, kZoomTime,
                         [camera](float v) {
                             if (engine::Camera* c = camera()) c->nearClipPlane = v;
                         })
        .SetEase(engine::Ease::Linear)
        .SetName(kNearClipTween);
}

void MenuManagerConnector::CashRegisterSound() {
    if (auto* sound = mSound.get()) sound->PlayCashRegisterSound();
}

void MenuManagerConnector::StartRace(std::function<void(float)> progress) {
    if (AdManager* ads = AdManager::Instance()) ads->HideBanner();
    // A false result means that loading did not begin. The progress callback has been handed over
    // by then, and the player stays in the menu.
    if (!GameLoader::Instance()->LoadGame(std::move(progress)))
        engine::Log::Warning("The race did not start loading; the menu stays");
}

void MenuManagerConnector::OnSearch() {
    IMenuManager* view = View();
    auto& texts = *LocalizedStringBuilder::Instance();
    const auto type = GameScenario::Instance().MultiRaceType();
    if (type == Scenario::EMultiRaceType::eFRIEND) {
        engine::Ref<MenuManagerConnector> self(this);
        // The room is requested at once and only the waiting text is delayed. The text is fetched
        // when the delay ends, and is skipped if the menu has closed.
        mDelayed.InvokeLater(this, 0.3f, [self] {
            if (auto* p = self.get())
                if (auto* v = p->View()) v->SetMultiplayerSearching(LocalizedStringBuilder::Instance()->WaitingOpponent(), true);
        });
        MultiplayerManager::Instance()->CreateRoom(1);
    } else if (type == Scenario::EMultiRaceType::eRANDOM) {
        // A missing view only drops the text; the search itself still starts. A race type other
        // than these two does nothing.
        if (view) view->SetMultiplayerSearching(texts.SearchingOpponent(), true);
        MultiplayerManager::Instance()->CreateRoom(0);
    }
}

void MenuManagerConnector::OnMultiplayerInvitationReceived(const std::string& name, bool shouldAtoAccept) {
    const auto& texts = *LocalizedStringBuilder::Instance();
    // Used wherever the invitation is given up. It captures nothing, so it works even when the
    // presenter is gone.
    auto leave = [] { MultiplayerManager::Instance()->LeaveRoom(); };
    // The flag chooses between two boxes: false shows the plain waiting box with Cancel, true the
    // question with Accept and Decline. Accepting calls this method again with false, which moves
    // from the second box to the first.
    if (!shouldAtoAccept) {
        UIMessageBox::Instance()->ShowWithOneButton(texts.MultiPlayerRace(), texts.PleaseWaitForConnection(name),
                                                    texts.Cancel(), leave, leave);
        return;
    }
    engine::Ref<MenuManagerConnector> self(this);
    auto accept = [self, name] {
        MenuManagerConnector* p = self.get();
        if (!p) return;
        // Read before AcceptInvitation, so a room that ends during that very call is noticed as
        // well. If the count is 2 here and 3 when the delay ends, the waiting box is not opened.
        const int ended = p->mRoomsEnded;
        MultiplayerManager::Instance()->AcceptInvitation();
        // A room that ends meanwhile has closed the box for good: no waiting over its failure.
        p->mDelayed.InvokeLater(p, 0.2f, Guard(self, [ended, name](MenuManagerConnector& q) {
            if (q.mRoomsEnded == ended) q.OnMultiplayerInvitationReceived(name, false);
        }));
    };
    UIMessageBox::Instance()->ShowWithTwoButton(texts.Invitation(), texts.YouHaveBeenInvited(name), texts.Accept(),
                                                texts.Decline(), accept, leave, leave);
}

void MenuManagerConnector::OnCancelSearch() { MultiplayerManager::Instance()->LeaveRoom(); }

// Reached after a lost opponent as well as after leaving a room. Next is enabled again with an
// empty override, so the player can start another search.
void MenuManagerConnector::OnMultiplayerSearchFailed() {
    if (IMenuManager* view = View()) {
        view->SetMultiplayerSearching(LocalizedStringBuilder::Instance()->FailedTryAgain(), false);
        view->SetNextButtonState(true, {});
    }
}

void MenuManagerConnector::ShowBalances(bool cash, bool gold, bool cashSound, float time) {
    engine::Ref<MenuManagerConnector> self(this);
    // Balances are read when the delay ends, not when it is set. With 100 cash and rewards of 50
    // and 20 close together, both updates show 170, so neither draws an outdated sum.
    mDelayed.InvokeLater(this, kRenewDelay, [self, cash, gold, cashSound, time] {
        auto* p = self.get();
        IMenuManager* view = p ? p->View() : nullptr;
        if (!view) return;
        if (cash) view->SetCash(PlayerData::Instance().Cash(), true, cashSound, time);
        // Gold takes the opposite of cashSound, so when both balances are shown only one of them
        // plays a sound. A gold-only call must pass false to be heard.
        if (gold) view->SetGold(PlayerData::Instance().Gold(), true, !cashSound, time);
    });
}

void MenuManagerConnector::OnCashAdded(int cash) {
    PlayerData& p = PlayerData::Instance();
    // The earned total is a lifetime statistic kept beside the balance. Rewards raise both, while
    // spending, as in SetNitro, lowers only the balance.
    p.GameStat().SetMoneyEarned(p.GameStat().MoneyEarned() + cash);
    p.SetCash(p.Cash() + cash);
    ShowBalances(true, false, true, 0.6f);
}

void MenuManagerConnector::OnGoldAdded(int gold) {
    PlayerData& p = PlayerData::Instance();
    p.GameStat().SetGoldEarned(p.GameStat().GoldEarned() + gold);
    p.SetGold(p.Gold() + gold);
    // Gold is counted up in a much shorter time than cash.
    ShowBalances(false, true, false, 0.11f);
}

void MenuManagerConnector::OnDailyBonus(int day, bool isDouble) {
    DailyBonusController* bonus = mDailyBonusController.get();
    if (!bonus) return;
    const auto reward = bonus->RewardOf(day, isDouble);
    PlayerData& p = PlayerData::Instance();
    // A day pays in one currency: any gold in the reward means that only gold is credited,
    // otherwise the cash amount is. The profile is written immediately, so a player who leaves
    // during the delay below still has the reward.
    if (reward.gold > 0) {
        p.GameStat().SetGoldEarned(p.GameStat().GoldEarned() + reward.gold);
        p.SetGold(p.Gold() + reward.gold);
    } else {
        p.GameStat().SetMoneyEarned(p.GameStat().MoneyEarned() + reward.cash);
        p.SetCash(p.Cash() + reward.cash);
    }
    const bool cash = reward.gold == 0;
    engine::Ref<MenuManagerConnector> self(this);
    // Separate from ShowBalances because the bonus animation and its buttons must be switched off
    // at the same moment as the balance changes. For a cash reward the gold label is updated too,
    // but silently.
    mDelayed.InvokeLater(this, kRenewDelay, [self, cash] {
        auto* presenter = self.get();
        if (!presenter) return;
        if (IMenuManager* view = presenter->View()) {
            if (cash) {
                view->SetCash(PlayerData::Instance().Cash(), true, true, 0.6f);
                view->SetGold(PlayerData::Instance().Gold(), true, false, 0.6f);
            } else {
                view->SetGold(PlayerData::Instance().Gold(), true, true, 0.11f);
            }
            view->SetDailyBonusAnimationEnabled(false);
        }
        // Done outside the view check, so the buttons are turned off even when there is no view to
        // update.
        if (auto* b = presenter->mDailyBonusController.get()) b->SetGetButtonsActive(false);
    });
}

}  // namespace vd
