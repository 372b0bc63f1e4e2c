/*
 * Plays scripted keys, taps, drags and waits into a small UI scene and checks at which frame each
 * one arrives and what is reported when a step cannot be done. The fixture's listeners write
 * presses, releases and clicks to log, numbered from start, and add up sideways drag movement.
 * Tests queue steps by calls or as script text, run some frames, then compare the log and the
 * script's faults.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/testing/ScriptedInput.h"
#include "engine/ui/events/UIEventListener.h"
#include "engine/ui/UiTestScene.h"

namespace {

using namespace engine;
using engine::testkit::ScriptedInput;

// Logs what the player did, frame by frame, as the game would see it.
struct Watcher : Behaviour {
    // Not owned, and used without a null check, so it must be set before a frame with a key event
    // is stepped.
    std::vector<std::string>* log = nullptr;
    void Update() override {
        // These are absolute frame numbers, unlike the fixture's, which count from start.
        const int f = Time::frameCount();
        if (Input::GetKeyDown(KeyCode::UpArrow)) log->push_back(std::to_string(f) + " up down");
        if (Input::GetKeyUp(KeyCode::UpArrow)) log->push_back(std::to_string(f) + " up up");
    }
};

class ScriptedInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Positions are relative to the middle of the 1280 x 720 screen, so (200, -100) is the
        // screen point (640 + 200, 360 - 100) = (840, 260).
        button = scene.Box("Button", scene.root, 200, -100, 120, 80, 1);
        auto* listener = ui::UIEventListener::Get(button->gameObject());
        listener->onPress = [this](bool down) { log.push_back(std::string(down ? "press@" : "release@") + Frame()); };
        listener->onClick = [this] { log.push_back("click@" + Frame()); };
        listener->onDrag = [this](const Vector2& d) { dragged += d.x; };
        scene.fx.Step(2);
        // Taken after the two setup frames, so an event that lands before the script's first step
        // is logged as frame 0.
        start = Time::frameCount();
    }
    std::string Frame() const { return std::to_string(Time::frameCount() - start); }

    uitest::UiScene scene;
    // Built from the scene's fixture, so it must be declared after the scene.
    ScriptedInput script{scene.fx};
    ui::UISprite* button = nullptr;
    std::vector<std::string> log;
    float dragged = 0;
    int start = 0;
};

TEST_F(ScriptedInputTest, KeysAndTouchesHappenAtTheirFrames) {
    auto* watcher = GameObject::Create("Watcher")->AddComponent<Watcher>();
    std::vector<std::string> keys;
    watcher->log = &keys;
    // The key goes down at script frame 2 and is held for 3 frames. Update sees it during the step
    // that follows, so it reads start + 3 for down and start + 6 for up, while touches are logged
    // before the step, with their own number.
    script.Hold(2, KeyCode::UpArrow, 3).Tap(4, "Root/Button").Press(6, "Root/Button").Release(8, "Root/Button");
    script.Run(10);
    // Events of frame n land before frame n is stepped: between frames start+n and start+n+1.
    EXPECT_EQ(log, (std::vector<std::string>{"press@4", "release@4", "click@4", "press@6", "release@8", "click@8"}));
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], std::to_string(start + 3) + " up down");
    EXPECT_EQ(keys[1], std::to_string(start + 6) + " up up");
    EXPECT_TRUE(script.faults().empty());
    EXPECT_FALSE(script.Pending());
}

TEST_F(ScriptedInputTest, ADragMovesOncePerFrameFromTheWidgetsCentre) {
    // 40 px over 4 frames is 10 px a frame.
    script.Drag(0, "Root/Button", {40, 0}, 4);
    script.Run(2);  // the press, then the first 10 px
    EXPECT_FLOAT_EQ(dragged, 10);
    // More frames than the remaining 30 px need, so the release is included.
    script.Run(4);
    EXPECT_FLOAT_EQ(dragged, 40);
    // rfind from position 0 tests whether the entry starts with this text.
    EXPECT_EQ(log.back().rfind("release@", 0), 0u);
}

// A wait holds the script until the widget can be tapped: the events after it keep their
// distance from it, however long the wait took; a widget that is already there costs nothing.
TEST_F(ScriptedInputTest, AWaitHoldsTheScriptUntilAPlayerCouldTapTheWidget) {
    button->gameObject()->SetActive(false);
    ASSERT_TRUE(script.Load("0 wait Root/Button\n0 tap Root/Button\n2 tap Root/Button\n3 wait Root/Button\n4 tap Root/Button\n"));
    script.Run(5);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(script.WaitingFor(), "Root/Button");
    // The script's own frame stands still during a wait, although five game frames have been
    // stepped.
    EXPECT_EQ(script.frame(), 0);
    button->gameObject()->SetActive(true);
    script.Run(1);
    script.Run(6);
    // Five frames waited: frame 0's tap lands before the sixth step, frames 2 and 4 follow.
    EXPECT_EQ(log, (std::vector<std::string>{"press@5", "release@5", "click@5", "press@7", "release@7", "click@7",
                                             "press@9", "release@9", "click@9"}));
    EXPECT_TRUE(script.WaitingFor().empty());
    EXPECT_TRUE(script.faults().empty());
}

TEST_F(ScriptedInputTest, AScriptTextIsCheckedWholeBeforeAnythingIsAdded) {
    std::string error;
    // The first line is valid on its own, but the error in the second must keep it from being
    // queued too. Lines are counted from 1.
    EXPECT_FALSE(script.Load("0 down Up\n3 down Upp\n", &error));
    EXPECT_EQ(error, "line 2: unknown key \"Upp\"");
    EXPECT_FALSE(script.Pending());
    // In turn: a frame that is no number, an unknown verb, a hold of zero frames, a drag without
    // its frame count, a tilt that is no number, and a wait for nothing.
    for (const char* bad : {"x down Up", "1 fly Up", "1 hold Up 0", "1 drag Root/Button 1 2", "1 tilt 0 a 1", "1 wait"}) {
        EXPECT_FALSE(script.Load(bad, &error)) << bad;
    }
    ASSERT_TRUE(script.Load("# a comment\n1 tap Root/Button\n\n2 tilt 0.25 -1 0  # tilt right\n", &error)) << error;
    script.Run(3);
    EXPECT_EQ(log, (std::vector<std::string>{"press@1", "release@1", "click@1"}));
    EXPECT_FLOAT_EQ(Input::acceleration().x, 0.25f);
}

TEST_F(ScriptedInputTest, WhatTheScriptNamesButIsNotThereIsAFault) {
    button->gameObject()->SetActive(false);
    // The refused tap never pressed the button, so the later release has nothing to let go. A
    // fault does not stop the script: all three steps are tried.
    script.Tap(0, "Root/Button").Press(1, "Root/Nothing").Release(2, "Root/Button");
    script.Run(3);
    EXPECT_EQ(script.faults(), (std::vector<std::string>{
                                   "frame 0: tap on \"Root/Button\" refused: it is hidden (inactive)",
                                   "frame 1: press on \"Root/Nothing\" refused: it is not there",
                                   "frame 2: release of \"Root/Button\", which is not pressed"}));
}

// A widget a player could not reach is never touched, and the step says why.
TEST_F(ScriptedInputTest, ATapOnlyReachesAWidgetAPlayerCouldTapAndSaysWhyNot) {
    // An empty why means the tap must succeed; otherwise it is the exact text expected after
    // "refused: ".
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string why;
    };
    GameObject* panel = scene.Child("Panel");
    ui::UISprite* inner = scene.Box("Inner", panel, -300, 0, 100, 80, 1);
    ui::UIEventListener::Get(inner->gameObject())->onClick = [this] { log.push_back("inner"); };
    // Smaller than the button but placed over its centre, where a tap lands, and in front of it.
    // It stays inactive until the "covered" case.
    ui::UISprite* cover = scene.Box("Cover", scene.root, 200, -100, 40, 40, 9);
    cover->gameObject()->SetActive(false);
    const std::vector<Case> cases{
        {"reachable", [] {}, ""},
        {"faded out", [&] { button->SetAlpha(0); }, "it is hidden (faded out)"},
        {"parent off", [&] { panel->SetActive(false); }, "it is hidden (\"Root/Panel\" is inactive)"},
        {"no touches", [&] { button->GetComponent<ui::UIBoxCollider>()->SetEnabled(false); }, "it takes no touches"},
        {"off screen", [&] { button->transform()->SetLocalPosition({900, -100, 0}); },
         "it is off screen, its centre at (1540, 260) of a 1280 x 720 screen"},
        {"covered", [&] { cover->gameObject()->SetActive(true); }, "it is covered by \"Root/Cover\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        log.clear();
        // A new script for each case, so its faults and frame count start from nothing.
        ScriptedInput run(scene.fx);
        // Only the inner widget sits under the panel that this case switches off.
        const std::string path = std::string(c.what) == "parent off" ? "Root/Panel/Inner" : "Root/Button";
        run.Tap(0, path);
        run.Run(1);
        if (c.why.empty()) {
            EXPECT_TRUE(run.faults().empty());
            ASSERT_FALSE(log.empty());
            EXPECT_EQ(log.back().rfind("click@", 0), 0u);
        } else {
            ASSERT_EQ(run.faults().size(), 1u);
            // Cuts the "frame 0: " prefix by skipping the first colon and the space after it.
            EXPECT_EQ(run.faults()[0].substr(run.faults()[0].find(':') + 2),
                      "tap on \"" + path + "\" refused: " + c.why);
            EXPECT_TRUE(log.empty());
        }
        // Back to reachable for the next case.
        button->SetAlpha(1);
        button->GetComponent<ui::UIBoxCollider>()->SetEnabled(true);
        button->transform()->SetLocalPosition({200, -100, 0});
        cover->gameObject()->SetActive(false);
        panel->SetActive(true);
    }
}

TEST_F(ScriptedInputTest, ATapAtAPointTouchesWhatLiesThere) {
    // (840, 260) is the button's centre, (10, 10) is on screen with no widget there, and x = 2000
    // lies beyond the 1280 px width.
    ASSERT_TRUE(script.Load("0 tap 840 260\n1 tap 10 10\n2 tap 2000 10\n"));
    script.Run(3);
    EXPECT_EQ(log, (std::vector<std::string>{"press@0", "release@0", "click@0"}));
    ASSERT_EQ(script.faults().size(), 1u);  // empty ground takes a tap; outside the screen is a fault
    EXPECT_NE(script.faults()[0].find("refused: off screen"), std::string::npos);
}

}  // namespace
