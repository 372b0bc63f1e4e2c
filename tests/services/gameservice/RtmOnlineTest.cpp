#include <gtest/gtest.h>
#include <sodium.h>

#include <filesystem>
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
#include "server/coord/LocalCoordinator.h"
#include "server/node/DuelNode.h"
#include "server/store/SqliteStore.h"
#include "services/gameservice/InstallKey.h"
#include "services/gameservice/RtmOnline.h"
#include "tests/profile/ProfileFixture.h"

namespace vd {
namespace {

constexpr std::uint32_t kVariant = 65793;
const engine::net::Address kServer{"server", 7777};

// Games on the duel server's node in one process: an in-memory network on the test's clock, so
// every run is the same. Each side has its game service, message facade and match manager.
class RtmOnlineTest : public ::testing::Test {
protected:
    struct Side {
        std::unique_ptr<RtmOnline> rtm;
        std::unique_ptr<MessageFacade> messages;
        MultiplayerManager* match = nullptr;
        int loads = 0;
        std::vector<std::string> events;
        std::vector<int> seeds;
    };

    void SetUp() override {
        ASSERT_GE(sodium_init(), 0);
        testing::StartOnEmptyStore();
        MultiplayerManager::SetOpponentCarWriter([](const std::string&) {});
        mFolder = std::filesystem::temp_directory_path() /
                  ("vd-rtmonline-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mFolder);
        std::filesystem::create_directories(mFolder);
        StartServer();
    }
    void TearDown() override {
        mSides.clear();
        mNode.reset();
        MultiplayerManager::SetOpponentCarWriter({});
        std::filesystem::remove_all(mFolder);
    }

    void StartServer() {
        engine::net::SessionOptions options;
        options.maxPeers = 16;
        options.channels = netproto::kDuelChannelCount;
        mTransport = mNet.Open(kServer, options);
        if (!mStore) mStore = vdserver::SqliteStore::Open(mFolder / "server.db");
        mCoordinator = std::make_unique<vdserver::LocalCoordinator>([this] { return ++mCodes; });
        vdserver::DuelNode::Options nodeOptions;
        nodeOptions.random = [](std::uint8_t* out, std::size_t n) { randombytes_buf(out, n); };
        nodeOptions.unixNow = [] { return std::int64_t{1700000000}; };
        nodeOptions.log = [this](const std::string& line) { mLog.push_back(line); };
        mNode = std::make_unique<vdserver::DuelNode>(*mTransport, *mStore, *mCoordinator, nodeOptions);
    }
    void StopServer() {
        mNode.reset();
        mTransport.reset();
    }

    Side& Player(const std::string& name, const std::string& keyName = {}, bool acceptInvites = false) {
        auto side = std::make_unique<Side>();
        RtmOnline::Settings settings;
        settings.server = kServer;
        settings.keyFile = mFolder / ((keyName.empty() ? name : keyName) + ".key");
        settings.playerName = name;
        settings.gameVersion = 115;
        settings.acceptInvites = acceptInvites;
        engine::net::SessionOptions options;
        options.channels = netproto::kDuelChannelCount;
        side->rtm = std::make_unique<RtmOnline>(
            settings, [this, options] { return mNet.Open(std::nullopt, options); }, [this] { return mNet.NowMs(); });
        side->messages = std::make_unique<MessageFacade>(*side->rtm);
        Side* s = side.get();
        s->rtm->Initialize();
        s->rtm->OnAuthenticatedEvent.Subscribe([s](bool ok) { s->events.push_back(ok ? "signed in" : "sign-in failed"); });
        s->rtm->RoomConnectedEvent.Subscribe([s](bool ok) { s->events.push_back(ok ? "room" : "no room"); });
        s->rtm->LeftRoomEvent.Subscribe([s] { s->events.push_back("left"); });
        s->rtm->StartStampedEvent.Subscribe([s] { s->events.push_back("start"); });
        s->rtm->ParticipantDisconnectedEvent.Subscribe([s](const RtmParticipantPtr& p) {
            s->events.push_back(std::string("participant gone, in room ") + (p->InRoom ? "yes" : "no"));
        });
        s->rtm->PeersDisconnectedEvent.Subscribe([s](const std::vector<std::string>&) {
            s->events.push_back(std::string("peers gone, known ") + std::to_string(s->rtm->Participants().size()));
        });
        s->rtm->OnInvitationReceivedEvent.Subscribe([s](const std::string& from, bool asked) {
            s->events.push_back("invited by " + from + (asked ? " (asked)" : ""));
        });
        s->messages->RoomSetupArrived.Subscribe([s](int seed) { s->seeds.push_back(seed); });
        auto* go = engine::GameObject::Create("Match");
        s->match = go->AddComponent<MultiplayerManager>();
        s->match->Bind(*s->rtm, *s->messages);
        s->match->OnLoadGameEvent.Subscribe([s] { ++s->loads; });
        mSides.push_back(std::move(side));
        return *s;
    }

    Side& SignedIn(const std::string& name, const std::string& keyName = {}, bool acceptInvites = false) {
        Side& s = Player(name, keyName, acceptInvites);
        bool called = false;
        s.rtm->SignIn([&called, &s](bool ok) {
            called = true;
            s.events.push_back(ok ? "callback ok" : "callback failed");
        }, true);
        Run(0.5);
        EXPECT_TRUE(called && s.rtm->IsAuthenticated()) << name;
        return s;
    }

    void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            mRun.Step(1);
            if (mNode) {
                mNode->Poll(mNet.NowMs());
                mStore->Finish();
            }
            for (auto& s : mSides) s->rtm->Pump();
            mNet.Advance(16);
        }
    }

    static bool Has(const Side& s, const std::string& event) {
        return std::find(s.events.begin(), s.events.end(), event) != s.events.end();
    }

    engine::testkit::EngineFixture mRun{1.0 / 60.0};
    engine::net::MemoryNetwork mNet{3};
    std::filesystem::path mFolder;
    std::unique_ptr<engine::net::DatagramSession> mTransport;
    std::unique_ptr<vdserver::SqliteStore> mStore;
    std::unique_ptr<vdserver::LocalCoordinator> mCoordinator;
    std::unique_ptr<vdserver::DuelNode> mNode;
    std::vector<std::unique_ptr<Side>> mSides;
    std::vector<std::string> mLog;
    std::uint32_t mCodes = 0;
};

TEST_F(RtmOnlineTest, SignInCallsBackFirstThenRaisesTheEventAndKeepsTheAccountOfTheKey) {
    Side& a = SignedIn("alpha");
    EXPECT_EQ(a.events, (std::vector<std::string>{"callback ok", "signed in"}));
    EXPECT_EQ(a.rtm->PlayerName(), "alpha");
    const std::string account = a.rtm->AccountId();
    EXPECT_EQ(account.size(), 16u);
    EXPECT_EQ(std::filesystem::status(mFolder / "alpha.key").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // The same key after a restart of the server: the same account. Another key under the same
    // name: another account.
    StopServer();
    Run(11);
    EXPECT_FALSE(a.rtm->IsAuthenticated());
    StartServer();
    Side& again = SignedIn("alpha");
    EXPECT_EQ(again.rtm->AccountId(), account);
    Side& other = SignedIn("alpha", "other");
    EXPECT_NE(other.rtm->AccountId(), account);
}

TEST_F(RtmOnlineTest, NoServerFailsTheSignIn) {
    StopServer();
    Side& a = Player("alpha");
    a.rtm->SignIn([&a](bool ok) { a.events.push_back(ok ? "callback ok" : "callback failed"); }, true);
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
    EXPECT_EQ(a.match->ObviousRandomSeed, b.match->ObviousRandomSeed);
    EXPECT_EQ(a.rtm->GetParticipant(b.rtm->ParticipantSelf()->Id)->Name, "beta");
}

}  // namespace
}  // namespace vd
