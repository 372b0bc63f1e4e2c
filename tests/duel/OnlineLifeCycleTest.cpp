/*
 * Takes two or more game services through the life of a room: matching, invitations, leaving, a
 * killed server, and a rematch under loss. The tests drive the sides through match and rtm, then
 * pump with RunUntil until the recorded events or the load counts show that a step is done. A
 * later step relies on that wait, since messages cross a socket. Where something must not happen,
 * a fixed Run gives it time to show up first.
 */
#include "duel/OnlineFixture.h"

#include <csignal>

#include "netproto/RtmDataManipulator.h"

namespace vd::duel {
namespace {

// Used only for telling searches apart: the tests pair it with kVariant + 1, which must not match
// it.
constexpr std::uint32_t kVariant = 65793;

using OnlineLifeCycle = OnlineFixture;

TEST_F(OnlineLifeCycle, QuickMatchThenALeaveMidRaceInTheDutyOrder) {
    Side& a = SignedIn("alpha");
    Side& b = SignedIn("beta");
    a.match->CreateRoom(0);
    b.match->CreateRoom(0);
    ASSERT_TRUE(RunUntil([&] { return a.loads == 1 && b.loads == 1; }, 10)) << mServer->Log();
    EXPECT_EQ(a.rtm->GetSortedParticipantIdList(), b.rtm->GetSortedParticipantIdList());
    EXPECT_EQ(a.rtm->ParticipantLeader()->Id, b.rtm->ParticipantLeader()->Id);
    // The two comparisons differ only when exactly one side sees itself as the leader.
    EXPECT_NE(a.rtm->ParticipantLeader() == a.rtm->ParticipantSelf(), b.rtm->ParticipantLeader() == b.rtm->ParticipantSelf());
    EXPECT_EQ(a.match->ObviousRandomSeed, b.match->ObviousRandomSeed);

    a.match->SendReady();
    b.match->SendReady();
    ASSERT_TRUE(RunUntil([&] { return Has(a, "start") && Has(b, "start"); }, 5));
    a.match->SendStartInfo();
    b.match->SendStartInfo();
    Run(0.3);
    a.match->LeaveRoom();
    // The leaver's own flag drops within the call, before any pumping; the "left" event is waited
    // for below.
    EXPECT_FALSE(a.rtm->ParticipantSelf()->InRoom);
    ASSERT_TRUE(RunUntil([&] { return Has(a, "left") && Has(b, "peers gone, known 1"); }, 5));
    // Order matters here: the single departure is reported before the loss of all peers.
    const std::vector<std::string> tail(b.events.end() - 2, b.events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"participant gone, in room yes", "peers gone, known 1"}));
}

TEST_F(OnlineLifeCycle, VariantsThatDifferNeverMeetAndACancelledSearchIsGone) {
    Side& a = SignedIn("alpha");
    Side& b = SignedIn("beta");
    a.rtm->QuickMatch1v1(kVariant);
    b.rtm->QuickMatch1v1(kVariant + 1);
    Run(0.5);
    // Cancels the search for kVariant, so gamma, asking for the same variant later, must find
    // nobody.
    a.match->LeaveRoom();
    ASSERT_TRUE(RunUntil([&] { return Has(a, "left"); }, 5));
    Side& c = SignedIn("gamma");
    c.rtm->QuickMatch1v1(kVariant);
    Side& d = SignedIn("delta");
    d.rtm->QuickMatch1v1(kVariant + 1);
    // beta and delta share kVariant + 1 and do meet, which shows that matching works while gamma
    // stays alone. The 0.3 s after it gives a wrong room time to appear.
    ASSERT_TRUE(RunUntil([&] { return Has(b, "room") && Has(d, "room"); }, 5));
    Run(0.3);
    EXPECT_FALSE(Has(a, "room"));
    EXPECT_FALSE(Has(c, "room")) << "met the cancelled search";
}

TEST_F(OnlineLifeCycle, InvitationsAcceptedDeclinedAndToSomeoneOffline) {
    Side& a = SignedIn("alpha");
    Side& b = SignedIn("beta");
    a.rtm->SetInviteName("beta");
    a.match->CreateRoom(1);
    ASSERT_TRUE(RunUntil([&] { return Has(b, "invited by alpha (asked)"); }, 5));
    b.match->AcceptInvitation();
    ASSERT_TRUE(RunUntil([&] { return a.loads == 1 && b.loads == 1; }, 10));
    a.match->LeaveRoom();
    b.match->LeaveRoom();
    ASSERT_TRUE(RunUntil([&] { return Has(a, "left") && Has(b, "left"); }, 5));

    // Has looks through everything recorded, so the "left" and "invited" events of the first round
    // would satisfy the next waits at once.
    a.events.clear();
    b.events.clear();
    a.match->CreateRoom(1);
    ASSERT_TRUE(RunUntil([&] { return Has(b, "invited by alpha (asked)"); }, 5));
    // Leaving with the invitation unanswered is how beta declines; alpha then gets "no room"
    // before "left", the same pair as for an invited player who is offline.
    b.match->LeaveRoom();
    ASSERT_TRUE(RunUntil([&] { return Has(a, "left"); }, 5));
    EXPECT_EQ(a.events, (std::vector<std::string>{"no room", "left"}));

    a.events.clear();
    a.rtm->SetInviteName("gamma");  // not signed in
    a.match->CreateRoom(1);
    ASSERT_TRUE(RunUntil([&] { return Has(a, "left"); }, 5));
    EXPECT_EQ(a.events, (std::vector<std::string>{"no room", "left"}));
}

TEST_F(OnlineLifeCycle, TheServerKilledLeavesBothRoomsWithinTenSecondsOfSilence) {
    Side& a = SignedIn("alpha");
    Side& b = SignedIn("beta");
    a.match->CreateRoom(0);
    b.match->CreateRoom(0);
    ASSERT_TRUE(RunUntil([&] { return a.loads == 1 && b.loads == 1; }, 10));
    mServer->Kill();
    const auto killed = std::chrono::steady_clock::now();
    // The wait allows 15 s, more than the 12 s checked next, so a slow exit is reported as a time
    // and not as a missing event.
    ASSERT_TRUE(RunUntil([&] { return Has(a, "left") && Has(b, "left"); }, 15));
    EXPECT_LT(std::chrono::steady_clock::now() - killed, std::chrono::seconds(12));
    EXPECT_FALSE(a.rtm->IsAuthenticated());
    // Without this TearDown would stop the killed process and expect an exit status of 0.
    mServer.reset();
}

// Under 20 % loss of everything the games receive: the set-up's order holds, the whole duel is
// refereed (stamp, finishes), and a rematch asked by one side loads nothing until both ask.
TEST_F(OnlineLifeCycle, ADuelAndItsRematchUnderTwentyPercentLoss) {
    Side& a = SignedIn("alpha", {}, 0.2);
    Side& b = SignedIn("beta", {}, 0.2);
    // Records the order in which beta receives messages: 8 for version info, 1 for room setup, 7
    // for a request to race again.
    std::vector<int> kinds;
    b.messages->VersionInfoArrived.Subscribe([&](int) { kinds.push_back(8); });
    b.messages->RoomSetupArrived.Subscribe([&](int) { kinds.push_back(1); });
    b.messages->OpponentRaceAgain.Subscribe([&] { kinds.push_back(7); });
    std::vector<std::vector<RtmInterface::Finish>> orders;
    a.rtm->FinishOrderEvent.Subscribe([&](const std::vector<RtmInterface::Finish>& o) { orders.push_back(o); });
    a.match->CreateRoom(0);
    b.match->CreateRoom(0);
    ASSERT_TRUE(RunUntil([&] { return a.loads == 1 && b.loads == 1; }, 15)) << mServer->Log();
    a.match->SendReady();
    b.match->SendReady();
    ASSERT_TRUE(RunUntil([&] { return Has(a, "start") && Has(b, "start"); }, 10));
    a.match->SendStartInfo();
    b.match->SendStartInfo();
    // To the line at 145 m/s, ten states a second.
    for (int step = 1; step <= 200; ++step) {
        // The last of the 200 steps puts both at 14.5 * 200 = 2900 m, after about 20 s of pumping.
        netproto::PlayerState state;
        state.PositionZ = 14.5f * static_cast<float>(step);
        state.SpeedMs = 50;
        for (Side* s : {&a, &b}) s->rtm->SendToAll(false, state, ViewOf(*s));
        Run(0.1);
    }
    a.match->SendFinishInfo(95.5f);
    ASSERT_TRUE(RunUntil([&] { return !orders.empty(); }, 10)) << mServer->Log();
    // beta has not sent its finish yet, so the first order must already arrive with alpha at its
    // head.
    EXPECT_EQ(orders[0][0].participantId, a.rtm->ParticipantSelf()->Id);
    b.match->SendFinishInfo(99.0f);
    // Both sources give 9, so the seed checked at the end is the same whichever side's source is
    // used.
    a.match->SetSeedSource([] { return 9; });
    b.match->SetSeedSource([] { return 9; });
    a.match->SendRaceAgain();
    // Long enough for a rematch asked by alpha alone to load by mistake; both counts must still be
    // 1.
    Run(1.5);
    EXPECT_EQ(b.loads, 1);
    EXPECT_EQ(a.loads, 1);
    b.match->SendRaceAgain();
    // The first set-up left two entries, 8 and 1, so the third is alpha's request to race again.
    ASSERT_TRUE(RunUntil([&] { return kinds.size() >= 3; }, 10));
    for (Side* s : {&a, &b}) s->match->SendRoomSetup();
    ASSERT_TRUE(RunUntil([&] { return a.loads == 2 && b.loads == 2; }, 15)) << mServer->Log();
    EXPECT_EQ(a.match->ObviousRandomSeed, 9);
    EXPECT_EQ(b.match->ObviousRandomSeed, 9);
    // Version info comes before room setup in both rounds, and each arrives once per round even
    // though both sides call SendRoomSetup and messages are lost.
    EXPECT_EQ(kinds, (std::vector<int>{8, 1, 7, 8, 1}));
    EXPECT_FALSE(Has(a, "left") || Has(b, "left") || Has(a, "peers gone, known 1") || Has(b, "peers gone, known 1"));
}

}  // namespace
}  // namespace vd::duel
