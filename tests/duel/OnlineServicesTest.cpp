/*
 * Checks what the server keeps for an account: its identity across a restart, its scores and its
 * saved game. The account follows the key file and not the player's name, so the tests choose
 * keyName to make two sides the same player or different ones. Answers that come through a
 * callback or an event are pumped for with RunUntil before they are read.
 */
#include "duel/OnlineFixture.h"

#include "profile/PlayerData.h"

namespace vd::duel {
namespace {

using OnlineServices = OnlineFixture;

TEST_F(OnlineServices, TheSameKeyIsTheSameAccountAfterARestartAndAnotherKeyAnother) {
    const std::string account = SignedIn("alpha").rtm->AccountId();
    // Only the connections go: the key file and the server's data folder stay on disk, and the
    // second sign-in depends on both.
    mSides.clear();
    ASSERT_EQ(mServer->Stop(), 0);
    StartServer();
    EXPECT_EQ(SignedIn("alpha").rtm->AccountId(), account);
    // The same name with another.key in place of alpha.key.
    EXPECT_NE(SignedIn("alpha", "another").rtm->AccountId(), account);
}

TEST_F(OnlineServices, ClientReportsOfMultiplayerWinsDoNotMoveTheBoard) {
    Side& a = SignedIn("alpha");
    a.rtm->ReportScore("MULTIPLAYER", 9999);
    // The control: this score must reach its board, which shows that reports arrive while the one
    // for MULTIPLAYER has no effect.
    a.rtm->ReportScore("DISTANCE", 4200);
    Run(0.3);
    bool shown = false;
    a.rtm->ScreenRequested.Subscribe([&shown](RtmInterface::Screen) { shown = true; });
    a.rtm->ShowLeaderboardUI();
    ASSERT_TRUE(RunUntil([&] { return shown; }, 5));
    for (const auto& board : a.rtm->Leaderboards(50)) {
        if (board.key == "MULTIPLAYER") {
            EXPECT_TRUE(board.top.empty());
        }
        if (board.key == "DISTANCE") {
            ASSERT_EQ(board.top.size(), 1u);
            EXPECT_EQ(board.top[0].value, 4200);
        }
    }
}

// Two games of one install (the same key file), one after the other, each with its own
// connection: what the first saved, the second loads.
TEST_F(OnlineServices, ASaveWrittenByOneGameLoadsInAnotherOfTheSameAccount) {
    PlayerData::Instance().SetCash(6100);
    PlayerData::Instance().SetGold(3);
    const auto bytes = PlayerData::Instance().GetSaveGameData();
    {
        Side& first = SignedIn("alpha");
        std::optional<bool> ok;
        first.rtm->SaveGame(bytes, "Cash : 6100, Gold : 3, Num of Cars : 1", nullptr, [&](bool r) { ok = r; });
        ASSERT_TRUE(RunUntil([&] { return ok.has_value(); }, 5));
        EXPECT_TRUE(*ok);
        std::optional<bool> tooBig;
        first.rtm->SaveGame(std::vector<std::uint8_t>(200 * 1024, 1), "", nullptr, [&](bool r) { tooBig = r; });
        // Read without pumping: 200 * 1024 = 204800 bytes are refused inside the SaveGame call
        // itself.
        EXPECT_EQ(tooBig, false);
        // Closes the first game's connection before the second signs in; `first` must not be used
        // after this.
        mSides.clear();
    }
    // A new name on alpha.key, hence the same account.
    Side& second = SignedIn("alpha on another run", "alpha");
    std::optional<std::string> status;
    RtmInterface::SavedGameSummary summary;
    second.rtm->ShowSaveGameUI([&](RtmInterface::SavedGameSummary s, std::string st) {
        summary = std::move(s);
        status = std::move(st);
    });
    ASSERT_TRUE(RunUntil([&] { return status.has_value(); }, 5));
    EXPECT_EQ(*status, "success");
    ASSERT_TRUE(summary);
    EXPECT_EQ((*summary)[0], "6100");
    RtmInterface::SavedBytes loaded;
    second.rtm->LoadGameData([&](RtmInterface::SavedBytes b) { loaded = std::move(b); });
    // No pumping here either: after ShowSaveGameUI has answered, LoadGameData is expected to call
    // back before it returns.
    EXPECT_EQ(loaded, bytes);
}

}  // namespace
}  // namespace vd::duel
