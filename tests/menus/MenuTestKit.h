/*
 * Gives the menu tests a common stage: an empty player store, a fixed screen size, a UI root with
 * a camera, a counting sound player and short helpers that create widgets. Derived fixtures call
 * this SetUp before their own, because the helpers attach to the root it creates.
 */
#pragma once

#include <string>

#include "tests/core/MenuSoundFake.h"
#include "engine/app/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/events/UICamera.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UIWidget.h"
#include "profile/ProfileFixture.h"

namespace vd::testing {

// A 1280 x 720 UI root with a camera and a sound player, on a 60 fps fake clock.
class MenuTest : public ::testing::Test {
protected:
    MenuTest() : fx(1.0 / 60.0, 1.0f) {}
    void SetUp() override {
        // The store is emptied before any object is created, so no component can pick up values
        // from an earlier test.
        StartOnEmptyStore();
        engine::Screen::SetResolution(1280, 720);
        root = engine::GameObject::Create("Root");
        root->AddComponent<engine::ui::UIRoot>();
        engine::GameObject::Create("Camera", root->transform())->AddComponent<engine::ui::UICamera>();
        soundObject = engine::GameObject::Create("Sound");
        sound = soundObject->AddComponent<vd::testing::FakeMenuSound>();
    }
    template <typename W = engine::ui::UISprite>
    W* Widget(const std::string& name, engine::GameObject* parent = nullptr, int w = 400, int h = 200) {
        // Without a parent the widget goes under the root, so everything made here belongs to the
        // same UI tree and is seen by the same camera.
        auto* go = engine::GameObject::Create(name, (parent ? parent : root)->transform());
        auto* widget = go->AddComponent<W>();
        widget->SetDimensions(w, h);
        return widget;
    }
    engine::ui::UILabel* Label(const std::string& name, engine::GameObject* parent = nullptr) {
        return Widget<engine::ui::UILabel>(name, parent, 100, 30);
    }

    engine::testkit::EngineFixture fx;
    engine::GameObject* root = nullptr;
    engine::GameObject* soundObject = nullptr;
    vd::testing::FakeMenuSound* sound = nullptr;
};

}  // namespace vd::testing
