#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/DatagramSession.h"

namespace engine::net {

// The datagram session over ENet, the game's only user of the library. A client opens it
// without an address; a server binds one (port 0 picks a free port). Connections are tuned for
// lossy links: the throttle never falls (states are not thrown away under jitter) and the
// time-outs are those of the options.
class EnetDatagramSession {
public:
    // None, with the reason in `error`, when the library or the socket cannot be set up.
    static std::unique_ptr<DatagramSession> Open(std::optional<Address> bind, SessionOptions options,
                                                 std::string* error = nullptr);
    // Tests only: drops each incoming datagram of this session with the given chance, to show
    // how the channels behave under loss on a real socket.
    static void SetIncomingLoss(DatagramSession& session, double loss, std::uint32_t seed);
};

}  // namespace engine::net
