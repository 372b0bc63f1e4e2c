/*
 * Drives the race loader through real scene changes on a simulated engine and checks where each
 * load ends and what it leaves behind. The race tests first write their choices into the scenario
 * and profile singletons, because the loader works from those, then request a load and step frames
 * until it stops reporting that it is loading. Afterwards they read back the active scene, the
 * recorded analytics events, the displayed ads and the captured log. The remaining tests cover the
 * traffic table, refusal of overlapping loads, progress reports and a duplicate loader.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "profile/CarrierInfo.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "race/controller/GameScenario.h"
#include "race/startup/GameLoader.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/services/ServicesFixture.h"

namespace vd {
namespace {

using Mode = GameScenario::EModeType;
using Kind = CarrierInfo::ECarrierInfoType;

// A scene with the loader and the services, on a fresh profile.
class GameLoaderTest : public ::testing::Test {
protected:
    // The store and the scenario are reset before the scene is loaded, so the loader starts from a
    // fresh profile whatever an earlier test left in these process-wide singletons. The three
    // frames at the end let the scene and the services settle before a test body runs.
    void SetUp() override {
        testing::StartOnEmptyStore();
        GameScenario::ResetForTesting();
        engine.LoadScene(1, [](engine::Scene) { engine::GameObject::Create("GameLoader")->AddComponent<GameLoader>(); });
        SDKManager::Instance()->Init();
        engine.Step(3);
    }
    GameScenario& Scenario() { return GameScenario::Instance(); }
    GameLoader& Loader() { return *GameLoader::Instance(); }
    std::string ActiveScene() const { return engine::SceneManager::GetActiveScene().name(); }
    // A refused load returns false at once. An accepted one is stepped until the loader is idle,
    // with a limit of 100 so that a stuck load cannot hang the run.
    bool LoadAndWait() {
        if (!Loader().LoadGame({})) return false;
        return engine.StepUntil([&] { return !Loader().IsLoading(); }, 100);
    }
    // The parameter is a plain function pointer, so only lambdas without captures fit. The result
    // is null when no level matches, which callers have to check before using it.
    static CarrierInfo* FirstLevel(bool (*match)(const CarrierInfo&)) {
        for (auto* level : CarrierInfo::GetCarrierInfoList())
            if (match(*level)) return level;
        return nullptr;
    }

    // Members are built in this order and destroyed in reverse, so the services exist before the
    // engine and outlive it.
    testing::ServicesFixture services;
    engine::testkit::EngineFixture engine{0.02};
};

TEST_F(GameLoaderTest, CareerDensityFollowsTheLevelNumberAndOvertakeLevelsTakeThirteen) {
    auto density = [](int index) { return GameLoader::CarrierTrafficDensity(*CarrierInfo::GetCarrierInfoByIndex(index)); };
    // Guards the premise of the next line: 15 comes from the level number only if level 11 is not
    // an overtake level.
    ASSERT_NE(CarrierInfo::GetCarrierInfoByIndex(11)->Type(), Kind::eOvertake);
    EXPECT_EQ(density(11), 15);
    // Level 12 is an overtake level in the career table, so it races at 13, not 14.
    ASSERT_EQ(CarrierInfo::GetCarrierInfoByIndex(12)->Type(), Kind::eOvertake);
    EXPECT_EQ(density(12), 13);
    for (auto* level : CarrierInfo::GetCarrierInfoList()) {
        const int n = level->Index();
        // The level type is tested first and overrides the number. For the others the first bound
        // that fits wins: 24 gives 14, 25 gives 13, and 76 or above gives 9.
        const int expected = level->Type() == Kind::eOvertake ? 13
                             : n <= 11                         ? 15
                             : n <= 24                         ? 14
                             : n <= 37                         ? 13
                             : n <= 50                         ? 12
                             : n <= 66                         ? 11
                             : n <= 75                         ? 10
                                                               : 9;
        EXPECT_EQ(GameLoader::CarrierTrafficDensity(*level), expected) << level->Name();
    }
}

TEST_F(GameLoaderTest, CareerLevelAtMidnightInTheDesertLoadsTheNightSceneWithItsOwnFigures) {
    // The level is searched for by its properties, so the test does not depend on where such a
    // level sits in the career table.
    CarrierInfo* level = FirstLevel([](const CarrierInfo& l) { return l.LevelType() == "Desert" && l.TimeOfDayType() == 3; });
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(Scenario().SetModeType(Mode::eCARRIER));
    ASSERT_TRUE(PlayerData::Instance().SetSelectedCarrierStage(level->Name()));
    ASSERT_TRUE(LoadAndWait());
    EXPECT_EQ(ActiveScene(), "DesertNight");
    EXPECT_EQ(Scenario().Level(), "Desert");
    EXPECT_FLOAT_EQ(Scenario().TrafficDensity(), static_cast<float>(GameLoader::CarrierTrafficDensity(*level)));
    const auto& sent = services.analytics->Sent();
    // Both events are read from the end of the list, and with fewer than two entries the unsigned
    // size() - 2 would wrap around.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2].name, "level_carrier_start");
    // Parameters are read by position, so changing their order in the loader breaks these checks
    // even when names and values stay the same.
    EXPECT_EQ(sent[sent.size() - 2].parameters[0].second, std::to_string(level->Index()));
    EXPECT_EQ(sent[sent.size() - 2].parameters[3].second, "eMIDNIGHT");
    EXPECT_EQ(sent.back().name, "level_start");
    EXPECT_EQ(sent.back().parameters[0].second, "eCARRIER");
}

TEST_F(GameLoaderTest, EndlessRaceStartEventAndTheAdsHiddenBeforeTheRace) {
    ASSERT_TRUE(Scenario().SetModeType(Mode::eINFINITE));
    ASSERT_TRUE(Scenario().SetLevel("City"));
    ASSERT_TRUE(Scenario().SetTimeOfDayType(GameScenario::ETimeOfDayType::eEVENING));
    ASSERT_TRUE(Scenario().SetAutomaticTransmission(true));
    Scenario().SetUseNitro(false);
    AdManager::Instance()->ShowAd(AdUnitConfig::AdType::MREC, "");
    // The ad has to be on display first, otherwise finding it hidden later would prove nothing.
    engine.Step(2);
    ASSERT_TRUE(services.ads->IsDisplayed(testing::ServicesFixture::kMrec));
    ASSERT_TRUE(Loader().LoadGame({}));
    // No frame is stepped after LoadGame, so the ads must be hidden and the start event sent
    // inside the call itself, not when the scene arrives.
    EXPECT_FALSE(services.ads->IsDisplayed(testing::ServicesFixture::kMrec));
    EXPECT_FALSE(services.ads->IsDisplayed(testing::ServicesFixture::kBanner));
    auto starts = services.analytics->SentNamed("level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].parameters[0].second, "eINFINITE");
    EXPECT_EQ(starts[0].parameters[2].second, "True");
    EXPECT_EQ(starts[0].parameters[3].second, "False");
    EXPECT_TRUE(services.analytics->SentNamed("level_carrier_start").empty());
    engine.StepUntil([&] { return !Loader().IsLoading(); }, 100);
    EXPECT_EQ(ActiveScene(), "City");
}

TEST_F(GameLoaderTest, SecondLoadWhileOneIsPendingIsRefusedAndTheFirstCompletes) {
    engine::LogCapture log;
    ASSERT_TRUE(Loader().LoadMenu({}, true));
    EXPECT_TRUE(Config::Menu::LoadCarrierMenu);
    EXPECT_FALSE(Loader().LoadGame({}));
    EXPECT_FALSE(Loader().LoadMenu({}, false));
    // The refused menu load asked for false, yet the flag keeps the value of the accepted one: a
    // refusal must return before it changes any shared setting.
    EXPECT_TRUE(Config::Menu::LoadCarrierMenu);
    EXPECT_TRUE(log.Contains("Race load refused"));
    EXPECT_TRUE(services.analytics->SentNamed("level_start").empty());
    engine.StepUntil([&] { return !Loader().IsLoading(); }, 100);
    EXPECT_EQ(ActiveScene(), "Menu");
    // This flag is static and outlives the test, so it is put back by hand.
    Config::Menu::LoadCarrierMenu = false;
    // The loader lives on in the next scene and loads again.
    EXPECT_TRUE(Loader().LoadMenu({}, false));
}

TEST_F(GameLoaderTest, UnknownStoredNamesFallBackWithOneLogLineEach) {
    ASSERT_TRUE(Scenario().SetModeType(Mode::eTIME));
    ASSERT_TRUE(PlayerData::Instance().SetLastLevel("Moon"));
    engine::LogCapture log;
    ASSERT_TRUE(LoadAndWait());
    EXPECT_EQ(ActiveScene(), "Highway");
    int lines = 0;
    // Each match adds one to the count, so the check below fails both when the warning is missing
    // and when it is repeated.
    for (const auto& [level, text] : log.Lines()) lines += text.find("Unknown level 'Moon'") != std::string::npos;
    EXPECT_EQ(lines, 1);

    ASSERT_TRUE(Scenario().SetModeType(Mode::eCARRIER));
    ASSERT_TRUE(PlayerData::Instance().SetSelectedCarrierStage("LEVEL 999"));
    log.Clear();
    ASSERT_TRUE(LoadAndWait());
    EXPECT_TRUE(log.Contains("Unknown career stage 'LEVEL 999'"));
    // An unknown stage falls back to the level with index 1, and the event reports the level
    // actually raced, not the stored name.
    EXPECT_EQ(services.analytics->SentNamed("level_carrier_start").back().parameters[0].second, "1");
}

TEST_F(GameLoaderTest, ProgressReachesOneWhileTheLoadWaitsAndStopsAtActivation) {
    std::vector<float> seen;
    // The callback holds a reference to the local vector, so the load has to finish before this
    // test returns.
    ASSERT_TRUE(Loader().LoadMenu([&](float p) { seen.push_back(p); }, false));
    engine.StepUntil([&] { return !Loader().IsLoading(); }, 100);
    // Taken once the load is over. Three more frames must not add to it, which shows that the
    // callback is no longer called.
    const auto count = seen.size();
    engine.Step(3);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.size(), count);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);
    EXPECT_FLOAT_EQ(seen.front(), 0.0f);
}

TEST_F(GameLoaderTest, ASecondLoaderInALaterSceneRemovesItself) {
    auto* first = &Loader();
    ASSERT_TRUE(first->LoadMenu({}, false));
    // Replaced while the load is still pending, so the arriving scene is built with a loader of
    // its own beside the surviving one.
    engine::BuildList::SetBuilder(8, [](engine::Scene) { engine::GameObject::Create("GameLoader")->AddComponent<GameLoader>(); });
    engine.StepUntil([&] { return !first->IsLoading(); }, 100);
    engine.Step();
    EXPECT_EQ(engine::CountObjectsOfType<GameLoader>(), 1);
    // A count of one would also hold if the newcomer had replaced the old loader, so the identity
    // is checked too.
    EXPECT_EQ(GameLoader::thisRef.get(), first);
}

}  // namespace
}  // namespace vd
