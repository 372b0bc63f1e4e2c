#include <gtest/gtest.h>
#include <sodium.h>

#include <filesystem>
#include <thread>

#include "duel/DuelServerProcess.h"
#include "engine/net/enet/EnetDatagramSession.h"
#include "netproto/RtmDataManipulator.h"
#include "server/DuelTestClient.h"

namespace vd::duel {
namespace {

using namespace netproto;
using vdserver::testing::DuelTestClient;

class ServerProcess : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_GE(sodium_init(), 0);
        mFolder = std::filesystem::temp_directory_path() /
                  ("vd-server-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mFolder);
    }
    void TearDown() override { std::filesystem::remove_all(mFolder); }

    DuelTestClient& Client(const std::string& name, const engine::net::Address& server) {
        engine::net::SessionOptions options;
        options.channels = kDuelChannelCount;
        options.maxPacketBytes = 2 * 1024 * 1024;  // so an oversized packet leaves and meets the server's cap
        mClients.push_back(std::make_unique<DuelTestClient>(engine::net::EnetDatagramSession::Open(std::nullopt, options), name));
        mClients.back()->Connect(server);
        return *mClients.back();
    }
    bool Until(const std::function<bool()>& done, double seconds = 5) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            for (auto& c : mClients) c->Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    std::filesystem::path mFolder;
    std::vector<std::unique_ptr<DuelTestClient>> mClients;
};

TEST_F(ServerProcess, HelpNamesEveryOptionAndABadOneFailsClearly) {
    auto help = engine::testkit::SpawnedProcess::Start({{ServerProgram().string(), "--help"}, {}, mFolder.string() + ".help"});
    ASSERT_TRUE(help);
    EXPECT_EQ(help->Wait(std::chrono::seconds(10)), 0);
    const std::string text = help->Output();
    for (const char* option : {"--listen", "--port-file", "--data-dir", "--max-peers", "--help", "SIGTERM"})
        EXPECT_NE(text.find(option), std::string::npos) << option;
    std::filesystem::remove(mFolder.string() + ".help");

    auto bad = engine::testkit::SpawnedProcess::Start({{ServerProgram().string(), "--listen", "nowhere"}, {}, {}});
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->Wait(std::chrono::seconds(10)), 2);
}

// The admission rules once over real sockets, against the real process: refused frames reach
// nobody and the log names their classes; legal ones arrive byte for byte.
TEST_F(ServerProcess, RefusesOverRealSocketsAndStopsCleanlyOnSigterm) {
    std::string error;
    auto server = DuelServerProcess::Start(mFolder, &error);
    ASSERT_TRUE(server) << error;
    DuelTestClient& a = Client("alpha", server->Address());
    DuelTestClient& b = Client("beta", server->Address());
    Until([] { return false; }, 0.3);
    a.SignIn();
    b.SignIn();
    ASSERT_TRUE(Until([&] { return a.Account() && b.Account(); })) << server->Log();
    a.Send(QuickMatch{65793});
    b.Send(QuickMatch{65793});
    ASSERT_TRUE(Until([&] { return a.Last<RoomConnected>() && b.Last<RoomConnected>(); })) << server->Log();
    const auto* room = a.Last<RoomConnected>();
    const bool aFirst = room->selfId == std::min(room->members[0].id, room->members[1].id);
    DuelTestClient& first = aFirst ? a : b;
    DuelTestClient& second = aFirst ? b : a;

    PlayerState foreign;
    first.SendFrame(1, RtmDataManipulator::SerializeMessage(foreign, 2), false);  // the other's car
    first.SendFrame(0, RtmDataManipulator::SerializeMessage(FinishInfo{95.5f}, kNoViews));  // out of phase
    first.SendFrame(0, std::vector<std::uint8_t>{200, 255, 0});                            // unknown id
    // A packet over the server's cap (from a third connection, whose own link it clogs): the
    // transport drops it before anything reads it, and the others carry on.
    DuelTestClient& mallory = Client("mallory", server->Address());
    Until([] { return false; }, 0.2);
    ASSERT_TRUE(mallory.SendFrame(0, std::vector<std::uint8_t>(1024 * 1024, 2)));
    const auto version = RtmDataManipulator::SerializeMessage(VersionInfo{115}, kNoViews);
    first.SendFrame(0, version);
    ASSERT_TRUE(Until([&] { return !second.Frames().empty(); })) << server->Log();
    Until([] { return false; }, 0.3);
    ASSERT_EQ(second.Frames().size(), 1u);
    EXPECT_EQ(second.Frames()[0].bytes, version);
    EXPECT_TRUE(first.Frames().empty());

    EXPECT_EQ(server->Stop(), 0);
    const std::string log = server->Log();
    for (const char* line : {"refused (foreign view)", "refused (out of phase)", "refused (unknown id)", "stopped"})
        EXPECT_NE(log.find(line), std::string::npos) << line << " in\n" << log;
    EXPECT_TRUE(Until([&] { return first.Last<Kicked>() || first.Disconnected(); }, 3));
}

}  // namespace
}  // namespace vd::duel
