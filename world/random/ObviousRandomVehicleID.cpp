/*
 * Forwards seeding, drawing and cursor reads to one sequence object private to this source file,
 * built on first use and kept for the process.
 */
#include "world/random/ObviousRandomVehicleID.h"

#include "world/random/ObviousRandomSequence.h"

namespace vd {
namespace {

ObviousRandomSequence& Sequence() {
    static ObviousRandomSequence sequence;
    return sequence;
}

}  // namespace

void ObviousRandomVehicleID::Seed(int seed) {
    Sequence().Seed(seed);
}

int ObviousRandomVehicleID::Range(int from, int to) {
    return Sequence().Range(from, to);
}

int ObviousRandomVehicleID::Cursor() {
    return Sequence().Cursor();
}

}  // namespace vd
