#include "duel/netem/Impairment.h"

#include <algorithm>

namespace vd::duel {

Impairment::Impairment(const Settings& settings, std::uint64_t seed) : mSettings(settings), mRandom(seed) {}

std::optional<double> Impairment::Schedule(double nowMs) {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Both draws are taken for every datagram, so the loss pattern does not depend on the delay.
    const bool lost = unit(mRandom) < mSettings.loss;
    const double due = nowMs + mSettings.delayMs + unit(mRandom) * mSettings.jitterMs;
    if (lost) return std::nullopt;
    mLastDue = mSettings.reorder ? due : std::max(due, mLastDue);
    return mLastDue;
}

}  // namespace vd::duel
