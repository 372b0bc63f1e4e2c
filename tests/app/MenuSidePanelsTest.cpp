/*
 * Plays the real menu scene with scripted touches and compares what it shows with what the profile
 * keeps. Each test first writes its starting values to PlayerData, then boots the engine into the
 * menu, taps through a side panel, and reads back labels, sprites, active flags and the menu
 * state. PlayerData and Config are shared with the menu's own code, so a check on them shows what
 * a tap really stored. Order matters: profile values go in before the boot, and the checks follow
 * the frames a screen needs to settle.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/StartupScenes.h"
#include "content/achievements/AchievementList.h"
#include "content/ui/ScreenLayouts.h"
#include "content/texts/TextTables.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ScriptedInput.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/controls/UIPopupList.h"
#include "engine/ui/controls/UIProgressBar.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/controls/UIToggle.h"
#include "menus/MenuManager.h"
#include "menus/achievements/AchievementUI.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/services/ServicesFixture.h"

namespace vd {
namespace {

using engine::GameObject;

// The real menu from scene 0, with the game's achievements and the settings panel as laid out,
// played by touches.
class MenuSidePanelsTest : public ::testing::Test {
protected:
    // Stops short of booting the engine, so a test can still change the profile that the menu
    // starts from. The store is emptied first, which keeps one test's cash or settings out of the
    // next.
    void SetUp() override {
        engine::Log::SetEchoLevel(engine::LogLevel::Error);
        testing::StartOnEmptyStore();
        ScreenLayouts::RegisterBindings();
        ASSERT_TRUE(TextTables::RegisterAll());
        ASSERT_TRUE(AchievementList::RegisterAll());
    }
    // The wait is bounded: 2000 frames are about 33 seconds of game time. An ASSERT in a helper
    // leaves only the helper, so callers wrap this in ASSERT_NO_FATAL_FAILURE to stop the test as
    // well.
    void Boot() {
        app::RegisterStartupScenes();
        app::RegisterStartupHooks();
        run.engine().Boot();
        ASSERT_TRUE(run.StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "Menu"; }, 2000));
        run.Step(10);
    }
    // PlayerData is not reset here, so the menu that comes up must show the values the taps
    // stored.
    void Reload() {
        ASSERT_TRUE(engine::SceneManager::LoadScene("Menu"));
        ASSERT_TRUE(run.StepUntil([] { return engine::FindObjectOfType<MenuManager>() != nullptr; }, 200));
        run.Step(10);
    }
    // Takes paths below MainMenu, so "Header/CashLabel" is looked up as
    // "MainMenu/Header/CashLabel". Tap scripts do not pass through here and must spell out the
    // full path.
    GameObject* At(const std::string& path) {
        GameObject* go = engine::testkit::UiDriver(run).Find("MainMenu/" + path);
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    template <typename C>
    C* On(const std::string& path) {
        GameObject* go = At(path);
        return go ? go->GetComponent<C>() : nullptr;
    }
    std::string Text(const std::string& path) {
        auto* label = On<engine::ui::UILabel>(path);
        return label ? label->text() : "<none>";
    }
    // Script lines start with a frame number counted from this call, and `frames` is the whole
    // run. It must reach past the last action by enough frames for the screen to settle. Faults
    // are non-fatal, so the checks after them still run.
    void Play(const std::string& script, int frames) {
        engine::testkit::ScriptedInput input(run);
        ASSERT_TRUE(input.Load(script));
        input.Run(frames);
        for (const auto& fault : input.faults()) ADD_FAILURE() << fault;
    }

    // Declared before the engine because members are destroyed in reverse order: the services are
    // there before the engine is built and until after it is gone.
    testing::ServicesFixture services;
    // The step is fixed, so 60 frames are one second of game time.
    engine::testkit::EngineFixture run{1.0 / 60.0};
};

const std::string kRows = "GameServicesMenu/List/Grid/";

TEST_F(MenuSidePanelsTest, TheListShowsEachAchievementsStateAndAClaimPaysOnceOrTwiceAfterAVideo) {
    PlayerData& p = PlayerData::Instance();
    ASSERT_TRUE(p.SetCash(0));
    // Reached but not yet claimed: the state in which a row offers its Claim button.
    ASSERT_TRUE(p.SetAchievementPercentage("FAST_ENOUGH", 100));  // 500
    ASSERT_TRUE(p.SetAchievementPercentage("SPEEDY", 100));       // 1,000
    ASSERT_NO_FATAL_FAILURE(Boot());
    auto* list = engine::FindObjectOfType<AchievementUI>(true);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->Rows().empty());  // made when the panel first opens
    Play("0 tap MainMenu/MainRightMenu/Achievements\n", 40);
    EXPECT_EQ(engine::FindObjectOfType<MenuManager>()->MenuState(), EMenuState::eGameServicesMenu);
    EXPECT_EQ(list->Rows().size(), 17u);
    EXPECT_EQ(Text(kRows + "ACHIEVEMENT_FAST_ENOUGH/Name"), "FAST ENOUGH");
    EXPECT_EQ(Text(kRows + "ACHIEVEMENT_FAST_ENOUGH/Description"), "GO FASTER THAN 100 KM/H");
    EXPECT_EQ(Text(kRows + "ACHIEVEMENT_FAST_ENOUGH/Reward"), "500");
    EXPECT_EQ(On<engine::ui::UISprite>(kRows + "ACHIEVEMENT_FAST_ENOUGH/Icon")->spriteName(), "eSPEED");
    EXPECT_TRUE(At(kRows + "ACHIEVEMENT_FAST_ENOUGH/Claim")->activeSelf());
    EXPECT_EQ(Text(kRows + "ACHIEVEMENT_FAST_ENOUGH/Claim/Label"), "CLAIM");
    EXPECT_EQ(On<engine::ui::UISprite>(kRows + "ACHIEVEMENT_FAST_ENOUGH")->color(), AchievementLayout::kReachedColor);
    EXPECT_FALSE(At(kRows + "ACHIEVEMENT_PIECE_OF_CAKE/Claim")->activeSelf());
    EXPECT_NE(On<engine::ui::UISprite>(kRows + "ACHIEVEMENT_PIECE_OF_CAKE")->color(), AchievementLayout::kReachedColor);

    // Back with the claim popup open returns to the list, not past it.
    Play("0 tap MainMenu/" + kRows + "ACHIEVEMENT_FAST_ENOUGH/Claim\n"
         "40 down Escape\n41 up Escape\n", 80);
    auto* view = engine::FindObjectOfType<MenuManager>();
    EXPECT_EQ(view->MenuState(), EMenuState::eGameServicesMenu);
    EXPECT_FALSE(At("AchievementPopup")->activeSelf());
    EXPECT_TRUE(At("GameServicesMenu")->activeSelf());
    // Backing out of the popup paid nothing, and the goal can still be claimed below.
    EXPECT_EQ(p.Cash(), 0);

    Play("0 tap MainMenu/" + kRows + "ACHIEVEMENT_FAST_ENOUGH/Claim\n", 40);
    // The popup names the goal and what it pays.
    EXPECT_EQ(Text("AchievementPopup/Goal"), "FAST ENOUGH");
    EXPECT_EQ(Text("AchievementPopup/Reward"), "500");
    Play("0 tap MainMenu/AchievementPopup/Claim\n", 40);
    EXPECT_EQ(p.Cash(), 500);
    EXPECT_FALSE(At(kRows + "ACHIEVEMENT_FAST_ENOUGH/Claim")->activeSelf());  // paid once
    run.Step(60);  // the header renews with its count-up
    EXPECT_EQ(Text("Header/CashLabel"), "500");
    EXPECT_EQ(view->MenuState(), EMenuState::eGameServicesMenu);

    services.ads->SetRewardEarned(false);  // the video closed early: nothing
    // The second tap waits 40 frames for the popup to open; the 80 frames after it leave time for
    // the video to end.
    Play("0 tap MainMenu/" + kRows + "ACHIEVEMENT_SPEEDY/Claim\n"
         "40 tap MainMenu/AchievementPopup/ClaimDouble\n", 120);
    EXPECT_EQ(p.Cash(), 500);
    EXPECT_TRUE(At(kRows + "ACHIEVEMENT_SPEEDY/Claim")->activeSelf());
    services.ads->SetRewardEarned(true);
    run.Step(60);  // the next video loads
    Play("0 tap MainMenu/" + kRows + "ACHIEVEMENT_SPEEDY/Claim\n"
         "40 tap MainMenu/AchievementPopup/ClaimDouble\n", 120);
    // 500 from the first claim plus twice 1,000 for the watched video.
    EXPECT_EQ(p.Cash(), 2500);
    EXPECT_FALSE(At(kRows + "ACHIEVEMENT_SPEEDY/Claim")->activeSelf());
    run.Step(60);
    EXPECT_EQ(Text("Header/CashLabel"), "2500");

    // The rows follow the language.
    ASSERT_TRUE(p.SetLanguage(2));
    run.Step();
    EXPECT_EQ(Text(kRows + "ACHIEVEMENT_FAST_ENOUGH/Name"), "SCHNELL GENUG");

    // With no popup open, one Escape closes the list itself.
    Play("0 down Escape\n1 up Escape\n", 40);
    EXPECT_EQ(view->MenuState(), EMenuState::eMainMenu);
    EXPECT_FALSE(At("GameServicesMenu")->activeSelf());
}

TEST_F(MenuSidePanelsTest, TheSettingsControlsStoreWhatTheyShowAndShowItAgainOnReopening) {
    PlayerData& p = PlayerData::Instance();
    // The mode is twice the control's index plus one for the throttle: buttons are 1, so 2 x 1 + 0
    // = 2.
    ASSERT_TRUE(p.SetControllerMode(2));  // buttons, throttle off
    ASSERT_TRUE(p.SetAutomaticThrottle(false));
    ASSERT_TRUE(p.SetUnits(0));
    ASSERT_NO_FATAL_FAILURE(Boot());
    // The toggles are checked against the opposite of these, so the test does not depend on the
    // defaults.
    const bool blood = p.ShowBlood(), fps = p.ShowFPS(), left = p.DriveOnLeft();
    const bool mirrors = Config::Game::Graphics::MirrorsEnabled();
    EXPECT_EQ(Text("SettingsMenu/ControllerMode/Value"), "BUTTONS");
    EXPECT_EQ(Text("SettingsMenu/Units/Value"), "KILOMETERS");

    // A quarter of the 300-wide slider to the right of its middle, in screen pixels.
    const int quarter = static_cast<int>(75.0f * static_cast<float>(engine::Screen::height()) / 720.0f);
    // The drag starts at the slider's middle, so a quarter more gives 0.5 + 0.25 = 0.75. On a
    // 1080-pixel-high screen 75 units become 112 pixels, the half being cut off.
    Play("0 tap MainMenu/MainDownMenu/Settings\n"
         "40 tap MainMenu/SettingsMenu/ShowBlood\n"
         "42 tap MainMenu/SettingsMenu/ShowFPS\n"
         "44 tap MainMenu/SettingsMenu/LeftSideTraffic\n"
         "46 tap MainMenu/SettingsMenu/MirrorsEnabled\n"
         "48 tap MainMenu/SettingsMenu/AutomaticThrottle\n"
         "50 tap MainMenu/SettingsMenu/ControllerMode\n"
         "52 tap MainMenu/SettingsMenu/Units\n"
         "54 drag MainMenu/SettingsMenu/MusicLevelSlider " + std::to_string(quarter) + " 0 5\n", 80);
    EXPECT_EQ(p.ShowBlood(), !blood);
    EXPECT_EQ(p.ShowFPS(), !fps);
    EXPECT_EQ(p.DriveOnLeft(), !left);
    EXPECT_EQ(Config::Game::Graphics::MirrorsEnabled(), !mirrors);
    EXPECT_TRUE(p.AutomaticThrottle());
    EXPECT_EQ(p.ControllerMode(), 5);  // wheel with the throttle: 2 x 2 + 1
    EXPECT_EQ(p.Units(), 1);
    // The tolerance leaves room for the drag's whole pixels.
    EXPECT_NEAR(p.MusicLevel(), 0.75f, 0.02f);
    EXPECT_TRUE(At("SettingsMenu/Preview/Mode5")->activeSelf());

    ASSERT_NO_FATAL_FAILURE(Reload());
    // Nothing taps the panel open after the reload, so the controls must hold the stored values as
    // soon as the menu is up.
    EXPECT_EQ(On<engine::ui::UIToggle>("SettingsMenu/ShowBlood")->value(), !blood);
    EXPECT_EQ(On<engine::ui::UIToggle>("SettingsMenu/ShowFPS")->value(), !fps);
    EXPECT_EQ(On<engine::ui::UIToggle>("SettingsMenu/LeftSideTraffic")->value(), !left);
    EXPECT_TRUE(On<engine::ui::UIToggle>("SettingsMenu/AutomaticThrottle")->value());
    EXPECT_EQ(Text("SettingsMenu/ControllerMode/Value"), "WHEEL");
    EXPECT_EQ(Text("SettingsMenu/Units/Value"), "MILES");
    // Far tighter than the check after the drag, since this compares the slider with the stored
    // level itself.
    EXPECT_NEAR(On<engine::ui::UIProgressBar>("SettingsMenu/MusicLevelSlider")->value(), p.MusicLevel(), 1e-5f);
    // activeSelf is the object's own flag, so it can be read even under a closed panel.
    EXPECT_TRUE(At("SettingsMenu/Preview/Mode5")->activeSelf());
    EXPECT_FALSE(At("SettingsMenu/Preview/Mode2")->activeSelf());
}

}  // namespace
}  // namespace vd
