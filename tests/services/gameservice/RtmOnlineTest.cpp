/*
 * Runs real online game services against the duel server's node over an in-memory network, from
 * sign-in through matching, racing, rematch and leaving to boards and saved games. Tests act
 * through a player's manager or service, call Run to let packets travel, then read the events that
 * player recorded. Run drives server, clients and network clock together, so waits and timeouts
 * take simulated time only. Server and clients meet at one fixed address, and the store outlives a
 * stopped node, which lets tests restart the server and find the same accounts.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/net/MemoryNetwork.h"
#include "engine/testing/EngineFixture.h"
#include "multiplayer/gameservice/MessageFacade.h"
#include "multiplayer/gameservice/MultiplayerManager.h"
#include "netproto/ControlRecord.h"
#include "netproto/RtmDataManipulator.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "server/coord/LocalCoordinator.h"
#include "server/node/DuelNode.h"
#include "server/store/SqliteStore.h"
#include "services/gameservice/InstallKey.h"
#include "services/gameservice/RtmOnline.h"
#include "tests/services/gameservice/OnlinePlayer.h"
#include "tests/profile/ProfileFixture.h"

namespace vd {
namespace {

constexpr std::uint32_t kVariant = 65793;
// StartServer opens this same address each time, so players made before or after a restart need no
// other settings.
const engine::net::Address kServer{"server", 7777};

// Games on the duel server's node in one process: an in-memory network on the test's clock, so
// every run is the same. Each side has its game service, message facade and match manager.
class RtmOnlineTest : public ::testing::Test {
protected:
    using Side = testing::OnlinePlayer;

    void SetUp() override {
        // sodium_init gives 0 the first time and 1 when the library is already set up, as in later
        // tests of this process; only a negative value is a failure. The node's random source
        // needs it done first.
        ASSERT_GE(sodium_init(), 0);
        testing::StartOnEmptyStore();
        MultiplayerManager::SetOpponentCarWriter([](const std::string&) {});
        mFolder = std::filesystem::temp_directory_path() /
                  ("vd-rtmonline-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same seed and test name may have left, since an old
        // key or database would change which accounts exist. A missing folder is no error.
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder);
        StartServer();
    }
    void TearDown() override {
        // Players go before the node, so no client is left that could still use the server side or
        // the files removed below.
        mSides.clear();
        mNode.reset();
        MultiplayerManager::SetOpponentCarWriter({});
        std::filesystem::remove_all(mFolder);
    }

    // Call this only when no node is running, because it replaces the transport and the
    // coordinator that a live node was built on.
    void StartServer() {
        engine::net::SessionOptions options;
        options.maxPeers = 16;
        options.channels = netproto::kDuelChannelCount;
        mTransport = mNet.Open(kServer, options);
        // Opened once and kept through StopServer, so accounts survive a restart. The coordinator
        // is made anew, while the code counter lives in the fixture and goes on counting.
        if (!mStore) mStore = vdserver::SqliteStore::Open(mFolder / "server.db");
        mCoordinator = std::make_unique<vdserver::LocalCoordinator>([this] { return ++mCodes; });
        vdserver::DuelNode::Options nodeOptions;
        nodeOptions.random = [](std::uint8_t* out, std::size_t n) { randombytes_buf(out, n); };
        nodeOptions.unixNow = [] { return std::int64_t{1700000000}; };
        nodeOptions.log = [this](const std::string& line) { mLog.push_back(line); };
        mNode = std::make_unique<vdserver::DuelNode>(*mTransport, *mStore, *mCoordinator, nodeOptions);
    }
    void StopServer() {
        // The node was built on the transport, so it has to go first.
        mNode.reset();
        mTransport.reset();
    }

    Side& Player(const std::string& name, const std::string& keyName = {}, bool acceptInvites = false) {
        RtmOnline::Settings settings;
        settings.server = kServer;
        // The key file and not the player name decides the account. Passing another player's
        // keyName gives the same account under a new name, and a new keyName gives a new account
        // under an old name.
        settings.keyFile = mFolder / ((keyName.empty() ? name : keyName) + ".key");
        settings.playerName = name;
        settings.gameVersion = 115;
        settings.acceptInvites = acceptInvites;
        engine::net::SessionOptions options;
        options.channels = netproto::kDuelChannelCount;
        mSides.push_back(std::make_unique<Side>(
            settings,
            [this, options, name] {
                auto session = mNet.Open(std::nullopt, options);
                // Remembers the client's address by player name so that a test can change one link
                // alone. A second player of the same name replaces the entry.
                mAddressOf[name] = engine::net::MemoryNetwork::AddressOf(*session);
                return session;
            },
            [this] { return mNet.NowMs(); }));
        // The list holds pointers, so this reference stays good when more players are added.
        return *mSides.back();
    }

    Side& SignedIn(const std::string& name, const std::string& keyName = {}, bool acceptInvites = false) {
        Side& s = Player(name, keyName, acceptInvites);
        bool called = false;
        s.rtm->SignIn([&called, &s](bool ok) {
            called = true;
            s.events.push_back(ok ? "callback ok" : "callback failed");
        }, true);
        // Waits in steps of a quarter second, at most 40 of them or 10 s of game time, and stops
        // as soon as the callback has run.
        for (int i = 0; i < 40 && !called; ++i) Run(0.25);
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(called && s.rtm->IsAuthenticated()) << name;
        return s;
    }

    void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            mRun.Step(1);
            // The clients and the clock go on without a node, which is how a test lets a
            // connection time out. Run(11) is 660 frames of 16 ms, so 10.56 s pass on the network.
            if (mNode) {
                mNode->Poll(mNet.NowMs());
                mStore->Finish();
            }
            // Pumps every player made in the test, including those it no longer looks at, so an
            // earlier player stays connected beside a later one.
            for (auto& s : mSides) s->rtm->Pump();
            mNet.Advance(16);
        }
    }


    // Both sides into the room, set up and loaded.
    std::pair<Side*, Side*> Matched(const std::string& a = "alpha", const std::string& b = "beta") {
        Side& x = SignedIn(a);
        Side& y = SignedIn(b);
        x.match->CreateRoom(0);
        y.match->CreateRoom(0);
        // Loading comes last, after pairing and set-up, so waiting for it on both sides covers all
        // the steps before. It gives up after 10 s.
        for (int i = 0; i < 40 && (x.loads < 1 || y.loads < 1); ++i) Run(0.25);
        EXPECT_EQ(x.loads, 1);
        EXPECT_EQ(y.loads, 1);
        return {&x, &y};
    }
    // Ready, the stamped start, and car states up to the line (14 m each 0.1 s: a fast car).
    void StartAndDrive(const std::vector<Side*>& sides) {
        // Both must be ready before the server stamps the start, hence one loop over all sides for
        // each stage and not one loop per side.
        for (Side* s : sides) s->match->SendReady();
        Run(0.5);
        for (Side* s : sides) s->match->SendStartInfo();
        // The last step puts the cars at 210 x 14 = 2940 m after 21 s of game time. Tests send a
        // finish only after this drive.
        for (int step = 1; step <= 210; ++step) {
            netproto::PlayerState state;
            state.PositionZ = 14.0f * static_cast<float>(step);
            state.SpeedMs = 50;
            // Each player drives its own view, as a state for the other's view is not its to send.
            for (Side* s : sides) s->rtm->SendToAll(false, state, s->View());
            Run(0.1);
        }
    }

    static bool Has(const Side& s, const std::string& event) { return s.Has(event); }

    engine::testkit::EngineFixture mRun{1.0 / 60.0};
    // Declared above the transport and the players, whose sessions it opened, so it is destroyed
    // after them.
    engine::net::MemoryNetwork mNet{3};
    std::filesystem::path mFolder;
    std::unique_ptr<engine::net::DatagramSession> mTransport;
    std::unique_ptr<vdserver::SqliteStore> mStore;
    std::unique_ptr<vdserver::LocalCoordinator> mCoordinator;
    std::unique_ptr<vdserver::DuelNode> mNode;
    std::vector<std::unique_ptr<Side>> mSides;
    std::vector<std::string> mLog;
    std::uint32_t mCodes = 0;
    std::map<std::string, engine::net::Address> mAddressOf;
};

TEST_F(RtmOnlineTest, SignInCallsBackFirstThenRaisesTheEventAndKeepsTheAccountOfTheKey) {
    Side& a = SignedIn("alpha");
    EXPECT_EQ(a.events, (std::vector<std::string>{"callback ok", "signed in"}));
    EXPECT_EQ(a.rtm->PlayerName(), "alpha");
    const std::string account = a.rtm->AccountId();
    EXPECT_EQ(account.size(), 16u);
    // Masked to the permission bits and compared whole, so any right for group or others fails the
    // test as well as a missing one for the owner.
    EXPECT_EQ(std::filesystem::status(mFolder / "alpha.key").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // The same key after a restart of the server: the same account. Another key under the same
    // name: another account.
    StopServer();
    // Long enough without an answer for the client to notice by itself that the server is gone and
    // drop its sign-in.
    Run(11);
    EXPECT_FALSE(a.rtm->IsAuthenticated());
    StartServer();
    // A second player that reads the same alpha.key. The server finds its account in the store,
    // which was kept open over the restart.
    Side& again = SignedIn("alpha");
    EXPECT_EQ(again.rtm->AccountId(), account);
    Side& other = SignedIn("alpha", "other");
    EXPECT_NE(other.rtm->AccountId(), account);
}

TEST_F(RtmOnlineTest, NoServerFailsTheSignIn) {
    StopServer();
    Side& a = Player("alpha");
    a.rtm->SignIn([&a](bool ok) { a.events.push_back(ok ? "callback ok" : "callback failed"); }, true);
    // Covers 24 s of network time, so the client has given up by then. The callback still comes
    // before the event, as in a sign-in that works.
    Run(25);
    EXPECT_EQ(a.events, (std::vector<std::string>{"callback failed", "sign-in failed"}));
    EXPECT_FALSE(a.rtm->IsAuthenticated());
}

TEST_F(RtmOnlineTest, QuickMatchMakesOneRoomWithOneLeaderAndOneSeed) {
    Side& a = SignedIn("alpha");
    Side& b = SignedIn("beta");
    a.match->CreateRoom(0);
    b.match->CreateRoom(0);
    Run(1.5);
    ASSERT_TRUE(Has(a, "room") && Has(b, "room"));
    EXPECT_EQ(a.rtm->GetSortedParticipantIdList(), b.rtm->GetSortedParticipantIdList());
    ASSERT_EQ(a.rtm->GetSortedParticipantIdList().size(), 2u);
    EXPECT_EQ(a.rtm->ParticipantLeader()->Id, b.rtm->ParticipantLeader()->Id);
    EXPECT_NE(a.rtm->ParticipantLeader() == a.rtm->ParticipantSelf(), b.rtm->ParticipantLeader() == b.rtm->ParticipantSelf());
    EXPECT_EQ(a.loads, 1);
    EXPECT_EQ(b.loads, 1);
    // No seed source is set here, so the value is unknown and only its being the same on both
    // sides can be checked.
    EXPECT_EQ(a.match->ObviousRandomSeed, b.match->ObviousRandomSeed);
    EXPECT_EQ(a.rtm->GetParticipant(b.rtm->ParticipantSelf()->Id)->Name, "beta");
}

TEST_F(RtmOnlineTest, OnlyOneVariantMeetsAndACancelledSearchLeavesNoTicket) {
    Side& a = SignedIn("alpha");
    Side& b = SignedIn("beta");
    // Calls the service directly, since the variant cannot be chosen through the manager.
    a.rtm->QuickMatch1v1(kVariant);
    b.rtm->QuickMatch1v1(kVariant + 1);
    Run(1);
    EXPECT_FALSE(Has(a, "room") || Has(b, "room"));
    a.match->LeaveRoom();
    Run(0.5);
    EXPECT_TRUE(Has(a, "left"));
    Side& c = SignedIn("gamma");
    // Searches with the variant alpha gave up. If that ticket had stayed with the server, gamma
    // would be paired at once with a player who is not there.
    c.rtm->QuickMatch1v1(kVariant);
    Run(1);
    EXPECT_FALSE(Has(c, "room")) << "paired with a cancelled search";
    Side& d = SignedIn("delta");
    d.rtm->QuickMatch1v1(kVariant + 1);
    Run(1);
    // Beta has been searching since before alpha's cancel, so this pairing shows that the cancel
    // took away alpha's ticket only, and that the earlier searches failed for want of a partner.
    EXPECT_TRUE(Has(b, "room") && Has(d, "room"));
    EXPECT_FALSE(Has(a, "room"));
}

TEST_F(RtmOnlineTest, AnInvitationAcceptedDeclinedOrToNobody) {
    Side& a = SignedIn("alpha");
    Side& b = SignedIn("beta");
    a.rtm->SetInviteName("beta");
    a.match->CreateRoom(1);
    Run(0.5);
    EXPECT_TRUE(Has(b, "invited by alpha (asked)"));
    EXPECT_TRUE(Config::Game::Multiplayer::IsFriendRace);
    b.match->AcceptInvitation();
    Run(1.5);
    EXPECT_TRUE(Has(a, "room") && Has(b, "room"));
    EXPECT_EQ(a.loads, 1);
    a.match->LeaveRoom();
    b.match->LeaveRoom();
    Run(0.5);

    // Declined: the inviter's search fails and its manager leaves.
    a.events.clear();
    b.events.clear();
    // The invite name set at the start still holds, so beta is asked again without another
    // SetInviteName.
    a.match->CreateRoom(1);
    Run(0.5);
    ASSERT_TRUE(Has(b, "invited by alpha (asked)"));
    b.match->LeaveRoom();
    Run(0.5);
    // Alpha's test code asks for no leave here; "left" comes from its manager's reaction to the
    // failed search.
    EXPECT_EQ(a.events, (std::vector<std::string>{"no room", "left"}));
    EXPECT_TRUE(Has(b, "left"));

    // Nobody of that name signed in.
    a.events.clear();
    a.rtm->SetInviteName("nobody");
    a.match->CreateRoom(1);
    Run(0.5);
    EXPECT_EQ(a.events, (std::vector<std::string>{"no room", "left"}));
}

// The game stops waiting for the answer to a leave after a while; when that answer comes late it
// belongs to the room already left and must not end the search made since.
TEST_F(RtmOnlineTest, ALeaveAnsweredAfterTheGameStoppedWaitingLeavesTheNextSearchAlone) {
    Side& a = SignedIn("alpha");
    Side& b = SignedIn("beta");
    a.rtm->SetInviteName("beta");
    a.match->CreateRoom(1);
    Run(0.5);
    ASSERT_TRUE(Has(b, "invited by alpha (asked)"));
    a.events.clear();
    // Only packets from the server to alpha are slowed, by 3000 ms. Beta's refusal and alpha's own
    // leave still reach the server quickly.
    mNet.SetLink(kServer, mAddressOf.at("alpha"), {0.0, 3000, 0});
    b.match->LeaveRoom();  // declined: alpha's invitation fails and its manager leaves
    // 330 frames are 5.28 s on the network. The failure arrives after about 3 s and the answer to
    // the leave would need 3 s more, so "left" is already raised while that answer is under way.
    Run(5.5);              // the failure took 3 s, the leave's answer is still on its way
    ASSERT_EQ(a.events, (std::vector<std::string>{"no room", "left"}));
    mNet.SetLink(kServer, mAddressOf.at("alpha"), {});

    a.events.clear();
    a.rtm->SetInviteName("nobody");
    a.match->CreateRoom(1);
    // Carries the network from 5.28 s to 6.72 s, past the 6 s at which the old answer is due, so
    // it arrives during or after this second search. The list must still show one "no room" and
    // one "left".
    Run(1.5);
    EXPECT_EQ(a.events, (std::vector<std::string>{"no room", "left"}));
}

TEST_F(RtmOnlineTest, ARoomCodeBringsAFriendIn) {
    Side& a = SignedIn("alpha");
    Side& b = SignedIn("beta");
    std::string code;
    a.rtm->RoomCodeEvent.Subscribe([&code](const std::string& c) { code = c; });
    // Alpha has set no invite name, so the friend path opens a room that waits, and its code
    // arrives through the event subscribed above.
    a.match->CreateRoom(1);
    Run(0.5);
    ASSERT_EQ(code.size(), 6u);
    // Has to be set before CreateRoom(1), which then joins the room of that code instead of
    // opening another.
    b.rtm->SetJoinCode(code);
    b.match->CreateRoom(1);
    Run(1.5);
    EXPECT_TRUE(Has(a, "room") && Has(b, "room"));
    EXPECT_EQ(b.loads, 1);
}

TEST_F(RtmOnlineTest, LeavingMidRaceTellsTheOtherInTheDutyOrder) {
    auto [a, b] = Matched();
    StartAndDrive({a, b});
    a->match->LeaveRoom();
    EXPECT_FALSE(a->rtm->ParticipantSelf()->InRoom) << "out of the room before LeaveRoom returns";
    EXPECT_FALSE(Has(*a, "left")) << "left only when the server answers";
    Run(0.5);
    EXPECT_TRUE(Has(*a, "left"));
    // Only the last two events matter; sign-in, room and start come before them. The texts also
    // show the state at each moment: the participant is still in the room at the first event and
    // off the list at the second.
    const std::vector<std::string> tail(b->events.end() - 2, b->events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"participant gone, in room yes", "peers gone, known 1"}));
}

TEST_F(RtmOnlineTest, TheRefereeStampsTheStartAndOrdersTheFinishes) {
    auto [a, b] = Matched();
    std::vector<std::vector<RtmInterface::Finish>> ordersA, ordersB;
    a->rtm->FinishOrderEvent.Subscribe([&](const std::vector<RtmInterface::Finish>& o) { ordersA.push_back(o); });
    b->rtm->FinishOrderEvent.Subscribe([&](const std::vector<RtmInterface::Finish>& o) { ordersB.push_back(o); });
    a->match->SendReady();
    Run(0.5);
    // One ready player is not enough; the start is stamped only when the second is ready too.
    EXPECT_FALSE(Has(*a, "start"));
    b->match->SendReady();
    Run(0.5);
    EXPECT_TRUE(Has(*a, "start") && Has(*b, "start"));
    StartAndDrive({a, b});
    // B's finish reaches the server first, although A's time is the better one.
    b->match->SendFinishInfo(99.0f);
    Run(0.2);
    a->match->SendFinishInfo(95.5f);
    Run(0.5);
    // Each finish sends the whole order so far to both sides: first a list with B alone, then one
    // with B and A. A stands second in spite of 95.5 against 99.0, because arrival at the server
    // decides and not the time a client reports.
    ASSERT_EQ(ordersA.size(), 2u);
    ASSERT_EQ(ordersB.size(), 2u);
    EXPECT_EQ(ordersA[0].size(), 1u);
    EXPECT_EQ(ordersA[0][0].participantId, b->rtm->ParticipantSelf()->Id);
    EXPECT_EQ(ordersB[1][1].participantId, a->rtm->ParticipantSelf()->Id);
    EXPECT_FLOAT_EQ(ordersB[1][1].time, 95.5f);
}

TEST_F(RtmOnlineTest, ARematchAskedByOneSideLoadsNothingAndByBothLoadsOneNewSeed) {
    auto [a, b] = Matched();
    StartAndDrive({a, b});
    a->match->SendFinishInfo(95.5f);
    b->match->SendFinishInfo(99.0f);
    Run(0.5);
    // Set after the first race, so only the rematch can draw 17. Both sides get it because either
    // may be the leader.
    a->match->SetSeedSource([] { return 17; });
    b->match->SetSeedSource([] { return 17; });
    a->match->SendRaceAgain();
    // A full second with one ask only: neither side may load again before the other has asked as
    // well.
    Run(1);
    EXPECT_EQ(a->loads, 1);
    EXPECT_EQ(b->loads, 1);
    b->match->SendRaceAgain();
    Run(0.2);
    // Each side sets up again once it has both asks (as the race controller does).
    for (Side* s : {a, b}) s->match->SendRoomSetup();
    Run(1.5);
    EXPECT_EQ(a->loads, 2);
    EXPECT_EQ(b->loads, 2);
    EXPECT_EQ(a->match->ObviousRandomSeed, 17);
    EXPECT_EQ(b->match->ObviousRandomSeed, 17);
}

TEST_F(RtmOnlineTest, TwentyPercentLossKeepsEveryReliableOrder) {
    // Set before the players exist, so sign-in, pairing and set-up have to get through the same
    // loss as the race.
    mNet.SetDefaultLink({0.2, 20, 100});
    auto [a, b] = Matched();
    // The numbers are labels these handlers give to the three messages, so the order of arrival
    // can be compared as one list.
    std::vector<int> kindsAtB;
    b->messages->VersionInfoArrived.Subscribe([&](int) { kindsAtB.push_back(8); });
    b->messages->RoomSetupArrived.Subscribe([&](int) { kindsAtB.push_back(1); });
    b->messages->OpponentRaceAgain.Subscribe([&] { kindsAtB.push_back(7); });
    kindsAtB.clear();
    StartAndDrive({a, b});
    a->match->SendFinishInfo(95.5f);
    b->match->SendFinishInfo(99.0f);
    Run(2);
    a->match->SendRaceAgain();
    b->match->SendRaceAgain();
    Run(2);
    for (Side* s : {a, b}) s->match->SendRoomSetup();
    Run(4);
    // Comparing the whole list checks the order and also that nothing sent again was delivered
    // twice: the ask for a rematch, then version and set-up from alpha's SendRoomSetup.
    EXPECT_EQ(kindsAtB, (std::vector<int>{7, 8, 1}));
    EXPECT_EQ(a->loads, 2);
    EXPECT_EQ(b->loads, 2);
    EXPECT_FALSE(Has(*a, "left") || Has(*b, "left") || Has(*a, "peers gone, known 1"));
}

TEST_F(RtmOnlineTest, TheServerGoneLeavesTheRoomOnBothSides) {
    auto [a, b] = Matched();
    StopServer();
    Run(11);
    // Neither player asked to leave. The lost connection alone must end the room and raise "left",
    // or a game would wait in it for ever.
    EXPECT_TRUE(Has(*a, "left"));
    EXPECT_TRUE(Has(*b, "left"));
    EXPECT_FALSE(a->rtm->IsAuthenticated());
}

TEST_F(RtmOnlineTest, TheMultiplayerBoardCountsTheServersRecordsNotTheClientsReport) {
    auto [a, b] = Matched();
    StartAndDrive({a, b});
    a->match->SendFinishInfo(95.5f);
    // Alpha alone finishes, so the server has one win to record, and beta's leaving later must not
    // give beta one.
    Run(0.5);
    // Both reports must have no effect on this board, which shows alpha with 1 from the server's
    // own record. DRIVER does take reports and keeps the better, 1200 over 700.
    a->rtm->ReportScore("MULTIPLAYER", 9999);
    b->rtm->ReportScore("MULTIPLAYER", 9999);
    a->rtm->ReportScore("DRIVER", 1200);
    a->rtm->ReportScore("DRIVER", 700);
    a->match->LeaveRoom();
    b->match->LeaveRoom();
    Run(0.5);
    int screens = 0;
    b->rtm->ScreenRequested.Subscribe([&screens](RtmInterface::Screen) { ++screens; });
    b->rtm->ShowLeaderboardUI();
    Run(0.5);
    // The request for a screen comes once for one ShowLeaderboardUI; by then the boards are there
    // to be read.
    EXPECT_EQ(screens, 1);
    const auto boards = b->rtm->Leaderboards(50);
    auto board = [&boards](const std::string& key) {
        // The result of the search is used unchecked, so ask only for keys that are known to be in
        // the list.
        return *std::find_if(boards.begin(), boards.end(), [&](const auto& x) { return x.key == key; });
    };
    const auto multiplayer = board("MULTIPLAYER");
    ASSERT_EQ(multiplayer.top.size(), 1u);
    EXPECT_EQ(multiplayer.top[0].playerName, "alpha");
    EXPECT_EQ(multiplayer.top[0].value, 1);
    EXPECT_FALSE(multiplayer.player) << "beta won nothing";
    const auto driver = board("DRIVER");
    ASSERT_EQ(driver.top.size(), 1u);
    EXPECT_EQ(driver.top[0].value, 1200);
}

TEST_F(RtmOnlineTest, ASavedGameWrittenByOneGameLoadsInAnotherOfTheSameAccount) {
    Side& a = SignedIn("alpha");
    // No save yet: no summary, "success" (the dialog then saves at once).
    std::optional<std::string> status;
    RtmInterface::SavedGameSummary summary;
    a.rtm->ShowSaveGameUI([&](RtmInterface::SavedGameSummary s, std::string st) {
        summary = std::move(s);
        status = std::move(st);
    });
    Run(0.3);
    EXPECT_EQ(status, "success");
    EXPECT_FALSE(summary);

    PlayerData::Instance().SetCash(5000);
    PlayerData::Instance().SetGold(7);
    const auto bytes = PlayerData::Instance().GetSaveGameData();
    std::optional<bool> stored;
    a.rtm->SaveGame(bytes, "Cash : 5000, Gold : 7, Num of Cars : 0", nullptr, [&](bool ok) { stored = ok; });
    Run(0.3);
    EXPECT_EQ(stored, true);
    std::optional<bool> tooBig;
    a.rtm->SaveGame(std::vector<std::uint8_t>(200 * 1024, 1), "", nullptr, [&](bool ok) { tooBig = ok; });
    // Checked without a Run in between, so the 204800 bytes are refused by the client itself
    // before anything could travel to the server.
    EXPECT_EQ(tooBig, false);

    // A different player name with alpha's key file, so it is the same account seen from a second
    // game.
    Side& again = SignedIn("alpha 2", "alpha");
    status.reset();
    again.rtm->ShowSaveGameUI([&](RtmInterface::SavedGameSummary s, std::string st) {
        summary = std::move(s);
        status = std::move(st);
    });
    Run(0.3);
    ASSERT_EQ(status, "success");
    ASSERT_TRUE(summary);
    EXPECT_EQ((*summary)[0], "5000");
    EXPECT_EQ((*summary)[1], "7");
    RtmInterface::SavedBytes loaded;
    // Answers with no Run before the check, so the bytes must already be with the client from the
    // summary fetched above.
    again.rtm->LoadGameData([&](RtmInterface::SavedBytes b) { loaded = std::move(b); });
    EXPECT_EQ(loaded, bytes);

    // A save that does not parse is never "no save" (the dialog would overwrite it).
    again.rtm->SaveGame({1, 2, 3}, "", nullptr, {});
    Run(0.3);
    status.reset();
    again.rtm->ShowSaveGameUI([&](RtmInterface::SavedGameSummary, std::string st) { status = std::move(st); });
    Run(0.3);
    ASSERT_TRUE(status);
    EXPECT_NE(*status, "success");
}

}  // namespace
}  // namespace vd
