#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace vd::duel {

// What one direction of a link does to each datagram: lost with a probability, else held for a
// fixed delay plus a uniform jitter. With reordering allowed a datagram may overtake one sent
// before it (its jitter was shorter); without, each waits for those before it. Seeded, so a run
// can be repeated.
class Impairment {
public:
    struct Settings {
        double loss = 0.0;      // 0..1
        double delayMs = 0.0;   // always added
        double jitterMs = 0.0;  // plus uniform 0..jitter
        bool reorder = true;
    };

    Impairment(const Settings& settings, std::uint64_t seed);

    // When a datagram sent at `nowMs` leaves, or none when it is lost.
    std::optional<double> Schedule(double nowMs);

    const Settings& settings() const { return mSettings; }

private:
    Settings mSettings;
    std::mt19937_64 mRandom;
    double mLastDue = 0.0;
};

}  // namespace vd::duel
