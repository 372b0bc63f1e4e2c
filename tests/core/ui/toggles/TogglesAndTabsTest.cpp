/*
 * Exercises the tab controls and toggles of the menus on a stepped engine. The animated tab
 * control closes the open tab before it opens the next, so its tests step past two transitions of
 * 0.2 s to see a switch through, while the second kind switches inside the click. A fake sound
 * component counts button sounds, which helps to tell an accepted click from a dropped one. The
 * toggles are wired while their object is off and switched on afterwards, then driven by SetState,
 * SetInitialState or a click.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/core/MenuSoundFake.h"
#include "core/ui/toggles/ToggleAnimation.h"
#include "core/ui/toggles/ToggleOnOff.h"
#include "core/ui/toggles/UITabControl.h"
#include "core/ui/toggles/UITabControlType2.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/controls/UIButton.h"
#include "engine/ui/widgets/UISprite.h"

namespace vd {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::testkit::EngineFixture;
using engine::ui::UIButton;
using engine::ui::UISprite;

// Counts the sounds the screens ask for.
UISprite* Sprite(const char* name, Vector3 position = {}) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    return go->AddComponent<UISprite>();
}

class TabControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        sounds = GameObject::Create("Sounds")->AddComponent<vd::testing::FakeMenuSound>();
        tabs = GameObject::Create("Tabs")->AddComponent<UITabControl>();
        for (int i = 0; i < 3; ++i) {
            panels.push_back(Sprite("Panel"));
            tabs->Widgets.emplace_back(panels.back());
            tabs->ButtonTransforms.emplace_back(
                GameObject::Create("Button")->transform());
            // Buttons stand at x = 0, 100 and 200, so the marker's position tells which tab it
            // sits on.
            tabs->ButtonTransforms.back()->SetPosition({100.0f * static_cast<float>(i), -50, 0});
        }
        marker = Sprite("Marker");
        tabs->CurrentActiveSprite = marker;
        tabs->SoundController = sounds->transform();
        // The lists are still empty when the component is added, so the control can fold its
        // panels away no earlier than this first step.
        fx.Step();
    }

    // Steps past one transition of the tab control (0.2 s of real time).
    void Settle() { fx.StepSeconds(0.25); }
    bool Active(int i) const { return panels[static_cast<std::size_t>(i)]->gameObject()->activeSelf(); }

    EngineFixture fx{0.02, 0.00001f};  // the menus animate on real time, paused or not
    vd::testing::FakeMenuSound* sounds = nullptr;
    UITabControl* tabs = nullptr;
    std::vector<UISprite*> panels;
    UISprite* marker = nullptr;
};

TEST_F(TabControlTest, StartsWithEveryTabFoldedAway) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Active(i));
        EXPECT_FALSE(tabs->IsOpen(i));
    }
    EXPECT_FALSE(marker->gameObject()->activeSelf());
    EXPECT_EQ(sounds->buttons, 0);
}

// A click on another tab first closes the open one. At 0.1 s the close is half done and the new
// panel is still off; after the next Settle, 0.35 s from the click, the close has ended and the
// opening has begun, with its sound; one more Settle completes it. IsOpen turns true at that end,
// later than the panel's activeSelf.
TEST_F(TabControlTest, SwitchingTabsClosesFirstAndPlaysOneSound) {
    tabs->OnButton1Clicked();
    EXPECT_EQ(sounds->buttons, 1);
    EXPECT_TRUE(Active(0));
    EXPECT_FALSE(tabs->IsOpen(0)) << "open only once the show has completed";
    Settle();
    EXPECT_TRUE(tabs->IsOpen(0));
    EXPECT_EQ(panels[0]->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(marker->transform()->position(), Vector3(0, -50, 0));

    tabs->OnButton3Clicked();
    EXPECT_EQ(sounds->buttons, 1) << "no sound while the open tab closes";
    fx.StepSeconds(0.1);
    EXPECT_EQ(sounds->buttons, 1);
    EXPECT_FALSE(Active(2));
    Settle();
    EXPECT_EQ(sounds->buttons, 2) << "one sound, when the new tab starts opening";
    EXPECT_FALSE(Active(0));
    EXPECT_TRUE(Active(2));
    Settle();
    EXPECT_TRUE(tabs->IsOpen(2));
    EXPECT_FALSE(tabs->IsOpen(0));
    EXPECT_EQ(marker->transform()->position(), Vector3(200, -50, 0));
    EXPECT_TRUE(marker->gameObject()->activeSelf());
    EXPECT_EQ(sounds->buttons, 2);
}

// Closing the open tab sounds at once, unlike a switch, where the sound waits for the new tab: one
// for the open and one for the close make 2. The click during the close is not queued either; the
// two Settles would give a queued one time to open its tab and be noticed.
TEST_F(TabControlTest, ClickingTheOpenTabClosesItAndClicksDuringTheCloseAreDropped) {
    tabs->OnButton2Clicked();
    Settle();
    tabs->OnButton2Clicked();
    EXPECT_EQ(sounds->buttons, 2);
    fx.StepSeconds(0.1);
    tabs->OnButton1Clicked();  // while tab 1 still folds away
    Settle();
    Settle();
    EXPECT_EQ(sounds->buttons, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(tabs->IsOpen(i)) << i;
        EXPECT_FALSE(Active(i)) << i;
    }
    EXPECT_FALSE(marker->gameObject()->activeSelf());
}

// CurrentActiveSprite is left unset, so the work on the marker has to be skipped without stopping
// the tabs.
TEST_F(TabControlTest, WithoutAMarkerTabsStillSwitch) {
    auto* plain = GameObject::Create("Plain")->AddComponent<UITabControl>();
    std::vector<UISprite*> own{Sprite("A"), Sprite("B")};
    for (auto* panel : own) {
        plain->Widgets.emplace_back(panel);
        plain->ButtonTransforms.emplace_back(panel->transform());
    }
    plain->SoundController = sounds->transform();
    fx.Step();
    plain->OnButton1Clicked();
    Settle();
    plain->OnButton2Clicked();
    Settle();
    Settle();
    EXPECT_FALSE(plain->IsOpen(0));
    EXPECT_TRUE(plain->IsOpen(1));
    EXPECT_TRUE(own[1]->gameObject()->activeSelf());
    EXPECT_EQ(sounds->buttons, 2);

    // A handler for a tab the screen lacks does nothing.
    plain->OnButton4Clicked();
    Settle();
    EXPECT_TRUE(plain->IsOpen(1));
    EXPECT_EQ(sounds->buttons, 2);
}

class TabControlType2Test : public ::testing::Test {
protected:
    void SetUp() override {
        sounds = GameObject::Create("Sounds")->AddComponent<vd::testing::FakeMenuSound>();
        tabs = GameObject::Create("Tabs")->AddComponent<UITabControlType2>();
        for (int i = 0; i < 3; ++i) {
            panels.push_back(Sprite("Panel"));
            tabs->Widgets.emplace_back(panels.back());
            buttons.push_back(Sprite("Button")->gameObject()->AddComponent<UIButton>());
            tabs->Buttons.emplace_back(buttons.back());
        }
        tabs->ActivatedColor = Color::yellow();
        tabs->DisabledColor = Color::grey();
        tabs->SoundController = sounds->transform();
        fx.Step();
    }

    // Checks that one panel alone is on and that its button carries the active colour in all four
    // state colours. Were one of them left out, the button would show a stale colour when hovered,
    // pressed or disabled.
    void ExpectShown(int index) const {
        for (int k = 0; k < 3; ++k) {
            const auto slot = static_cast<std::size_t>(k);
            EXPECT_EQ(panels[slot]->gameObject()->activeSelf(), k == index) << k;
            const Color expected = k == index ? Color::yellow() : Color::grey();
            const UIButton* b = buttons[slot];
            EXPECT_EQ(b->defaultColor(), expected) << k;
            EXPECT_EQ(b->hover, expected) << k;
            EXPECT_EQ(b->pressed, expected) << k;
            EXPECT_EQ(b->disabledColor, expected) << k;
        }
    }

    EngineFixture fx;
    vd::testing::FakeMenuSound* sounds = nullptr;
    UITabControlType2* tabs = nullptr;
    std::vector<UISprite*> panels;
    std::vector<UIButton*> buttons;
};

// The first tab is shown after the setup step without a click, and clicking it again is silent. No
// steps follow the clicks, since the switch is done when the handler returns.
TEST_F(TabControlType2Test, SwitchesAtOnceAndRecoloursTheButtons) {
    ExpectShown(0);
    tabs->OnButton1Clicked();
    EXPECT_EQ(sounds->buttons, 0) << "the current tab plays no sound";
    tabs->OnButton3Clicked();
    EXPECT_EQ(sounds->buttons, 1);
    ExpectShown(2);
    EXPECT_EQ(tabs->mCurrentTabIndex, 2);

    // Beyond the panels: the sound plays, nothing changes, and it becomes current.
    tabs->OnButton4Clicked();
    EXPECT_EQ(sounds->buttons, 2);
    ExpectShown(2);
    EXPECT_EQ(tabs->mCurrentTabIndex, 3);
    // Panel 2 is still showing, yet the sound plays: the current index was 3, so this counts as a
    // change of tab.
    tabs->OnButton3Clicked();
    EXPECT_EQ(sounds->buttons, 3);
    ExpectShown(2);
}

// The object stays off while its fields are filled, so that enabling it finds the knob, the place
// and both lists. SetState then starts a fade: at 0.06 s the alpha has moved but Checked and the
// lists are still the old ones, and by 0.12 s all have changed. SetInitialState switches the knob
// and the lists inside the call.
TEST(ToggleOnOffTest, ListsSwitchOnlyWhenTheKnobsFadeEnds) {
    EngineFixture fx(0.02);
    GameObject* go = GameObject::Create("Toggle");
    go->SetActive(false);
    auto* toggle = go->AddComponent<ToggleOnOff>();
    UISprite* knob = Sprite("Knob", {5, 0, 0});
    UISprite* offLabel = Sprite("Off");
    UISprite* onLabel = Sprite("On");
    UISprite* place = Sprite("Place", {1, 2, 0});
    toggle->ToggleSprite = knob;
    toggle->ReferenceWidgetTransform = place;
    toggle->DisableList = {offLabel};
    toggle->EnableList = {onLabel};
    go->SetActive(true);

    EXPECT_FALSE(toggle->Checked);
    EXPECT_FLOAT_EQ(knob->alpha(), 0.0f);
    EXPECT_TRUE(offLabel->gameObject()->activeSelf());
    EXPECT_FALSE(onLabel->gameObject()->activeSelf());
    EXPECT_EQ(knob->transform()->position(), Vector3(1, 2, 0));

    toggle->SetState(true);
    fx.StepSeconds(0.06);
    EXPECT_FALSE(toggle->Checked);
    EXPECT_TRUE(offLabel->gameObject()->activeSelf());
    EXPECT_GT(knob->alpha(), 0.0f);
    fx.StepSeconds(0.06);
    EXPECT_TRUE(toggle->Checked);
    EXPECT_FLOAT_EQ(knob->alpha(), 1.0f);
    EXPECT_FALSE(offLabel->gameObject()->activeSelf());
    EXPECT_TRUE(onLabel->gameObject()->activeSelf());

    toggle->SetInitialState(false);
    EXPECT_FLOAT_EQ(knob->alpha(), 0.0f);
    EXPECT_TRUE(offLabel->gameObject()->activeSelf());
    EXPECT_FALSE(onLabel->gameObject()->activeSelf());
}

// IsChecked goes by where the knob rests, and Checked is a separate field: a click moves the knob
// without touching Checked, whereas SetInitialState(true) sets both. The row at 100 and the
// option's local 30 put the option at 130 in the world, where the knob must arrive.
TEST(ToggleAnimationTest, AClickSlidesTheKnobOntoTheOption) {
    EngineFixture fx(0.02);
    GameObject* row = GameObject::Create("Row");
    row->transform()->SetPosition({100, 0, 0});
    GameObject* option = GameObject::Create("Morning", row->transform());
    option->transform()->SetLocalPosition({30, 0, 0});
    option->SetActive(false);
    UIButton* button = option->AddComponent<UIButton>();
    auto* toggle = option->AddComponent<ToggleAnimation>();
    UISprite* knob = Sprite("Knob");
    knob->transform()->SetParent(row->transform(), false);
    toggle->ToggleSprite = knob;
    option->SetActive(true);

    EXPECT_FALSE(toggle->IsChecked());
    button->OnClick();
    EXPECT_FALSE(toggle->Checked) << "a click does not change Checked";
    fx.StepSeconds(0.15);
    EXPECT_TRUE(toggle->IsChecked());
    EXPECT_NEAR((knob->transform()->position() - Vector3(130, 0, 0)).magnitude(), 0.0f, 1e-3f);

    // Within about 0.14 units counts as resting on it.
    knob->transform()->SetPosition({130.13f, 0, 0});
    EXPECT_TRUE(toggle->IsChecked());
    knob->transform()->SetPosition({130.15f, 0, 0});
    EXPECT_FALSE(toggle->IsChecked());

    // Moved well away, since the unchecked call must leave the knob where it is and the checked
    // one must bring it back without a step.
    knob->transform()->SetPosition({0, 0, 0});
    toggle->SetInitialState(false);
    EXPECT_EQ(knob->transform()->position(), Vector3(0, 0, 0)) << "unchecked leaves it";
    toggle->SetInitialState(true);
    EXPECT_TRUE(toggle->IsChecked());
    EXPECT_TRUE(toggle->Checked);
}

}  // namespace
}  // namespace vd
