#pragma once

namespace vd {

// The shared sequence of the endless road's start index in its piece sequence in a multiplayer
// race. Process-wide; the race controller seeds it with the room's shared seed before the road is
// laid.
class ObviousRandomRoadSequence {
public:
    ObviousRandomRoadSequence() = default;

    static void Seed(int seed);
    // From `from` to `to - 1`; see ObviousRandomSequence::Range.
    static int Range(int from, int to);
    static int Cursor();
};

}  // namespace vd
