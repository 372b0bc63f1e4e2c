/*
 * Exercises small scene components by attaching them to fresh objects and stepping a simulated
 * engine: timed hiding, animation starts at a random phase, rotation, switching off and a sky
 * selection panel. Where a component acts on being enabled, its object is kept inactive until the
 * fields are set. The panel tests queue button presses on a recorder, step a frame for the panel
 * to react, and then inspect the recorded draw calls and the sky's material.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/helpers/AnimatorRandomDelay.h"
#include "core/helpers/AutoDeactivateThenReactivate.h"
#include "core/helpers/DeActiveAndActive.h"
#include "core/helpers/GameObjectDisable.h"
#include "core/diagnostics/Gui.h"
#include "core/helpers/Rotate.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Gui.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineFixture.h"

namespace vd {
namespace {

using engine::GameObject;
using engine::GUI;
using engine::GUIControl;
using engine::GUIRect;
using engine::testkit::EngineFixture;

TEST(HideForAWhile, RealTimeWaitGoesOnDuringAPauseAndGameTimeDoesNot) {
    // The second argument is the time scale; one this close to zero stands in for a paused game.
    EngineFixture fx(0.05, 0.00001f);
    GameObject* realTarget = GameObject::Create("RealTarget");
    GameObject* gameTarget = GameObject::Create("GameTarget");
    GameObject* holder = GameObject::Create("Holder");
    // Enabling starts the hide cycle, so the holder stays inactive until both components have
    // their targets.
    holder->SetActive(false);
    auto* real = holder->AddComponent<AutoDeactivateThenReactivate>();
    real->targetObject = realTarget;
    holder->AddComponent<DeActiveAndActive>()->ObjectTarget = gameTarget;
    EXPECT_FLOAT_EQ(real->delay, 3.0f);

    holder->SetActive(true);
    EXPECT_FALSE(realTarget->activeSelf());
    EXPECT_FALSE(gameTarget->activeSelf());
    fx.StepSeconds(2.9);
    EXPECT_FALSE(realTarget->activeSelf());
    // This brings the wait to 3.05 s, just past the 3 s delay, after the check at 2.9 s found the
    // target still hidden.
    fx.StepSeconds(0.15);
    EXPECT_TRUE(realTarget->activeSelf()) << "3 s of real time, paused or not";
    EXPECT_FALSE(gameTarget->activeSelf()) << "game time hardly moves while paused";

    // Game time runs at full speed from here, so the second target gets through its wait as well.
    engine::Time::SetTimeScale(1.0f);
    fx.StepSeconds(3.1);
    EXPECT_TRUE(gameTarget->activeSelf());

    // Every enable starts a new cycle; one cut short leaves the target hidden.
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_FALSE(realTarget->activeSelf());
    holder->SetActive(false);
    // 4 s is longer than the delay, so a wait that survived the holder's deactivation would have
    // shown the target again.
    fx.StepSeconds(4);
    EXPECT_FALSE(realTarget->activeSelf());
}

// Records each start and checks the clip name and layer inside Play, so a wrong call is reported
// even if the test never looks at it.
class FakeAnimator : public SceneAnimator {
public:
    std::string clip = "Idle";
    std::vector<float> plays;
    int stops = 0;
    void StopPlayback() override { ++stops; }
    std::string FirstClipName() const override { return clip; }
    void Play(const std::string& name, int layer, float normalizedTime) override {
        EXPECT_EQ(name, clip);
        EXPECT_EQ(layer, 0);
        plays.push_back(normalizedTime);
    }
};

TEST(AnimatorRandomDelayTest, StartsOnceWhileVisibleAtARandomPhase) {
    EngineFixture fx;
    GameObject* go = GameObject::Create("Windmill");
    auto* a = go->AddComponent<FakeAnimator>();
    auto* b = GameObject::Create("Blade")->AddComponent<FakeAnimator>();
    b->clip.clear();  // no clips: enabled, nothing played
    // Switched off so that the animator list is filled before activation, which is when the
    // starter disables its animators.
    go->SetActive(false);
    auto* starter = go->AddComponent<AnimatorRandomDelay>();
    starter->animators = {a, b};
    go->SetActive(true);
    EXPECT_FALSE(a->enabled()) << "stopped at creation";

    starter->OnBecameVisible();
    // The repeated call must do nothing while the animation is already started, hence the single
    // recorded play.
    starter->OnBecameVisible();
    ASSERT_EQ(a->plays.size(), 1u);
    // The phase is random, so only its range from 0 to 1 can be checked.
    EXPECT_GE(a->plays[0], 0.0f);
    EXPECT_LE(a->plays[0], 1.0f);
    EXPECT_TRUE(a->enabled());
    EXPECT_TRUE(b->enabled());
    EXPECT_TRUE(b->plays.empty());

    // Going out of view disables the animators and clears mStarted, which is what lets the next
    // OnBecameVisible start them again.
    starter->OnBecameInvisible();
    EXPECT_FALSE(a->enabled());
    EXPECT_FALSE(starter->mStarted);
    starter->OnBecameVisible();
    EXPECT_EQ(a->plays.size(), 2u);

    // The delayed start plays from the beginning after game time.
    starter->StartRoutine(starter->InvokeStartAnimation(0.5f));
    // 0.6 s takes the routine past its 0.5 s delay.
    fx.StepSeconds(0.6);
    ASSERT_EQ(a->plays.size(), 3u);
    EXPECT_FLOAT_EQ(a->plays[2], 0.0f);

    // Deactivating the object must clear mStarted too, just as leaving the view does.
    go->SetActive(false);
    EXPECT_FALSE(starter->mStarted);
}

TEST(RotateTest, TurnsAHundredDegreesPerSecondOfGameTime) {
    EngineFixture fx(0.02, 1.2f);
    GameObject* go = GameObject::Create("Sign");
    go->transform()->SetEulerAngles({10, 0, 0});
    go->AddComponent<Rotate>();
    fx.Step();  // first frame: Start records, Update turns once
    const float before = go->transform()->eulerAngles().y;
    fx.StepSeconds(0.5);
    // 100 degrees times 1.2 times 0.5 s is 60. The angle stays well below 360, so a plain
    // difference is enough. The tilt of 10 about x has to survive the turning.
    const float turned = go->transform()->eulerAngles().y - before;
    EXPECT_NEAR(turned, 60.0f, 0.01f) << "120 degrees per real second at time scale 1.2";
    EXPECT_NEAR(go->transform()->eulerAngles().x, 10.0f, 0.01f);
}

TEST(GameObjectDisableTest, SwitchesItsOwnObjectOff) {
    EngineFixture fx;
    GameObject* go = GameObject::Create("Flash");
    auto* off = go->AddComponent<GameObjectDisable>();
    // A frame passes first to show that the component does nothing until Disable is called.
    fx.Step();
    EXPECT_TRUE(go->activeSelf());
    off->Disable();
    EXPECT_FALSE(go->activeSelf());
}

class SkyPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The GUI recorder is static, so presses and calls left by another test are cleared here
        // and again in TearDown.
        GUI::Reset();
        // The rectangles expected in the tests below hold only for this 1000 by 600 screen.
        engine::Screen::SetResolution(1000, 600);
        GameObject* go = GameObject::Create("Sky");
        panel = go->AddComponent<Gui>();
        for (const char* name : {"Dawn", "Noon", "Dusk", "Night", "Storm"}) {
            auto material = engine::Material::Create();
            material->SetName(name);
            panel->mats.push_back(material);
        }
        sky = GameObject::Create("Skysphere")->AddComponent<engine::MeshRenderer>();
        panel->models = {sky->gameObject()};
    }
    void TearDown() override { GUI::Reset(); }

    std::vector<engine::GUICall> Buttons() const {
        return GUI::Recorder().CallsOf(GUIControl::Button);
    }

    // The engine has to exist before SetUp creates objects in it. The two pointers below do not
    // own what they point to.
    EngineFixture fx;
    Gui* panel = nullptr;
    engine::MeshRenderer* sky = nullptr;
};

TEST_F(SkyPanelTest, PrevAndNextWrapAround) {
    fx.Step();
    const auto* label = GUI::Recorder().Find("Skysphere : Dawn");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->rect, (GUIRect{425, 10, 200, 30}));
    const auto* toggle = GUI::Recorder().Find("Toogle buttons");
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->rect, (GUIRect{450, 570, 200, 30}));
    ASSERT_EQ(Buttons().size(), 2u);
    // 945 + 50 leaves a margin of 5 at the right edge, and the toggle above ends exactly at the
    // bottom, 570 + 30 = 600.
    EXPECT_EQ(GUI::Recorder().Find("Next")->rect, (GUIRect{945, 5, 50, 30}));

    // A press is only queued and takes effect during the next step. From index 0, Prev wraps to
    // the last of five materials, 4, and Next then wraps back to 0.
    GUI::Recorder().PressButton("Prev");
    fx.Step();
    EXPECT_EQ(panel->currentSky, 4);
    EXPECT_EQ(sky->sharedMaterial(), panel->mats[4]);
    GUI::Recorder().PressButton("Next");
    fx.Step();
    EXPECT_EQ(panel->currentSky, 0);
    EXPECT_EQ(sky->sharedMaterial(), panel->mats[0]);
}

TEST_F(SkyPanelTest, ButtonListSplitsTheMaterialsBetweenTheSides) {
    panel->toggle = true;
    fx.Step();
    const auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 5u);
    // Of five materials 5 / 2 = 2 go to the left and the other 3 to the right, in rows 30 apart.
    // The right column starts at 880, so its 110 width ends 10 short of the edge.
    const std::vector<GUIRect> expected{{10, 10, 110, 20},  {10, 40, 110, 20}, {880, 10, 110, 20},
                                        {880, 40, 110, 20}, {880, 70, 110, 20}};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i].rect, expected[i]) << i;
        EXPECT_EQ(buttons[i].text, panel->mats[i]->name());
        EXPECT_EQ(buttons[i].color, engine::Color(1, 0.75f, 0.5f, 1));
    }
    GUI::Recorder().PressButton("Night");
    fx.Step();
    EXPECT_EQ(panel->currentSky, 3);
    EXPECT_EQ(sky->sharedMaterial(), panel->mats[3]);
    fx.Step();  // the label of that pass was drawn before the click
    ASSERT_NE(GUI::Recorder().Find("Skysphere : Night"), nullptr);
    // The label has to be white again, so the tint given to the buttons must not carry over to it.
    EXPECT_EQ(GUI::Recorder().Find("Skysphere : Night")->color, engine::Color::white());
}

TEST_F(SkyPanelTest, AnEmptyListDrawsWithoutFailing) {
    panel->mats.clear();
    // With no materials there is no index to wrap to, so the press must neither divide by the zero
    // count nor read an entry; the index stays 0 and the label has no name after the colon.
    GUI::Recorder().PressButton("Next");
    fx.Step();
    EXPECT_NE(GUI::Recorder().Find("Skysphere : "), nullptr);
    EXPECT_EQ(panel->currentSky, 0);
}

}  // namespace
}  // namespace vd
