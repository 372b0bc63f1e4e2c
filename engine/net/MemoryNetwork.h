#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/net/DatagramSession.h"

namespace engine::net {

// An in-process network for tests: sessions opened on it reach each other by address, on a
// clock the test moves (Advance), with loss, delay, jitter and cuts scripted per direction.
// Reliable packets keep their order and arrive late instead of never; unreliable ones may be
// dropped, and one overtaken by a later one of its channel is dropped, as a sequenced
// transport does.
class MemoryNetwork {
public:
    struct Link {
        double loss = 0.0;           // chance that one datagram is lost
        std::uint32_t delayMs = 0;   // one way
        std::uint32_t jitterMs = 0;  // uniform extra delay, so unreliable packets reorder
    };

    explicit MemoryNetwork(std::uint32_t seed = 1);
    ~MemoryNetwork();
    MemoryNetwork(const MemoryNetwork&) = delete;
    MemoryNetwork& operator=(const MemoryNetwork&) = delete;

    // A session bound to the address (a client without one gets an address of its own); none
    // when the address is taken. Sessions share the network's state, so one may outlive this
    // object (its clock then stands still).
    std::unique_ptr<DatagramSession> Open(std::optional<Address> bind = std::nullopt, SessionOptions options = {});

    // The address a session of this network sends from (a client's own one too).
    static Address AddressOf(const DatagramSession& session);

    void SetLink(const Address& from, const Address& to, Link link);
    // The link every direction without its own uses.
    void SetDefaultLink(Link link);
    // Silences both directions between two addresses for good; each side gives the other up
    // after its timeoutMinimumMs, as when a cable is pulled or a process killed.
    void Cut(const Address& a, const Address& b);

    void Advance(std::uint32_t ms);
    std::uint64_t NowMs() const;
    // Datagrams lost to the scripted loss so far (reliable retries included).
    std::uint64_t Lost() const;

    struct State;

private:
    std::shared_ptr<State> mState;
};

}  // namespace engine::net
