/*
 * Runs a whole duel server inside one test process, with time that moves only when a test steps
 * it. Each step lets the node handle its traffic, waits for the store, lets every client handle
 * its own traffic and then advances the network clock by 5 ms. The helpers build on one another: a
 * bare client, a signed-in client, then two clients matched into a room. Tests send through the
 * clients and wait for a condition rather than for real time.
 */
#pragma once

#include <gtest/gtest.h>
#include <sodium.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/MemoryNetwork.h"
#include "netproto/ControlCodec.h"
#include "netproto/RtmDataManipulator.h"
#include "server/DuelTestClient.h"
#include "server/coord/LocalCoordinator.h"
#include "server/node/DuelNode.h"
#include "server/store/SqliteStore.h"

namespace vdserver::testing {

// One duel server node on an in-memory network with a fake clock, its store in memory, and
// clients made on the same network. Step moves time and pumps everyone; the store is waited for
// at each step, so a run is the same every time.
class ServerFixture : public ::testing::Test {
protected:
    static inline const engine::net::Address kServer{"server", 7777};

    void SetUp() override {
        ASSERT_GE(sodium_init(), 0);
        engine::net::SessionOptions options;
        options.maxPeers = 64;
        options.channels = netproto::kDuelChannelCount;
        mTransport = mNet.Open(kServer, options);
        mStore = SqliteStore::Open(":memory:");
        ASSERT_TRUE(mStore);
        // A plain counter stands in for randomness, so the coordinator draws the same values in
        // each run: 7, 8, 9 and so on.
        mCoordinator = std::make_unique<LocalCoordinator>([this] { return mRandomCounter++; });
        DuelNode::Options nodeOptions;
        nodeOptions.random = [](std::uint8_t* out, std::size_t n) { randombytes_buf(out, n); };
        // Wall time follows the fake clock in whole seconds: at 2500 ms it reads 1700000002.
        nodeOptions.unixNow = [this] { return std::int64_t{1700000000} + static_cast<std::int64_t>(mNet.NowMs() / 1000); };
        nodeOptions.log = [this](const std::string& line) { mLog.push_back(line); };
        mNode = std::make_unique<DuelNode>(*mTransport, *mStore, *mCoordinator, nodeOptions);
    }

    // The node holds references to the transport, store and coordinator and logs into mLog. Left
    // to member order, mLog would be destroyed before the node, so the node is taken down here
    // while all of them still exist.
    void TearDown() override {
        mClients.clear();
        mNode.reset();
    }

    // Only asks for a connection, which needs further steps to come up. The returned reference
    // stays valid as more clients are added, because the vector holds pointers to them.
    DuelTestClient& Client(const std::string& name, std::uint32_t version = netproto::kControlVersion) {
        engine::net::SessionOptions options;
        options.channels = netproto::kDuelChannelCount;
        mClients.push_back(std::make_unique<DuelTestClient>(mNet.Open(std::nullopt, options), name));
        mClients.back()->Connect(kServer, version);
        return *mClients.back();
    }

    // Time moves in slices of 5 ms, rounded up: Step(12) runs three slices, 15 ms. The node polls
    // before the clients, so what a client sends is handled in a later slice.
    void Step(std::uint32_t ms = 5) {
        for (std::uint32_t t = 0; t < ms; t += 5) {
            mNode->Poll(mNet.NowMs());
            // Waits for the store's pending work, so results never depend on how fast the machine
            // is.
            mStore->Finish();
            for (auto& c : mClients) {
                c->Poll();
                // Games beat at 5 Hz; a quiet one stands for a process that stopped.
                if (mNet.NowMs() % 200 == 0 && !c->Quiet()) c->Beat();
            }
            mNet.Advance(5);
        }
    }

    // Steps until the condition holds (false when maxMs pass first).
    bool Until(const std::function<bool()>& done, std::uint32_t maxMs = 5000) {
        // The condition is tested before each slice and once more at the limit, so one that
        // already holds costs no time.
        for (std::uint32_t t = 0; t < maxMs; t += 5) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    DuelTestClient& SignedIn(const std::string& name) {
        DuelTestClient& c = Client(name);
        // Gives the connection time to come up before the hello is sent.
        Step(50);
        c.SignIn();
        // A failed expectation does not stop the test, so the client is returned even when the
        // sign-in did not succeed.
        EXPECT_TRUE(Until([&] { return c.Account().has_value(); })) << name << " did not sign in";
        return c;
    }

    // Two signed-in clients in one room; `first` sorts first (drives view 1).
    struct Pair {
        DuelTestClient* first;
        DuelTestClient* second;
    };
    // Both clients must ask for the same variant to meet. The order of the result depends on the
    // ids in the room, not on the order of the names passed in.
    Pair Matched(const std::string& a = "alpha", const std::string& b = "beta", std::uint32_t variant = 65793) {
        DuelTestClient& x = SignedIn(a);
        DuelTestClient& y = SignedIn(b);
        x.Send(netproto::QuickMatch{variant});
        y.Send(netproto::QuickMatch{variant});
        EXPECT_TRUE(Until([&] { return x.Last<netproto::RoomConnected>() && y.Last<netproto::RoomConnected>(); }));
        const auto* room = x.Last<netproto::RoomConnected>();
        // The own id may sit in either slot, so the other slot is taken as the opponent's. Without
        // a room this is false and the pair comes back as y, x, with both pointers still valid.
        const bool xFirst = room && room->selfId < (room->members[0].id == room->selfId ? room->members[1].id
                                                                                         : room->members[0].id);
        return xFirst ? Pair{&x, &y} : Pair{&y, &x};
    }

    static std::vector<std::uint8_t> FrameOf(const netproto::Message& message, std::uint8_t target = netproto::kNoViews) {
        return netproto::RtmDataManipulator::SerializeMessage(message, target);
    }

    // Matches any part of a line, so tests need not repeat the full wording.
    bool LogHas(const std::string& text) const {
        for (const auto& line : mLog)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // Declared first and so destroyed last, after the sessions that were opened on it.
    engine::net::MemoryNetwork mNet{11};
    std::unique_ptr<engine::net::DatagramSession> mTransport;
    std::unique_ptr<SqliteStore> mStore;
    std::unique_ptr<LocalCoordinator> mCoordinator;
    std::unique_ptr<DuelNode> mNode;
    std::vector<std::unique_ptr<DuelTestClient>> mClients;
    std::vector<std::string> mLog;
    std::uint32_t mRandomCounter = 7;
};

}  // namespace vdserver::testing
