#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/StartupScenes.h"
#include "content/cars/CarTemplates.h"
#include "content/ui/ScreenLayouts.h"
#include "content/texts/TextTables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ScriptedInput.h"
#include "engine/ui/widgets/UILabel.h"
#include "menus/MenuManager.h"
#include "race/controller/GameScenario.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/services/ServicesFixture.h"

namespace vd::testing {

// The game booted from scene 0 on a fresh profile with the catalogue's cars, stepped until the
// real menu has settled, on a 60 fps fake clock.
class RealMenu : public ::testing::Test {
protected:
    void SetUp() override {
        StartOnEmptyStore();
        GameScenario::ResetForTesting();
        ScreenLayouts::RegisterBindings();
        ASSERT_TRUE(CarTemplates::RegisterAll());
        ASSERT_TRUE(TextTables::RegisterAll());
        BeforeBoot();
        app::RegisterStartupScenes();
        app::RegisterStartupHooks();
        run.engine().Boot();
        ASSERT_TRUE(run.StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "Menu"; }, 2000));
        run.Step(10);
        view = engine::FindObjectOfType<MenuManager>();
        ASSERT_NE(view, nullptr);
    }
    // What a test sets up before the game starts.
    virtual void BeforeBoot() {}
    // A node of the menu's layout by its path below "MainMenu".
    engine::GameObject* Node(const std::string& path) const {
        auto* t = engine::GameObject::Find("MainMenu")->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
    std::string Text(const std::string& path) const {
        engine::GameObject* go = Node(path);
        auto* label = go ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        return label ? label->text() : "<no label " + path + ">";
    }
    void Play(const std::string& script, int frames) {
        engine::testkit::ScriptedInput input(run);
        ASSERT_TRUE(input.Load(script));
        input.Run(frames);
        for (const auto& fault : input.faults()) ADD_FAILURE() << fault;
    }

    ServicesFixture services;
    engine::testkit::EngineFixture run{1.0 / 60.0};
    MenuManager* view = nullptr;
};

}  // namespace vd::testing
