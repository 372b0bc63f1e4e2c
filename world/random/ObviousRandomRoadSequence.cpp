/*
 * Forwards to one sequence object shared by the whole program and built on first use, so a Seed
 * here moves the cursor for every later Range.
 */
#include "world/random/ObviousRandomRoadSequence.h"

#include "world/random/ObviousRandomSequence.h"

namespace vd {
namespace {

ObviousRandomSequence& Sequence() {
    static ObviousRandomSequence sequence;
    return sequence;
}

}  // namespace

void ObviousRandomRoadSequence::Seed(int seed) {
    Sequence().Seed(seed);
}

int ObviousRandomRoadSequence::Range(int from, int to) {
    return Sequence().Range(from, to);
}

int ObviousRandomRoadSequence::Cursor() {
    return Sequence().Cursor();
}

}  // namespace vd
