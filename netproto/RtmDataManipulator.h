#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "netproto/Message.h"

namespace netproto {

// Why a received frame gave no message.
enum class FrameFault : std::uint8_t { None, TooShort, UnknownId, WrongTarget, NonFinite };
constexpr std::size_t kFrameFaultCount = 5;
const char* FrameFaultName(FrameFault fault);

// What the registry knows of one message kind.
struct MessageKindInfo {
    std::uint8_t id = 0;
    std::size_t payloadSize = 0;
    bool reliable = true;  // how the game sends it
    // Targets a legitimate sender uses: no view, or a car's view (1 or 2) for car states.
    bool toCarView = false;
    std::size_t FrameSize() const { return payloadSize + 2; }
    bool TargetAllowed(std::uint8_t target) const { return toCarView ? (target == 1 || target == 2) : target == kNoViews; }
};

// The frame codec: byte 0 the message id, byte 1 the target view, then the payload, every
// field little-endian at its own alignment.
class RtmDataManipulator {
public:
    // The registered kind of an id, or none (5 and anything above 9 among them).
    static const MessageKindInfo* Find(std::uint8_t id);
    static std::span<const MessageKindInfo> Registered();

    static std::vector<std::uint8_t> SerializeMessage(const Message& message, std::uint8_t targetViewId);

    // The message of a received frame, or none. Dropped: frames under two bytes or shorter than
    // their kind, unknown ids, targets the kind is never sent to, and non-finite floats. A car
    // state comes back within the plausible ranges (FrameRules::Clamped); bytes past the kind's
    // size are ignored. The target is reported whenever the frame has one.
    static std::optional<Message> DeserializeMessage(std::span<const std::uint8_t> frame, std::uint8_t& targetViewId,
                                                     FrameFault* fault = nullptr);
    // The same checks, but values as sent, unclamped: for a referee that refuses what is out of
    // range instead of mending it.
    static std::optional<Message> DeserializeMessageAsSent(std::span<const std::uint8_t> frame,
                                                           std::uint8_t& targetViewId, FrameFault* fault = nullptr);

    // The payload of a message without its header, and back (false when too short).
    static std::vector<std::uint8_t> StructureToByteArray(const Message& message);
    static bool ByteArrayToStructure(std::span<const std::uint8_t> payload, Message& message);
};

}  // namespace netproto
