/*
 * Times one node poll that has a car state and a heartbeat waiting, for a room of two players
 * built in the same process. The set-up plays both clients: it queues events in the transport,
 * pumps the node, then reads the node's replies from the control records the transport kept. Each
 * stage needs the one before it, since the challenge must have arrived before it can be signed and
 * the room must exist before the race messages go in. The timed loop then reuses that one room for
 * all its iterations.
 */
#include <benchmark/benchmark.h>
#include <sodium.h>

#include <deque>
#include <map>

#include "engine/net/DatagramSession.h"
#include "netproto/ControlCodec.h"
#include "netproto/RtmDataManipulator.h"
#include "server/coord/LocalCoordinator.h"
#include "server/node/DuelNode.h"
#include "server/store/SqliteStore.h"

namespace {

using namespace netproto;

// A transport whose events the benchmark writes and whose sends it counts, so what is timed is
// the server's own work on a state: decode, referee, relay.
class ScriptedTransport : public engine::net::DatagramSession {
public:
    std::optional<engine::net::Address> LocalAddress() const override { return engine::net::Address{"bench", 1}; }
    std::optional<engine::net::PeerId> Connect(const engine::net::Address&, std::uint32_t) override { return std::nullopt; }
    bool Send(engine::net::PeerId peer, std::uint8_t channel, engine::net::Delivery, std::span<const std::uint8_t> data) override {
        ++sent;
        // Control records are kept per receiving peer, because the set-up needs the nonce and the
        // room out of them. Data on other channels is only counted.
        if (channel == static_cast<std::uint8_t>(DuelChannel::Control)) {
            if (auto record = ControlCodec::Decode(data)) controls[peer].push_back(*record);
        }
        return true;
    }
    void Disconnect(engine::net::PeerId) override {}
    bool Poll(engine::net::SessionEvent& event) override {
        // Events leave in the order they were queued; false tells the caller that nothing is
        // waiting.
        if (events.empty()) return false;
        event = std::move(events.front());
        events.pop_front();
        return true;
    }
    std::optional<engine::net::PeerStats> Stats(engine::net::PeerId) const override { return std::nullopt; }

    void Arrive(engine::net::PeerId peer, std::uint8_t channel, std::vector<std::uint8_t> data) {
        engine::net::SessionEvent e;
        e.type = engine::net::SessionEvent::Type::Received;
        e.peer = peer;
        e.channel = channel;
        // Channel 1 carries the car states and is marked unreliable; whatever arrives on another
        // channel is marked reliable.
        e.delivery = channel == 1 ? engine::net::Delivery::Unreliable : engine::net::Delivery::Reliable;
        e.data = std::move(data);
        events.push_back(std::move(e));
    }
    void Connected(engine::net::PeerId peer) {
        engine::net::SessionEvent e;
        e.type = engine::net::SessionEvent::Type::Connected;
        e.peer = peer;
        e.connectData = kControlVersion;
        events.push_back(std::move(e));
    }

    std::deque<engine::net::SessionEvent> events;
    std::map<engine::net::PeerId, std::vector<ControlRecord>> controls;
    std::uint64_t sent = 0;
};

// One room of two signed-in players in the race; then one car state per iteration, from its
// arrival at the node to its send to the other player.
void BM_ServerForwardsACarState(benchmark::State& state) {
    // sodium_init returns 1 when the library is already initialised, so only a negative value is a
    // failure.
    if (sodium_init() < 0) return state.SkipWithError("libsodium");
    ScriptedTransport transport;
    auto store = vdserver::SqliteStore::Open(":memory:");
    vdserver::LocalCoordinator coordinator([] { return randombytes_random(); });
    vdserver::DuelNode::Options options;
    options.random = [](std::uint8_t* out, std::size_t n) { randombytes_buf(out, n); };
    options.unixNow = [] { return std::int64_t{0}; };
    options.log = [](const std::string&) {};
    vdserver::DuelNode node(transport, *store, coordinator, options);
    std::uint64_t now = 1000;
    // The node is polled on both sides of store->Finish(), so the second poll can act on what the
    // store completed after the first. The clock is captured by reference and stays at 1000 until
    // the timed loop moves it.
    auto pump = [&] {
        node.Poll(now);
        store->Finish();
        node.Poll(now);
    };

    std::array<unsigned char, 32> pk[2];
    std::array<unsigned char, 64> sk[2];
    for (engine::net::PeerId peer : {1u, 2u}) {
        // Peer ids start at 1 and the key arrays at 0, hence peer - 1.
        crypto_sign_keypair(pk[peer - 1].data(), sk[peer - 1].data());
        transport.Connected(peer);
        transport.Arrive(peer, 2, ControlCodec::Encode(Hello{kControlVersion, 115, "p" + std::to_string(peer), pk[peer - 1]}));
    }
    pump();
    for (engine::net::PeerId peer : {1u, 2u}) {
        // The challenge has to be the last control record sent to this peer: std::get throws on
        // any other kind.
        const auto& challenge = std::get<Challenge>(transport.controls[peer].back());
        const auto message = SignInMessage(challenge.nonce, pk[peer - 1]);
        Auth auth;
        // The signature covers the nonce together with the public key, so it fits this challenge
        // only. The length pointer is null because a detached signature has a fixed size.
        crypto_sign_detached(auth.signature.data(), nullptr, message.data(), message.size(), sk[peer - 1].data());
        transport.Arrive(peer, 2, ControlCodec::Encode(auth));
    }
    pump();
    for (engine::net::PeerId peer : {1u, 2u}) transport.Arrive(peer, 2, ControlCodec::Encode(QuickMatch{65793}));
    pump();
    pump();
    // Only the newest record is looked at, so the room notice must be the last thing peer 1 was
    // told.
    const auto* room = std::get_if<RoomConnected>(&transport.controls[1].back());
    if (!room || !room->ok) return state.SkipWithError("no room");
    // The order of the members is not relied on: the other player is whichever id differs from
    // selfId. If peer 1 is "a" and the other "b", peer 1 sorts first and its view is 1; the other
    // way round it is 2.
    const bool firstSorts = room->selfId < (room->members[0].id == room->selfId ? room->members[1].id : room->members[0].id);
    const std::uint8_t view = firstSorts ? 1 : 2;
    for (engine::net::PeerId peer : {1u, 2u}) {
        transport.Arrive(peer, 0, RtmDataManipulator::SerializeMessage(VersionInfo{115}, kNoViews));
        transport.Arrive(peer, 0, RtmDataManipulator::SerializeMessage(RoomSetup{}, kNoViews));
        transport.Arrive(peer, 0, RtmDataManipulator::SerializeMessage(ReadyInfo{}, kNoViews));
    }
    pump();

    PlayerState s;
    s.SpeedMs = 40;
    float z = 0;
    // Taken after the set-up, so its sends do not count as forwarded states.
    const std::uint64_t before = transport.sent;
    for (auto _ : state) {
        // Serialising and queueing are the clients' work and stay outside the timing; only the
        // poll below is measured.
        state.PauseTiming();
        now += 100;  // 10 a second, within the rate
        // z runs 4, 8 and so on up to 2004, then starts again at 4. Four metres in each 100 ms
        // step agree with the 40 m/s set in SpeedMs.
        z = z > 2000 ? 4 : z + 4;  // back to the line now and then (a new race), as the bounds allow
        s.PositionZ = z;
        transport.Arrive(1, 1, RtmDataManipulator::SerializeMessage(s, view));
        transport.Arrive(2, 3, {0});  // the other player's heartbeat keeps it in the room
        state.ResumeTiming();
        node.Poll(now);
    }
    // Expects at least one send for each iteration: 1000 iterations with 999 sends end in an error
    // instead of a timing.
    if (transport.sent - before < static_cast<std::uint64_t>(state.iterations())) state.SkipWithError("states were not forwarded");
    state.counters["forwarded"] = static_cast<double>(node.FramesForwarded());
}
BENCHMARK(BM_ServerForwardsACarState)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
