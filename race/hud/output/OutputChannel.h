#pragma once

#include <cstdint>

namespace vd {

// The HUD bus's numbered channels. Only ZERO to TWENTY can carry values.
enum class EOutputChannel : std::int32_t {
    ZERO = 0, ONE, TWO, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NINE, TEN, ELEVEN, TWELVE,
    THIRTEEN, FOURTEEN, FIVTEEN, SIXTEEN, SEVENTEEN, EIGHTEEN, NINETEEN, TWENTY, TWENTYONE,
    TWENTYTWO, TWENTYTHREE
};

inline constexpr int kOutputChannelCount = 24;
inline constexpr int kUsableOutputChannels = 21;

constexpr bool IsUsableChannel(EOutputChannel channel) {
    const auto v = static_cast<std::int32_t>(channel);
    return v >= 0 && v < kUsableOutputChannels;
}

}  // namespace vd
