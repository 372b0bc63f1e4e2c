/*
 * Plays whole matches between two sides in one process and checks what each side sees. A match
 * manager asks its game service for a room, the loopback room service carries frames between the
 * two services, and the message facade turns arriving frames into events the managers answer.
 * Nothing crosses between the sides until Run steps the game, advances the network and pumps both
 * services, so a check placed before Run sees only what a call did at once. The managers share
 * static state, the opponent car writer and the Config values, which belongs to the process and
 * not to a side.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/testing/EngineFixture.h"
#include "multiplayer/gameservice/MessageFacade.h"
#include "multiplayer/gameservice/MultiplayerManager.h"
#include "multiplayer/gameservice/RtmView.h"
#include "netproto/RtmDataManipulator.h"
#include "profile/Config.h"
#include "services/gameservice/LoopbackRoomService.h"
#include "services/gameservice/RtmLoopback.h"
#include "tests/profile/ProfileFixture.h"

namespace vd {
namespace {

// Only its successor is used here, as a variant that must differ from the one CreateRoom(0)
// searches with.
constexpr std::uint32_t kVariant = 65793;

// Two players of one-against-one in one process: each with its game service, message facade and
// match manager, over the loopback room service.
class LoopbackMatch : public ::testing::Test {
protected:
    // The facade is built on rtm, so rtm has to stay declared before messages. Handlers keep the
    // address of a Side, which is why both are fixture members that never move.
    struct Side {
        Side(LoopbackRoomService& rooms, const char* name) : rtm(rooms, name), messages(rtm) {}
        RtmLoopback rtm;
        MessageFacade messages;
        MultiplayerManager* match = nullptr;
        int loads = 0;
        std::vector<std::string> events;
    };

    void SetUp() override {
        testing::StartOnEmptyStore();
        // The writer is static and captures this fixture, so TearDown has to replace it before the
        // fixture is gone. Both managers write to the same list.
        MultiplayerManager::SetOpponentCarWriter([this](const std::string& car) { opponentCars.push_back(car); });
        for (Side* side : {&a, &b}) {
            side->rtm.Initialize();
            side->rtm.SignIn({}, true);
            auto* go = engine::GameObject::Create("Match");
            side->match = go->AddComponent<MultiplayerManager>();
            side->match->Bind(side->rtm, side->messages);
            side->match->OnLoadGameEvent.Subscribe([side] { ++side->loads; });
        }
    }
    void TearDown() override { MultiplayerManager::SetOpponentCarWriter({}); }

    // Steps the game, pumps both services and moves the network's clock with it.
    void Run(double seconds) {
        // Run(0.6) makes 36 frames. The network moves 16 ms in each, 576 ms in all, so its clock
        // runs slightly behind the game's 600 ms.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            run.Step(1);
            rooms.Advance(16);
            a.rtm.Pump();
            b.rtm.Pump();
        }
    }
    void Match() {
        a.match->CreateRoom(0);
        b.match->CreateRoom(0);
        Run(0.6);
    }
    // Compares pointers, so the answer means something only once the side has a participant of its
    // own; two nulls would compare equal.
    static bool Leads(const Side& s) { return s.rtm.ParticipantLeader() == s.rtm.ParticipantSelf(); }

    engine::testkit::EngineFixture run{1.0 / 60.0};
    LoopbackRoomService rooms{5};
    // Both sides take a reference to rooms in their constructors, so rooms must be declared above
    // them and is destroyed after them.
    Side a{rooms, "alice"}, b{rooms, "bob"};
    std::vector<std::string> opponentCars;
};

TEST_F(LoopbackMatch, BothSidesAgreeOnTheLeaderAndTheSeedAndBothLoad) {
    // Both sources give 13 because the test does not know which side will lead; whichever draws,
    // the expected seed is the same.
    a.match->SetSeedSource([] { return 13; });
    b.match->SetSeedSource([] { return 13; });
    Match();
    ASSERT_NE(a.rtm.ParticipantSelf(), nullptr);
    EXPECT_EQ(a.rtm.GetSortedParticipantIdList(), b.rtm.GetSortedParticipantIdList());
    ASSERT_EQ(a.rtm.GetSortedParticipantIdList().size(), 2u);
    EXPECT_EQ(a.rtm.ParticipantLeader()->Id, b.rtm.ParticipantLeader()->Id);
    // The two values are booleans, so being unequal means one true and one false. Two leaders or
    // none would both fail.
    EXPECT_NE(Leads(a), Leads(b)) << "exactly one side leads";
    EXPECT_EQ(a.loads, 1);
    EXPECT_EQ(b.loads, 1);
    EXPECT_EQ(a.match->ObviousRandomSeed, 13);
    EXPECT_EQ(b.match->ObviousRandomSeed, 13);
    EXPECT_EQ(a.match->Opponent()->Name, "bob");
    EXPECT_EQ(b.match->Opponent()->Name, "alice");
    EXPECT_EQ(opponentCars.size(), 2u);
    EXPECT_EQ(a.rtm.Frames().Dropped(), 0u);
}

TEST_F(LoopbackMatch, AManagerThatIsGoneHearsNothingAndSendsNothing) {
    a.match->CreateRoom(0);
    // Only the manager's object goes. Alice's service still takes part in matching, so the room
    // forms, but Bob waits for a set-up that never comes and does not load.
    engine::Destroy(a.match->gameObject());
    b.match->CreateRoom(0);
    Run(0.6);
    ASSERT_NE(a.rtm.ParticipantSelf(), nullptr) << "the room formed all the same";
    EXPECT_EQ(a.loads, 0);
    EXPECT_EQ(b.loads, 0) << "no set-up came from the side whose manager is gone";
}

TEST_F(LoopbackMatch, VariantsThatDifferNeverMeet) {
    a.match->CreateRoom(0);
    // Goes straight to the service, since the manager's CreateRoom(0) offers no way to choose the
    // variant.
    b.rtm.QuickMatch1v1(kVariant + 1);
    Run(0.6);
    EXPECT_EQ(a.rtm.ParticipantSelf(), nullptr);
    EXPECT_EQ(a.loads + b.loads, 0);
}

TEST_F(LoopbackMatch, StrangersAndOurOwnFramesChangeNothing) {
    Match();
    int arrived = 0;
    // Subscribed after the match is set up, so the messages of the normal set-up are not counted
    // and the expected total is zero.
    a.messages.RoomSetupArrived.Subscribe([&](int) { ++arrived; });
    a.messages.VersionInfoArrived.Subscribe([&](int) { ++arrived; });
    netproto::RoomSetup setup;
    setup.CarSelection = "AudiTTRS";
    setup.RandomSeed = -7;
    const auto frame = netproto::RtmDataManipulator::SerializeMessage(setup, netproto::kNoViews);
    const auto version = netproto::RtmDataManipulator::SerializeMessage(netproto::VersionInfo{9}, netproto::kNoViews);
    // Four frames, each turned away for its own reason: two from an id outside the room, one
    // carrying Alice's own id, and one from Bob's real id with three bytes that are no message.
    // The last must name Bob, or it would be counted as a stranger's and not as malformed. The
    // counters below therefore read 2, 1 and 1.
    rooms.InjectFrame(a.rtm, "ffffffffffffffff", frame, true);
    rooms.InjectFrame(a.rtm, "ffffffffffffffff", version, true);
    rooms.InjectFrame(a.rtm, a.rtm.ParticipantSelf()->Id, frame, true);
    rooms.InjectFrame(a.rtm, b.rtm.ParticipantSelf()->Id, std::vector<std::uint8_t>{1, 255, 0}, true);
    const auto loads = a.loads;
    Run(0.1);
    EXPECT_EQ(arrived, 0);
    EXPECT_EQ(a.loads, loads);
    EXPECT_EQ(a.rtm.Frames().stranger, 2u);
    EXPECT_EQ(a.rtm.Frames().fromSelf, 1u);
    EXPECT_EQ(a.rtm.Frames().malformed[static_cast<std::size_t>(netproto::FrameFault::TooShort)], 1u);
    EXPECT_NE(a.match->Opponent()->VehicleName, "AudiTTRS");
}

TEST_F(LoopbackMatch, ALeaveIsAtOnceAndThePeerHearsOfItParticipantFirst) {
    Match();
    // Fetched before the leave because the peers event passes ids only, and the handler below
    // needs the participant itself to read its InRoom flag.
    RtmParticipantPtr bobAtAlice = a.rtm.GetParticipant(b.rtm.ParticipantSelf()->Id);
    ASSERT_NE(bobAtAlice, nullptr);
    a.rtm.ParticipantDisconnectedEvent.Subscribe([&](const RtmParticipantPtr& p) {
        a.events.push_back("participant " + p->Name + (p->InRoom ? " in" : " out"));
    });
    // Both handlers look at the same participant, so the recorded "in" and then "out" prove that
    // the flag is cleared between the two events.
    a.rtm.PeersDisconnectedEvent.Subscribe([&](const std::vector<std::string>& ids) {
        a.events.push_back("peers " + std::to_string(ids.size()) + (bobAtAlice->InRoom ? " in" : " out"));
    });
    int aLost = 0, bLeft = 0;
    a.match->OnPeerDisconntectedEvent.Subscribe([&] { ++aLost; });
    b.rtm.LeftRoomEvent.Subscribe([&] { ++bLeft; });
    // Held here because ParticipantSelf is null once the room is left, while the flag is to be
    // read on the participant that was in it.
    RtmParticipantPtr bob = b.rtm.ParticipantSelf();
    b.match->LeaveRoom();
    EXPECT_FALSE(bob->InRoom) << "out of the room before LeaveRoom returns";
    EXPECT_EQ(bLeft, 0) << "the room is left when the service confirms";
    Run(0.1);
    EXPECT_EQ(bLeft, 1);
    EXPECT_EQ(b.rtm.ParticipantSelf(), nullptr);
    EXPECT_EQ(a.events, (std::vector<std::string>{"participant bob in", "peers 1 out"}));
    EXPECT_EQ(a.rtm.Participants().size(), 1u);
    EXPECT_EQ(aLost, 1) << "the race's listener hears of the lost peer once";
}

TEST_F(LoopbackMatch, ARematchDrawsOneNewSeedThatBothAdopt) {
    int draw = 4;
    // The sources capture draw by reference, so setting it to 17 later changes what both sides
    // would draw without installing new sources.
    a.match->SetSeedSource([&] { return draw; });
    b.match->SetSeedSource([&] { return draw; });
    Match();
    ASSERT_EQ(a.match->ObviousRandomSeed, 4);
    int againA = 0, againB = 0;
    a.match->OnOppenentRaceAgainEvent.Subscribe([&] { ++againA; });
    b.match->OnOppenentRaceAgainEvent.Subscribe([&] { ++againB; });
    a.match->SendRaceAgain();
    b.match->SendRaceAgain();
    Run(0.1);
    ASSERT_EQ(againA + againB, 2);
    draw = 17;
    // Both sides send a set-up, yet each must load only once more, taking loads from 1 to 2 and
    // not to 3.
    a.match->SendRoomSetup();
    b.match->SendRoomSetup();
    EXPECT_FALSE(a.match->Player()->RaceAgain) << "each side resets its own participant first";
    Run(0.6);
    EXPECT_EQ(a.loads, 2);
    EXPECT_EQ(b.loads, 2);
    EXPECT_EQ(a.match->ObviousRandomSeed, 17);
    EXPECT_EQ(b.match->ObviousRandomSeed, 17);
}

TEST_F(LoopbackMatch, LostCarStatesChangeNoReliableOrder) {
    Match();
    rooms.Network().SetDefaultLink({0.2, 20, 60});
    // Bob's view of Alice's car: view n is the n-th sorted id.
    const auto ids = b.rtm.GetSortedParticipantIdList();
    // If Alice's id sorts first, her car is view 1, otherwise view 2. The same number is used for
    // Bob's RtmView and for Alice's sends, or her states would not reach this car.
    const std::uint8_t aliceView = ids[0] == a.rtm.ParticipantSelf()->Id ? 1 : 2;
    auto* car = engine::GameObject::Create("AliceCar")->AddComponent<RtmView>();
    car->SetViewId(aliceView);
    b.rtm.UpdateViewDictionary(car);
    int states = 0;
    car->MessageIncomeEvent.Subscribe([&](bool reliable, const std::string&, const netproto::Message& m) {
        // Counts only car states that came unreliably, so a reliable message to the same view
        // cannot raise the number.
        if (!reliable && m.As<netproto::PlayerState>()) ++states;
    });
    std::vector<int> versions;
    b.messages.VersionInfoArrived.Subscribe([&](int v) { versions.push_back(v); });
    for (int i = 0; i < 200; ++i) {
        netproto::PlayerState state;
        state.PositionZ = static_cast<float>(i);
        a.rtm.SendToAll(false, state, aliceView);
        // A reliable message goes out on every fifth step: i = 0, 5, ... 195 sends 0, 1, ... 39,
        // the 40 values expected below.
        if (i % 5 == 0) a.messages.SendVersionInfo(i / 5);
        Run(1.0 / 60.0);
    }
    // Six hundred more frames give the reliable messages time to be sent again until every one has
    // arrived.
    Run(10.0);
    std::vector<int> expected(40);
    for (int i = 0; i < 40; ++i) expected[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(versions, expected);
    // With a fifth of the packets lost, about 160 of the 200 states should arrive. The wide bounds
    // only ask that some were lost and more than half came through.
    EXPECT_LT(states, 200);
    EXPECT_GT(states, 100);
    // Alice's states addressed to Bob's car are not Alice's to send.
    const std::size_t before = b.rtm.Frames().notOwner;
    // The other view belongs to Bob, so his service must count the state as notOwner and not
    // accept it from Alice.
    a.rtm.SendToAll(false, netproto::PlayerState{}, aliceView == 1 ? 2 : 1);
    rooms.Network().SetDefaultLink({});
    Run(0.2);
    EXPECT_EQ(b.rtm.Frames().notOwner, before + 1);
}

TEST_F(LoopbackMatch, AnInvitationIsOfferedAndAcceptedOrDeclined) {
    std::vector<std::pair<std::string, bool>> invitations;
    b.match->OnInvitationReceivedEvent.Subscribe(
        [&](const std::string& name, bool ask) { invitations.emplace_back(name, ask); });
    int aLeft = 0;
    a.match->OnLeftRoomEvent.Subscribe([&] { ++aLeft; });
    // The argument 1 takes the friend path, which sends an invitation, whereas 0 searches for a
    // stranger as in Match.
    a.match->CreateRoom(1);
    Run(0.1);
    ASSERT_EQ(invitations.size(), 1u);
    EXPECT_EQ(invitations[0], (std::pair<std::string, bool>{"alice", true}));
    EXPECT_TRUE(Config::Game::Multiplayer::IsFriendRace);
    // Bob is in no room yet, so leaving here answers the open invitation. Alice's search then
    // fails and her own manager leaves, which is why aLeft rises without a call on her side.
    b.match->LeaveRoom();  // declined
    Run(0.1);
    EXPECT_EQ(aLeft, 1) << "the inviter's search failed and was left";
    // Inviting again after a refusal shows that neither side keeps anything from the failed search
    // that would block a new one.
    a.match->CreateRoom(1);
    Run(0.1);
    b.match->AcceptInvitation();
    Run(0.6);
    EXPECT_EQ(a.loads, 1);
    EXPECT_EQ(b.loads, 1);
}

}  // namespace
}  // namespace vd
