#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace vdserver {

// Why the server refused something a client sent. Every refusal is counted by class and logged.
enum class Refusal : std::uint8_t {
    NoRoom,              // a game frame before sign-in or outside a room
    UnknownId,           // an id the game never sends
    WrongSize,           // not the exact size of its kind
    WrongChannel,        // a car state off its channel, or another frame on it
    WrongTarget,         // a target the kind is never sent to
    ForeignView,         // a car state for a car the sender does not drive
    NonFinite,           // NaN or infinity in a car state
    OutOfRange,          // a car state beyond any car's reach
    ImplausibleAdvance,  // a car state further along than the car could have come
    OutOfPhase,          // a frame the room's phase does not take, or a repeat
    ImplausibleFinish,   // a finish too early, too far from the line, or not a number
    Rate,                // car states faster than the limit
    BadControl,          // a control record that does not decode, or one a client never sends
    NotSignedIn,         // a control record that needs a signed-in session
    ControlOutOfOrder,   // a control record the session's state does not take
};
constexpr std::size_t kRefusalCount = 15;
const char* RefusalName(Refusal refusal);

}  // namespace vdserver
