#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/timers/ZorvTimer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/UILabel.h"
#include "profile/Config.h"
#include "race/controller/GameScenario.h"
#include "race/hud/IHudServices.h"
#include "race/hud/controls/IOManager.h"
#include "race/hud/UIManager.h"
#include "tests/core/LayoutFixture.h"

namespace {

using namespace vd;
using engine::GameObject;
using engine::KeyCode;

struct Services : engine::Behaviour, IHudServices {
    int shown = 0, hidden = 0;
    void ShowMREC() override { ++shown; }
    void HideMREC() override { ++hidden; }
    void LogEvent(const std::string&, const Params&) override {}
};

// The race HUD file played as a race plays it: the stand-in race controller below makes the
// calls the real one makes, the player acts through the scripted input driver.
class RaceHudScreensTest : public vd::testing::LayoutFixture {
protected:
    RaceHudScreensTest() : LayoutFixture(1.2f) {}

    void SetUp() override {
        LayoutFixture::SetUp();
        GameScenario::Instance().SetModeType(GameScenario::EModeType::eCARRIER);
        ASSERT_NO_FATAL_FAILURE(
            LoadRaceHud([this] { services = GameObject::Create("Services")->AddComponent<Services>(); }));
        hud = Find("HUD")->GetComponent<UIManager>();
        ASSERT_NE(hud, nullptr);
        hud->SetServices(engine::Ref<IHudServices>(services));
        fx.Step(2);
    }
    void TearDown() override {
        LayoutFixture::TearDown();
        Config::Game::GameOverInfo::Reset();
    }

    Services* services = nullptr;
    UIManager* hud = nullptr;
};

TEST_F(RaceHudScreensTest, ARaceFromCountDownToTheGameOverScreen) {
    // Set-up: the HUD of a race that has not started.
    EXPECT_FALSE(On("PauseMenu"));
    EXPECT_FALSE(On("LeftGauges"));
    hud->Init();
    hud->SetControllerMode(2);
    hud->SetGaugeMaxRPM(7000, 6500, 8000);
    IOManager::Instance()->Init(race, car, 0.5f, 2);

    // The count-down; racing starts at GO.
    bool racing = false;
    hud->StartTimer->OnComplete.Subscribe([&] {
        racing = true;
        hud->Reset();
        hud->ShowGamePlayMenu(true, nullptr);
        IOManager::Instance()->SetInputsEnabled(true);
    });
    hud->StartTimer->Run();
    EXPECT_EQ(Text("CountDown/StartTimer/Digits"), "03");
    script.RunUntil([&] { return racing; }, 400);
    EXPECT_NEAR(script.frame() / 60.0, 3.8 / 1.4, 2.0 / 60);
    EXPECT_EQ(Text("CountDown/StartTimer/Digits"), "GO");

    // Throttle and steering by keys; the dials and read-outs follow the bus.
    car->speed = 88;
    script.Hold(script.frame(), KeyCode::UpArrow, 30).Hold(script.frame(), KeyCode::LeftArrow, 30);
    script.Run(30);
    EXPECT_GT(car->throttle, 0.9f);
    EXPECT_LT(car->steer, 0.0f);
    EXPECT_TRUE(On("LeftGauges"));
    EXPECT_EQ(Text("LeftGauges/Speed"), "88");

    // An overtake raises its popup.
    ZorvTimer combo(Config::Game::ComboOverakeInterval, "Combo", 1.0f, true);
    hud->Overtake(1, "150", 1, engine::RefToPart(&combo, race));
    combo.Start(race);
    script.Run(10);
    EXPECT_TRUE(On("Popups/Overtake/Container0/Label"));
    EXPECT_EQ(Text("Popups/Overtake/Container0/Label"), "+150");

    // Pause and resume through the buttons, with the medium rectangle each way.
    const int hiddenBefore = services->hidden;
    script.Tap(script.frame(), "RaceHud/TopButtons/Pause");
    script.Run(15);
    EXPECT_TRUE(On("PauseMenu"));
    EXPECT_GE(services->shown, 1);
    script.Tap(script.frame(), "RaceHud/PauseMenu/Resume");
    script.Run(15);
    EXPECT_FALSE(On("PauseMenu"));
    EXPECT_EQ(services->hidden, hiddenBefore + 1);
    EXPECT_EQ(race->calls.back(), "StartRace");
    EXPECT_TRUE(script.faults().empty()) << script.faults().front();

    // A crash: the panels leave, the crack shows, the continue offer is taken with gold.
    hud->HideGamePlayMenu(true, nullptr);
    hud->ShowCrackedScreen(false, nullptr);
    int accepted = 0;
    hud->ShowGameOverContinueMenu(3.5f, 1, false, false, [&] { ++accepted; }, {}, {}, {});
    script.Run(20);
    EXPECT_TRUE(On("Offers/Continue/Gold"));
    EXPECT_EQ(Text("Offers/Continue/Gold/Price"), "1");
    script.Tap(script.frame(), "RaceHud/Offers/Continue/Gold/Yes");
    script.Tap(script.frame() + 2, "RaceHud/Offers/Continue/Gold/Yes");  // closing: nothing
    script.Run(40);
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(On("Offers/Continue/Gold"));
    EXPECT_FALSE(On("Background"));

    // Game over: the screen counts the results record.
    using Info = Config::Game::GameOverInfo;
    Info::GameOverType = "CRASHED !";
    Info::DistanceTraveled = 3.5f;
    Info::DistanceTravelledMoney = 262;
    Info::CloseOvertakes = 1;
    Info::CloseOvertakeMoney = 10;
    Info::TotalMoney = 272;
    bool shown = false;
    hud->ShowGameOverMenu(false, false, [&] { shown = true; });
    script.RunUntil([&] { return shown; }, 120);
    EXPECT_TRUE(shown);
    EXPECT_EQ(Text("GameOver/Title"), "CRASHED !");
    EXPECT_EQ(Text("GameOver/Money/Distance/Value"), "3.50");
    EXPECT_EQ(Text("GameOver/Money/Distance/Money"), "262");
    EXPECT_EQ(Text("GameOver/Money/Total/Value"), "272");
    // The captions woke with the panel, long after the scene's texts were written.
    for (const char* caption : {"Distance", "Speeding", "Overtake", "Opposite", "Total"}) {
        SCOPED_TRACE(caption);
        EXPECT_TRUE(On(std::string("GameOver/Money/") + caption + "/Caption"));
    }
    EXPECT_EQ(Text("GameOver/Money/Distance/Caption"), "DISTANCE");
    EXPECT_EQ(Text("GameOver/Money/Speeding/Caption"), "SPEEDING");
    EXPECT_EQ(Text("GameOver/Money/Overtake/Caption"), "OVERTAKE");
    EXPECT_EQ(Text("GameOver/Money/Opposite/Caption"), "OPPOSITE\nLANE");
    EXPECT_EQ(Text("GameOver/Money/Total/Caption"), "TOTAL\nMONEY\nEARNED");
    EXPECT_TRUE(On("GameOver/Buttons/Home"));
    EXPECT_FALSE(On("GameOver/Buttons/RaceAgain"));
}

}  // namespace
