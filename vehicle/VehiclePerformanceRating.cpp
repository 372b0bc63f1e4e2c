/*
 * Rates a car from its simulated test times, top speed and handling. MeasurePerformance runs the
 * test first, because the rating is computed from its results.
 */
#include "vehicle/VehiclePerformanceRating.h"

#include "engine/math/Mathf.h"
#include "vehicle/IVehicleControlInterface.h"
#include "vehicle/IVehicleSetupInterface.h"

namespace vd {

namespace {

float Reciprocal(float numerator, float seconds) {
    // The negated comparison also catches NaN, which would otherwise spread through the sum.
    if (!(seconds > 0.0f) || !engine::Mathf::IsFinite(seconds)) return 0.0f;
    return numerator / seconds;
}

}  // namespace

int CalculatePerformanceRating(const VehiclePerformanceData& data, float handling) {
    using engine::Mathf;
    const float topSpeed = Mathf::IsFinite(data.TopSpeed) ? data.TopSpeed : 0.0f;
    const float t = Mathf::RoundHalfEven(topSpeed);
    const float h = Mathf::IsFinite(handling) ? handling : 0.0f;
    // Braking 2 s, acceleration 5 s, top speed 200.4 and handling 1 give 21 + 100 + 114 + 11 =
    // 246.
    const float rating =
        (Reciprocal(42.0f, data.BrakingTime) + (Reciprocal(500.0f, data.AccTime) + (t - 100.0f) * 1.14f)) +
        h * 11.0f;
    return Mathf::SaturatingToInt(Mathf::RoundHalfEven(rating));
}

VehiclePerformanceData MeasurePerformance(IVehicleControlInterface& vehicle) {
    VehiclePerformanceData data = vehicle.PerformanceSimulation(0.01f, 150.0f);
    const IVehicleSetupInterface* setup = vehicle.VehicleSetup();
    // Without a set-up, handling counts as 0.
    data.PerformanceRating = CalculatePerformanceRating(data, setup ? setup->Handling() : 0.0f);
    return data;
}

}  // namespace vd
