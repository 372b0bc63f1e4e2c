/*
 * Tests and normalises the values of race messages, and converts floats, seeds and text into forms
 * with a fixed range or length. Nothing here keeps state. IsFinite has to pass before Clamped is
 * used, and InRange chains the two into a verdict that leaves its input alone.
 */
#include "netproto/FrameRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace netproto {
namespace {

float ClampAbs(float v, float limit) { return std::clamp(v, -limit, limit); }

// fmod keeps the sign of its argument, hence the addition: -90 becomes 270, while 725 gives 5 and
// 360 gives 0.
float Degrees360(float v) {
    float r = std::fmod(v, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // -tiny + 360 rounds to 360 itself in single precision.
    return r >= 360.0f ? 0.0f : r;
}

}  // namespace

bool FrameRules::IsFinite(const PlayerState& s) {
    for (float v : {s.PositionX, s.LateralPositionY, s.PositionZ, s.LongitudalRotationX, s.SteeringRotationY,
                    s.LateralRotationZ, s.SpeedMs, s.LateralSpeedMs, s.ReservedFloat1, s.ReservedFloat2,
                    s.ReservedFloat3})
        if (!std::isfinite(v)) return false;
    return true;
}

bool FrameRules::IsFinite(const FinishInfo& finish) { return std::isfinite(finish.Time); }

// The reserved fields and the flag byte pass through untouched.
PlayerState FrameRules::Clamped(PlayerState s) {
    s.PositionX = ClampAbs(s.PositionX, kMaxAbsPositionX);
    s.LateralPositionY = ClampAbs(s.LateralPositionY, kMaxAbsLateralPositionY);
    s.PositionZ = ClampAbs(s.PositionZ, kMaxAbsPositionZ);
    s.LongitudalRotationX = Degrees360(s.LongitudalRotationX);
    s.SteeringRotationY = Degrees360(s.SteeringRotationY);
    s.LateralRotationZ = Degrees360(s.LateralRotationZ);
    s.SpeedMs = ClampAbs(s.SpeedMs, kMaxAbsSpeedMs);
    s.LateralSpeedMs = ClampAbs(s.LateralSpeedMs, kMaxAbsSpeedMs);
    return s;
}

// An angle of exactly 360 is refused, because Clamped turns it into 0 and the comparison then
// fails.
bool FrameRules::InRange(const PlayerState& state) { return IsFinite(state) && Clamped(state) == state; }

// The inner remainder lies in -20..20, so the addition cannot overflow: -1 gives 20, and 42 gives
// 0.
int FrameRules::SeedCursor(std::int32_t seed) { return ((seed % kSeedLength) + kSeedLength) % kSeedLength; }

std::int32_t FrameRules::SaturatingToInt(float value) {
    if (std::isnan(value)) return 0;
    // 2^31 is exact in float; every float below it truncates into range.
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::uint8_t FrameRules::ColorByte(float channel) {
    // clamp would let NaN through, and converting NaN to an integer is undefined.
    if (std::isnan(channel)) return 0;
    const float scaled = std::clamp(channel, 0.0f, 1.0f) * 255.0f;
    // The default rounding mode rounds halves to even.
    return static_cast<std::uint8_t>(std::nearbyint(scaled));
}

std::string FrameRules::CutUtf8(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // text[end] is the first byte dropped. With maxBytes 24 and a three-byte code point at 22 to
    // 24, end steps back to 22.
    std::size_t end = maxBytes;
    // Step back over continuation bytes (10xxxxxx) to the lead byte of the split code point.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

}  // namespace netproto
