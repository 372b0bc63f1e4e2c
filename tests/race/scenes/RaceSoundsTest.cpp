#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/sound/SoundController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lifetime.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "race/hud/UIManager.h"
#include "race/hud/controls/UIEventForwarder.h"
#include "tests/race/scenes/AssembledRace.h"

namespace vd {
namespace {

using Info = Config::Game::GameOverInfo;

// The race scenes' sound player with the game's interface sounds, heard as a player would: which
// of its sources played.
class RaceSoundsTest : public testing::AssembledRace {
protected:
    RaceSoundsTest() { withSounds = true; }

    SoundController* Player() const { return engine::FindObjectOfType<SoundController>(); }
    // Steps, noting every source that plays in any of the frames.
    void Listen(int frames) {
        for (int i = 0; i < frames; ++i) {
            script.Run(1);
            SoundController* player = Player();
            if (!player) continue;
            for (auto* source : player->gameObject()->GetComponentsInChildren<engine::AudioSource>())
                if (source->isPlaying()) heard.insert(source->gameObject()->name());
        }
    }
    bool Heard(const std::string& name) const { return heard.count(name) > 0; }

    std::set<std::string> heard;
};

// The facade, the button forwarder and every dialog and screen the facade hands it to play
// through the scene's one sound player.
TEST_F(RaceSoundsTest, TheHudsScreensAndDialogsShareTheScenesSoundPlayer) {
    ASSERT_NO_FATAL_FAILURE(Race(Mode::eTIME));
    SoundController* player = Player();
    ASSERT_NE(player, nullptr);
    UIManager* facade = engine::FindObjectOfType<UIManager>();
    ASSERT_NE(facade, nullptr);
    EXPECT_EQ(facade->SoundControllerObject.get(), player->gameObject());
    for (UIEventForwarder* forwarder : engine::FindObjectsOfType<UIEventForwarder>())
        EXPECT_EQ(forwarder->SoundControllerObject.get(), player->gameObject());
    const engine::Ref<IMenuSoundInterface> sound(player);
    EXPECT_EQ(facade->mGameOverManager->SoundInterface(), sound.get());
    EXPECT_EQ(facade->mExtraLifeMenu->SoundInterface(), sound.get());
    EXPECT_EQ(facade->mGameOverContinue->SoundInterface(), sound.get());
    EXPECT_EQ(facade->mButNitroMenu->SoundInterface(), sound.get());
}

// A button tap clicks, the last ten seconds tick (and stop when time is added), and the doubled
// earnings count up with the cash sound. (The screen's own count-up runs in no time, as the
// facade shows it with no duration: its cash sound lasts 0 s.)
TEST_F(RaceSoundsTest, ButtonsTheLastSecondsAndTheGameOverCountAreHeard) {
    services.videoReady = true;
    ASSERT_NO_FATAL_FAILURE(Race(Mode::eTIME));
    Listen(30);
    EXPECT_FALSE(Heard("TikTakSound")) << "no ticking with time left";
    script.TapAt(script.frame(), PointOf("TopButtons/Camera"));
    Listen(10);
    EXPECT_TRUE(Heard("ButtonSoundEffect"));

    gm->SetRaceClockValue(9.5f);
    Listen(10);
    EXPECT_TRUE(Player()->TikTakSound->isPlaying());
    gm->SetRaceClockValue(20.0f);
    Listen(10);
    EXPECT_FALSE(Player()->TikTakSound->isPlaying()) << "time added: the ticking stops";

    ASSERT_TRUE(script.RunUntil([&] { return gm->Vehicle()->GetDistanceMeters() >= 300; }, 60 * 60));
    gm->SetRaceClockValue(0.01f);
    ASSERT_TRUE(script.RunUntil([&] { return gm->GameState() == State::eGameOver; }, 60 * 5));
    ASSERT_TRUE(script.RunUntil([&] { return Shown("GameOver/WatchVideo"); }, 60 * 6));
    script.Run(30);
    heard.clear();
    script.TapAt(script.frame(), PointOf("GameOver/WatchVideo"));
    Listen(60);
    EXPECT_GT(Info::TotalMoney, 0);
    EXPECT_TRUE(Heard("CashSound")) << "the doubled earnings count up";
    ExpectNoFaults();
}

// A career level completed within its bonus time: the title types itself out with the typing
// sound and the gold bonus rings.
TEST_F(RaceSoundsTest, ACompletedCareerLevelTypesItsTitleAndRingsItsBonus) {
    PlayerData& profile = PlayerData::Instance();
    ASSERT_TRUE(profile.SetSelectedCarrierStage("LEVEL 1"));
    ASSERT_NO_FATAL_FAILURE(Race(Mode::eCARRIER));
    ASSERT_TRUE(script.RunUntil([&] { return gm->IsGameOver(); }, 60 * 120));
    ASSERT_GT(Info::TotalGoldEarned, 0) << "the level was done within its bonus time";
    Listen(60 * 6);
    EXPECT_TRUE(Heard("TypingSound"));
    EXPECT_TRUE(Heard("AchievementSound"));
}

}  // namespace
}  // namespace vd
