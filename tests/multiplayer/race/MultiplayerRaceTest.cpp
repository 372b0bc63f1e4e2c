/*
 * Plays whole duels in one process: the game boots into its menu, is tapped into a quick match and
 * races against Peer, an opponent that exists only as messages over a shared LoopbackRoomService.
 * For each frame the fixture advances the room clock, lets the peer receive and act, and then
 * steps the engine, so both sides move together. Tests begin with MatchAndLoad, then make the
 * sides ready, race or quit, and compare the static GameOverInfo with what the peer received. The
 * room seed given as the suite's parameter decides which side leads.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/ScriptedInput.h"
#include "engine/time/Time.h"
#include "multiplayer/gameservice/MessageFacade.h"
#include "multiplayer/gameservice/MultiplayerManager.h"
#include "multiplayer/gameservice/NetworkUtils.h"
#include "multiplayer/race/MultiplayerRace.h"
#include "multiplayer/sync/OpponentVehicleController.h"
#include "netproto/Message.h"
#include "profile/Config.h"
#include "profile/PlayerData.h"
#include "profile/VehicleInfo.h"
#include "race/controller/GameManager.h"
#include "race/controller/GameScenario.h"
#include "race/modes/RaceModes.h"
#include "services/gameservice/LoopbackRoomService.h"
#include "services/gameservice/RtmLoopback.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/race/controller/GameManagerTestAccess.h"
#include "tests/services/ServicesFixture.h"

namespace vd {
namespace {

using Info = Config::Game::GameOverInfo;
using State = GameManager::EGameState;

constexpr std::uint32_t kVariant = 65793;
constexpr int kLeaderSeed = 17;
constexpr std::uint32_t kAliceLeads = 3, kBobLeads = 5;  // room-service seeds

// The other game of the duel, at the level of its messages: it answers the room set-up as a game
// does (the leader draws, the other adopts), and the test says when it is ready, starts, drives,
// finishes, asks for a rematch or leaves.
struct Peer {
    // The handlers capture this, so a Peer has to stay at the address where it was built; the
    // fixture holds it by unique_ptr for its whole life.
    Peer(LoopbackRoomService& rooms) : rtm(rooms, "bob"), messages(rtm) {
        rtm.Initialize();
        rtm.SignIn({}, true);
        rtm.RoomConnectedEvent.Subscribe([this](bool ok) {
            if (!ok) return;
            self = rtm.ParticipantSelf();
            // The leader is the first id in sorted order, so both sides come to the same answer
            // without asking each other.
            leads = rtm.ParticipantLeader() == self;
            for (const auto& p : rtm.Participants())
                if (!p->IsLocal) other = p;
            // Has to follow the assignments above, since it uses self and leads.
            SetUp();
        });
        messages.RoomSetupArrived.Subscribe([this](int s) {
            ++setupsSeen;
            // Both sides send a set-up, but just the leader's seed counts. A leading peer keeps
            // its own draw and merely counts the message.
            if (!leads) seed = s;
        });
        messages.FinishInfoArrived.Subscribe([this](float t) { playerFinish = t; });
        messages.StartInfoArrived.Subscribe([this] { ++startsSeen; });
        messages.OpponentReady.Subscribe([this] { ++readiesSeen; });
        messages.OpponentRaceAgain.Subscribe([this] { ++raceAgainsSeen; });
        rtm.PeersDisconnectedEvent.Subscribe([this](const std::vector<std::string>&) { ++peerLosses; });
    }
    // VersionInfo and RoomSetup, 0.2 s apart, as the match manager sends them (the frame loop
    // sends them on its clock: the test steps the game, so counts frames).
    void SetUp() {
        self->Reset();
        self->VehicleName = "bmw_1";
        // A leading peer draws the same number for a rematch too. One that does not lead keeps its
        // old seed until the leader's set-up arrives.
        if (leads) seed = kLeaderSeed;
        pendingSetUp = 2;
        setUpFrames = 0;
    }
    void Frame() {
        // Twelve frames at 60 per second are 0.2 s, so the version goes out on frame 12 and the
        // room set-up on frame 24. Once nothing is pending the first condition stops the count.
        if (pendingSetUp > 0 && ++setUpFrames % 12 == 0) {
            if (pendingSetUp == 2) messages.SendVersionInfo(Config::Game::SoftwareVersion);
            else messages.SendRoomSetup(self, seed);
            --pendingSetUp;
        }
        if (driving && self && self->InRoom) {
            // One frame is 1/60 s, scaled like the race clock: at 40 m/s and a scale of 1 the car
            // moves about 0.67 m per frame.
            z += speed / 60.0f * Config::Game::TimeScale;
            // Every sixth frame makes ten states a second.
            if (++stateFrames % 6 == 0) SendState();
        }
    }
    void SendState() {
        netproto::PlayerState s;
        s.PositionX = laneX;
        s.PositionZ = z;
        s.SpeedMs = speed;
        // Sent unreliably and addressed to the peer's own car, which is view 1 for the leader and
        // view 2 for the other. A state for a car the sender does not own would be dropped on
        // arrival.
        rtm.SendToAll(false, s, static_cast<std::uint8_t>(leads ? 1 : 2));
    }
    // Sends the state untouched, so a test can put values in it that SendState would never
    // produce.
    void Raw(netproto::PlayerState s) { rtm.SendToAll(false, s, static_cast<std::uint8_t>(leads ? 1 : 2)); }

    // Declared before messages, which is constructed from it.
    RtmLoopback rtm;
    MessageFacade messages;
    RtmParticipantPtr self, other;
    bool leads = false;
    // Negative until a seed is drawn or received, which lets a test tell that the exchange took
    // place.
    int seed = -1;
    int pendingSetUp = 0, setUpFrames = 0, setupsSeen = 0;
    int startsSeen = 0, readiesSeen = 0, raceAgainsSeen = 0, peerLosses = 0;
    float playerFinish = RtmParticipant::NOT_FINISHED;
    bool driving = false;
    float z = 0.0f, speed = 40.0f, laneX = 0.0f;
    int stateFrames = 0;
};

// The game booted into its menu over the loopback rooms, a player's quick match tapped through
// the menu, and the race against the peer played through the race's own HUD.
class DuelOverLoopback : public ::testing::TestWithParam<std::uint32_t> {
protected:
    void SetUp() override {
        testing::StartOnEmptyStore();
        GameScenario::ResetForTesting();
        engine::Random::InitState(31);
        std::string error;
        ASSERT_TRUE(app::RegisterGame(error)) << error;
        // Both hooks are static and outlive the test, so TearDown replaces them with empty ones.
        RaceModes::SetMultiplayerFactory([] { return std::make_unique<MultiplayerRace>(); });
        MultiplayerManager::SetOpponentCarWriter(
            [](const std::string& car) { GameScenario::Instance().SetOpponentVehicle(car); });
        // With no traffic and an automatic throttle the player's car can reach the finish line
        // without any input from the test.
        ASSERT_TRUE(GameScenario::Instance().SetTrafficDensity(0.0f));
        ASSERT_TRUE(PlayerData::Instance().SetAutomaticThrottle(true));
        auto alice = std::make_unique<RtmLoopback>(rooms, "alice");
        // Taken before the move below. From then on NetworkUtils owns the service and this pointer
        // merely observes it.
        player = alice.get();
        NetworkUtils::ResetForTesting(std::move(alice));
        peer = std::make_unique<Peer>(rooms);
        // Comes after the hooks, the loopback service and the peer are in place, so the game finds
        // them from its first frame.
        run.engine().Boot();
        ASSERT_TRUE(Until([] { return engine::SceneManager::GetActiveScene().name() == "Menu"; }, 2000));
        Frames(10);
    }
    void TearDown() override {
        peer.reset();
        MultiplayerManager::SetOpponentCarWriter({});
        RaceModes::SetMultiplayerFactory({});
        engine::Time::SetTimeScale(1.0f);
    }

    // One frame of the game, with the room service's clock and the peer moving along.
    void Frame() {
        // Rounded, not truncated: 1/60 s is 16.67 ms and becomes 17 ms, so the room clock gains 20
        // ms on the game in each second.
        rooms.Advance(static_cast<std::uint32_t>(std::lround(run.frameTime() * 1000.0)));
        // Messages are received before the peer acts, so its frame already takes them into
        // account.
        peer->rtm.Pump();
        peer->Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
            run.Step();
        }
    }
    // Tests the condition before stepping, so one that already holds costs no frame, and once more
    // after the last step. Returns false when the frames run out, leaving the failure message to
    // the caller.
    bool Until(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
            run.Step();
        }
        return done();
    }
    // Taps and keys through the real hit test, with the peer moving along each frame.
    void Play(const std::string& script, int frames) {
        // Script lines start with the frame they act on, so frames must be larger than the last of
        // them.
        engine::testkit::ScriptedInput input(run);
        ASSERT_TRUE(input.Load(script));
        for (int i = 0; i < frames; ++i) {
            Frame();
            // Steps the engine through the input player, in place of the run.Step that Frames
            // uses.
            input.Run(1);
        }
        // Added one by one and not asserted, so that all of a script's faults are reported.
        for (const auto& fault : input.faults()) ADD_FAILURE() << fault;
    }

    // Looked up on each call, because a rematch loads the race again with another manager.
    GameManager* Race() const { return engine::FindObjectOfType<GameManager>(); }
    // Null while there is no race or when the race runs under other rules, so it can be polled
    // during loading.
    MultiplayerRace* Rules() const { return Race() ? dynamic_cast<MultiplayerRace*>(&GameManagerTestAccess::Rules(*Race())) : nullptr; }

    // Quick match tapped in the menu, the peer searching too, until the race scene runs its lobby.
    void MatchAndLoad() {
        peer->rtm.QuickMatch1v1(kVariant);
        // The peer is already searching when these taps begin. The last one falls on frame 160,
        // hence the 161 frames.
        Play(R"(
            0 tap MainMenu/NextButton
            40 tap MainMenu/ModeSelectionMenu/Multiplayer
            100 tap MainMenu/TrackSelectionMenu/HighWay
            160 tap MainMenu/NextButton
        )", 161);
        // Waits for the manager, its rules and the car together, because the tests dereference all
        // three afterwards.
        ASSERT_TRUE(Until([&] { return Race() && Rules() && Race()->Vehicle(); }, 1200))
            << "the race scene did not load; scene " << engine::SceneManager::GetActiveScene().name();
        Frames(5);
    }
    void TapReady() { Play("0 tap RaceHud/MultiplayerStartMenu/Panel/Ready\n", 2); }
    void UntilRacing() {
        // Limits are in frames at 60 per second: 8 seconds here and 4 minutes for the race itself.
        ASSERT_TRUE(Until([&] { return Race()->GameState() == State::eRacing; }, 60 * 8)) << "the race never started";
    }
    void UntilOver() {
        ASSERT_TRUE(Until([&] { return Race()->IsGameOver(); }, 60 * 240))
            << "the race never ended; the car at " << Race()->Vehicle()->GetDistanceMeters() << " m, "
            << Race()->Vehicle()->GetSpeed() << " km/h, z " << Race()->Vehicle()->GetTrasnform()->position().z;
    }

    // The peer is built from this service, so it is declared first and destroyed last.
    LoopbackRoomService rooms{GetParam()};
    testing::ServicesFixture services;
    engine::testkit::EngineFixture run{1.0 / 60.0};
    RtmLoopback* player = nullptr;
    std::unique_ptr<Peer> peer;
};

TEST_P(DuelOverLoopback, BothSidesSeatTheCarsAlikeAndRaceOnTheLeadersSeed) {
    ASSERT_NO_FATAL_FAILURE(MatchAndLoad());
    const bool aliceLeads = !peer->leads;
    // The two room-service seeds of the suite seat the player once first and once second.
    EXPECT_EQ(aliceLeads, GetParam() == kAliceLeads);
    EXPECT_EQ(player->GetSortedParticipantIdList(), peer->rtm.GetSortedParticipantIdList());
    ASSERT_EQ(peer->seed >= 0, true);
    EXPECT_EQ(Race()->Seed(), peer->seed) << "both sides build the road from one seed";
    EXPECT_EQ(MultiplayerManager::Instance()->ObviousRandomSeed, peer->seed);
    EXPECT_EQ(Rules()->IsLocalLeader(), aliceLeads);
    const float playerX = Race()->Vehicle()->GetTrasnform()->position().x;
    // The leader sits on Lines[2] and the other on Lines[3]. The remote car must get the opposite
    // choice, otherwise the two screens would show different seats.
    EXPECT_FLOAT_EQ(playerX, Config::Game::Lines[aliceLeads ? 2 : 3]);
    ASSERT_NE(Rules()->OpponentObject(), nullptr);
    EXPECT_FLOAT_EQ(Rules()->OpponentObject()->transform()->position().x, Config::Game::Lines[aliceLeads ? 3 : 2]);
    // The peer named this car in its set-up; it got here through the room message and the opponent
    // car writer.
    EXPECT_EQ(GameScenario::Instance().OpponentVehicle(), "bmw_1");
    EXPECT_EQ(Race()->GameState(), State::eNothing) << "the lobby waits";
}


TEST_P(DuelOverLoopback, ReadyOnOneSideStartsNothingUntilThePeersReadyThenBothStartOnce) {
    ASSERT_NO_FATAL_FAILURE(MatchAndLoad());
    TapReady();
    Frames(10);
    EXPECT_EQ(peer->readiesSeen, 1);
    EXPECT_FALSE(Rules()->Counting());
    Frames(120);
    EXPECT_EQ(Race()->GameState(), State::eNothing) << "nothing starts until the opponent is ready";
    EXPECT_FALSE(Rules()->Counting());
    peer->messages.SendReady();
    ASSERT_TRUE(Until([&] { return Rules()->Counting(); }, 30));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), Config::Game::TimeScale);
    ASSERT_NO_FATAL_FAILURE(UntilRacing());
    Frames(5);
    EXPECT_EQ(peer->startsSeen, 1);
    EXPECT_EQ(peer->readiesSeen, 1) << "the lobby's time-out sends no second ready after the tap";
}

TEST_P(DuelOverLoopback, TheOpponentsStatesMoveItsCarAndAWildOneLeavesItFiniteOnTheRoad) {
    ASSERT_NO_FATAL_FAILURE(MatchAndLoad());
    TapReady();
    peer->messages.SendReady();
    ASSERT_NO_FATAL_FAILURE(UntilRacing());
    // The lane of the peer's own seat, chosen by the same rule as in the seating test, so the
    // remote car stays out of the player's lane.
    peer->laneX = Config::Game::Lines[peer->leads ? 2 : 3];
    peer->driving = true;
    Frames(180);
    engine::Transform* remote = Rules()->OpponentObject()->transform();
    // In 180 frames the peer covers 120 m at a time scale of 1. The bound of 40 leaves room for
    // the blending to lag behind.
    EXPECT_GT(remote->position().z, 40.0f) << "the remote car follows its states";
    const float nan = std::nanf("");
    // The position ahead stays plausible while the sideways position, speed and steering are wild,
    // so a state cannot be told as bad by its z alone. Six frames let each one arrive and take
    // effect.
    for (float wild : {nan, INFINITY, 1e30f, -1e9f}) {
        netproto::PlayerState s;
        s.PositionX = wild;
        s.PositionZ = peer->z + 1;
        s.SpeedMs = wild;
        s.SteeringRotationY = wild;
        peer->Raw(s);
        Frames(6);
    }
    // The peer is still driving, so ordinary states keep coming and the car has a second to settle
    // on them.
    Frames(60);
    const engine::Vector3 p = remote->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_LE(std::fabs(p.x), 7.0f) << "kept on the road";
    EXPECT_EQ(Race()->GameState(), State::eRacing);
}

TEST_P(DuelOverLoopback, TheOpponentFinishingFirstEndsThisRaceAtOnceAsALossAndNoFinishIsSent) {
    ASSERT_NO_FATAL_FAILURE(MatchAndLoad());
    TapReady();
    peer->messages.SendReady();
    ASSERT_NO_FATAL_FAILURE(UntilRacing());
    Frames(60 * 5);
    // The peer never drove in this test, so its message alone ends the race, wherever its car is
    // shown.
    peer->messages.SendFinishInfo(42.5f);
    ASSERT_TRUE(Until([&] { return Race()->IsGameOver(); }, 30)) << "ends at once";
    EXPECT_FALSE(Info::MultiplayerWin);
    EXPECT_EQ(Info::MissionCompletedMoney, 0);
    EXPECT_EQ(Info::GameOverType, "YOU LOST");
    // Two more seconds give a finish message time to reach the peer if one had been sent.
    Frames(60 * 2);
    EXPECT_EQ(peer->playerFinish, RtmParticipant::NOT_FINISHED) << "the player's own finish is never sent";
    EXPECT_EQ(PlayerData::Instance().MultiplayerRaceWins(), 0);
}

TEST_P(DuelOverLoopback, ThePeerLostMidRaceIsAWinOf1500) {
    ASSERT_NO_FATAL_FAILURE(MatchAndLoad());
    TapReady();
    peer->messages.SendReady();
    ASSERT_NO_FATAL_FAILURE(UntilRacing());
    Frames(60 * 3);
    // Read during the race, so the comparison below covers just what the ending pays.
    const int cash = PlayerData::Instance().Cash();
    peer->rtm.LeaveRoom();
    ASSERT_TRUE(Until([&] { return Race()->IsGameOver(); }, 60 * 2));
    EXPECT_TRUE(Info::MultiplayerWin);
    EXPECT_EQ(Info::MissionCompletedMoney, 1500);
    EXPECT_EQ(Info::GameOverType, "YOU WIN");
    EXPECT_GE(PlayerData::Instance().Cash(), cash + 1500);
    EXPECT_EQ(PlayerData::Instance().MultiplayerRaceWins(), 1);
}

// The lobby's quit: at 10 s it costs the penalty, after 16.33 s it is a cancelled race; either
// way this side is out of the room before the result, and the peer sees it leave.
TEST_P(DuelOverLoopback, QuittingTheLobbyEarlyCostsThePenaltyAndLateIsCancelled) {
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "late" : "early");
        if (late) {
            // The second round runs in the same fixture, so the game has to get back to the menu
            // before it can match again.
            Race()->LoadMainMenu();
            ASSERT_TRUE(Until([] { return engine::SceneManager::GetActiveScene().name() == "Menu"; }, 600));
            Frames(30);
            // A new peer starts with its counters at zero, so peerLosses below belongs to this
            // round.
            peer = std::make_unique<Peer>(rooms);
        }
        ASSERT_NO_FATAL_FAILURE(MatchAndLoad());
        const int cash = PlayerData::Instance().Cash();
        // 600 frames stay within the 16.33 s limit, and 1020 frames, which are 17 s, go past it.
        Frames(static_cast<int>(60 * (late ? 17.0 : 10.0)));
        Play("0 tap RaceHud/MultiplayerStartMenu/Panel/Quit\n", 2);
        ASSERT_TRUE(Until([&] { return Race()->IsGameOver(); }, 60));
        // Either no local participant or one marked as out of the room is accepted.
        EXPECT_FALSE(player->ParticipantSelf() && player->ParticipantSelf()->InRoom) << "out of the room at once";
        EXPECT_FALSE(Info::MultiplayerWin);
        EXPECT_EQ(Info::MultiplayerCancelled, late);
        EXPECT_EQ(Info::QuitPenaltyMultiplayer, !late);
        EXPECT_EQ(Info::MissionCompletedMoney, late ? 0 : -500);
        EXPECT_EQ(Info::GameOverType, late ? "CANCELLED" : "YOU LOST");
        EXPECT_EQ(PlayerData::Instance().Cash(), cash + (late ? 0 : -500));
        ASSERT_TRUE(Until([&] { return peer->peerLosses > 0; }, 120)) << "the peer sees the player leave";
    }
}

// The player drives to the line first: the finish goes to the peer, the result is a win, and
// the rematch asked on one side loads nothing until the other asks too; then one new seed.
TEST_P(DuelOverLoopback, TheFirstToTheLineWinsAndARematchNeedsBothSides) {
    std::vector<DuelResult> results;
    // The listener is static and refers to the local vector, so it is cleared below once the
    // result has been read.
    MultiplayerRace::SetResultListener([&](const DuelResult& r) { results.push_back(r); });
    ASSERT_NO_FATAL_FAILURE(MatchAndLoad());
    const int seed = Race()->Seed();
    TapReady();
    peer->messages.SendReady();
    ASSERT_NO_FATAL_FAILURE(UntilRacing());
    ASSERT_NO_FATAL_FAILURE(UntilOver());
    // What a harness hears at the game over is this side's seat, the road and the verdict.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].self, player->ParticipantSelf()->Id);
    EXPECT_EQ(results[0].opponent, peer->self->Id);
    EXPECT_EQ(results[0].leader, player->GetSortedParticipantIdList().front());
    EXPECT_EQ(results[0].seed, seed);
    EXPECT_NE(results[0].roadHash, 0u);
    EXPECT_GT(results[0].selfFinish, 20.0f);
    // A negative time stands for no finish, the same value that the JSON form writes as null.
    EXPECT_LT(results[0].opponentFinish, 0.0f) << "the peer never finished";
    EXPECT_TRUE(results[0].win);
    EXPECT_FALSE(results[0].cancelled || results[0].penalty);
    MultiplayerRace::SetResultListener({});
    EXPECT_GE(Race()->Vehicle()->GetDistanceMeters(), Config::Game::Multiplayer::RaceDistance);
    // Lets the player's finish message travel to the peer before it is checked.
    Frames(10);
    EXPECT_NE(peer->playerFinish, RtmParticipant::NOT_FINISHED);
    EXPECT_GT(peer->playerFinish, 20.0f);
    EXPECT_TRUE(Info::MultiplayerWin);
    EXPECT_EQ(Info::MissionCompletedMoney, 1500);
    // IsGameOver already holds here, but the state changes later, and the rematch button is tapped
    // after that.
    ASSERT_TRUE(Until([&] { return Race()->GameState() == State::eGameOver; }, 120));

    // Kept to tell the old race from the new one. After the reload the pointer is compared and
    // never dereferenced.
    GameManager* first = Race();
    Play("0 tap RaceHud/GameOver/Buttons/RaceAgain\n", 2);
    EXPECT_EQ(peer->raceAgainsSeen, 1);
    Frames(120);
    EXPECT_EQ(Race(), first) << "one side's rematch loads nothing";
    peer->self->RaceAgain = true;
    peer->messages.SendRaceAgain();
    peer->SetUp();  // both asked: the peer sends its set-up again, as the player's side does
    ASSERT_TRUE(Until([&] { return Race() && Race() != first && Rules() && Race()->Vehicle(); }, 600))
        << "both asked: the race loads again";
    ASSERT_TRUE(Until([&] { return peer->setupsSeen >= 2; }, 120)) << "the player's new set-up reaches the peer";
    EXPECT_EQ(Race()->Seed(), peer->seed);
    EXPECT_EQ(MultiplayerManager::Instance()->ObviousRandomSeed, peer->seed);
    // A leading peer draws kLeaderSeed again, so a new number can be expected just when the player
    // leads.
    if (!peer->leads) {
        EXPECT_NE(Race()->Seed(), seed) << "the leader drew again (this draw differs)";
    }
}

// Runs each test from both seats: with the first seed the player leads, with the second the peer
// does.
INSTANTIATE_TEST_SUITE_P(Seats, DuelOverLoopback, ::testing::Values(kAliceLeads, kBobLeads));

}  // namespace
}  // namespace vd
