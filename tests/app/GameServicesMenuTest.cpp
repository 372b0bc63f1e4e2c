/*
 * Plays scripted taps on the booted menu and checks the leaderboard labels, the sign-in button and
 * which screen is open. Scores are posted straight to the offline service, Open then taps through
 * to the game-services panel, and the tests read the resulting texts by node path. Each script
 * runs for a given number of frames, which must cover the taps and whatever they set off.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ui/ScreenLayouts.h"
#include "engine/core/Lifetime.h"
#include "localization/LocalizedStringBuilder.h"
#include "menus/gameservices/LeaderboardUI.h"
#include "tests/app/MenuSceneKit.h"

namespace vd {
namespace {

// The game-services panel and the leaderboards screen of the real menu, over the desktop's
// offline game service, played by taps.
class GameServicesMenu : public testing::RealMenu {
protected:
    void BeforeBoot() override {
        // The name carries an accented letter and something shaped like a colour tag. On the board
        // ë becomes Ë and [ff0000] becomes [[FF0000], the doubled bracket keeping it plain text.
        services.Games().SetLocalPlayer("zoë [ff0000]");
    }
    void Open() {
        Play("0 tap MainMenu/MainRightMenu/Achievements\n", 40);
        ASSERT_EQ(view->MenuState(), EMenuState::eGameServicesMenu);
    }
    // Passing true includes inactive objects, so the screen can be found while it is closed.
    LeaderboardUI* Boards() const { return engine::FindObjectOfType<LeaderboardUI>(true); }
    std::string BoardText(const char* label) const {
        auto* t = engine::GameObject::Find("Leaderboards")->transform()->Find(std::string("Screen/Panel/") + label);
        auto* l = t ? t->gameObject()->GetComponent<engine::ui::UILabel>() : nullptr;
        if (!l) return "<none>";
        // Columns keep all their lines; what shows is what comes before the blank ones.
        std::string text = l->text();
        while (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }
};

TEST_F(GameServicesMenu, TheLeaderboardsShowTheBestRowsAndThePlayersOwnRowBoardByBoard) {
    services.Games().ReportScore("DRIVER", 1200);
    // Lower than the score before it, so the board must keep 1200 as the player's best.
    services.Games().ReportScore("DRIVER", 700);
    services.Games().ReportScore("DISTANCE", 4321);
    Open();
    const auto& texts = *LocalizedStringBuilder::Instance();
    EXPECT_EQ(Text("GameServicesMenu/Services/LogIn/Label"), texts.SignOut());
    ASSERT_NE(Boards(), nullptr);
    EXPECT_FALSE(Boards()->IsOpen());
    Play("0 tap MainMenu/GameServicesMenu/Services/Leaderboards\n", 30);
    ASSERT_TRUE(Boards()->IsOpen());
    EXPECT_EQ(BoardText("Board"), "DRIVER   1/8");
    // A name from outside is shown in capitals and never as a colour tag.
    EXPECT_EQ(BoardText("FirstColumn"), "1. ZOË [[FF0000]   1200");
    EXPECT_EQ(BoardText("PlayerRow"), "1. ZOË [[FF0000]   1200");
    // Seven taps, ten frames apart, lead from board 1/8 to 8/8.
    Play(R"(
        0 tap Leaderboards/Screen/Panel/Next
        10 tap Leaderboards/Screen/Panel/Next
        20 tap Leaderboards/Screen/Panel/Next
        30 tap Leaderboards/Screen/Panel/Next
        40 tap Leaderboards/Screen/Panel/Next
        50 tap Leaderboards/Screen/Panel/Next
        60 tap Leaderboards/Screen/Panel/Next
    )", 70);
    EXPECT_EQ(BoardText("Board"), "DISTANCE   8/8");
    EXPECT_EQ(BoardText("FirstColumn"), "1. ZOË [[FF0000]   4321");
    // One step back reaches a board without scores, where both the column and the player's row
    // fall back to a dash.
    Play("0 tap Leaderboards/Screen/Panel/Previous\n", 10);
    EXPECT_EQ(BoardText("Board"), "COMBO   7/8");
    EXPECT_EQ(BoardText("FirstColumn"), "-") << "nothing posted yet";
    EXPECT_EQ(BoardText("PlayerRow"), "-");
    Play("0 tap Leaderboards/Screen/Panel/Close\n", 10);
    EXPECT_FALSE(Boards()->IsOpen());
    EXPECT_EQ(view->MenuState(), EMenuState::eGameServicesMenu) << "back on the panel";
}

TEST_F(GameServicesMenu, SigningOutRelabelsTheButtonAndAScreenWhileSignedOutSignsInFirst) {
    Open();
    const auto& texts = *LocalizedStringBuilder::Instance();
    // The service starts signed in, so the first tap on this button signs out.
    Play("0 tap MainMenu/GameServicesMenu/Services/LogIn\n", 10);
    EXPECT_EQ(Text("GameServicesMenu/Services/LogIn/Label"), texts.SignIn());
    EXPECT_FALSE(services.Games().IsAuthenticated());
    // The frames have to outlast the delayed sign-in, or the checks below would still see the
    // player signed out.
    Play("0 tap MainMenu/GameServicesMenu/Services/Leaderboards\n", 40);
    EXPECT_TRUE(services.Games().IsAuthenticated()) << "signed in again, 0.3 s after the tap";
    EXPECT_EQ(Text("GameServicesMenu/Services/LogIn/Label"), texts.SignOut());
    EXPECT_FALSE(Boards()->IsOpen()) << "the tap only signed in";
    // Now that the player is signed in, a tap on a service goes through to its screen.
    Play("0 tap MainMenu/GameServicesMenu/Services/Achievements\n", 40);
    EXPECT_TRUE(Node("GameServicesMenu/List")->activeInHierarchy()) << "the game's own achievement list";
}

}  // namespace
}  // namespace vd
