#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/net/Address.h"

namespace engine::net {

// One peer of a session, as the session numbers it (never 0, never reused within a session).
using PeerId = std::uint32_t;

enum class Delivery : std::uint8_t {
    Reliable,    // arrives once, in send order within its channel
    Unreliable,  // may be lost; never arrives after a later one of its channel (sequenced)
};

struct SessionEvent {
    enum class Type : std::uint8_t { Connected, Received, Disconnected };
    Type type = Type::Received;
    PeerId peer = 0;
    std::uint8_t channel = 0;
    Delivery delivery = Delivery::Reliable;
    std::vector<std::uint8_t> data;   // Received
    std::uint32_t connectData = 0;    // Connected: what the connecting side passed to Connect
};

struct PeerStats {
    std::uint32_t roundTripMs = 0;
    std::uint32_t roundTripVarianceMs = 0;
    std::uint64_t packetsSent = 0;
    std::uint64_t packetsLost = 0;
};

// How a session treats its peers. The timeouts are those of the transport's own reliability
// (a peer is given up after timeoutLimit retries and timeoutMinimumMs, or after
// timeoutMaximumMs); the defaults tolerate 20 % loss each way without a spurious disconnect.
struct SessionOptions {
    std::size_t maxPeers = 1;
    std::uint8_t channels = 4;
    std::size_t maxPacketBytes = 128 * 1024;
    std::size_t maxWaitingBytes = 512 * 1024;
    std::uint32_t timeoutLimit = 256;
    std::uint32_t timeoutMinimumMs = 20000;
    std::uint32_t timeoutMaximumMs = 90000;
    std::uint32_t pingIntervalMs = 500;
};

// A datagram transport with reliable and unreliable channels: a client connects to one
// address, a server is bound to one and accepts peers. Nothing runs on its own: the owner
// pumps it with Poll (a client once per frame), on the thread that made it.
class DatagramSession {
public:
    virtual ~DatagramSession() = default;

    // Where the session is bound (the real port when it asked for 0); none for a client.
    virtual std::optional<Address> LocalAddress() const = 0;
    // Starts connecting; the peer's Connected (or Disconnected, when it fails) comes from Poll.
    virtual std::optional<PeerId> Connect(const Address& to, std::uint32_t connectData) = 0;
    // False when the peer is unknown, the channel out of range, or the packet over the cap.
    virtual bool Send(PeerId peer, std::uint8_t channel, Delivery delivery, std::span<const std::uint8_t> data) = 0;
    // A graceful leave: both sides get Disconnected.
    virtual void Disconnect(PeerId peer) = 0;
    // Services the transport and hands out the next event, or false when there is none.
    virtual bool Poll(SessionEvent& event) = 0;
    virtual std::optional<PeerStats> Stats(PeerId peer) const = 0;
    // Sends what is queued now instead of at the next Poll.
    virtual void Flush() {}
    // Blocks until a datagram arrives or timeoutMs pass (a server's idle loop); sessions without
    // a socket return at once.
    virtual void Wait(std::uint32_t timeoutMs) { (void)timeoutMs; }
};

}  // namespace engine::net
