#pragma once

#include "profile/VehiclePerformanceData.h"

namespace vd {

// The garage's performance rating of a car: 42 / braking time + 500 / acceleration time
// + (top speed in whole km/h - 100) x 1.14 + handling x 11, in float arithmetic, rounded half to
// even. A test time that is 0 (a car that never crossed the band, or a test that did not run)
// adds nothing instead of dividing by zero.
int CalculatePerformanceRating(const VehiclePerformanceData& data, float handling);

class IVehicleControlInterface;

// The garage's rating step for a car as it stands (upgrades and tuning included): the
// performance test with a 0.01 s step for at most 150 s, then the rating from the set-up's
// handling. The car is left as the test leaves it; reset it before driving.
VehiclePerformanceData MeasurePerformance(IVehicleControlInterface& vehicle);

}  // namespace vd
