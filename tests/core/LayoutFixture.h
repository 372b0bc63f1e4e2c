#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/texts/TextTables.h"
#include "content/ui/LayoutLoader.h"
#include "content/ui/ScreenLayouts.h"
#include "core/text/DisplayCulture.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/BuildList.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ScriptedInput.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIWidget.h"
#include "race/controller/GameScenario.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/race/RaceFakes.h"

namespace vd::testing {

// A screen of the game's own layout files (the menu, the race HUD) in a scene of its own, on a
// fresh profile and a 1280 x 720 screen at 60 frames a second, played through the scripted
// input driver as a player would: taps on what is shown, on screen and on top.
class LayoutFixture : public ::testing::Test {
protected:
    explicit LayoutFixture(float timeScale = 1.0f) : fx(1.0 / 60.0, timeScale) {}

    void SetUp() override {
        StartOnEmptyStore();
        DisplayCulture::Set("");
        engine::Screen::SetResolution(1280, 720);
        GameScenario::ResetForTesting();
        ScreenLayouts::RegisterBindings();
        ASSERT_TRUE(TextTables::RegisterAll());
    }
    void TearDown() override { DisplayCulture::Reset(); }

    // Loads the scene of the build index with what `before` makes, then the layout `load` builds;
    // a fault in the file fails the test.
    void LoadLayout(int buildIndex, const std::function<LayoutLoader::Result()>& load,
                    const std::function<void()>& before = {}) {
        LayoutLoader::Result result;
        fx.LoadScene(buildIndex, [&](engine::Scene) {
            if (before) before();
            result = load();
        });
        ASSERT_TRUE(result.ok()) << (result.errors.empty() ? "" : result.errors.front());
        root = result.root;
    }
    // The race HUD in a race scene, over a fake car and race controller.
    void LoadRaceHud(const std::function<void()>& before = {}) {
        LoadLayout(2, [] { return ScreenLayouts::LoadRaceHud(); }, [&] {
            AddRaceFakes();
            if (before) before();
        });
    }
    void LoadMenu() {
        LoadLayout(engine::BuildList::IndexOf("Menu"), [] { return ScreenLayouts::LoadMenu(); });
    }
    // A fake car and race controller, as a race scene has them.
    void AddRaceFakes() {
        car = engine::GameObject::Create("Car")->AddComponent<FakeVehicle>();
        race = engine::GameObject::Create("Race")->AddComponent<FakeGameManager>();
    }

    // A node of the loaded layout by its path below the layout's root; none when missing.
    engine::GameObject* Find(const std::string& path) const {
        auto* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    engine::ui::UIWidget* Widget(const std::string& path) const {
        engine::GameObject* go = Find(path);
        return go ? go->GetComponent<engine::ui::UIWidget>() : nullptr;
    }
    bool On(const std::string& path) const { return Find(path) && Find(path)->activeInHierarchy(); }
    std::string Text(const std::string& path) const {
        engine::GameObject* go = Find(path);
        auto* label = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return label ? label->text() : "<no label " + path + ">";
    }
    // Adds a script text to the fixture's driver, plays it for the frames and fails the test
    // on every step the driver refused.
    void Play(const std::string& text, int frames) {
        std::string error;
        ASSERT_TRUE(script.Load(text, &error)) << error;
        script.Run(frames);
        ExpectNoFaults();
    }
    // Every refused step not reported yet fails the test.
    void ExpectNoFaults() {
        for (; mFaultsReported < script.faults().size(); ++mFaultsReported)
            ADD_FAILURE() << script.faults()[mFaultsReported];
    }

    engine::testkit::EngineFixture fx;
    engine::testkit::ScriptedInput script{fx};
    engine::GameObject* root = nullptr;
    FakeVehicle* car = nullptr;
    FakeGameManager* race = nullptr;

private:
    std::size_t mFaultsReported = 0;
};

}  // namespace vd::testing
