#include <gtest/gtest.h>

#include "race/links/UIManagerRaceHud.h"
#include "race/hud/popups/StartTimer.h"
#include "race/hud/UIManager.h"
#include "tests/race/RaceTestRig.h"

namespace vd {
namespace {

using State = GameManager::EGameState;

// The race controller on the HUD facade: the count-down is the facade's StartTimer, run again
// at every resume, and a pause goes through the facade's pause menu.
class UIManagerRaceHudTest : public testing::RaceTest {};

TEST_F(UIManagerRaceHudTest, TheRaceRunsOnTheFacadesCountDown) {
    ASSERT_TRUE(GameScenario::Instance().SetModeType(GameScenario::EModeType::eINFINITE));
    StartTimer* timer = nullptr;
    fx.LoadScene(2, [this, &timer](engine::Scene) {
        auto* hudObject = engine::GameObject::Create("HUD");
        UIManager* ui = hudObject->AddComponent<UIManager>();
        timer = engine::GameObject::Create("StartTimer")->AddComponent<StartTimer>();
        ui->StartTimer = timer;
        hudObject->AddComponent<UIManagerRaceHud>();
        auto* controller = engine::GameObject::Create("GameManager");
        world = controller->AddComponent<testing::RecordingWorld>();
        controller->AddComponent<CarrierModeManager>();
        gm = controller->AddComponent<GameManager>();
    });
    fx.Step();
    EXPECT_EQ(gm->GameState(), State::eCountingForStart);
    EXPECT_TRUE(timer->IsRunning());
    StepSeconds(2.6);
    EXPECT_EQ(gm->GameState(), State::eCountingForStart);
    StepSeconds(0.3);
    EXPECT_EQ(gm->GameState(), State::eRacing);

    gm->PauseReaction();
    EXPECT_EQ(gm->GameState(), State::ePaused);
    gm->StartRace();
    EXPECT_TRUE(timer->IsRunning());
    StepSeconds(2.9);
    EXPECT_EQ(gm->GameState(), State::eRacing);
    // Once the count-down has gone, its completion reaches the controller no more.
    EXPECT_EQ(timer->OnComplete.Count(), 0);
}

}  // namespace
}  // namespace vd
