#pragma once

#include "profile/VehiclePerformanceData.h"

namespace vd {

// The player car's offline performance tests, owned by the car's controller: a standing start
// to the top speed and a braking run (times through 50..150 km/h), and the carrier run that
// times the distances up to 20 km. The tests drive the car through Car, one step at a time.
class PlayerPerformanceSimulation {
public:
    // The car as the tests drive it.
    class Car {
    public:
        virtual ~Car() = default;
        // Automatic, out of the pre-race mode, on the race's speed floor.
        virtual void PrepareForTest() = 0;
        virtual void SetThrottle(float value) = 0;
        virtual void SetBrake(float value) = 0;
        // One step of h: the wheels and the engine run simulate-only; the car moves if asked.
        virtual void Step(float h, bool move) = 0;
        virtual float SpeedKmh() const = 0;
        virtual float DistanceZ() const = 0;
    };

    // Both return empty data for a step that is not usable.
    VehiclePerformanceData Run(Car& car, float dT, float maxSeconds) const;
    VehiclePerformanceData RunCarrier(Car& car, float dT) const;

private:
    // Braked on the speed floor for a while in steps of h.
    static void Settle(Car& car, float seconds, float h);
};

}  // namespace vd
