#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/cars/CarTemplates.h"
#include "content/roads/RoadTemplates.h"
#include "content/sounds/InterfaceSounds.h"
#include "content/texts/TextTables.h"
#include "content/traffic/TrafficTemplates.h"
#include "content/ui/ScreenLayouts.h"
#include "core/text/DisplayCulture.h"
#include "engine/app/Application.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ScriptedInput.h"
#include "engine/time/Time.h"
#include "engine/ui/events/UIHitTest.h"
#include "profile/PlayerData.h"
#include "race/controller/GameManager.h"
#include "race/controller/GameScenario.h"
#include "race/links/RaceServices.h"
#include "race/scenes/RaceScenes.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/race/RaceTestRig.h"

namespace vd::testing {

// The race as a player meets it: a real race scene (road, traffic, the car from its template,
// the race controller) with the race HUD's own layout, on a fresh profile and a 1280 x 720
// screen at 60 frames a second, driven through the scripted input driver: keys, and taps
// through the real hit test. The phone services are scripted (`services`).
class AssembledRace : public ::testing::Test {
protected:
    using State = GameManager::EGameState;
    using Mode = GameScenario::EModeType;

    void SetUp() override {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        StartOnEmptyStore();
        DisplayCulture::Set("");
        engine::Screen::SetResolution(1280, 720);
        GameScenario::ResetForTesting();
        engine::Random::InitState(2026);
        ASSERT_TRUE(CarTemplates::RegisterAll());
        ASSERT_TRUE(RoadTemplates::RegisterAll());
        ASSERT_TRUE(TrafficTemplates::RegisterAll());
        ASSERT_TRUE(TextTables::RegisterAll());
        ScreenLayouts::RegisterBindings();
        RaceScenes::SoundPlayer sounds;
        if (withSounds) {
            ASSERT_TRUE(InterfaceSounds::RegisterAll());
            sounds = [] { return InterfaceSounds::Build(); };
        }
        RaceScenes::Register([](std::string_view scene) { RoadTemplates::PlaceScenePieces(scene); },
                             [] { return ScreenLayouts::LoadRaceHud().ok(); }, {}, sounds);
        RaceServices::Install(&services);
    }
    void TearDown() override {
        RaceServices::Install(nullptr);
        engine::Time::SetTimeScale(1.0f);
        DisplayCulture::Reset();
    }

    // Loads the highway for a race of the mode, with automatic throttle and no traffic, and
    // runs the count-down.
    void Race(Mode mode) {
        ASSERT_TRUE(GameScenario::Instance().SetModeType(mode));
        ASSERT_TRUE(PlayerData::Instance().SetAutomaticThrottle(true));
        ASSERT_TRUE(GameScenario::Instance().SetTrafficDensity(0.0f));
        ASSERT_TRUE(engine::SceneManager::LoadScene("Highway"));
        script.Run(1);
        gm = engine::FindObjectOfType<GameManager>();
        ASSERT_NE(gm, nullptr);
        ASSERT_TRUE(script.RunUntil([&] { return gm->GameState() == State::eRacing; }, 400));
    }

    // A HUD node by its path below the layout's root ("PauseMenu"), none when missing.
    engine::GameObject* Hud(std::string_view path) const {
        return script.driver().Find("RaceHud/" + std::string(path));
    }
    bool Shown(std::string_view path) const {
        engine::GameObject* go = Hud(path);
        return go && go->activeInHierarchy();
    }
    // Where a player's finger lands on a HUD button, whatever covers it then.
    engine::Vector2 PointOf(std::string_view path) const {
        return engine::ui::UIHitTest::ScreenPointOf(Hud(path));
    }
    // Every refused scripted step fails the test.
    void ExpectNoFaults() {
        for (; mFaultsReported < script.faults().size(); ++mFaultsReported)
            ADD_FAILURE() << script.faults()[mFaultsReported];
    }

    // The game's own interface sounds in the scene's sound player (else a silent one).
    bool withSounds = false;
    engine::testkit::EngineFixture fx{1.0 / 60.0, 1.0f};
    mutable engine::testkit::ScriptedInput script{fx};
    ScriptedServices services;
    GameManager* gm = nullptr;

private:
    std::size_t mFaultsReported = 0;
};

}  // namespace vd::testing
