/*
 * Steps a lobby panel through simulated seconds and checks when it makes the player ready, when
 * quitting becomes free and how the starting count runs. The callbacks handed to the panel record
 * into the fixture's members, and the tests compare those records with times measured from the
 * moment of opening. A test therefore sets the opening time first, then opens the panel, then
 * advances to absolute moments.
 */
#include "race/hud/lobby/UIMultiplayerStartMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "tests/profile/ProfileFixture.h"

namespace vd {
namespace {

// The lobby's clock is real time: the race is held at the pause time scale meanwhile.
class LobbyTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::StartOnEmptyStore();
        engine::Time::SetTimeScale(0.00001f);
        auto* object = engine::GameObject::Create("MultiplayerStartMenu");
        ready = engine::GameObject::Create("Ready");
        lobby = object->AddComponent<UIMultiplayerStartMenu>();
        lobby->ReadyButton = ready;
        lobby->StartingLabel = engine::GameObject::Create("Starting")->AddComponent<engine::ui::UILabel>();
        // One frame passes after wiring, so the panel has started before a test shows it.
        run.Step();
    }
    // Ready presses are kept as times and quits as their free flag, so both the moment and the
    // order can be checked.
    void Open() {
        lobby->Show([] {}, [this] { readies.push_back(Now()); },
                    [this](bool free) { quits.push_back(free); }, [this] { ++ticks; });
    }
    double Now() { return run.clock().Now() - opened; }
    // Advances to a moment since opening, not by a duration, and does nothing if that moment has
    // passed. The small tolerance keeps rounding in the summed frame times from adding a frame.
    void At(double seconds) {
        while (Now() < seconds - 1e-9) run.Step();
    }

    engine::testkit::EngineFixture run{1.0 / 60.0, 0.00001f};
    UIMultiplayerStartMenu* lobby = nullptr;
    engine::GameObject* ready = nullptr;
    std::vector<double> readies;
    std::vector<bool> quits;
    int ticks = 0;
    double opened = 0;
};

// Stepping on to 12 seconds shows that the time-out fires once and does not repeat.
TEST_F(LobbyTest, NobodyPressesReadyAndThePlayerIsMadeReadyOnceAtSixPointThreeThreeSeconds) {
    opened = run.clock().Now();
    Open();
    At(6.3);
    EXPECT_TRUE(readies.empty());
    At(7.0);
    ASSERT_EQ(readies.size(), 1u);
    EXPECT_NEAR(readies[0], 6.33, 0.05);
    EXPECT_FALSE(ready->activeSelf());
    At(12.0);
    EXPECT_EQ(readies.size(), 1u);
    EXPECT_GT(ticks, 0);
}

TEST_F(LobbyTest, ReadyAtThreeSecondsCancelsTheTimeOutButReadyInTheFirstThirdOfASecondDoesNot) {
    opened = run.clock().Now();
    Open();
    At(3.0);
    lobby->OnReadyButtonClicked();
    At(9.0);
    EXPECT_EQ(readies.size(), 1u);

    // A fresh panel: pressed at 0.2 s, before the time-out is armed, so it fires as well.
    auto* second = engine::GameObject::Create("Lobby2")->AddComponent<UIMultiplayerStartMenu>();
    run.Step();
    std::vector<double> again;
    opened = run.clock().Now();
    // The origin was moved just before this, so the second panel's times count from its own
    // opening. The empty callbacks show that a panel works without them.
    second->Show(nullptr, [&] { again.push_back(Now()); }, nullptr, nullptr);
    At(0.2);
    second->OnReadyButtonClicked();
    At(7.0);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_NEAR(again[1], 6.33, 0.05);
}

TEST_F(LobbyTest, QuitIsPenalisedBeforeSixteenPointThreeThreeSecondsAndFreeAfter) {
    opened = run.clock().Now();
    Open();
    At(10.0);
    lobby->OnQuitButtonClicked();
    At(17.0);
    EXPECT_TRUE(lobby->FreeQuit());
    // The panel stays open after a quit press, so both presses are reported: penalised at 10
    // seconds, free at 17.
    lobby->OnQuitButtonClicked();
    EXPECT_EQ(quits, (std::vector<bool>{false, true}));
    // The opponent is ready after 17 s: the penalty shows again and stays.
    lobby->SetFreeQuitState(false);
    At(30.0);
    EXPECT_FALSE(lobby->FreeQuit());
}

TEST_F(LobbyTest, ASecondShowChangesNothingAndTheCountDownRunsFourThreeTwoOneThenStarts) {
    opened = run.clock().Now();
    Open();
    // If this second Show replaced the ready callback, a press would be recorded as -1, which no
    // real time gives.
    lobby->Show(nullptr, [this] { readies.push_back(-1); }, nullptr, nullptr);
    int starts = 0;
    std::vector<std::string> shown;
    lobby->SetStartingRaceState(true, [&] { ++starts; });
    EXPECT_EQ(lobby->StartingLabel->text(), "4");
    lobby->SetStartingRaceState(true, [&] { ++starts; });  // already running: nothing more
    // The limit of 400 frames, about 6.7 seconds, ends the loop if the start never comes. Only
    // changes of text are collected, so each number appears once however many frames it lasts.
    for (int i = 0; i < 400 && starts == 0; ++i) {
        run.Step();
        if (shown.empty() || shown.back() != lobby->StartingLabel->text()) shown.push_back(lobby->StartingLabel->text());
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
    // The count runs at 1.1 steps a second, so four steps take about 3.64 seconds.
    EXPECT_NEAR(Now(), 4.0 / 1.1, 0.05);
    // The start drops the callbacks: no ready time-out after it.
    At(10.0);
    EXPECT_TRUE(readies.empty());
}

}  // namespace
}  // namespace vd
