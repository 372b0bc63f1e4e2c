#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "netproto/Message.h"

namespace netproto {

// What a received frame may carry. The wire format has no version and no value checks of its
// own, so everything a peer could use to push a car off the road, into NaN or past an array's
// end is settled here, once, for the game and the duel server alike.
class FrameRules {
public:
    // Plausible ranges of a car state, generous for any honest car.
    static constexpr float kMaxAbsPositionX = 20.0f;          // metres across the road
    static constexpr float kMaxAbsLateralPositionY = 5.0f;    // roll pivot lift, metres
    static constexpr float kMaxAbsPositionZ = 100000.0f;      // metres along the road
    static constexpr float kMaxAbsSpeedMs = 150.0f;           // forward and lateral, m/s
    static constexpr int kSeedLength = 21;

    // Every float of the state is a number.
    static bool IsFinite(const PlayerState& state);
    static bool IsFinite(const FinishInfo& finish);
    // Within the ranges above, angles in [0, 360). A state that is already plausible comes back
    // unchanged. Only for finite states.
    static PlayerState Clamped(PlayerState state);
    // Whether Clamped would change nothing (the referee refuses instead of clamping).
    static bool InRange(const PlayerState& state);

    // The cursor of the shared sequences: the seed modulo 21, never negative.
    static int SeedCursor(std::int32_t seed);
    // A float as an int without undefined behaviour: truncated toward zero, saturated at the
    // int range, and 0 for NaN.
    static std::int32_t SaturatingToInt(float value);
    // A colour channel on the wire: round half to even of clamp(c, 0, 1) x 255 (NaN is 0).
    static std::uint8_t ColorByte(float channel);
    // At most maxBytes of UTF-8, cut before a code point that would not fit whole.
    static std::string CutUtf8(std::string_view text, std::size_t maxBytes);
};

}  // namespace netproto
