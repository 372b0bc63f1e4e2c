/*
 * Runs a whole node against test clients on an in-memory network and checks sign-in, kicks,
 * matchmaking and the forwarding of frames. Clients send control records or game frames, Step or
 * Until lets the network's time pass, and the results are read from the last record of a type, the
 * received frames, the node's refusal counters or its log. The counters add up over a test, so
 * later checks expect the sum so far.
 */
#include "server/ServerFixture.h"

namespace vdserver::testing {
namespace {

using namespace netproto;

using DuelNodeTest = ServerFixture;

TEST_F(DuelNodeTest, SignInBindsAnAccountToTheKeyOnFirstUse) {
    DuelTestClient& a = SignedIn("alpha");
    ASSERT_TRUE(a.Account());
    EXPECT_TRUE(ControlCodec::IsId(a.Account()->account));
    EXPECT_EQ(a.Account()->name, "alpha");
    EXPECT_TRUE(LogHas("signed in with a new account"));

    // The same key again (a second process of the same install), under a new name: the same
    // account, renamed. Another key with the same name: another account.
    DuelTestClient& same = *mClients.emplace_back(std::make_unique<DuelTestClient>(
        mNet.Open(std::nullopt, {1, kDuelChannelCount}), "alpha2", a.SecretKey()));
    // This client is built by hand because it needs a's secret key, so connecting, waiting and
    // signing in are spelled out here too.
    same.Connect(kServer);
    Step(50);
    same.SignIn();
    ASSERT_TRUE(Until([&] { return same.Account().has_value(); }));
    EXPECT_EQ(same.Account()->account, a.Account()->account);
    EXPECT_EQ(same.Account()->name, "alpha2");

    DuelTestClient& other = SignedIn("alpha");
    EXPECT_NE(other.Account()->account, a.Account()->account);
}

TEST_F(DuelNodeTest, ABadSignatureIsRefusedAndNothingElseWorksBeforeSignIn) {
    DuelTestClient& c = Client("mallory");
    Step(50);
    c.SetSignWrongly(true);
    c.SignIn();
    ASSERT_TRUE(Until([&] { return c.Last<SignInRefused>() != nullptr; }));
    EXPECT_EQ(c.Last<SignInRefused>()->reason, SignInRefused::Reason::BadSignature);
    EXPECT_FALSE(c.Account());

    // The two sends land in different counters: a control record before sign-in is NotSignedIn,
    // while a game frame is NoRoom because the session has no room to forward it to.
    c.Send(QuickMatch{65793});
    c.SendFrame(0, FrameOf(ReadyInfo{}));
    Step(100);
    EXPECT_EQ(mNode->Refused(Refusal::NotSignedIn), 1u);
    EXPECT_EQ(mNode->Refused(Refusal::NoRoom), 1u);
    EXPECT_EQ(mNode->Rooms(), 0u);

    // A second try with a good signature signs in.
    c.SetSignWrongly(false);
    c.SignIn();
    EXPECT_TRUE(Until([&] { return c.Account().has_value(); }));
}

TEST_F(DuelNodeTest, ControlRecordsOutOfOrderAreRefusedAndAnotherIdentityIsKicked) {
    DuelTestClient& a = SignedIn("alpha");
    a.Send(Auth{});                       // no challenge pending
    a.Send(RoomConnected{false, "", {}});  // a server's record
    Step(100);
    EXPECT_EQ(mNode->Refused(Refusal::ControlOutOfOrder), 1u);
    EXPECT_EQ(mNode->Refused(Refusal::BadControl), 1u);
    a.Send(QuickMatch{65793});
    // The first search is accepted and the repeat refused, which takes ControlOutOfOrder from 1 to
    // 2. It also leaves alpha searching, and so busy, for the player list below.
    a.Send(QuickMatch{65793});  // already searching
    Step(100);
    EXPECT_EQ(mNode->Refused(Refusal::ControlOutOfOrder), 2u);

    // Who is idle, for the invitation picker: not the asker, not the busy.
    DuelTestClient& b = SignedIn("beta");
    DuelTestClient& c = SignedIn("gamma");
    b.Send(PlayersGet{});
    ASSERT_TRUE(Until([&] { return b.Last<Players>() != nullptr; }));
    EXPECT_EQ(b.Last<Players>()->names, std::vector<std::string>{"gamma"});

    // A hello under another key on a signed-in session claims another identity.
    Hello other{kControlVersion, 115, "gamma", {}};
    // The name stays "gamma" and the key alone differs, so it is the key that decides identity.
    other.publicKey.fill(9);
    c.Send(other);
    ASSERT_TRUE(Until([&] { return c.Last<Kicked>() != nullptr; }));
    EXPECT_EQ(c.Last<Kicked>()->reason, Kicked::Reason::Identity);
}

TEST_F(DuelNodeTest, AnotherProtocolVersionIsRefusedAtOnce) {
    DuelTestClient& c = Client("old", kControlVersion + 1);
    ASSERT_TRUE(Until([&] { return c.Last<Kicked>() != nullptr; }, 1000));
    EXPECT_EQ(c.Last<Kicked>()->reason, Kicked::Reason::Version);
    // The kick record comes first and the disconnect may follow later, hence the separate wait.
    EXPECT_TRUE(Until([&] { return c.Disconnected(); }));
}

TEST_F(DuelNodeTest, ASessionThatNeverSignsInIsDroppedAfterTwentySeconds) {
    DuelTestClient& idle = Client("idle");
    DuelTestClient& quiet = SignedIn("quiet");
    quiet.SetQuiet(true);
    DuelTestClient& signedIn = SignedIn("fine");
    // One second short of the limit the idle client must still be connected; the wait of up to 2 s
    // below then covers the limit itself.
    Step(19000);
    EXPECT_FALSE(idle.Disconnected());
    EXPECT_FALSE(idle.Last<Kicked>());
    ASSERT_TRUE(Until([&] { return idle.Last<Kicked>() != nullptr; }, 2000));
    EXPECT_EQ(idle.Last<Kicked>()->reason, Kicked::Reason::SignInTimeout);
    EXPECT_FALSE(signedIn.Last<Kicked>());
    ASSERT_TRUE(quiet.Last<Kicked>());
    EXPECT_EQ(quiet.Last<Kicked>()->reason, Kicked::Reason::Silence);
    // Heartbeats at 5 Hz kept the signed-in one's link alive.
    EXPECT_GT(signedIn.Heartbeats(), 90u);
}

TEST_F(DuelNodeTest, APlayerSilentForTenSecondsLeavesTheRoomAndTheOtherIsTold) {
    auto [a, b] = Matched();
    // A's side goes quiet (a killed process): B hears of it within ten seconds.
    a->SetQuiet(true);
    // The link is cut as well, so nothing more from A can tell the server that it has gone.
    mNet.Cut(kServer, engine::net::MemoryNetwork::AddressOf(a->Session()));
    const std::uint64_t cut = mNet.NowMs();
    // The wait is longer than the limit checked next, so a slightly late notice fails with its
    // measured time. 10500 is the ten seconds plus half a second of slack.
    ASSERT_TRUE(Until([&] { return b->Last<PeersDisconnected>() != nullptr; }, 12000));
    EXPECT_LE(mNet.NowMs() - cut, 10500u);
    const auto* room = b->Last<RoomConnected>();
    // B knows its own id from selfId, so the other of the two members is A.
    const std::string aId = room->selfId == room->members[0].id ? room->members[1].id : room->members[0].id;
    EXPECT_EQ(b->Last<PeersDisconnected>()->ids, std::vector<std::string>{aId});
}

TEST_F(DuelNodeTest, QuickMatchPairsOneVariantAndForwardsFramesToTheOtherOnly) {
    auto [a, b] = Matched();
    const auto* ra = a->Last<RoomConnected>();
    const auto* rb = b->Last<RoomConnected>();
    ASSERT_TRUE(ra && rb && ra->ok && rb->ok);
    EXPECT_EQ(ra->members, rb->members);
    EXPECT_NE(ra->selfId, rb->selfId);
    EXPECT_EQ(mNode->Rooms(), 1u);

    const auto version = FrameOf(VersionInfo{115});
    a->SendFrame(0, version);
    ASSERT_TRUE(Until([&] { return !b->Frames().empty(); }));
    EXPECT_EQ(b->Frames()[0].bytes, version);
    EXPECT_EQ(b->Frames()[0].channel, 0);
    // Gives an echo time to arrive before its absence is checked.
    Step(100);
    EXPECT_TRUE(a->Frames().empty());  // never echoed
}

}  // namespace
}  // namespace vdserver::testing
