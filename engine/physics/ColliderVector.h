#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"

namespace engine {

// A box dimension that tells the physics world when it is written, so the next query sees it.
class ColliderVector : public Vector3 {
public:
    using Vector3::Vector3;
    constexpr ColliderVector() = default;
    constexpr ColliderVector(const Vector3& v) : Vector3(v) {}
    ColliderVector(const ColliderVector&) = default;
    // A Vector3 converts, so this is the one assignment.
    ColliderVector& operator=(const ColliderVector& v);
    void Set(float newX, float newY, float newZ) { *this = Vector3{newX, newY, newZ}; }
    ColliderVector& operator+=(const Vector3& o) { return *this = *this + o; }
    ColliderVector& operator-=(const Vector3& o) { return *this = *this - o; }
    ColliderVector& operator*=(float d) { return *this = *this * d; }
    ColliderVector& operator/=(float d) { return *this = *this / d; }

    // Changes whenever any collider vector is written.
    static std::uint64_t WriteCount();
};

}  // namespace engine
