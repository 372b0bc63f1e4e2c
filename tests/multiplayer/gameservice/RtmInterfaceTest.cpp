/*
 * Runs the room logic of RtmInterface without a network. A test plays the service by feeding
 * members, lost peers and serialized frames into the RoomStateDriver, then reads the participant
 * list, the events raised and the frames that ScriptedRtm recorded. Views attached to game objects
 * show which car a frame was routed to, and MessageFacade is put on top to check what it sends and
 * marks. The last test turns to RtmGooglePlay, where sign-in fails and nothing is raised.
 */
#include "multiplayer/gameservice/RtmInterface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/testing/EngineFixture.h"
#include "multiplayer/gameservice/MessageFacade.h"
#include "multiplayer/gameservice/RtmView.h"
#include "netproto/RtmDataManipulator.h"
#include "services/gameservice/RtmGooglePlay.h"

namespace vd {
namespace {

// A game service whose room the test sets up and whose sent frames it reads.
struct ScriptedRtm : RtmInterface {
    void SignIn(std::function<void(bool)> callback, bool) override { CompleteSignIn(true, "me", std::move(callback)); }
    void ReportScore(const std::string&, std::int64_t) override {}
    // Hands the tests the driver through which a service reports what happened to its room.
    RoomStateDriver& Driver() { return Room(); }
    // The recipient is dropped, so a test cannot tell a broadcast from a frame meant for one
    // participant.
    void SendFrame(bool reliable, const std::vector<std::uint8_t>& frame, const std::string*) override {
        sent.push_back({reliable, frame});
    }
    struct Sent {
        bool reliable;
        std::vector<std::uint8_t> frame;
    };
    std::vector<Sent> sent;
};

class RtmInterfaceTest : public ::testing::Test {
protected:
    // The members go in exactly as listed, so a test can pass them unsorted and check the sorting.
    // self says which of the ids is the local participant.
    void Connect(const std::vector<std::string>& ids, const std::string& self) {
        std::vector<RoomStateDriver::Member> members;
        for (const auto& id : ids) members.push_back({id, "name-" + id, ""});
        rtm.Driver().RoomConnected(members, self);
    }
    // Goes through the real serializer, so target travels inside the frame and is decoded on
    // arrival. It is a view id, or kNoViews for a message that is not about a car.
    void Receive(const std::string& sender, const netproto::Message& m, std::uint8_t target, bool reliable = true) {
        rtm.Driver().FrameReceived(reliable, sender, netproto::RtmDataManipulator::SerializeMessage(m, target));
    }
    // Sets the id before registering the view, because the dictionary call gets nothing but the
    // view to find it by. Log entries read view, sender, message id: "2 b 2" is view 2 receiving
    // message 2 from b. The log is captured by pointer and must live as long as messages can
    // arrive.
    RtmView* View(std::uint8_t id, std::vector<std::string>* log) {
        auto* view = engine::GameObject::Create("Car" + std::to_string(id))->AddComponent<RtmView>();
        view->SetViewId(id);
        rtm.UpdateViewDictionary(view);
        view->MessageIncomeEvent.Subscribe([log, id](bool, const std::string& sender, const netproto::Message& m) {
            log->push_back(std::to_string(id) + " " + sender + " " + std::to_string(m.MessageId()));
        });
        return view;
    }

    // Declared before rtm, so the engine is up before the service is built and goes down after it.
    engine::testkit::EngineFixture run;
    ScriptedRtm rtm;
};

TEST_F(RtmInterfaceTest, ARoomIsCompleteWhenItsEventRunsAndTheFirstIdInByteOrderLeads) {
    rtm.Initialize();
    EXPECT_TRUE(rtm.GetSortedParticipantIdList().empty());
    EXPECT_EQ(rtm.ParticipantLeader(), nullptr);
    std::vector<std::string> seen;
    rtm.RoomConnectedEvent.Subscribe([&](bool ok) {
        // The entry is built inside the event, so it shows what a subscriber can already read at
        // that moment: the outcome, the local id and the leader's id.
        seen.push_back(std::string(ok ? "ok " : "no ") + (rtm.ParticipantSelf() ? rtm.ParticipantSelf()->Id : "-") + " " +
                       (rtm.ParticipantLeader() ? rtm.ParticipantLeader()->Id : "-"));
    });
    // Byte order, whatever a culture would say: "B" sorts before "a".
    Connect({"b", "a", "B"}, "b");
    EXPECT_EQ(seen, (std::vector<std::string>{"ok b B"}));
    EXPECT_EQ(rtm.GetSortedParticipantIdList(), (std::vector<std::string>{"B", "a", "b"}));
    EXPECT_TRUE(rtm.ParticipantSelf()->IsLocal);
    EXPECT_FALSE(rtm.GetParticipant("a")->IsLocal);
    EXPECT_EQ(rtm.Participants().front()->Id, "b") << "the list keeps the order they were added in";
    // A failure raises the same event with false and leaves the earlier participants in place, so
    // the entry still names b and B.
    rtm.Driver().RoomConnectionFailed();
    EXPECT_EQ(seen.back(), "no b B");
}

TEST_F(RtmInterfaceTest, PeersDisconnectedRemovesTheKnownInListOrderAndPassesEveryId) {
    Connect({"a", "b"}, "a");
    std::vector<std::string> log;
    // Kept from before the removal, since GetParticipant returns null for b afterwards.
    auto b = rtm.GetParticipant("b");
    rtm.ParticipantDisconnectedEvent.Subscribe([&](const RtmParticipantPtr& p) {
        log.push_back("participant " + p->Id + (p->InRoom ? " in" : " out"));
    });
    rtm.PeersDisconnectedEvent.Subscribe([&](const std::vector<std::string>& ids) {
        log.push_back("peers " + std::to_string(ids.size()) + (b->InRoom ? " in" : " out"));
    });
    // The unknown "x" gets no participant event but still counts in the list, hence "peers 2".
    // While its own event runs b is still in the room; when the list event follows it is out.
    rtm.Driver().PeersDisconnected({"x", "b"});
    EXPECT_EQ(log, (std::vector<std::string>{"participant b in", "peers 2 out"}));
    EXPECT_EQ(rtm.GetParticipant("b"), nullptr);
    // The local participant removed stays the local one, out of the room.
    auto self = rtm.ParticipantSelf();
    rtm.RemoveParticipant("a");
    EXPECT_EQ(rtm.ParticipantSelf(), self);
    EXPECT_FALSE(self->InRoom);
}

TEST_F(RtmInterfaceTest, FramesReachTheirViewFromTheCarsDriverOnly) {
    Connect({"a", "b"}, "a");
    std::vector<std::string> log;
    View(1, &log);
    RtmView* car2 = View(2, &log);
    Receive("b", netproto::PlayerState{}, 2, false);  // b drives view 2
    // Counted in notOwner and not delivered: view 1 belongs to a, the first in sorted order.
    Receive("b", netproto::PlayerState{}, 1, false);  // not b's car
    // Target 0 reaches both views without the ownership test, so b's message is logged by car 1
    // too.
    rtm.DistributeMessageToViews(0, true, "b", netproto::ReadyInfo{});
    EXPECT_EQ(log, (std::vector<std::string>{"2 b 2", "1 b 3", "2 b 3"}));
    EXPECT_EQ(rtm.Frames().notOwner, 1u);
    // A car that is gone is not called; a frame for it is dropped.
    engine::Destroy(car2->gameObject());
    log.clear();
    Receive("b", netproto::PlayerState{}, 2, false);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(rtm.Frames().noView, 1u);
}

TEST_F(RtmInterfaceTest, TheFacadeSendsNothingOutsideARoomAndMarksTheSender) {
    MessageFacade messages(rtm);
    messages.SendReady();
    EXPECT_TRUE(rtm.sent.empty());
    Connect({"a", "b"}, "a");
    messages.SendReady();
    ASSERT_EQ(rtm.sent.size(), 1u);
    EXPECT_EQ(rtm.sent[0].frame, (std::vector<std::uint8_t>{3, 255, 1}));
    EXPECT_TRUE(rtm.ParticipantSelf()->IsReady);

    int ready = 0;
    messages.OpponentReady.Subscribe([&] { ++ready; });
    // The payload value does not matter to the receiver; the arrival of the message is what marks
    // b as ready.
    Receive("b", netproto::ReadyInfo{0}, netproto::kNoViews);  // 0 still means ready
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(rtm.GetParticipant("b")->IsReady);

    auto self = rtm.ParticipantSelf();
    self->VehicleName = "ToyotaGT86";
    messages.SendRoomSetup(self, 3);
    std::uint8_t target = 0;
    auto setup = netproto::RtmDataManipulator::DeserializeMessage(rtm.sent.back().frame, target);
    ASSERT_TRUE(setup && setup->As<netproto::RoomSetup>());
    // The substitution is made in the outgoing message and not in the participant, which is why
    // both names are checked.
    EXPECT_EQ(setup->As<netproto::RoomSetup>()->CarSelection, "bmw_1") << "while the remote switch is off";
    EXPECT_EQ(self->VehicleName, "ToyotaGT86") << "the local race keeps its car";
}

TEST_F(RtmInterfaceTest, LeavingTakesTheLocalParticipantOutBeforeReturning) {
    Connect({"a", "b"}, "a");
    auto self = rtm.ParticipantSelf();
    rtm.LeaveRoom();
    EXPECT_FALSE(self->InRoom);
}

TEST(RtmGooglePlay, NobodySignsInNothingIsPostedAndNoEventIsRaised) {
    RtmGooglePlay rtm;
    rtm.Initialize();
    EXPECT_TRUE(rtm.LeaderboardId("DRIVER").empty());
    rtm.ReportScore("DRIVER", 1234);
    int events = 0, callbacks = 0;
    rtm.OnAuthenticatedEvent.Subscribe([&](bool) { ++events; });
    // A success would add 100 and a failure adds 1, so a total of 1 means one failed callback and
    // no other.
    rtm.SignIn([&](bool ok) { callbacks += ok ? 100 : 1; }, false);
    // An empty callback has to be accepted as well.
    rtm.SignIn({}, true);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(rtm.IsAuthenticated());
    EXPECT_FALSE(rtm.IsSaveLoadAuthenticated());
}

}  // namespace
}  // namespace vd
