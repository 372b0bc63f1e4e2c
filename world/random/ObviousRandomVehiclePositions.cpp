/*
 * Forwards seeding, drawing and cursor reads to one sequence object held by this source file
 * alone, so draws made elsewhere leave its cursor in place.
 */
#include "world/random/ObviousRandomVehiclePositions.h"

#include "world/random/ObviousRandomSequence.h"

namespace vd {
namespace {

ObviousRandomSequence& Sequence() {
    static ObviousRandomSequence sequence;
    return sequence;
}

}  // namespace

void ObviousRandomVehiclePositions::Seed(int seed) {
    Sequence().Seed(seed);
}

int ObviousRandomVehiclePositions::Range(int from, int to) {
    return Sequence().Range(from, to);
}

int ObviousRandomVehiclePositions::Cursor() {
    return Sequence().Cursor();
}

}  // namespace vd
