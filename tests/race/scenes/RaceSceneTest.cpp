#include <gtest/gtest.h>

#include <memory>

#include "content/cars/CarTemplates.h"
#include "content/roads/RoadTemplates.h"
#include "content/ui/ScreenLayouts.h"
#include "content/texts/TextTables.h"
#include "content/traffic/TrafficTemplates.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/SqlitePreferenceStore.h"
#include "engine/testing/EngineFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/testing/UiDriver.h"
#include "engine/ui/widgets/UILabel.h"
#include "localization/LocalizedTexts.h"
#include "profile/CarrierInfo.h"
#include "profile/CipherSettings.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "profile/PlayerPrefsCryp.h"
#include "race/controller/GameManager.h"
#include "race/controller/GameScenario.h"
#include "race/links/HeadlessRaceHud.h"
#include "race/scenes/RaceScenes.h"
#include "race/links/UIManagerRaceHud.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/race/RaceTestRig.h"
#include "tests/race/controller/GameManagerTestAccess.h"

namespace vd {
namespace {

using State = GameManager::EGameState;
using Info = Config::Game::GameOverInfo;

class RaceSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        OpenStore();
        GameScenario::ResetForTesting();
        engine::Random::InitState(2026);
        ASSERT_TRUE(CarTemplates::RegisterAll());
        ASSERT_TRUE(RoadTemplates::RegisterAll());
        ASSERT_TRUE(TrafficTemplates::RegisterAll());
        RaceScenes::Register(
            [](std::string_view scene) { vd::RoadTemplates::PlaceScenePieces(scene); });
    }
    void TearDown() override {
        engine::PlayerPrefs::SetStore(nullptr);
        engine::Time::SetTimeScale(1.0f);
    }
    void OpenStore() {
        auto store = engine::SqlitePreferenceStore::Open(folder / "prefs.db");
        ASSERT_NE(store, nullptr);
        engine::PlayerPrefs::SetStore(std::move(store));
        CipherSettings::RestoreDefaults();
        PlayerPrefsCryp::ClearCache();
    }
    GameManager* Controller() const { return engine::FindObjectOfType<GameManager>(); }

    engine::testing::TempFolder folder;
    engine::testkit::EngineFixture fx{1.0 / 60.0, 1.0f};
};

// Career level 1 on the highway: the count-down, a crash at 400 m with the clock left and the
// continue that puts the car back on its lane, then the two checkpoints and the game over; the
// results are on disk when the store is opened again.
TEST_F(RaceSceneTest, ACareerRaceFromTheSceneThroughACrashToTheStoredResults) {
    PlayerData& profile = PlayerData::Instance();
    GameScenario& scenario = GameScenario::Instance();
    ASSERT_TRUE(scenario.SetModeType(GameScenario::EModeType::eCARRIER));
    ASSERT_TRUE(profile.SetSelectedCarrierStage("LEVEL 1"));
    ASSERT_TRUE(profile.SetAutomaticThrottle(true));
    ASSERT_TRUE(profile.SetCash(100));
    ASSERT_TRUE(scenario.SetTrafficDensity(0.0f));

    ASSERT_TRUE(engine::SceneManager::LoadScene("Highway"));
    fx.Step();
    GameManager* gm = Controller();
    ASSERT_NE(gm, nullptr);
    IVehicleControlInterface* car = gm->Vehicle();
    ASSERT_NE(car, nullptr);
    EXPECT_FLOAT_EQ(gm->RemainingRaceTimer().Interval(), 65.0f);
    ASSERT_TRUE(fx.StepUntil([&] { return gm->GameState() == State::eRacing; }, 400));

    // Scripted driving: full throttle on the lane until 400 m, then a fatal contact.
    ASSERT_TRUE(fx.StepUntil([&] { return car->GetDistanceMeters() >= 400; }, 60 * 60));
    car->OnCrashEvent().Invoke(engine::Vector3{0, 0, 1}, {}, true);
    EXPECT_EQ(gm->GameState(), State::eNothing);
    ASSERT_TRUE(fx.StepUntil([&] { return gm->GameState() == State::eRacing; }, 60 * 3));
    EXPECT_NEAR(car->GetTrasnform()->position().x, Config::Game::Lines[2], 0.01f);

    ASSERT_TRUE(fx.StepUntil([&] { return gm->IsGameOver(); }, 60 * 120))
        << car->GetDistanceMeters() << " m, clock " << gm->RemainingRaceTime();
    EXPECT_GT(car->GetDistanceMeters(), 2400);
    ASSERT_TRUE(fx.StepUntil([&] { return gm->GameState() == State::eGameOver; }, 60));

    const int money = Info::TotalMoneyEarned;
    const CarrierInfo* level = CarrierInfo::FindCarrierInfo("LEVEL 1");
    EXPECT_GE(Info::MissionCompletedMoney, level->Price());
    EXPECT_EQ(money, 2 * Info::TotalMoney);
    const int gold = Info::TotalGoldEarned;
    const float km = Info::DistanceTraveled;

    // The profile as the next start of the game reads it.
    engine::PlayerPrefs::SetStore(nullptr);
    OpenStore();
    EXPECT_EQ(profile.Cash(), 100 + money);
    EXPECT_EQ(profile.Gold(), gold);
    EXPECT_EQ(profile.CurrentCarrierStage(), "LEVEL 2");
    EXPECT_TRUE(level->Done());
    GameStats& stats = profile.GameStat();
    EXPECT_EQ(stats.NumberOfGamesPlayed(), 1);
    EXPECT_EQ(stats.NumberOfCrashes(), 1);
    EXPECT_FLOAT_EQ(stats.TotalDistanceTravelled(), km);
    EXPECT_EQ(stats.MoneyEarned(), money);
    EXPECT_GT(stats.DriverScore(), 0);
}

// The same scene with the race HUD's layout: the count-down runs on the facade's widget, and an
// endless race's extra life, left unanswered, times out into the game-over screen.
TEST_F(RaceSceneTest, AnEndlessRaceOnTheHudFacade) {
    ASSERT_TRUE(TextTables::RegisterAll());
    ScreenLayouts::RegisterBindings();
    RaceScenes::Register([](std::string_view scene) { RoadTemplates::PlaceScenePieces(scene); },
                         [] { return ScreenLayouts::LoadRaceHud().ok(); });
    ASSERT_TRUE(GameScenario::Instance().SetModeType(GameScenario::EModeType::eINFINITE));
    ASSERT_TRUE(PlayerData::Instance().SetAutomaticThrottle(true));
    ASSERT_TRUE(engine::SceneManager::LoadScene("Highway"));
    fx.Step();
    GameManager* gm = Controller();
    ASSERT_NE(gm, nullptr);
    ASSERT_NE(engine::FindObjectOfType<UIManagerRaceHud>(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<HeadlessRaceHud>(), nullptr);
    ASSERT_TRUE(fx.StepUntil([&] { return gm->GameState() == State::eRacing; }, 400));
    fx.Step(120);
    IVehicleControlInterface* car = gm->Vehicle();
    car->OnCrashEvent().Invoke(engine::Vector3{}, {}, true);
    // 1.2 s of flight, then the offer's 3.5 s.
    fx.StepSeconds(1.3);
    EXPECT_FALSE(gm->IsGameOver());
    ASSERT_TRUE(fx.StepUntil([&] { return gm->IsGameOver(); }, 60 * 5));
    ASSERT_TRUE(fx.StepUntil([&] { return gm->GameState() == State::eGameOver; }, 60 * 3));
    EXPECT_EQ(PlayerData::Instance().GameStat().NumberOfGamesPlayed(), 1);
}

// A free ride that ends (nothing in the ride itself ends it: a crash always goes on) ends the
// endless way: "CRASHED !", and on the game-over screen, as the HUD's layout draws it, the button
// that doubles the earnings for a watched video, which a tap through the screen's hit test pays.
TEST_F(RaceSceneTest, AFreeRideThatEndsOffersToDoubleItsEarningsOnTheGameOverScreen) {
    ASSERT_TRUE(TextTables::RegisterAll());
    ScreenLayouts::RegisterBindings();
    RaceScenes::Register([](std::string_view scene) { RoadTemplates::PlaceScenePieces(scene); },
                         [] { return ScreenLayouts::LoadRaceHud().ok(); });
    testing::ScriptedServices services;
    services.videoReady = true;
    RaceServices::Install(&services);
    struct Uninstall {
        ~Uninstall() { RaceServices::Install(nullptr); }
    } uninstall;
    PlayerData& profile = PlayerData::Instance();
    ASSERT_TRUE(GameScenario::Instance().SetModeType(GameScenario::EModeType::eFREE));
    ASSERT_TRUE(profile.SetAutomaticThrottle(true));
    ASSERT_TRUE(profile.SetCash(0));
    ASSERT_TRUE(engine::SceneManager::LoadScene("Highway"));
    fx.Step();
    GameManager* gm = Controller();
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(fx.StepUntil([&] { return gm->GameState() == State::eRacing; }, 400));
    ASSERT_TRUE(fx.StepUntil([&] { return gm->Vehicle()->GetDistanceMeters() >= 150; }, 60 * 30));

    // The offer is a draw (39 % below 1500 earned): take a state of the engine's random
    // sequence that offers it.
    std::uint32_t state = 1;
    for (;; ++state) {
        engine::Random::InitState(state);
        if (engine::Random::Range(0, 100) >= 61) break;
    }
    engine::Random::InitState(state);
    GameManagerTestAccess::GameOver(*gm);
    ASSERT_TRUE(fx.StepUntil([&] { return gm->GameState() == State::eGameOver; }, 60 * 3));
    EXPECT_EQ(Info::GameOverType, LocalizedTexts::Crahsed(0));
    const int earned = Info::TotalMoneyEarned;
    ASSERT_GT(earned, 0);
    EXPECT_LE(earned, 1499);
    EXPECT_EQ(profile.Cash(), earned);
    // A free ride adds nothing to the lifetime statistics.
    EXPECT_EQ(profile.GameStat().NumberOfGamesPlayed(), 0);

    fx.StepSeconds(6.0);  // the figures count up, then the buttons come
    engine::testkit::UiDriver ui{fx};
    engine::GameObject* button = ui.Find("RaceHud/GameOver/WatchVideo");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->activeInHierarchy());
    ASSERT_TRUE(ui.Click(button));
    EXPECT_EQ(services.videosShown, 1);
    EXPECT_EQ(profile.Cash(), 2 * earned);
    EXPECT_EQ(Info::TotalMoneyEarned, 2 * earned);
    fx.StepSeconds(3.0);
    EXPECT_FALSE(button->activeInHierarchy());
    engine::GameObject* total = ui.Find("RaceHud/GameOver/Money/Total/Value");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->GetComponent<engine::ui::UILabel>()->text(), std::to_string(2 * earned));
}

}  // namespace
}  // namespace vd
