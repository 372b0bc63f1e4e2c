/*
 * Exercises immediate-mode drawing: a behaviour issues its controls anew each frame and gets
 * button presses and toggle states back as return values. With no backend installed, the calls
 * land in a recorder that keeps the latest drawing frame and lets a test queue presses and clicks
 * for the next one. The order is therefore to queue input, step a frame, then read the record. An
 * installed backend takes the recorder's place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Gui.h"
#include "engine/testing/EngineFixture.h"

using engine::Color;
using engine::GUI;
using engine::GUICall;
using engine::GUIControl;
using engine::GUIRect;
using engine::testkit::EngineFixture;

namespace {

// A panel as the game draws them: a box, a label, a toggle and, by the toggle, one of two buttons.
class Panel : public engine::Behaviour {
public:
    bool toggle = false;
    int clicks = 0;
    void OnGUI() override {
        GUI::SetColor(Color::white());
        GUI::SetBackgroundColor(Color::black());
        GUI::Box(GUIRect{10, 900, 600, 180}, "");
        GUI::Label(GUIRect{12, 890, 400, 150}, "Speed : " + std::to_string(clicks));
        // Drawn before the button, so a flip changes the button's caption within the same frame.
        // The label above is drawn before a click is counted and shows the new number one frame
        // later.
        toggle = GUI::Toggle(GUIRect{910, 1050, 200, 30}, toggle, "Toogle buttons");
        GUI::SetBackgroundColor(Color::red());
        if (GUI::Button(GUIRect{5, 5, 50, 30}, toggle ? "Next" : "Prev")) ++clicks;
        GUI::Button(GUIRect{1890, 1045, 10, -60}, " ");
    }
};

class GuiTest : public ::testing::Test {
protected:
    // The backend and the record are reached through static calls, so they are not tied to one
    // test object; resetting on both sides keeps one test's state from the next.
    void SetUp() override { GUI::Reset(); }
    void TearDown() override { GUI::Reset(); }
};

TEST_F(GuiTest, RecordsTheCallsOfTheLatestFrameInOrderWithTheirColours) {
    EngineFixture fx;
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<Panel>();
    fx.Step(2);
    const auto& recorder = GUI::Recorder();
    const auto& calls = recorder.Calls();
    ASSERT_EQ(calls.size(), 5u);  // only this frame's
    EXPECT_EQ(recorder.frame(), fx.engine().time().frameCount);
    EXPECT_EQ(calls[0].control, GUIControl::Box);
    EXPECT_EQ(calls[0].rect, (GUIRect{10, 900, 600, 180}));
    EXPECT_EQ(calls[1].control, GUIControl::Label);
    EXPECT_EQ(calls[1].text, "Speed : 0");
    EXPECT_EQ(calls[2].control, GUIControl::Toggle);
    EXPECT_FALSE(calls[2].value);
    EXPECT_EQ(calls[3].text, "Prev");
    EXPECT_FALSE(calls[3].value);  // not pressed
    // A colour holds for the controls after it: the toggle still carries the black set at the top
    // of OnGUI, the button the red set just before it.
    EXPECT_EQ(calls[3].backgroundColor, Color::red());
    EXPECT_EQ(calls[2].backgroundColor, Color::black());
    EXPECT_EQ(calls[4].rect.height, -60);  // bars grow upwards
    EXPECT_EQ(recorder.CallsOf(GUIControl::Button).size(), 2u);

    // A disabled behaviour draws nothing: the next frame that draws starts a fresh record.
    panel->SetEnabled(false);
    fx.Step();
    EXPECT_EQ(recorder.Calls().size(), 5u);
    EXPECT_LT(recorder.frame(), fx.engine().time().frameCount);
}

TEST_F(GuiTest, APressedButtonReportsOnceAndAClickedToggleFlipsOnce) {
    EngineFixture fx;
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<Panel>();
    fx.Step();
    auto& recorder = GUI::Recorder();
    recorder.PressButton("Prev");
    recorder.PressButton("Nowhere");  // no such button: never used
    fx.Step();
    EXPECT_EQ(panel->clicks, 1);
    ASSERT_NE(recorder.Find("Prev"), nullptr);
    EXPECT_TRUE(recorder.Find("Prev")->value);
    fx.Step(3);
    EXPECT_EQ(panel->clicks, 1);

    recorder.ClickToggle("Toogle buttons");
    fx.Step();
    EXPECT_TRUE(panel->toggle);
    // The click made Toggle return true, which the panel stored. On this frame it passes true in
    // and gets true back, with no second flip.
    fx.Step();
    EXPECT_TRUE(panel->toggle);  // stays as the panel keeps it
    EXPECT_NE(recorder.Find("Next"), nullptr);
    EXPECT_EQ(recorder.Find("Prev"), nullptr);
    EXPECT_EQ(recorder.Find("Speed : 1")->control, GUIControl::Label);
}

TEST_F(GuiTest, AnInstalledBackendReceivesTheCallsInsteadOfTheRecorder) {
    struct Backend final : engine::IGUIBackend {
        std::vector<std::string> seen;
        void Box(const GUICall& c) override { seen.push_back("box " + c.text); }
        void Label(const GUICall& c) override { seen.push_back("label " + c.text); }
        bool Button(const GUICall& c) override {
            seen.push_back("button " + c.text);
            return true;
        }
        bool Toggle(const GUICall& c) override {
            seen.push_back("toggle " + c.text);
            // Echoes the state it was given, so the true checked below shows that the caller's
            // value travels inside the call.
            return c.value;
        }
    } backend;
    GUI::SetBackend(&backend);
    GUI::Label(GUIRect{0, 0, 10, 10}, "a");
    EXPECT_TRUE(GUI::Button(GUIRect{0, 0, 10, 10}, "b"));
    EXPECT_TRUE(GUI::Toggle(GUIRect{0, 0, 10, 10}, true, "c"));
    EXPECT_EQ(backend.seen, (std::vector<std::string>{"label a", "button b", "toggle c"}));
    EXPECT_TRUE(GUI::Recorder().Calls().empty());
}

}  // namespace
