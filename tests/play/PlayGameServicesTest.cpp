#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "menus/dialogs/UISaveLoad.h"
#include "menus/gameservices/LeaderboardUI.h"
#include "multiplayer/gameservice/NetworkUtils.h"
#include "tests/play/PlayWindow.h"

namespace vd::testing {
namespace {

using engine::Color32;
using engine::Texture2D;

// The game-services panel, the leaderboards screen and the cloud-save dialog in the window,
// over the desktop's offline service, opened by taps as a player would.
TEST(PlayGameServices, ThePanelTheLeaderboardsAndTheCloudSaveDrawInTheWindow) {
    PlayWindow play;
    ASSERT_EQ(play.error(), "");
    ASSERT_TRUE(play.RunToScene("Menu", 60 * 15));
    play.input().Run(30);
    ASSERT_NE(NetworkUtils::Rtm(), nullptr);
    ASSERT_TRUE(NetworkUtils::Rtm()->IsAuthenticated());
    NetworkUtils::Rtm()->ReportScore("DRIVER", 2400);

    ASSERT_TRUE(play.input().Load("0 tap MainMenu/MainRightMenu/Achievements\n"));
    play.input().Run(60);
    const Texture2D panel = play.Shot();
    PlayWindow::Keep(panel, "game-services");
    const auto letter = [](Color32 c) { return Brightness(c) > 180; };
    // The three service buttons' captions along the top of the panel.
    EXPECT_GT(Share(panel, 230, 130, 1050, 160, letter), 0.02);

    ASSERT_TRUE(play.input().Load("0 tap MainMenu/GameServicesMenu/Services/Leaderboards\n"));
    play.input().Run(40);
    auto* boards = engine::FindObjectOfType<LeaderboardUI>(true);
    ASSERT_NE(boards, nullptr);
    ASSERT_TRUE(boards->IsOpen());
    const Texture2D board = play.Shot();
    PlayWindow::Keep(board, "leaderboards");
    // The first column's row, in the left half of the panel.
    EXPECT_GT(Share(board, 190, 150, 560, 560, letter), 0.0005);

    for (const char* tap : {"0 tap Leaderboards/Screen/Panel/Close\n", "0 tap MainMenu/GameServicesMenu/Close\n",
                            "0 tap MainMenu/MainDownMenu/Settings\n", "0 tap MainMenu/SettingsMenu/SaveLoad\n"}) {
        ASSERT_TRUE(play.input().Load(tap));
        play.input().Run(90);
        for (const auto& fault : play.input().faults()) ADD_FAILURE() << tap << fault;
    }
    auto* dialog = engine::FindObjectOfType<UISaveLoad>(true);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsOpen());
    const Texture2D cloud = play.Shot();
    PlayWindow::Keep(cloud, "cloud-save");
    // The dialog over the settings panel, its message readable: the saved game of this run
    // (the first open saves at once).
    ASSERT_NE(dialog->MessageLabel.get(), nullptr);
    EXPECT_EQ(dialog->MessageLabel.get()->text(), "YOUR LOCAL DATA IS SAVED SUCCESSFULLY TO CLOUD.");
    // Its buttons take taps over the settings panel.
    ASSERT_TRUE(play.input().Load("0 tap SaveLoad/Panel/Close\n"));
    play.input().Run(60);
    EXPECT_FALSE(dialog->IsOpen());
    for (const auto& fault : play.input().faults()) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace vd::testing
