#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "netproto/ControlRecord.h"

namespace netproto {

// Why a received control record was refused.
enum class ControlFault : std::uint8_t { None, Empty, UnknownKind, WrongSize, BadField };
const char* ControlFaultName(ControlFault fault);

// The control records' codec, in the frame codec's style: byte 0 the kind, then the fields
// little-endian. A record decodes only at its exact length (for records with a variable part,
// the length its counts give), with every count, flag and enumeration in range and every text
// plain: UTF-8 without control characters, ids of hex digits, codes of the code alphabet.
class ControlCodec {
public:
    static std::vector<std::uint8_t> Encode(const ControlRecord& record);
    static std::optional<ControlRecord> Decode(std::span<const std::uint8_t> bytes, ControlFault* fault = nullptr);

    // A display name as the wire carries it: valid UTF-8, 1 to 24 bytes, no control characters.
    static bool IsPlainName(std::string_view name);
    // Valid UTF-8 of at most maxBytes without control characters (empty is plain).
    static bool IsPlainText(std::string_view text, std::size_t maxBytes);
    // 16 characters of 0–9 and a–f.
    static bool IsId(std::string_view id);
    // 6 characters of A–Z and 2–9 without the look-alikes I, O, 0, 1.
    static bool IsRoomCode(std::string_view code);
    static constexpr std::string_view kRoomCodeAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
};

}  // namespace netproto
