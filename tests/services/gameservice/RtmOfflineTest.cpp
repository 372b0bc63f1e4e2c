/*
 * Checks the game service that works without a server: signing in a local player, keeping scores
 * and the saved game on disk, and refusing to find a match. A restart of the game is played by
 * destroying one service and making another over the same temporary folder. Sign-in, score and
 * save calls answer before they return, while the results of a search or a leave are raised by
 * Pump.
 */
#include "services/gameservice/RtmOffline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <string>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "profile/PlayerData.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/profile/ProfileFixture.h"

namespace vd {
namespace {

class RtmOfflineTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::StartOnEmptyStore();
        // The data folder is one setting for the whole process, so the old path is read before it
        // is replaced and given back in TearDown. An empty path means there was none to restore.
        previous = engine::DataFolder::Path();
        ASSERT_TRUE(engine::DataFolder::SetPath(folder.Path()));
    }
    void TearDown() override {
        if (!previous.empty()) engine::DataFolder::SetPath(previous);
    }
    // The service as one run of the game makes it.
    std::unique_ptr<RtmOffline> Run(const char* player = "zoë") {
        // Every call opens the same preferences.db, so what one service stored is there for the
        // next. The default name has a letter outside ASCII, which the boards must hand back
        // unchanged.
        auto rtm = std::make_unique<RtmOffline>(folder.Path() / "preferences.db");
        rtm->SetLocalPlayer(player);
        rtm->Initialize();
        rtm->SignIn({}, true);
        return rtm;
    }
    // Relies on the callback running before ShowSaveGameUI returns, since it writes to a local
    // variable that is returned straight after.
    RtmInterface::SavedGameSummary Summary(RtmOffline& rtm, std::string& status) {
        RtmInterface::SavedGameSummary summary;
        rtm.ShowSaveGameUI([&](RtmInterface::SavedGameSummary s, std::string st) {
            summary = std::move(s);
            status = std::move(st);
        });
        return summary;
    }

    engine::testing::TempFolder folder;
    std::filesystem::path previous;
};

TEST_F(RtmOfflineTest, SignsInTheLocalPlayerCallbackFirstThenTheEvent) {
    RtmOffline rtm;
    rtm.SetLocalPlayer("ada");
    rtm.Initialize();
    std::vector<std::string> order;
    rtm.OnAuthenticatedEvent.Subscribe([&](bool ok) { order.push_back(ok ? "event ok" : "event no"); });
    rtm.SignIn([&](bool ok) { order.push_back(ok ? "callback ok" : "callback no"); }, false);
    EXPECT_EQ(order, (std::vector<std::string>{"callback ok", "event ok"}));
    EXPECT_EQ(rtm.PlayerName(), "ada");
    // With no local player the sign-in fails and the name becomes empty, even though "ada" was
    // signed in just before.
    rtm.SetLocalPlayer(std::nullopt);
    rtm.SignIn({}, true);
    EXPECT_FALSE(rtm.IsAuthenticated());
    EXPECT_EQ(rtm.PlayerName(), "");
}

TEST_F(RtmOfflineTest, BoardsKeepTheBestValueAcrossARestart) {
    {
        auto rtm = Run();
        rtm->ReportScore("DRIVER", 1200);
        rtm->ReportScore("DRIVER", 800);  // worse: kept out
        rtm->ReportScore("DISTANCE", 3100);
        rtm->ReportScore("NOT_A_BOARD", 5);  // no id: posts nothing
    }
    auto rtm = Run();
    rtm->ReportScore("COMBO", 7);
    const auto boards = rtm->Leaderboards(50);
    // Boards without a score are listed too, so the map below collects only those where the player
    // has an entry: COMBO from this run, the other two from the run before.
    ASSERT_EQ(boards.size(), 8u);
    std::map<std::string, std::int64_t> best;
    for (const auto& board : boards) {
        EXPECT_LE(board.top.size(), 1u) << board.key;
        if (board.player) best[board.key] = board.player->value;
    }
    EXPECT_EQ(best, (std::map<std::string, std::int64_t>{{"COMBO", 7}, {"DISTANCE", 3100}, {"DRIVER", 1200}}));
    const auto driver = std::find_if(boards.begin(), boards.end(), [](const auto& b) { return b.key == "DRIVER"; });
    ASSERT_EQ(driver->top.size(), 1u);
    EXPECT_EQ(driver->top[0].playerName, "zoë");
    EXPECT_TRUE(driver->top[0].isPlayer);
    EXPECT_EQ(driver->top[0].rank, 1);
}

TEST_F(RtmOfflineTest, TheSavedGameRoundTripsBetweenRunsAndABadOneIsRefused) {
    PlayerData& player = PlayerData::Instance();
    player.SetCash(4321);
    player.SetGold(9);
    const auto bytes = player.GetSaveGameData();
    {
        auto rtm = Run();
        std::string status;
        EXPECT_FALSE(Summary(*rtm, status)) << "no saved game yet";
        // An absent save is reported as "success" with an empty summary, which keeps it apart from
        // a save that is there but cannot be used.
        EXPECT_EQ(status, "success");
        bool ok = false;
        rtm->SaveGame(bytes, "Cash : 4321", nullptr, [&](bool r) { ok = r; });
        EXPECT_TRUE(ok);
        // One byte over the limit. ok is still true from the save before, so reading false proves
        // that this callback ran and refused.
        rtm->SaveGame(std::vector<std::uint8_t>(RtmOffline::kMaxSavedGameBytes + 1, 'a'), "", nullptr,
                      [&](bool r) { ok = r; });
        EXPECT_FALSE(ok) << "over 1 MiB";
    }
    auto rtm = Run();
    std::string status;
    const auto summary = Summary(*rtm, status);
    EXPECT_EQ(status, "success");
    ASSERT_TRUE(summary);
    EXPECT_EQ((*summary)[0], "4321");
    EXPECT_EQ((*summary)[1], "9");
    RtmInterface::SavedBytes loaded;
    rtm->LoadGameData([&](RtmInterface::SavedBytes b) { loaded = std::move(b); });
    EXPECT_EQ(loaded, bytes);

    const auto file = folder.Path() / RtmOffline::kSavedGameFileName;
    // Written straight to the file, past the size check in SaveGame, so that reading has to refuse
    // both the content that does not parse and the length over the limit.
    for (const std::string& bad : {std::string("abc"), std::string(RtmOffline::kMaxSavedGameBytes + 2, 'a')}) {
        engine::testing::WriteFile(file, bad);
        EXPECT_FALSE(Summary(*rtm, status));
        EXPECT_NE(status, "success") << bad.size();
        // loaded still holds the good bytes on the first pass, so finding it empty shows that the
        // callback delivered nothing and did not merely stay silent.
        rtm->LoadGameData([&](RtmInterface::SavedBytes b) { loaded = std::move(b); });
        EXPECT_FALSE(loaded);
        EXPECT_EQ(engine::testing::ReadFile(file), bad) << "left as it is";
    }
}

TEST_F(RtmOfflineTest, ASearchFailsAtTheNextFrameAndLeavingAnswersOnlyWhatWasAsked) {
    auto rtm = Run();
    std::vector<std::string> events;
    rtm->RoomConnectedEvent.Subscribe([&](bool ok) { events.push_back(ok ? "connected" : "failed"); });
    rtm->LeftRoomEvent.Subscribe([&] { events.push_back("left"); });
    // Nothing has been asked for yet, so this leave must raise no event. The final list would hold
    // a second "left" if it did.
    rtm->LeaveRoom();
    rtm->QuickMatch1v1(65793);
    EXPECT_TRUE(events.empty());
    // The search reports its failure here and not inside QuickMatch1v1. The leave that follows is
    // answered because a search was made.
    rtm->Pump();
    rtm->LeaveRoom();
    rtm->Pump();
    EXPECT_EQ(events, (std::vector<std::string>{"failed", "left"}));
}

}  // namespace
}  // namespace vd
