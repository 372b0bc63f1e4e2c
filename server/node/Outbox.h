#pragma once

#include <cstdint>
#include <span>

#include "netproto/ControlRecord.h"

namespace vdserver {

// Where rooms and the lobby send: to a session of this node, by its number.
class Outbox {
public:
    virtual ~Outbox() = default;
    // A game frame, byte for byte, on the channel it came in on (car states unreliable).
    virtual void SendFrame(std::uint32_t session, std::uint8_t channel, std::span<const std::uint8_t> frame) = 0;
    virtual void SendControl(std::uint32_t session, const netproto::ControlRecord& record) = 0;
};

}  // namespace vdserver
