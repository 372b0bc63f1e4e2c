#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody;

// One point of a touch, seen from the body that is told: its own collider and the other one,
// with their objects' layers as they were at that step.
struct ContactPoint {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 1, 0};  // from the other collider towards this one
    float separation = 0;
    Ref<Component> thisCollider;
    Ref<Component> otherCollider;
    int thisLayer = 0;
    int otherLayer = 0;
};

// A touch that began in the last step, as the body on one side of it sees it.
struct Collision {
    Ref<Rigidbody> rigidbody;  // the other side's body, empty for a static collider
    Ref<Component> collider;   // the other side's first touching collider
    Vector3 relativeVelocity{0, 0, 0};
    std::vector<ContactPoint> contacts;
};

// The nearest collider of the dynamics world along a ray.
struct DynamicsHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 1, 0};
    float distance = 0;
    Ref<Component> collider;
    Ref<Rigidbody> rigidbody;
    int layer = 0;
    explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace engine
