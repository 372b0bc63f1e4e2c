#pragma once

#include <array>

namespace vd {

// A deterministic sequence that walks a fixed table of 21 percentages with a cursor, so two
// peers that seed alike and draw in the same order get the same numbers on any device. The
// arithmetic is single precision step by step (the build turns contraction off), because many
// table entries land exactly on a half that wider arithmetic would round the other way.
class ObviousRandomSequence {
public:
    static constexpr int kLength = 21;
    static constexpr std::array<float, kLength> kWeights{50, 35, 80, 15, 30, 85, 20, 60, 100, 5, 45,
                                                         70, 95, 55, 10, 25, 0,  65, 90, 75,  40};

    // Cursor = seed modulo 21, taken non-negative: a seed from a peer may be anything.
    void Seed(int seed);
    // The next value from `from` to `to - 1`. A range of one value or fewer returns `from` and
    // leaves the cursor where it is.
    int Range(int from, int to);
    int Cursor() const { return mID; }

private:
    int mID = 0;
};

// One process-wide sequence per tag class; the race controller seeds each with the room's shared
// seed before the road is laid.
template <typename Tag>
class SharedRandomSequence {
public:
    static void Seed(int seed) { Sequence().Seed(seed); }
    // From `from` to `to - 1`; see ObviousRandomSequence::Range.
    static int Range(int from, int to) { return Sequence().Range(from, to); }
    static int Cursor() { return Sequence().Cursor(); }

private:
    static ObviousRandomSequence& Sequence() {
        static ObviousRandomSequence sSequence;
        return sSequence;
    }
};

}  // namespace vd
