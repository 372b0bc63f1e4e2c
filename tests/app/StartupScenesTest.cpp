#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/StartupScenes.h"
#include "content/cars/CarTemplates.h"
#include "content/roads/RoadTemplates.h"
#include "content/ui/ScreenLayouts.h"
#include "content/texts/TextTables.h"
#include "content/traffic/TrafficTemplates.h"
#include "engine/core/Lifetime.h"
#include "engine/math/Random.h"
#include "engine/platform/ads/Ads.h"
#include "engine/testing/ScriptedInput.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/UILabel.h"
#include "localization/LocalizedStringBuilder.h"
#include "menus/MenuManager.h"
#include "menus/MenuManagerConnector.h"
#include "engine/render/Camera.h"
#include "menus/garage/MenuCarrierManager.h"
#include "menus/dialogs/UIMessageBox.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "race/controller/GameManager.h"
#include "race/controller/GameScenario.h"
#include "race/scenes/RaceScenes.h"
#include "race/hud/output/OutputNode.h"
#include "menus/dialogs/RateUsMenuManager.h"
#include "race/startup/Entrence.h"
#include "race/startup/GameLoader.h"
#include "race/startup/LoadingScreen.h"
#include "race/startup/UILoadingScene.h"
#include "vehicle/IVehicleControlInterface.h"
#include "tests/app/MenuSceneKit.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/services/ServicesFixture.h"

namespace vd {
using testing::RealMenu;
}  // namespace vd

namespace vd {
namespace {

// The game's own scenes from the first frame, on the fake clock.
class StartupScenesTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::StartOnEmptyStore();
        ScreenLayouts::RegisterBindings();
        ASSERT_TRUE(TextTables::RegisterAll());
    }

    void Boot(const std::string& locale = "en_US.UTF-8") {
        engine.engine().app().systemLanguage = locale;
        app::RegisterStartupScenes();
        app::RegisterStartupHooks();
        engine.engine().Boot();
    }
    std::string ActiveScene() const { return engine::SceneManager::GetActiveScene().name(); }
    LoadingScreen* Screen() const { return engine::FindObjectOfType<LoadingScreen>(); }
    // Steps until the loading screen hands over; the time it did.
    std::optional<double> HandOver() {
        if (!engine.StepUntil([&] { return Screen() && Screen()->isLoadNextScene; }, 1000)) return std::nullopt;
        return engine.clock().Now();
    }

    testing::ServicesFixture services;
    engine::testkit::EngineFixture engine{0.02};
};

// One engine at a time: each case runs its own.
TEST(StartupHandOver, OpeningAdDecidesTheHandOverBetweenTheMinimumAndTheMaximumWait) {
    testing::StartOnEmptyStore();
    struct Case {
        double adLoadsAfter;
        double handOverAt;
    };
    for (const Case c : {Case{0, 5}, Case{2, 5}, Case{7, 7}, Case{engine::DesktopAds::kNever, 10}}) {
        testing::ServicesFixture fresh;
        engine::testkit::EngineFixture run{0.02};
        fresh.ads->SetLoadDelay(testing::ServicesFixture::kInterstitialOpen, c.adLoadsAfter);
        app::RegisterStartupScenes();
        app::RegisterStartupHooks();
        run.engine().Boot();
        ASSERT_TRUE(run.StepUntil([] {
            auto* screen = engine::FindObjectOfType<LoadingScreen>();
            return screen && screen->isLoadNextScene;
        }, 1000));
        EXPECT_NEAR(run.clock().Now(), c.handOverAt, 0.1) << "ad after " << c.adLoadsAfter;
        run.Step(2);
        EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Splash");
        const bool adShown = !fresh.ads->Shown().empty() && fresh.ads->Shown().front() == testing::ServicesFixture::kInterstitialOpen;
        EXPECT_EQ(adShown, c.adLoadsAfter >= 0) << "ad after " << c.adLoadsAfter;
    }
}

TEST_F(StartupScenesTest, BarReadsFiftyPercentAtTheMinimumWait) {
    services.ads->SetLoadDelay(testing::ServicesFixture::kInterstitialOpen, engine::DesktopAds::kNever);
    Boot();
    engine.StepSeconds(5.0);
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->progressText->text(), "50%");
    EXPECT_NEAR(Screen()->progressBar->value(), 0.5f, 0.01f);
    EXPECT_EQ(ActiveScene(), "Loading");
}

TEST_F(StartupScenesTest, BootsThroughTheSplashToTheMenuWithTheOverlayAtFullBeforeActivation) {
    Boot();
    auto handOver = HandOver();
    ASSERT_TRUE(handOver);
    engine.Step(2);
    ASSERT_EQ(ActiveScene(), "Splash");
    auto* overlay = engine::FindObjectOfType<UILoadingScene>(true);
    ASSERT_NE(overlay, nullptr);
    std::string shownBeforeMenu;
    engine.StepUntil([&] {
        if (auto* node = engine::FindObjectOfType<OutputNode>(true))
            shownBeforeMenu = node->gameObject()->GetComponent<engine::ui::UILabel>()->text();
        return ActiveScene() == "Menu";
    }, 1000);
    ASSERT_EQ(ActiveScene(), "Menu");
    EXPECT_EQ(shownBeforeMenu, "100%");
    // The splash shows for 0.25 + 0.2 + 2.2 + 0.2 + 0.1 s before the menu loads.
    EXPECT_NEAR(engine.clock().Now() - *handOver, 2.95 + 0.1, 0.1);
    std::vector<std::string> loads;
    for (const auto& e : services.analytics->SentNamed("scene_load")) loads.push_back(e.parameters.front().second);
    EXPECT_EQ(loads, (std::vector<std::string>{"Splash", "Menu"}));
    // The splash waited out its hold: its load time counts it.
    EXPECT_EQ(services.analytics->SentNamed("scene_load").front().parameters[1].second, "00:00:05");
}

// Two runs of the game on one profile, one engine after the other.
// The splash's back key answers its dialogs: the open message box first, then the open privacy
// dialog, whose answer to it is to quit; with neither open it does nothing.
TEST_F(StartupScenesTest, TheSplashsBackKeyQuitsFromItsOpenPrivacyDialog) {
    Boot();
    ASSERT_TRUE(HandOver());
    engine.Step(2);
    ASSERT_EQ(ActiveScene(), "Splash");
    auto* splash = engine::FindObjectOfType<Entrence>();
    ASSERT_NE(splash, nullptr);
    auto* privacy = engine::FindObjectOfType<PrivacyDialog>(true);
    ASSERT_NE(privacy, nullptr);
    EXPECT_EQ(splash->mPrivacyDialog.get(), static_cast<IBackKeyDialog*>(privacy));
    engine.TapKey(engine::KeyCode::Escape);
    engine.Step(40);
    EXPECT_FALSE(engine::Application::quitRequested()) << "nothing open: the back key does nothing";
    privacy->FadeInUI(0.1f, 0);
    engine.Step(10);
    ASSERT_TRUE(privacy->IsOpen());
    engine.TapKey(engine::KeyCode::Escape);
    engine.Step(40);  // the quit comes 0.5 s after the answer
    EXPECT_TRUE(engine::Application::quitRequested());
}

// The privacy dialog's Quit, tapped where a player would tap it, withdraws and quits.
TEST_F(StartupScenesTest, TheSplashsPrivacyDialogQuitsWhenItsQuitIsTapped) {
    Boot();
    ASSERT_TRUE(HandOver());
    engine.Step(2);
    ASSERT_EQ(ActiveScene(), "Splash");
    auto* privacy = engine::FindObjectOfType<PrivacyDialog>(true);
    ASSERT_NE(privacy, nullptr);
    privacy->FadeInUI(0.1f, 0);
    engine.Step(10);
    ASSERT_TRUE(privacy->IsOpen());
    engine::testkit::ScriptedInput script(engine);
    script.Tap(script.frame(), "UI Root/PrivacyDialog/Box/Quit");
    script.Run(40);  // the quit comes 0.5 s after the answer
    for (const auto& fault : script.faults()) ADD_FAILURE() << fault;
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST(StartupFirstRun, TakesTheSystemLanguageAndALaterRunKeepsTheStoredOne) {
    testing::StartOnEmptyStore();
    auto run = [](bool stampAndPickFrench) {
        testing::ServicesFixture services;
        engine::testkit::EngineFixture engine{0.02};
        engine.engine().app().systemLanguage = "de_DE.UTF-8";
        app::RegisterStartupScenes();
        app::RegisterStartupHooks();
        engine.engine().Boot();
        ASSERT_TRUE(engine.StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "Splash"; }, 1000));
        if (!stampAndPickFrench) return;
        EXPECT_EQ(PlayerData::Instance().Language(), 2);
        // The first run's menu stamps the profile; then the player picks French.
        GameScenario::ResetForTesting();
        ASSERT_NE(PlayerData::Instance().FirstPlayedVersion(), GameScenario::kUnstampedVersion);
        PlayerData::Instance().SetLanguage(3);
    };
    run(true);
    run(false);
    EXPECT_EQ(PlayerData::Instance().Language(), 3);
}

TEST(StartupLanguage, SystemLanguagesMapToTheProfilesIndices) {
    using L = engine::SystemLanguage;
    const std::pair<L, int> table[] = {{L::English, 0}, {L::Turkish, 1}, {L::German, 2}, {L::French, 3},
                                       {L::Spanish, 4}, {L::Portuguese, 6}, {L::Russian, 7}, {L::Japanese, 0}};
    for (auto [language, index] : table) EXPECT_EQ(Entrence::LanguageIndex(language), index);
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

// Boots the game from scene 0 and steps until the real menu has settled.
void BootIntoMenu(engine::testkit::EngineFixture& run) {
    app::RegisterStartupScenes();
    app::RegisterStartupHooks();
    run.engine().Boot();
    ASSERT_TRUE(run.StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "Menu"; }, 2000));
    run.Step(10);
}

// From scene 0 into the real menu, walked by touches to the hand-over of a race.
TEST_F(RealMenu, StartsFromSceneZeroAndWalksTheMenuToTheRaceLoad) {
    EXPECT_EQ(view->MenuState(), EMenuState::eMainMenu);
    int loads = 0;
    view->Events().OnLoadGameEvent.Subscribe([&](std::function<void(float)>) { ++loads; });
    engine::testkit::ScriptedInput script(run);
    ASSERT_TRUE(script.Load(R"(
        0 tap MainMenu/NextButton
        40 tap MainMenu/ModeSelectionMenu/Infinite
        100 tap MainMenu/TrackSelectionMenu/HighWay
        160 tap MainMenu/ScenerioOptionsMenu/WayTypeWidget/TwoWay
        170 tap MainMenu/NextButton
    )"));
    script.Run(200);
    for (const auto& fault : script.faults()) ADD_FAILURE() << fault;
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(GameScenario::Instance().ModeType(), GameScenario::EModeType::eINFINITE);
    EXPECT_EQ(GameScenario::Instance().WayType(), GameScenario::EWayType::eTWO_WAY);
    EXPECT_EQ(GameScenario::Instance().Level(), "Highway");
}

}  // namespace
}  // namespace vd


namespace vd {
namespace {

// The whole loop as a player plays it: from scene 0 into the menu, an endless race chosen by
// touches, the race until its game over, and home again with the new cash on the menu.
TEST(MenuScene, ARaceFromTheMenuAndBackShowsTheNewCash) {
    testing::StartOnEmptyStore();
    GameScenario::ResetForTesting();
    engine::Random::InitState(2026);
    ASSERT_TRUE(CarTemplates::RegisterAll());
    ASSERT_TRUE(RoadTemplates::RegisterAll());
    ASSERT_TRUE(TrafficTemplates::RegisterAll());
    ASSERT_TRUE(TextTables::RegisterAll());
    ScreenLayouts::RegisterBindings();
    ASSERT_TRUE(PlayerData::Instance().SetAutomaticThrottle(true));
    testing::ServicesFixture services;
    engine::testkit::EngineFixture run{1.0 / 60.0};
    app::RegisterStartupScenes();
    app::RegisterStartupHooks();
    RaceScenes::Register([](std::string_view scene) { RoadTemplates::PlaceScenePieces(scene); },
                         [] { return ScreenLayouts::LoadRaceHud().ok(); });
    run.engine().Boot();
    auto scene = [] { return engine::SceneManager::GetActiveScene().name(); };
    ASSERT_TRUE(run.StepUntil([&] { return scene() == "Menu"; }, 2000));
    run.Step(10);
    const int cashBefore = PlayerData::Instance().Cash();
    engine::testkit::ScriptedInput script(run);
    ASSERT_TRUE(script.Load(R"(
        0 tap MainMenu/NextButton
        40 tap MainMenu/ModeSelectionMenu/Infinite
        100 tap MainMenu/TrackSelectionMenu/HighWay
        170 tap MainMenu/NextButton
    )"));
    script.Run(180);
    for (const auto& fault : script.faults()) ADD_FAILURE() << fault;
    ASSERT_TRUE(run.StepUntil([&] { return scene() == "Highway"; }, 1200)) << scene();
    run.Step();
    auto* race = engine::FindObjectOfType<GameManager>();
    ASSERT_NE(race, nullptr);
    ASSERT_TRUE(run.StepUntil([&] { return race->GameState() == GameManager::EGameState::eRacing; }, 600));
    run.Step(300);
    race->Vehicle()->OnCrashEvent().Invoke(engine::Vector3{}, {}, true);
    ASSERT_TRUE(run.StepUntil([&] { return race->GameState() == GameManager::EGameState::eGameOver; }, 60 * 10));
    run.StepSeconds(3.0);  // the results count up
    // The race scene's loading overlay shows the way home.
    engine::Ref<UILoadingScene> overlay(engine::FindObjectOfType<UILoadingScene>());
    ASSERT_TRUE(overlay) << "the race scene has a loading overlay";
    EXPECT_FALSE(overlay->IsShown());
    engine::testkit::ScriptedInput home(run);
    ASSERT_TRUE(home.Load("0 tap RaceHud/GameOver/Buttons/Home\n"));
    home.Run(2);
    for (const auto& fault : home.faults()) ADD_FAILURE() << fault;
    bool overlayShown = false;
    float percent = 0;
    ASSERT_TRUE(run.StepUntil(
        [&] {
            if (UILoadingScene* o = overlay.get(); o && o->IsShown()) {
                overlayShown = true;
                percent = std::max(percent, o->LastPercent());
            }
            return scene() == "Menu";
        },
        1200))
        << scene();
    EXPECT_TRUE(overlayShown);
    EXPECT_GT(percent, 0.0f);
    run.Step(10);
    auto* cash = engine::GameObject::Find("MainMenu")->transform()->Find("Header/CashLabel");
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->gameObject()->GetComponent<engine::ui::UILabel>()->text(),
              std::to_string(PlayerData::Instance().Cash()));
    EXPECT_GT(PlayerData::Instance().Cash(), cashBefore);
    EXPECT_EQ(PlayerData::Instance().GameStat().NumberOfGamesPlayed(), 1);
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

TEST_F(RealMenu, TheGarageButtonSlidesTheGarageScreenInAndBackTakesItAway) {
    engine::GameObject* garage = engine::GameObject::Find("GarageScreen")->transform()->Find("Garage")->gameObject();
    EXPECT_FALSE(garage->activeSelf());
    engine::testkit::ScriptedInput script(run);
    ASSERT_TRUE(script.Load("0 tap MainMenu/MainDownMenu/Garage\n"));
    script.Run(60);
    EXPECT_EQ(view->MenuState(), EMenuState::eGarage);
    EXPECT_TRUE(garage->activeSelf());
    ASSERT_TRUE(script.Load("60 tap MainMenu/BackButton\n"));
    script.Run(60);
    for (const auto& fault : script.faults()) ADD_FAILURE() << fault;
    EXPECT_EQ(view->MenuState(), EMenuState::eMainMenu);
    EXPECT_FALSE(garage->activeSelf());
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

// Choosing the career mode opens the level list on the menu; the open first level is processed
// at once, so Next hands the race over with that level chosen.
TEST_F(RealMenu, CareerModeShowsTheLevelListAndNextHandsTheChosenLevelOver) {
    int loads = 0;
    view->Events().OnLoadGameEvent.Subscribe([&](std::function<void(float)>) { ++loads; });
    // The car's rating as the garage computed it, well above the first level's.
    Config::Game::PlayerVehiclePerformancedata.PerformanceRating = 1000;
    engine::testkit::ScriptedInput script(run);
    ASSERT_TRUE(script.Load(R"(
        0 tap MainMenu/NextButton
        40 tap MainMenu/ModeSelectionMenu/Career
        100 tap MainMenu/NextButton
    )"));
    script.At(99, [&] {
        EXPECT_EQ(view->MenuState(), EMenuState::eCarrierLevelSelection);
        auto* list = engine::FindObjectOfType<MenuCarrierManager>();
        ASSERT_NE(list, nullptr);  // shown with the career panel
        EXPECT_TRUE(list->SelectedCarrierAvailable());
        ASSERT_NE(list->Item(1), nullptr);
        EXPECT_EQ(list->Item(1)->LevelName.get()->text(), LocalizedStringBuilder::Instance()->Level() + " 1");
    });
    script.Run(200);
    for (const auto& fault : script.faults()) ADD_FAILURE() << fault;
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(GameScenario::Instance().ModeType(), GameScenario::EModeType::eCARRIER);
    EXPECT_FALSE(PlayerData::Instance().SelectedCarrierStage().empty());
}

// A race that asked for the career list on its way home opens the menu there, once.
TEST_F(RealMenu, OpensOnTheCareerListWhenTheLastRaceAskedForIt) {
    engine::Ref<MenuManager> first(engine::FindObjectOfType<MenuManager>());
    ASSERT_TRUE(GameLoader::Instance()->LoadMenu({}, true));
    ASSERT_TRUE(run.StepUntil([&] { return !first.get() && engine::FindObjectOfType<MenuManager>(); }, 2000));
    auto* view = engine::FindObjectOfType<MenuManager>();
    EXPECT_TRUE(run.StepUntil([&] { return view->MenuState() == EMenuState::eCarrierLevelSelection; }, 120));
    EXPECT_FALSE(Config::Menu::LoadCarrierMenu);
    // The set-up panels cover the showroom: its camera is off from the start.
    auto* presenter = view->gameObject()->GetComponent<MenuManagerConnector>();
    ASSERT_NE(presenter, nullptr);
    EXPECT_FALSE(presenter->MainCamera.get()->enabled());
    EXPECT_NE(engine::FindObjectOfType<MenuCarrierManager>(), nullptr);
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

// A fresh profile: no rating worked out for the race car yet.
class FreshRatingMenu : public RealMenu {
protected:
    void BeforeBoot() override { Config::Game::PlayerVehiclePerformancedata = {}; }
};

// A fresh profile has never opened the garage: the menu works out the race car's rating as it
// starts, so the first career level, which that car's rating reaches, starts from Next.
TEST_F(FreshRatingMenu, AFreshProfilesFirstCareerLevelStartsWithoutOpeningTheGarage) {
    int loads = 0;
    view->Events().OnLoadGameEvent.Subscribe([&](std::function<void(float)>) { ++loads; });
    engine::testkit::ScriptedInput script(run);
    ASSERT_TRUE(script.Load(R"(
        0 tap MainMenu/NextButton
        40 tap MainMenu/ModeSelectionMenu/Career
        100 tap MainMenu/NextButton
    )"));
    script.At(99, [&] {
        auto* list = engine::FindObjectOfType<MenuCarrierManager>();
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->SelectedCarrierInfo(), nullptr);
        EXPECT_GE(Config::Game::PlayerVehiclePerformancedata.PerformanceRating,
                  list->SelectedCarrierInfo()->PerformanceRating());
        EXPECT_TRUE(list->VehiclePerformanceRatingOK());
    });
    script.Run(200);
    for (const auto& fault : script.faults()) ADD_FAILURE() << fault;
    EXPECT_FALSE(UIMessageBox::Instance()->IsOpen());  // no "update needed"
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(PlayerData::Instance().SelectedCarrierStage(), "LEVEL 1");
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

// A level tapped while the career list slides away answers after the player has left it: a
// locked level with a rating out of reach must not leave its lock or its "update needed" box on
// the Next of the screen the player went to.
TEST(MenuScene, ALevelTappedAsTheCareerListLeavesLeavesNothingOnNext) {
    const std::string tile = "MainMenu/CarrierSelectionMenu/CareerListScreen/CareerList/Levels/Tile2";
    struct Case {
        bool toGarage;     // the update-needed box's Upgrade, else Back
        EMenuState then;   // where Next leads afterwards
    };
    for (const Case c : {Case{false, EMenuState::eCarrierLevelSelection}, Case{true, EMenuState::eModeSelecttion}}) {
        SCOPED_TRACE(c.toGarage ? "to the garage" : "back");
        testing::StartOnEmptyStore();
        GameScenario::ResetForTesting();
        ScreenLayouts::RegisterBindings();
        ASSERT_TRUE(CarTemplates::RegisterAll());
        ASSERT_TRUE(TextTables::RegisterAll());
        testing::ServicesFixture services;
        engine::testkit::EngineFixture run{1.0 / 60.0};
        ASSERT_NO_FATAL_FAILURE(BootIntoMenu(run));
        auto* view = engine::FindObjectOfType<MenuManager>();
        ASSERT_NE(view, nullptr);
        engine::testkit::ScriptedInput script(run);
        ASSERT_TRUE(script.Load(R"(
            0 tap MainMenu/NextButton
            40 tap MainMenu/ModeSelectionMenu/Career
        )"));
        script.Run(100);
        ASSERT_EQ(view->MenuState(), EMenuState::eCarrierLevelSelection);
        Config::Game::PlayerVehiclePerformancedata = {};  // no level's rating is met now
        if (c.toGarage)
            view->OnGarageButtonClicked();
        else
            script.Tap(script.frame(), "MainMenu/BackButton");
        script.Tap(script.frame() + 4, tile);
        script.Run(90);
        for (const auto& fault : script.faults()) ADD_FAILURE() << fault;
        ASSERT_NE(view->MenuState(), EMenuState::eMenuTranstiton);
        EXPECT_TRUE(view->NextEnabled());  // the garage shows the owned race car
        view->OnNextButtonClicked();
        run.Step(90);
        EXPECT_FALSE(UIMessageBox::Instance()->IsOpen());
        EXPECT_EQ(view->MenuState(), c.then);
    }
}

}  // namespace
}  // namespace vd

namespace vd {
namespace {

// The garage and the showroom sit on their own screen object, yet tell the menu's view what
// they show: Next follows the shown car's ownership and a car too dear opens the shortfall.
TEST_F(RealMenu, TheGarageTellsTheMenuWhichCarItShowsAndWhatCashIsShort) {
    PlayerData::Instance().SetCash(0);
    engine::testkit::ScriptedInput script(run);
    ASSERT_TRUE(script.Load(R"(
        0 tap MainMenu/MainDownMenu/Garage
        60 tap GarageScreen/Garage/ChangeCar/NextCar
        120 tap GarageScreen/Garage/Unlock/Buy
    )"));
    script.At(59, [&] {
        EXPECT_EQ(view->MenuState(), EMenuState::eGarage);
        EXPECT_TRUE(view->NextEnabled());  // the owned race car
    });
    script.At(119, [&] { EXPECT_FALSE(view->NextEnabled()); });  // a car not owned
    script.Run(180);
    for (const auto& fault : script.faults()) ADD_FAILURE() << fault;
    EXPECT_EQ(view->MenuState(), EMenuState::eNotEnoughCash);
}

}  // namespace
}  // namespace vd
