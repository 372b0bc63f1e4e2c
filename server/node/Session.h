#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "netproto/ControlRecord.h"
#include "server/node/RefusalLog.h"
#include "server/store/Store.h"

namespace vdserver {

class Room;

// One connection to the node and what it is doing.
struct Session {
    enum class State : std::uint8_t { AwaitingHello, AwaitingAuth, SigningIn, SignedIn, Closing };
    enum class Activity : std::uint8_t { Idle, Searching, Inviting, Invited, Hosting, InRoom };

    std::uint32_t id = 0;
    State state = State::AwaitingHello;
    Activity activity = Activity::Idle;
    std::uint64_t connectedMs = 0, lastHeardMs = 0;
    std::int32_t gameVersion = 0;
    std::string name;
    PublicKey key{};
    std::array<std::uint8_t, netproto::kNonceBytes> nonce{};
    std::string account;
    std::uint32_t variant = 0;        // of the search, invitation or code
    std::uint32_t invitation = 0;     // the invitation sent or received
    std::shared_ptr<Room> room;
    RefusalLog refusals;
    std::array<std::uint8_t, kRefusalCount> logged{};  // refusal lines written per class

    bool SignedIn() const { return state == State::SignedIn; }
};

// The node's sessions by number, for answers that come back after their asker may have gone.
class SessionDirectory {
public:
    virtual ~SessionDirectory() = default;
    // The session, while it is open (none once it closes or was kicked).
    virtual Session* Find(std::uint32_t id) = 0;
};

}  // namespace vdserver
