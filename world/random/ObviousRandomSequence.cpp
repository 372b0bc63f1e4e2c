/*
 * Draws whole numbers from a fixed weight table, so equal seeds followed by equal calls give equal
 * results.
 */
#include "world/random/ObviousRandomSequence.h"

#include <cstdint>

#include "engine/math/Mathf.h"

namespace vd {

void ObviousRandomSequence::Seed(int seed) {
    // The second modulo folds negatives: -1 becomes kLength - 1, a valid index.
    mID = ((seed % kLength) + kLength) % kLength;
}

int ObviousRandomSequence::Range(int from, int to) {
    // 32-bit wrap-around, as the peers compute it.
    const auto span = static_cast<std::int32_t>(static_cast<std::uint32_t>(to) -
                                                static_cast<std::uint32_t>(from) - 1u);
    // Range(5, 6) returns 5 here and leaves the cursor where it was.
    if (span <= 0) return from;
    const float weight = kWeights[static_cast<std::size_t>(mID)];
    mID = mID + 1 == kLength ? 0 : mID + 1;
    // Each step rounded to float on its own.
    const float fraction = weight / 100.0f;
    // A weight of 50 in Range(0, 11) gives 0.5 * 10 = 5.
    const float scaled = fraction * static_cast<float>(span);
    const float value = scaled + static_cast<float>(from);
    const double rounded = engine::Mathf::RoundHalfEven(static_cast<double>(value));
    return engine::Mathf::SaturatingToInt(rounded);
}

}  // namespace vd
