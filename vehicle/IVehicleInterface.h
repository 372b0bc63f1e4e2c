#pragma once

namespace vd {

// What one car of a push chain needs of another: its forward speed, which a pushed car writes
// back so the chain keeps one speed, and its mass. The player's car and the traffic cars have it.
class IVehicleInterface {
public:
    virtual ~IVehicleInterface() = default;

    virtual float CurrentSpeedMs() const = 0;  // m/s
    virtual void SetCurrentSpeedMs(float speedMs) = 0;
    virtual float Mass() const = 0;  // kg
};

}  // namespace vd
