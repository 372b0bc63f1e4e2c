/*
 * Gives HUD tests a scene to build widgets in, together with doubles that record what the HUD asks
 * for. SetUp puts the profile, culture, resolution and root measurement into a known state, then
 * creates the root and a camera under it. Tests hang widgets on that root through Make and Add and
 * move time forward with Run. The recorders are components, so they sit on game objects and are
 * read back through their public fields.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/DisplayCulture.h"
#include "core/sound/IMenuSoundInterface.h"
#include "core/ui/UIRootUtils.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/events/UICamera.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UIWidget.h"
#include "profile/ProfileFixture.h"
#include "race/hud/IHudServices.h"

namespace vd::testing {

// Records what the HUD asks of the sound player.
struct RecordingSound : engine::Behaviour, IMenuSoundInterface {
    std::vector<std::string> calls;
    // Holds just the latest state: a test can see whether the ticking is on now, not how often it
    // was switched.
    bool ticking = false;
    void PlayButtonSound() override { calls.push_back("button"); }
    void PlayCashRegisterSound() override {}
    void PlaySetupSound() override {}
    void PlayCashSound(float t) override { calls.push_back("cash " + std::to_string(t)); }
    void PlayGoldSound(float) override { calls.push_back("gold"); }
    void PlayTypingSound(float) override { calls.push_back("typing"); }
    void PlayAchievementSound() override { calls.push_back("achievement"); }
    void PlayLoopedTikTakSound(bool play, float) override { ticking = play; }
};

// Records ads and analytics.
struct RecordingServices : engine::Behaviour, IHudServices {
    int mrecShown = 0, mrecHidden = 0;
    // Runs parallel to params: entry i of both belongs to the same LogEvent call.
    std::vector<std::string> events;
    std::vector<Params> params;
    void ShowMREC() override { ++mrecShown; }
    void HideMREC() override { ++mrecHidden; }
    void LogEvent(const std::string& name, const Params& p) override {
        events.push_back(name);
        params.push_back(p);
    }
};

// A 1280 x 720 UI root on a 60 Hz fake clock at the game's time scale, with an empty profile
// and the invariant display culture.
class HudFixture : public ::testing::Test {
protected:
    HudFixture() : fx(1.0 / 60.0, 1.2f) {}

    void SetUp() override {
        StartOnEmptyStore();
        DisplayCulture::Set("");
        engine::Screen::SetResolution(1280, 720);
        // The measurement is static state, so it is cleared before the root exists and again in
        // TearDown; otherwise a size measured in one test could reach the next.
        UIRootUtils::ResetMeasurement();
        root = engine::GameObject::Create("Root");
        root->AddComponent<engine::ui::UIRoot>();
        root->AddComponent<UIRootUtils>();
        engine::GameObject::Create("Camera", root->transform())->AddComponent<engine::ui::UICamera>();
    }
    void TearDown() override {
        DisplayCulture::Reset();
        UIRootUtils::ResetMeasurement();
    }

    // The active flag is applied last, so the component is added and sized on an active object
    // even when the widget is to start switched off.
    template <typename T = engine::ui::UIWidget>
    T* Make(const std::string& name, engine::GameObject* parent = nullptr, float x = 0, float y = 0, int w = 100,
            int h = 100, bool active = true) {
        auto* go = engine::GameObject::Create(name, Parent(parent));
        go->transform()->SetLocalPosition({x, y, 0});
        auto* t = go->AddComponent<T>();
        t->SetDimensions(w, h);
        go->SetActive(active);
        return t;
    }
    template <typename T>
    T* Add(const std::string& name, engine::GameObject* parent = nullptr) {
        return engine::GameObject::Create(name, Parent(parent))->AddComponent<T>();
    }

    // Without a parent the object goes under the root. Before SetUp has run root is still null, so
    // an object made in a member initializer gets no parent at all.
    engine::Transform* Parent(engine::GameObject* parent) const {
        if (parent) return parent->transform();
        return root ? root->transform() : nullptr;
    }

    // Steps whole frames for the given real seconds.
    void Run(double seconds) { fx.StepSeconds(seconds); }

    engine::testkit::EngineFixture fx;
    engine::GameObject* root = nullptr;
};

}  // namespace vd::testing
