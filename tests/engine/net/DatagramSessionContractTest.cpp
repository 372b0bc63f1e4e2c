/*
 * Holds two datagram transports, an in-memory network and ENet over loopback, to one contract by
 * running the same tests on both. Backend hides how a transport opens sessions, loses packets and
 * lets time pass, and the fixture opens a server and a client through it. Tests act on one side,
 * then pump: both sessions are polled into event lists and time passes until a condition on those
 * lists holds. The lists grow for the whole test, so conditions count from its start. Separate
 * tests cover in-memory timeouts and address parsing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/MemoryNetwork.h"
#include "engine/net/enet/EnetDatagramSession.h"

namespace engine::net {
namespace {

// One transport as the contract sees it: a server, a client, loss and a way to let time pass.
struct Backend {
    // Needed because the fixture deletes the backend through a pointer to this base.
    virtual ~Backend() = default;
    virtual std::unique_ptr<DatagramSession> Server() = 0;
    virtual std::unique_ptr<DatagramSession> Client() = 0;
    // Loss of what reaches `receiver` (the in-memory one: every direction, with jitter).
    virtual void Loss(DatagramSession& receiver, double loss) = 0;
    virtual void Pass() = 0;  // a little time
    virtual int Patience() const = 0;  // how many Pass() a step may take
};

struct MemoryBackend : Backend {
    MemoryNetwork network{7};
    Address serverAddress{"server", 7777};
    std::unique_ptr<DatagramSession> Server() override { return network.Open(serverAddress); }
    std::unique_ptr<DatagramSession> Client() override { return network.Open(); }
    void Loss(DatagramSession&, double loss) override { network.SetDefaultLink({loss, 20, 30}); }
    void Pass() override { network.Advance(5); }
    // Time is simulated here: 20000 passes of 5 ms allow 100 seconds without sleeping.
    int Patience() const override { return 20000; }
};

struct EnetBackend : Backend {
    std::unique_ptr<DatagramSession> Server() override {
        SessionOptions options;
        options.maxPeers = 4;
        std::string error;
        // Port 0 lets the system choose a free port, so parallel runs do not collide; the client
        // learns the real one from LocalAddress.
        auto session = EnetDatagramSession::Open(Address{"127.0.0.1", 0}, options, &error);
        // ASSERT cannot be used in a function that returns a value. A null session is returned and
        // stops the test in SetUp.
        EXPECT_TRUE(session) << error;
        return session;
    }
    std::unique_ptr<DatagramSession> Client() override {
        return EnetDatagramSession::Open(std::nullopt, SessionOptions{});
    }
    void Loss(DatagramSession& receiver, double loss) override {
        EnetDatagramSession::SetIncomingLoss(receiver, loss, 11);
    }
    void Pass() override { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }
    // Each pass really sleeps for at least 1 ms, so a condition that never holds costs 15 seconds
    // or more.
    int Patience() const override { return 15000; }
};

class DatagramSessionContract : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "memory") backend = std::make_unique<MemoryBackend>();
        else backend = std::make_unique<EnetBackend>();
        server = backend->Server();
        client = backend->Client();
        // A fatal failure here keeps the test body from running with a null session.
        ASSERT_TRUE(server && client);
    }

    // Pumps both sides until `done` holds, gathering every event; false when it never does.
    bool PumpUntil(const std::function<bool()>& done) {
        // Both queues are emptied before the condition is checked, so it sees everything that has
        // arrived so far. The null checks let a test destroy one session and keep pumping the
        // other.
        for (int i = 0; i < backend->Patience(); ++i) {
            SessionEvent e;
            while (server && server->Poll(e)) serverEvents.push_back(std::move(e));
            while (client && client->Poll(e)) clientEvents.push_back(std::move(e));
            if (done()) return true;
            backend->Pass();
        }
        return false;
    }

    static int Count(const std::vector<SessionEvent>& events, SessionEvent::Type type) {
        int n = 0;
        for (const auto& e : events) n += e.type == type ? 1 : 0;
        return n;
    }

    // Reverses Number for one channel, in order of arrival, and skips payloads that are not 4
    // bytes long. The top byte is widened to unsigned before its shift, since 128 or more would
    // reach the sign bit of an int.
    std::vector<std::uint32_t> Numbers(const std::vector<SessionEvent>& events, std::uint8_t channel) {
        std::vector<std::uint32_t> numbers;
        for (const auto& e : events)
            if (e.type == SessionEvent::Type::Received && e.channel == channel && e.data.size() == 4)
                numbers.push_back(e.data[0] | e.data[1] << 8 | e.data[2] << 16 | static_cast<std::uint32_t>(e.data[3]) << 24);
        return numbers;
    }

    // Lowest byte first, whatever the machine's byte order: 300 becomes 44, 1, 0, 0.
    static std::vector<std::uint8_t> Number(std::uint32_t n) {
        return {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n >> 16),
                static_cast<std::uint8_t>(n >> 24)};
    }

    // Call once per test: it waits for exactly one Connected event on each side. A failure is
    // recorded without stopping the caller, and a refused connect returns 0.
    PeerId ConnectClient() {
        auto peer = client->Connect(*server->LocalAddress(), 0x10101);
        EXPECT_TRUE(peer);
        EXPECT_TRUE(PumpUntil([&] {
            return Count(serverEvents, SessionEvent::Type::Connected) == 1 &&
                   Count(clientEvents, SessionEvent::Type::Connected) == 1;
        }));
        return peer.value_or(0);
    }

    // Returns the server's own id for the client, taken from its Connected event, because the id
    // from Connect belongs to the client's session. Gives 0 if nobody has connected.
    PeerId ServerPeer() const {
        for (const auto& e : serverEvents)
            if (e.type == SessionEvent::Type::Connected) return e.peer;
        return 0;
    }

    std::unique_ptr<Backend> backend;
    std::unique_ptr<DatagramSession> server, client;
    std::vector<SessionEvent> serverEvents, clientEvents;
};

TEST_P(DatagramSessionContract, ConnectCarriesItsDataAndBothSidesSeeThePeer) {
    const PeerId peer = ConnectClient();
    EXPECT_EQ(clientEvents.front().peer, peer);
    EXPECT_EQ(serverEvents.front().connectData, 0x10101u);
    EXPECT_TRUE(client->Stats(peer));
    // A send with a bad channel or peer must be refused at once by its return value.
    EXPECT_FALSE(client->Send(peer, 9, Delivery::Reliable, Number(1))) << "no such channel";
    EXPECT_FALSE(client->Send(peer + 100, 0, Delivery::Reliable, Number(1))) << "no such peer";
}

TEST_P(DatagramSessionContract, ReliableKeepsOrderAndUnreliableDropsUnderLoss) {
    const PeerId peer = ConnectClient();
    // Set only after the handshake, so connecting is not exposed to this loss.
    backend->Loss(*server, 0.2);
    constexpr std::uint32_t kReliable = 60, kUnreliable = 200;
    for (std::uint32_t i = 0; i < kUnreliable; ++i) {
        // Reliable and unreliable packets alternate for the first 60 rounds, so both kinds meet
        // the loss together.
        if (i < kReliable) {
            ASSERT_TRUE(client->Send(peer, 0, Delivery::Reliable, Number(i)));
        }
        ASSERT_TRUE(client->Send(peer, 1, Delivery::Unreliable, Number(i)));
        client->Flush();
        backend->Pass();
    }
    ASSERT_TRUE(PumpUntil([&] { return Numbers(serverEvents, 0).size() == kReliable; }))
        << Numbers(serverEvents, 0).size() << " reliable packets arrived";
    std::vector<std::uint32_t> expected(kReliable);
    for (std::uint32_t i = 0; i < kReliable; ++i) expected[i] = i;
    // Equality with 0 to 59 rules out gaps, repeats and reordering all at once.
    EXPECT_EQ(Numbers(serverEvents, 0), expected);
    const auto unreliable = Numbers(serverEvents, 1);
    EXPECT_LT(unreliable.size(), kUnreliable) << "a fifth of the datagrams are lost";
    // With a fifth lost, about 160 of 200 should arrive. The wait above ends on the reliable
    // count, so some may still be on their way; half leaves room for both.
    EXPECT_GT(unreliable.size(), kUnreliable / 2);
    // Strictly rising numbers allow gaps but no duplicates and no late, older packet.
    for (std::size_t i = 1; i < unreliable.size(); ++i) {
        EXPECT_LT(unreliable[i - 1], unreliable[i]) << "never older";
    }
    for (const auto& e : serverEvents)
        if (e.type == SessionEvent::Type::Received) {
            EXPECT_EQ(e.delivery, e.channel == 0 ? Delivery::Reliable : Delivery::Unreliable);
        }
}

TEST_P(DatagramSessionContract, ALeaveIsNoticedOnBothSides) {
    const PeerId peer = ConnectClient();
    const PeerId atServer = ServerPeer();
    ASSERT_TRUE(server->Send(atServer, 0, Delivery::Reliable, Number(5)));
    // Waits for delivery first, so the disconnect below cannot race with this packet.
    ASSERT_TRUE(PumpUntil([&] { return Numbers(clientEvents, 0).size() == 1; }));
    client->Disconnect(peer);
    ASSERT_TRUE(PumpUntil([&] {
        // The side that leaves gets a Disconnected event too, not just the one left behind.
        return Count(serverEvents, SessionEvent::Type::Disconnected) == 1 &&
               Count(clientEvents, SessionEvent::Type::Disconnected) == 1;
    }));
    EXPECT_EQ(serverEvents.back().peer, atServer);
    // Once the peer is gone, its id must be refused.
    EXPECT_FALSE(server->Send(atServer, 0, Delivery::Reliable, Number(6)));
}

TEST_P(DatagramSessionContract, ASessionThatGoesAwayIsNoticed) {
    ConnectClient();
    // Destroys the session without calling Disconnect. The server may learn of it by a notice or a
    // timeout; the test accepts either.
    client.reset();
    ASSERT_TRUE(PumpUntil([&] { return Count(serverEvents, SessionEvent::Type::Disconnected) == 1; }));
}

// The parameter becomes part of the test name, so a new backend name may use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, DatagramSessionContract, ::testing::Values("memory", "enet"),
                         [](const auto& info) { return info.param; });

TEST(MemoryNetwork, ACutIsNoticedAfterTheTimeOutAndAConnectToNobodyFails) {
    MemoryNetwork network;
    SessionOptions options;
    options.timeoutMinimumMs = 3000;
    auto server = network.Open(Address{"server", 1}, options);
    auto client = network.Open(std::nullopt, options);
    const PeerId peer = *client->Connect(Address{"server", 1}, 0);
    SessionEvent e;
    ASSERT_TRUE(client->Poll(e));
    EXPECT_EQ(e.type, SessionEvent::Type::Connected);
    ASSERT_TRUE(server->Poll(e));
    network.Cut(Address{"server", 1}, MemoryNetwork::AddressOf(*client));
    // Stops 1 ms short of the 3000 ms timeout, and the later step of 1 reaches it, which tests the
    // limit from both sides. The send in between must not restart the clock.
    network.Advance(2999);
    EXPECT_FALSE(client->Poll(e));
    // True means the packet was accepted, not delivered: the client does not yet know of the cut.
    EXPECT_TRUE(client->Send(peer, 0, Delivery::Reliable, std::vector<std::uint8_t>{1})) << "into the void";
    network.Advance(1);
    ASSERT_TRUE(client->Poll(e));
    EXPECT_EQ(e.type, SessionEvent::Type::Disconnected);
    ASSERT_TRUE(server->Poll(e));
    EXPECT_EQ(e.type, SessionEvent::Type::Disconnected);
    EXPECT_FALSE(server->Poll(e)) << "the packet sent into the cut never arrives";

    // Connect hands out an id even when nobody listens. The failure arrives later, as a
    // Disconnected event carrying that id.
    const PeerId nobody = *client->Connect(Address{"nowhere", 9}, 0);
    network.Advance(3000);
    ASSERT_TRUE(client->Poll(e));
    EXPECT_EQ(e.type, SessionEvent::Type::Disconnected);
    EXPECT_EQ(e.peer, nobody);
}

TEST(Address, ParsesHostAndPort) {
    EXPECT_EQ(Address::Parse("127.0.0.1:7777"), (Address{"127.0.0.1", 7777}));
    // Brackets separate the colons of an IPv6 host from the one before the port, and ToString must
    // put them back.
    EXPECT_EQ(Address::Parse("[::1]:80"), (Address{"::1", 80}));
    EXPECT_EQ(Address::Parse("[::1]:80")->ToString(), "[::1]:80");
    // Among these, 99999 exceeds the largest port, 65535; 8x has trailing text; a:b:c is ambiguous
    // without brackets; and the last lacks the colon after its bracket.
    for (const char* bad : {"", "host", "host:", ":80", "host:99999", "host:8x", "a:b:c", "[::1]80"})
        EXPECT_FALSE(Address::Parse(bad)) << bad;
}

}  // namespace
}  // namespace engine::net
