/*
 * Sends legal and illegal game frames through a real room and checks which ones the node forwards,
 * which it refuses and under what class. Enter brings two matched clients to a phase with honest
 * frames, and ExpectRefused then sends one bad frame from the first member and compares the
 * counters before and after. Refusals also count towards a kick, 32 within ten seconds, so the
 * tables of bad frames have to stay below that rate. The last tests cover the limits themselves
 * and the untouched delivery of legal frames.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "server/ServerFixture.h"

namespace vdserver::testing {
namespace {

using namespace netproto;
using Bytes = std::vector<std::uint8_t>;

// Frames on kFrames are sent reliably, those on kStates unreliably.
constexpr std::uint8_t kFrames = 0, kStates = 1;

// A room taken to a phase by honest frames from both members.
class Admission : public ServerFixture {
protected:
    enum class Phase { SetUp, Lobby, Racing };

    // Walks through the phases in order and returns at the one asked for. Both members send every
    // step, since the room moves on when both have done their part.
    void Enter(Phase phase) {
        mPair = Matched();
        if (phase == Phase::SetUp) return;
        for (auto* c : {mPair.first, mPair.second}) {
            c->SendFrame(kFrames, FrameOf(VersionInfo{115}));
            c->SendFrame(kFrames, FrameOf(RoomSetup{}));
        }
        Step(100);
        if (phase == Phase::Lobby) return;
        for (auto* c : {mPair.first, mPair.second}) c->SendFrame(kFrames, FrameOf(ReadyInfo{}));
        // Both ready frames must have arrived before a start is sent, because a start before that
        // is refused as OutOfPhase.
        Step(100);
        for (auto* c : {mPair.first, mPair.second}) c->SendFrame(kFrames, FrameOf(StartInfo{}));
        // The first member drives view 1 and the second view 2. These states put both cars at z 0,
        // the place later advances start from.
        State(*mPair.first, 1, 0);
        State(*mPair.second, 2, 0);
        Step(100);
    }
    void State(DuelTestClient& c, std::uint8_t view, float z, float speed = 40) {
        PlayerState s;
        s.PositionZ = z;
        s.SpeedMs = speed;
        c.SendFrame(kStates, FrameOf(s, view), false);
    }
    // Sends from the first member; true when the second received nothing of it.
    void ExpectRefused(std::uint8_t channel, const Bytes& frame, Refusal refusal, const char* what) {
        // Counters run on through the test, so the difference is what counts. Checking the total
        // as well catches a frame that is counted under a second class.
        const std::uint64_t before = mNode->Refused(refusal), total = mNode->RefusedTotal();
        // Drops what the other player got earlier, so that any frame found afterwards comes from
        // this send.
        mPair.second->ClearReceived();
        mPair.first->SendFrame(channel, frame, channel == kFrames);
        Step(100);
        EXPECT_EQ(mNode->Refused(refusal), before + 1) << what << ": refused as " << RefusalName(refusal);
        EXPECT_EQ(mNode->RefusedTotal(), total + 1) << what << ": refused once";
        EXPECT_TRUE(mPair.second->Frames().empty()) << what << ": reached the other player";
    }
    // Starts from a plausible state and lets the caller spoil one thing, so the expected class has
    // a single cause.
    static Bytes StateFrame(std::uint8_t view, const std::function<void(PlayerState&)>& edit) {
        PlayerState s;
        s.SpeedMs = 40;
        edit(s);
        return FrameOf(s, view);
    }
    // A frame of zeros with an id in byte 0 and no view in byte 1, for sizes and ids that FrameOf
    // would not produce. The size must be at least 2.
    static Bytes Raw(std::uint8_t id, std::size_t size) {
        Bytes b(size, 0);
        b[0] = id;
        b[1] = kNoViews;
        return b;
    }

    // Filled by Enter, which must run before ExpectRefused since that uses both members.
    Pair mPair{};
};

// The table makes 16 refusals in about 1.6 s, half of what would kick the sender.
TEST_F(Admission, EachRefusedFrameIsCountedByItsClassAndReachesNobody) {
    Enter(Phase::SetUp);
    ExpectRefused(kStates, StateFrame(2, [](auto&) {}), Refusal::ForeignView, "a state for the other car");
    ExpectRefused(kStates, StateFrame(0, [](auto&) {}), Refusal::ForeignView, "a state for every view");
    ExpectRefused(kStates, StateFrame(1, [](auto& s) { s.SpeedMs = 1e6f; }), Refusal::OutOfRange, "speed 1e6");
    ExpectRefused(kStates, StateFrame(1, [](auto& s) { s.PositionX = 1e4f; }), Refusal::OutOfRange, "x 1e4");
    ExpectRefused(kFrames, StateFrame(1, [](auto&) {}), Refusal::WrongChannel, "a state on the reliable channel");
    ExpectRefused(kStates, FrameOf(RoomSetup{}), Refusal::WrongChannel, "a set-up on the states' channel");
    // Sizes on both sides are tried, so a check against short frames alone would not pass.
    ExpectRefused(kStates, Raw(2, 57), Refusal::WrongSize, "a state of 57 bytes");
    ExpectRefused(kStates, Raw(2, 59), Refusal::WrongSize, "a state of 59 bytes");
    ExpectRefused(kFrames, Raw(1, 51), Refusal::WrongSize, "a set-up of 51 bytes");
    ExpectRefused(kFrames, Raw(5, 10), Refusal::UnknownId, "id 5");
    for (std::uint8_t id : {0, 9, 200}) ExpectRefused(kFrames, Raw(id, 10), Refusal::UnknownId, "unknown id");
    // The target is checked before the phase: in this same phase a ready sent to view 1 is
    // WrongTarget, and the one below, without that view, is OutOfPhase.
    ExpectRefused(kFrames, FrameOf(ReadyInfo{}, 1), Refusal::WrongTarget, "ready to a car's view");
    ExpectRefused(kFrames, FrameOf(ReadyInfo{}), Refusal::OutOfPhase, "ready in the set-up");
    ExpectRefused(kFrames, FrameOf(FinishInfo{95.5f}), Refusal::OutOfPhase, "a finish in the set-up");
}

TEST_F(Admission, NonFiniteInAnyOfTheElevenFloats) {
    Enter(Phase::SetUp);
    // Eleven fields with three values each make 33 refusals, one more than a kick needs if they
    // came within ten seconds.
    for (std::size_t field = 0; field < 11; ++field)
        for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()}) {
            Bytes frame = StateFrame(1, [](auto&) {});
            const auto bits = std::bit_cast<std::uint32_t>(bad);
            // Overwrites one float in place, low byte first, after the two header bytes. Field 10
            // takes bytes 42 to 45, and positive infinity, 0x7F800000, is written as 00 00 80 7F.
            for (int k = 0; k < 4; ++k) frame[2 + 4 * field + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(bits >> (8 * k));
            ExpectRefused(kStates, frame, Refusal::NonFinite, "a non-finite float");
            Step(10000);  // keeps the kick rule out of this table
        }
}

TEST_F(Admission, OutOfPhaseInTheLobbyAndTheRace) {
    Enter(Phase::Lobby);
    ExpectRefused(kFrames, FrameOf(RoomSetup{}), Refusal::OutOfPhase, "a second set-up");
    ExpectRefused(kFrames, FrameOf(FinishInfo{95.5f}), Refusal::OutOfPhase, "a finish in the lobby");
    ExpectRefused(kFrames, FrameOf(StartInfo{}), Refusal::OutOfPhase, "a start before both are ready");
    // A legal ready, sent directly. The second member does not answer it, so the room stays in the
    // lobby and the repeat is what gets refused.
    mPair.first->SendFrame(kFrames, FrameOf(ReadyInfo{}));
    Step(100);
    ExpectRefused(kFrames, FrameOf(ReadyInfo{}), Refusal::OutOfPhase, "a second ready");
    ExpectRefused(kFrames, FrameOf(RaceAgain{}), Refusal::OutOfPhase, "a rematch before the result");
}

TEST_F(Admission, ImplausibleAdvanceAndFinish) {
    Enter(Phase::Racing);
    mPair.first->SendFrame(kFrames, FrameOf(RoomSetup{}));
    Step(100);
    EXPECT_EQ(mNode->Refused(Refusal::OutOfPhase), 1u) << "a set-up while racing would reload the other's race";
    ExpectRefused(kStates, StateFrame(1, [](auto& s) { s.PositionZ = 500; }), Refusal::ImplausibleAdvance,
                  "500 m in 0.1 s");
    ExpectRefused(kFrames, FrameOf(FinishInfo{95.5f}), Refusal::ImplausibleFinish, "a finish far from the line");
    // Driven honestly to the line (140 m/s).
    for (int step = 1; step <= 210; ++step) {
        // 14 m every 100 ms, so 210 steps reach 2940 m after 21 s. Ten states a second also stay
        // below the rate limit.
        State(*mPair.first, 1, 14.0f * static_cast<float>(step));
        Step(100);
    }
    // The car is now where a finish is accepted, so the claimed time is the reason for this
    // refusal.
    ExpectRefused(kFrames, FrameOf(FinishInfo{10.0f}), Refusal::ImplausibleFinish, "a finish at 10 s");
    Bytes nan = FrameOf(FinishInfo{1.0f});
    // The time is a little-endian float in bytes 2 to 5. 1.0f is 00 00 80 3F, and the two new
    // bytes turn it into 00 00 C0 7F, a quiet NaN. A NaN compares false with any bound, so it
    // needs a case of its own.
    nan[4] = 0xC0, nan[5] = 0x7F;
    ExpectRefused(kFrames, nan, Refusal::ImplausibleFinish, "a NaN finish");
    mPair.second->ClearReceived();
    mPair.first->SendFrame(kFrames, FrameOf(FinishInfo{95.5f}));
    Step(100);
    // The finish is the one game frame; the FinishOrder checked next is a control record and is
    // not counted here.
    ASSERT_EQ(mPair.second->Frames().size(), 1u);
    EXPECT_EQ(mPair.second->Frames()[0].bytes, FrameOf(FinishInfo{95.5f}));
    ASSERT_TRUE(mPair.second->Last<FinishOrder>());
    EXPECT_EQ(mPair.second->Last<FinishOrder>()->finishes.size(), 1u);
    ExpectRefused(kFrames, FrameOf(FinishInfo{94.0f}), Refusal::OutOfPhase, "a second finish");
}

TEST_F(Admission, AFloodOfStatesIsCutToTheRateAndKicked) {
    Enter(Phase::Racing);
    mPair.second->ClearReceived();
    // 1000 states in one second.
    for (int ms = 0; ms < 1000; ms += 5) {
        // 0.04 m per ms is 40 m/s, the speed the state reports, so the rate is what gets these
        // refused and not the advance.
        for (int k = 0; k < 5; ++k) State(*mPair.first, 1, 1.0f + static_cast<float>(ms) * 0.04f);
        Step(5);
    }
    Step(100);
    // Twelve states for the second plus a burst of five, so at most 17 of the 1000 get through.
    EXPECT_LE(mPair.second->Frames().size(), 12u + 5u);
    EXPECT_GE(mNode->Refused(Refusal::Rate), 32u);
    ASSERT_TRUE(mPair.first->Last<Kicked>());
    EXPECT_TRUE(mPair.second->Last<PeersDisconnected>());
}

TEST_F(Admission, StatesOverTheRateAreDroppedAndTheOthersStatesPass) {
    Enter(Phase::Racing);
    mPair.first->ClearReceived();
    mPair.second->ClearReceived();
    // A at 20 a second for two seconds, B at an honest 10.
    for (int ms = 0; ms < 2000; ms += 50) {
        State(*mPair.first, 1, 1.0f + static_cast<float>(ms) * 0.04f);
        // Every other tick, which makes 20 states in the two seconds.
        if (ms % 100 == 0) State(*mPair.second, 2, 1.0f + static_cast<float>(ms) * 0.04f);
        Step(50);
    }
    Step(100);
    EXPECT_LE(mPair.second->Frames().size(), 2u * 12u + 5u);
    EXPECT_GE(mPair.second->Frames().size(), 2u * 12u);
    EXPECT_EQ(mPair.first->Frames().size(), 20u) << "B's own states are not limited by A's";
    // Each of A's 40 states was either forwarded or counted. With 24 to 29 forwarded, 11 to 16 are
    // refused, too few for a kick.
    EXPECT_EQ(mNode->Refused(Refusal::Rate), 40u - mPair.second->Frames().size());
}

TEST_F(Admission, GameFramesBeforeSignInOrOutsideARoom) {
    DuelTestClient& stranger = Client("stranger");
    Step(50);
    stranger.SendFrame(kFrames, FrameOf(ReadyInfo{}));
    Step(100);
    EXPECT_EQ(mNode->Refused(Refusal::NoRoom), 1u);
    DuelTestClient& alone = SignedIn("alone");
    // Signed in but not matched: the frame is counted in the same class as the stranger's, which
    // brings it to 2.
    alone.SendFrame(kStates, FrameOf(PlayerState{}, 1), false);
    Step(100);
    EXPECT_EQ(mNode->Refused(Refusal::NoRoom), 2u);
}

TEST_F(Admission, ThirtyTwoRefusalsInTenSecondsKickAndTheOtherIsTold) {
    Enter(Phase::Lobby);
    // One short of the limit, all within the same ten seconds, so the single frame sent after the
    // check must be the one that kicks.
    for (int i = 0; i < 31; ++i) mPair.first->SendFrame(kFrames, Raw(200, 3));
    Step(200);
    EXPECT_FALSE(mPair.first->Last<Kicked>());
    mPair.first->SendFrame(kFrames, Raw(200, 3));
    ASSERT_TRUE(Until([&] { return mPair.second->Last<PeersDisconnected>() != nullptr; }, 1000));
    ASSERT_TRUE(mPair.first->Last<Kicked>());
    EXPECT_EQ(mPair.first->Last<Kicked>()->reason, Kicked::Reason::Refusals);
    EXPECT_TRUE(LogHas("kicked after 32 refusals"));
    EXPECT_TRUE(LogHas("refused (unknown id)"));
}

TEST_F(Admission, RefusalsSpreadOverMoreThanTenSecondsDoNotKick) {
    Enter(Phase::Lobby);
    // 40 refusals at 400 ms take 16 s, and ten seconds hold about 25 of them. A count that never
    // expired would have passed 32.
    for (int i = 0; i < 40; ++i) {
        mPair.first->SendFrame(kFrames, Raw(200, 3));
        Step(400);
    }
    EXPECT_FALSE(mPair.first->Last<Kicked>());
    EXPECT_EQ(mNode->Refused(Refusal::UnknownId), 40u);
}

TEST_F(Admission, EveryLegalKindArrivesByteForByteAndIsNeverEchoed) {
    Enter(Phase::SetUp);
    DuelTestClient& a = *mPair.first;
    DuelTestClient& b = *mPair.second;
    RoomSetup setup;
    // Values unlike the default set-up that B sends, so the echo check at the end can tell the two
    // apart.
    setup.RandomSeed = 13;
    setup.CarSelection = "MiniCooper";
    std::vector<std::pair<std::uint8_t, Bytes>> legal = {
        {kFrames, FrameOf(VersionInfo{115})}, {kFrames, FrameOf(setup)}};
    for (const auto& [channel, frame] : legal) a.SendFrame(channel, frame);
    b.SendFrame(kFrames, FrameOf(VersionInfo{115}));
    b.SendFrame(kFrames, FrameOf(RoomSetup{}));
    Step(100);
    a.SendFrame(kFrames, FrameOf(ReadyInfo{}));
    b.SendFrame(kFrames, FrameOf(ReadyInfo{}));
    Step(100);
    a.SendFrame(kFrames, FrameOf(StartInfo{}));
    // B has sent no start yet: a state passes once its own sender has started.
    State(a, 1, 5);
    Step(100);
    legal.push_back({kFrames, FrameOf(ReadyInfo{})});
    legal.push_back({kFrames, FrameOf(StartInfo{})});
    // Rebuilds what State sent above, z 5 at its default speed of 40; the two must stay equal for
    // the bytes to match.
    PlayerState s;
    s.PositionZ = 5;
    s.SpeedMs = 40;
    legal.push_back({kStates, FrameOf(s, 1)});
    std::vector<Bytes> atB;
    // Takes the first frame whatever it is and skips any later version frame, so a repeated one
    // does not upset the comparison.
    for (const auto& f : b.Frames())
        if (f.bytes != FrameOf(VersionInfo{115}) || atB.empty()) atB.push_back(f.bytes);
    std::vector<Bytes> expected;
    for (const auto& [channel, frame] : legal) expected.push_back(frame);
    EXPECT_EQ(atB, expected);
    for (const auto& f : a.Frames()) EXPECT_NE(f.bytes, FrameOf(setup)) << "echoed";
    EXPECT_EQ(mNode->RefusedTotal(), 0u);
    const auto* room = a.Last<RoomConnected>();
    ASSERT_TRUE(room);
    EXPECT_TRUE(ControlCodec::IsId(room->selfId));
}

}  // namespace
}  // namespace vdserver::testing
