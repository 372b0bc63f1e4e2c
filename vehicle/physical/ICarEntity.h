#pragma once

#include "engine/math/Vector3.h"

namespace vd {

// The multiplayer car entity as the wheel-collider car reads it: whether this car is driven here,
// and the motion a remote car reports (speeds in km/h, vectors in the car's axes).
class ICarEntity {
public:
    virtual ~ICarEntity() = default;
    virtual bool IsLocal() const = 0;
    virtual float Speed() const = 0;
    virtual float SignedSpeed() const = 0;
    virtual engine::Vector3 LocalVelocity() const = 0;
    virtual engine::Vector3 LocalAcceleration() const = 0;
};

}  // namespace vd
