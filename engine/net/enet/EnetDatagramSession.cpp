/*
 * Runs a datagram session on an ENet host, translating between the library's peer pointers and the
 * session's own peer numbers. Open sets up the library and creates the host, which the session
 * then owns and destroys. Poll drives the host and turns its events into session events; a peer is
 * numbered in Connect or when its connection comes in, and forgotten when its disconnect event is
 * polled. Scripted loss sits beside the sessions in a table keyed by host, which a mutex guards.
 */
#include "engine/net/enet/EnetDatagramSession.h"

#include <enet/enet.h>

#include <map>
#include <mutex>
#include <random>
#include <unordered_map>

namespace engine::net {
namespace {

bool InitializeLibrary(std::string* error) {
    // Set up once per process, whichever thread comes first. The result is kept, so a failure is
    // reported to later callers without another try.
    static std::once_flag once;
    static bool ok = false;
    std::call_once(once, [] {
        ok = enet_initialize() == 0;
        if (ok) std::atexit(enet_deinitialize);
    });
    if (!ok && error) *error = "the network library could not be initialised";
    return ok;
}

bool ToEnet(const Address& address, ENetAddress& out) {
    out.port = address.port;
    // A numeric address is tried first, so only real names go to the resolver, which can block.
    if (enet_address_set_host_ip(&out, address.host.c_str()) == 0) return true;
    return enet_address_set_host(&out, address.host.c_str()) == 0;
}

// Scripted loss of incoming datagrams, by host, for tests; the library's hook has no user data.
struct Loss {
    double chance = 0.0;
    std::mt19937 random;
};
// Guards the table because sessions on different threads share it, each calling the hook while it
// services its own host.
std::mutex sLossMutex;
std::map<const ENetHost*, Loss> sLoss;

int ENET_CALLBACK DropSome(ENetHost* host, ENetEvent*) {
    std::lock_guard lock(sLossMutex);
    auto it = sLoss.find(host);
    if (it == sLoss.end()) return 0;
    // 1 tells ENet that the datagram has been dealt with, so it is ignored; 0 lets it through.
    return std::uniform_real_distribution<double>(0.0, 1.0)(it->second.random) < it->second.chance ? 1 : 0;
}

class EnetSession final : public DatagramSession {
public:
    EnetSession(ENetHost* host, bool bound, SessionOptions options) : mHost(host), mBound(bound), mOptions(options) {}

    ~EnetSession() override {
        // Tell the peers at once; they would otherwise wait out their time-out.
        for (auto& [id, peer] : mPeers) enet_peer_disconnect_now(peer, 0);
        {
            std::lock_guard lock(sLossMutex);
            // Must go before the host is destroyed: a later host could be given the same address
            // in memory and inherit the loss.
            sLoss.erase(mHost);
        }
        // Comes last, as the peers used above are part of the host and are freed with it.
        enet_host_destroy(mHost);
    }

    std::optional<Address> LocalAddress() const override {
        if (!mBound) return std::nullopt;
        char text[64] = {};
        if (enet_address_get_host_ip(&mHost->address, text, sizeof text) != 0) return std::nullopt;
        return Address{text, mHost->address.port};
    }

    std::optional<PeerId> Connect(const Address& to, std::uint32_t connectData) override {
        ENetAddress address{};
        if (!ToEnet(to, address)) return std::nullopt;
        // Null when all of the host's peer slots, maxPeers of them, are in use.
        ENetPeer* peer = enet_host_connect(mHost, &address, mOptions.channels, connectData);
        if (!peer) return std::nullopt;
        // Tuned before the handshake, so that the attempt to connect already runs under the
        // time-outs of the options.
        Tune(peer);
        return Add(peer);
    }

    bool Send(PeerId id, std::uint8_t channel, Delivery delivery, std::span<const std::uint8_t> data) override {
        auto it = mPeers.find(id);
        if (it == mPeers.end() || channel >= mOptions.channels || data.size() > mOptions.maxPacketBytes) return false;
        // Without a flag ENet sends unreliable but sequenced, which is what Delivery::Unreliable
        // promises.
        const enet_uint32 flags = delivery == Delivery::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
        ENetPacket* packet = enet_packet_create(data.data(), data.size(), flags);
        if (!packet) return false;
        // ENet takes over the packet only on success. On failure, such as a peer not connected
        // yet, it still belongs to us and must be freed.
        if (enet_peer_send(it->second, channel, packet) != 0) {
            enet_packet_destroy(packet);
            return false;
        }
        return true;
    }

    void Disconnect(PeerId id) override {
        auto it = mPeers.find(id);
        // The id stays known until Poll meets the library's disconnect event, which needs it to
        // name the peer.
        if (it != mPeers.end()) enet_peer_disconnect(it->second, 0);
    }

    bool Poll(SessionEvent& event) override {
        ENetEvent e;
        // A time-out of 0 never blocks. The loop runs on past events that have nothing to report,
        // so false means the host has no more for now.
        while (enet_host_service(mHost, &e, 0) > 0) {
            switch (e.type) {
                case ENET_EVENT_TYPE_CONNECT: {
                    auto known = mIds.find(e.peer);
                    // A known peer was dialled and tuned by Connect; an unknown one has come in
                    // from outside and gets its tuning and number here.
                    if (known == mIds.end()) Tune(e.peer);
                    // A throttle that never falls, so jitter alone never makes the library drop our
                    // packets; set once connected, as the settings travel to the peer as a command.
                    enet_peer_throttle_configure(e.peer, 5000, 2, 0);
                    // Callers may reuse one event, so it is cleared to leave no data or channel
                    // from the last one.
                    event = SessionEvent{};
                    event.type = SessionEvent::Type::Connected;
                    event.peer = known == mIds.end() ? Add(e.peer) : known->second;
                    event.connectData = e.data;
                    return true;
                }
                case ENET_EVENT_TYPE_RECEIVE: {
                    auto known = mIds.find(e.peer);
                    if (known == mIds.end()) {
                        // A receive event hands over the packet, so it must be freed even when
                        // nobody wants it.
                        enet_packet_destroy(e.packet);
                        continue;
                    }
                    event = SessionEvent{};
                    event.type = SessionEvent::Type::Received;
                    event.peer = known->second;
                    event.channel = e.channelID;
                    event.delivery =
                        (e.packet->flags & ENET_PACKET_FLAG_RELIABLE) ? Delivery::Reliable : Delivery::Unreliable;
                    event.data.assign(e.packet->data, e.packet->data + e.packet->dataLength);
                    enet_packet_destroy(e.packet);
                    return true;
                }
                case ENET_EVENT_TYPE_DISCONNECT: {
                    auto known = mIds.find(e.peer);
                    if (known == mIds.end()) continue;
                    event = SessionEvent{};
                    event.type = SessionEvent::Type::Disconnected;
                    event.peer = known->second;
                    // The pointer must be forgotten, as ENet reuses its peer slots: a new
                    // connection in the same slot would otherwise get the old number. mIds goes
                    // second because known is still read here.
                    mPeers.erase(known->second);
                    mIds.erase(known);
                    return true;
                }
                case ENET_EVENT_TYPE_NONE: break;
            }
        }
        return false;
    }

    std::optional<PeerStats> Stats(PeerId id) const override {
        auto it = mPeers.find(id);
        if (it == mPeers.end()) return std::nullopt;
        const ENetPeer* peer = it->second;
        return PeerStats{peer->roundTripTime, peer->roundTripTimeVariance, peer->packetsSent, peer->packetsLost};
    }

    void Flush() override { enet_host_flush(mHost); }

    void Wait(std::uint32_t timeoutMs) override {
        enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE | ENET_SOCKET_WAIT_INTERRUPT;
        // May return early on a signal as well as on data or time-out; the result is not told to
        // the caller.
        enet_socket_wait(mHost->socket, &condition, timeoutMs);
    }

    ENetHost* Host() const { return mHost; }

private:
    // ENet keeps these settings per peer, so each one needs them, dialled or accepted.
    void Tune(ENetPeer* peer) {
        enet_peer_timeout(peer, mOptions.timeoutLimit, mOptions.timeoutMinimumMs, mOptions.timeoutMaximumMs);
        enet_peer_ping_interval(peer, mOptions.pingIntervalMs);
    }

    // Fills both maps together; they must stay mirror images, as Send looks up by number and Poll
    // by pointer.
    PeerId Add(ENetPeer* peer) {
        const PeerId id = mNextPeer++;
        mPeers[id] = peer;
        mIds[peer] = id;
        return id;
    }

    ENetHost* mHost;
    bool mBound;
    SessionOptions mOptions;
    std::map<PeerId, ENetPeer*> mPeers;
    std::unordered_map<const ENetPeer*, PeerId> mIds;
    PeerId mNextPeer = 1;
};

}  // namespace

std::unique_ptr<DatagramSession> EnetDatagramSession::Open(std::optional<Address> bind, SessionOptions options,
                                                           std::string* error) {
    if (!InitializeLibrary(error)) return nullptr;
    ENetAddress address{};
    if (bind && !ToEnet(*bind, address)) {
        if (error) *error = "cannot resolve " + bind->ToString();
        return nullptr;
    }
    // Without an address the host can only dial out. The two zeros set no bandwidth limit in
    // either direction.
    ENetHost* host = enet_host_create(bind ? &address : nullptr, options.maxPeers, options.channels, 0, 0);
    if (!host) {
        if (error) *error = bind ? "cannot bind " + bind->ToString() : "cannot open a socket";
        return nullptr;
    }
    // Set after creation, which fills in the library's own defaults.
    host->maximumPacketSize = options.maxPacketBytes;
    host->maximumWaitingData = options.maxWaitingBytes;
    return std::make_unique<EnetSession>(host, bind.has_value(), options);
}

void EnetDatagramSession::SetIncomingLoss(DatagramSession& session, double loss, std::uint32_t seed) {
    auto* enet = dynamic_cast<EnetSession*>(&session);
    if (!enet) return;
    std::lock_guard lock(sLossMutex);
    if (loss <= 0.0) {
        sLoss.erase(enet->Host());
        // Without the hook, datagrams no longer pass through DropSome or its lock.
        enet->Host()->intercept = nullptr;
        return;
    }
    // Calling again replaces the chance and restarts the random sequence from the seed.
    sLoss[enet->Host()] = Loss{loss, std::mt19937(seed)};
    enet->Host()->intercept = DropSome;
}

}  // namespace engine::net
